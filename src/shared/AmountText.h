#pragma once
// Money, one rule for every road: how a typed text or a workbook cell
// becomes an amount, the range one month's amount has, and how an amount is
// shown.
//
// An amount is a whole number of won: digits, with commas, blanks and "원"
// allowed around them and a leading minus, and at least one digit. A letter
// is never read as no digit at all, so that "abc" is not stored as 0 nor
// "1O,000" as 1,000; a decimal point, an exponent, full-width digits or a
// formula's error are refused the same way.
#include <QString>
#include <QVariant>
#include <limits>
#include <optional>

bool isAmountText(const QString& text);

// A box left empty (blanks only): what it stands for is each window's own.
bool isBlankAmount(const QString& text);

// The refusal shown for a text that is no amount.
QString notAmountMessage(const QString& text);

// One month's amount is stored in the dues column's Long.
inline constexpr qint64 kMonthAmountMin = std::numeric_limits<qint32>::min();
inline constexpr qint64 kMonthAmountMax = std::numeric_limits<qint32>::max();
inline bool fitsMonth(qint64 amount) { return amount >= kMonthAmountMin && amount <= kMonthAmountMax; }
// The refusal for an amount past that range (text as typed).
QString monthRangeMessage(const QString& text);

// The amount a text stands for; none when it is no amount or has more digits
// than a 64-bit sum holds.
std::optional<qint64> amountValue(const QString& text);

// The reason a text is no amount a 64-bit sum can hold, "" when it is one.
QString amountRefusal(const QString& text);

// What a box holds for one month: blank counts as 0 only where the window
// says so (Blank::Zero); anything else that is no amount within the month's
// range gives the Korean reason.
enum class Blank { Zero, Refused };
// The reason a month's box cannot be stored, "" when it can.
QString monthAmountRefusal(const QString& text, Blank blank);

// The month's amount of a box; raises 13 (no amount) or 6 (past the range)
// with the Korean reason.
qint32 readMonthAmount(const QString& text, Blank blank);
// The same for an amount whose range is the caller's (a fee, a total):
// raises 13 for no amount, 6 past 64 bits.
qint64 readAmount(const QString& text);
// Raises 6 with the Korean reason when amount does not fit one month.
qint32 checkedMonthAmount(qint64 amount, const QString& shown = {});

// a + b; raises 6 with the Korean reason past 64 bits.
qint64 addAmounts(qint64 a, qint64 b);

// A workbook cell (its text as the reader gives it and whether it holds an
// error value): a number cell is read by its value, which must be whole.
std::optional<qint64> cellAmount(const QString& cellText, bool isError);

// Shows the month box's refusal; true when it was shown.
bool saidNotMonthAmount(const QString& text, Blank blank);

// Exact digits grouped by three with a leading "-": 1234567 → "1,234,567".
QString groupedAmount(qint64 amount);
// The digits of an amount text grouped the same way, however long; the text
// itself when it is no amount.
QString groupedAmountText(const QString& text);
// A stored amount exactly: a whole number as is, a text by the rule above,
// a real number when it is whole; none for Null and anything else.
std::optional<qint64> storedAmount(const QVariant& value);
