#pragma once
// Setting dues amounts for a block of selected members: one month of the work
// year (the monthly-amount change window) or a run of consecutive months (the
// bulk amount panel). Both change only 금액 and create missing rows unpaid.
//
// A run writes in one transaction with a savepoint per member: a member whose
// rows cannot be stored is put back as it was, logged, and counted as failed.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace BulkAmounts {

struct Outcome {
    int done = 0;    // members written
    int failed = 0;  // members left as they were
};

// The texts of the run's completion message: its lines joined with CR LF, and
// "<k>건은 처리하지 못했습니다" added when k members failed.
QString completionMessage(const QString& firstLine, const QString& lastLine, const Outcome& o);

// The last digit of the decimal text replaced by 0: 12345 → 12340, -15 → -10.
qint64 cutToTens(qint64 amount);


// The month's amount a typed box stands for, by the one money rule; an empty
// box is refused as any other text that is no amount. Raises 13 or 6 with the
// Korean reason.
qint32 amountOf(const QString& text);

// ---- one month for the selection -------------------------------------------

enum class ChangeMode { Plain, OldAmount, DefaultAmount };

struct MonthChange {
    int year = 0;
    int month = 0;  // 0..11, 0 = January
    ChangeMode mode = ChangeMode::Plain;
    QString oldAmount;  // as typed
    QString newAmount;  // as typed
};

// members: the selected members' rows (rowids), read and written by their
// rows since a record number may be shared; their dues rows go by codeman.
//
// Each member of the selection, in order: its dues row for the month (added
// unpaid with 0 when missing) gets the new amount in plain mode, the new
// amount where it held the old one in old-amount mode, and the member's fee
// 비고1 in default mode (kept when 비고1 holds no digits). Paid flags and
// dates stay.
Outcome changeMonth(dao::Database& db, const QVector<qint64>& members, const MonthChange& change);

// "<month>의 <n>개 데이타를 ..." for the mode, month being the label of the
// chosen month ("3월 금액").
QString changeMessage(const QString& monthLabel, const MonthChange& change, const Outcome& o);

// "<m>월 금액": the label of month 0..11.
QString monthLabel(int month);
// The months a run writes: "<m>월 금액" for one, "1월~12월 금액" within a
// year, "2024년 11월~2025년 1월 금액" across years.
QString monthsLabel(const QDate& start, int months);

// ---- a run of months for the selection -------------------------------------

enum class AmountMode { DefaultAmount, Total, Monthly, CopyPrevious };

// The mode a text of the amount-mode list stands for; any text but the three
// others is a monthly amount.
AmountMode amountModeOf(const QString& text);
// Whether the mode takes its amount from the amount box.
// Why the amount box cannot be used for the mode ("" when it can, or when
// the mode does not read it): a month's amount in the month's range, a total
// any amount.
QString amountBoxRefusal(const QString& modeText, const QString& text);

bool modeUsesAmountBox(const QString& text);

struct BulkRun {
    QDate startMonth;         // its year and month are used
    QString monthCount;       // as typed; its leading number counts
    AmountMode mode = AmountMode::DefaultAmount;
    QString amount;           // the amount box, for Total and Monthly
    bool keepFilled = true;   // leave months whose row holds an amount other than 0
    QString userId;           // the signed-in account: its variants
};

struct BulkOutcome : Outcome {
    qint64 lastAmount = 0;  // the monthly amount of the last member done
};

// Each member of the selection, in order: one monthly amount A by the mode,
// cut to tens, written to every month from the start month on (missing rows
// added unpaid, existing rows keep paid flag and date); then 참고9 (first
// month "yyyy-MM"), 참고11 (months) and 참고10 (months times A), except for
// the accounts that keep their own notes there.
// The most months one run writes (thirty years); a larger count is refused
// before anything is written.
inline constexpr int kMaxMonthCount = 360;
bool monthCountAllowed(const QString& monthCount);
inline const QString kMonthCountRefusal = QStringLiteral("개월수는 360개월까지 입력할 수 있습니다.");

BulkOutcome applyBulk(dao::Database& db, const QVector<qint64>& rows, const BulkRun& run);  // rows: the members' row ids

QString bulkMessage(const BulkRun& run, const BulkOutcome& o);

}  // namespace BulkAmounts
