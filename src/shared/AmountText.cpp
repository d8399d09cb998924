/*
 * Turns money text, typed or stored, into whole 64-bit amounts and back into text with thousands
 * commas. scan() is the one place that decides what counts as an amount, and the tests, readers
 * and formatter here build on it. Problems come back as a message, an empty optional or a thrown
 * AppError, depending on the function: error 13 for text that is no amount, error 6 for a value
 * out of range.
 */
#include "shared/AmountText.h"

#include "platform/AppError.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"

#include <cmath>

namespace {

bool isBlank(QChar c) { return c.isSpace(); }

// One walk over an amount text: whether it is one, its sign, and its value
// accumulated on the negative side (which holds one more) until it leaves 64 bits.
struct Scan {
    bool amount = false;
    bool negative = false;
    bool tooLarge = false;
    qint64 below = 0;  // minus the magnitude
};

// Blanks are skipped, and commas and 원 may stand anywhere, so "- 1,200원" gives -1200. Text without
// a digit, such as "-" or "원", is no amount. digits collects the figures even beyond 64 bits.
Scan scan(const QString& text, QString* digits = nullptr) {
    Scan s;
    bool signAllowed = true, anyDigit = false;
    for (const QChar c : text) {
        if (isBlank(c)) continue;
        // A minus counts only as the first character that is not blank; in "1-2" it falls through
        // to the refusal below.
        if (c == u'-' && signAllowed) {
            s.negative = true;
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (digits) *digits += c;
            const int d = c.unicode() - u'0';
            // Tests before multiplying, so nothing overflows. At -922337203685477580 a further 8
            // just fits and gives the smallest qint64, while a 9 makes the limit one higher and
            // sets tooLarge.
            if (s.tooLarge || s.below < (std::numeric_limits<qint64>::min() + d) / 10) s.tooLarge = true;
            else s.below = s.below * 10 - d;
        } else if (c != u',' && c != u'원') {
            return Scan{};
        }
    }
    s.amount = anyDigit;
    return s;
}

std::optional<qint64> valueOf(const Scan& s) {
    if (!s.amount || s.tooLarge) return std::nullopt;
    if (s.negative) return s.below;
    // Only the negative side holds this magnitude, so 9223372036854775808 is refused but is valid
    // with a minus.
    if (s.below == std::numeric_limits<qint64>::min()) return std::nullopt;
    return -s.below;
}

QString groupDigits(QString digits) {
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    // Works from the right, so a comma put in does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return digits;
}

QString tooLargeMessage(const QString& text) {
    return QStringLiteral("'%1'은(는) 너무 큰 금액입니다.").arg(text.trimmed());
}

// Raises error 13 with the refusal when text is no amount.
void requireAmountText(const QString& text) {
    if (!isAmountText(text)) throw AppError(13, notAmountMessage(text));
}

}  // namespace

bool isAmountText(const QString& text) { return scan(text).amount; }

bool isBlankAmount(const QString& text) {
    for (const QChar c : text)
        if (!isBlank(c)) return false;
    return true;
}

QString notAmountMessage(const QString& text) {
    return QStringLiteral("'%1'은(는) 금액이 아닙니다.\r\n금액은 숫자로 입력하세요. (쉼표와 '원'은 쓸 수 있습니다)")
        .arg(text.trimmed());
}

QString monthRangeMessage(const QString& text) {
    return QStringLiteral("'%1'은(는) 한 달 금액으로 저장할 수 없습니다.\r\n"
                          "한 달 금액은 -2,147,483,648원부터 2,147,483,647원까지입니다.")
        .arg(text.trimmed());
}

std::optional<qint64> amountValue(const QString& text) { return valueOf(scan(text)); }

QString amountRefusal(const QString& text) {
    if (!isAmountText(text)) return notAmountMessage(text);
    if (!amountValue(text)) return tooLargeMessage(text);
    return {};
}

// Makes the same tests in the same order as readMonthAmount but returns the message instead of
// throwing; "" means the text can be stored. The two must change together.
QString monthAmountRefusal(const QString& text, Blank blank) {
    if (blank == Blank::Zero && isBlankAmount(text)) return {};
    if (!isAmountText(text)) return notAmountMessage(text);
    const std::optional<qint64> v = amountValue(text);
    if (!v || !fitsMonth(*v)) return monthRangeMessage(text);
    return {};
}

qint32 readMonthAmount(const QString& text, Blank blank) {
    if (blank == Blank::Zero && isBlankAmount(text)) return 0;
    requireAmountText(text);
    const std::optional<qint64> v = amountValue(text);
    if (!v || !fitsMonth(*v)) throw AppError(6, monthRangeMessage(text));
    return qint32(*v);
}

qint64 readAmount(const QString& text) {
    requireAmountText(text);
    const std::optional<qint64> v = amountValue(text);
    if (!v) throw AppError(6, tooLargeMessage(text));
    return *v;
}

// The message quotes shown, the user's own text, and falls back to the grouped amount when there
// is none.
qint32 checkedMonthAmount(qint64 amount, const QString& shown) {
    if (!fitsMonth(amount)) throw AppError(6, monthRangeMessage(shown.isEmpty() ? groupedAmount(amount) : shown));
    return qint32(amount);
}

qint64 addAmounts(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw AppError(6, QStringLiteral("금액의 합이 너무 큽니다."));
    return sum;
}

std::optional<qint64> cellAmount(const QString& cellText, bool isError) {
    if (isError) return std::nullopt;
    return amountValue(cellText);
}

// True means that the user has already seen the warning, so the caller needs no message of its
// own.
bool saidNotMonthAmount(const QString& text, Blank blank) {
    const QString why = monthAmountRefusal(text, blank);
    if (why.isEmpty()) return false;
    ui::warn(why, gAppTitle);
    return true;
}

QString groupedAmount(qint64 amount) {
    // The magnitude of the smallest qint64 has no qint64 of its own.
    const QString digits = amount < 0 ? QString::number(quint64(0) - quint64(amount)) : QString::number(amount);
    return amount < 0 ? u'-' + groupDigits(digits) : groupDigits(digits);
}

// Works on the digits and not on the value, so amounts too large for 64 bits are grouped as well.
// "-0012345원" becomes "-12,345", "-0" becomes "0", and text that is no amount comes back
// unchanged.
QString groupedAmountText(const QString& text) {
    QString digits;
    const Scan s = scan(text, &digits);
    if (!s.amount) return text;
    const QString grouped = groupDigits(digits);
    return s.negative && grouped != u"0" ? u'-' + grouped : grouped;
}

std::optional<qint64> storedAmount(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::Double: {
        // Whole only: a fraction written by an older import is no amount.
        const double d = value.toDouble();
        // The limit lies a little below 2^63, about 9.22e18, so the cast below stays in range. NaN
        // and infinity are turned away first.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18 || d != std::floor(d)) return std::nullopt;
        return qint64(d);
    }
    default:
        break;
    }
    const QString text = value.toString();
    if (const auto whole = amountValue(text)) return whole;
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    // Text such as "1200.0" fails amountValue because of the point, but reads as a double and
    // gives 1200 here, while "1200.5" gives nothing. The call goes one level deep, as a double is
    // settled in the switch.
    return storedAmount(QVariant(d));
}
