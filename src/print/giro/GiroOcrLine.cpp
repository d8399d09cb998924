/*
 * Builds the 50-character machine-read line of an OCR giro slip. pfOCR is the entry point for a
 * member: reference joins the code with year and month, amountText turns the amount into plain
 * digits, and assemble pads both, appends their check digits from checkA and checkB and sets the
 * marks between. feeAmount and namedMembers stand apart from that path: one screens a fee before
 * it becomes an OCR amount, the other words a list of refused members. No state is kept between
 * calls.
 */
#include "print/giro/GiroOcrLine.h"

#include "platform/AppError.h"
#include "platform/text/Val.h"
#include "shared/AmountText.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <cmath>

namespace GiroOcrLine {

namespace {

// A character that is no digit counts as 0 but still takes its place, so a letter in a customer
// code shifts the weights of the digits to its left.
int digitAt(const QString& text, int i) {
    const QChar c = text.at(i);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

[[noreturn]] void tooLong() { throw AppError(5, QStringLiteral("Invalid procedure call or argument")); }

}  // namespace

// "1234" gives 4*2 + 3*1 + 2*2 + 1*1 = 16, so the check digit is 4.
int checkA(const QString& reference) {
    int sum = 0;
    int weight = 2;
    for (int i = reference.size() - 1; i >= 0; --i) {
        const int p = digitAt(reference, i) * weight;
        // A product of 14 counts as 1 + 4 = 5.
        sum += p >= 10 ? p / 10 + p % 10 : p;
        weight = weight == 2 ? 1 : 2;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten, keeping the
    // result one digit.
    return (10 - sum % 10) % 10;
}

// "12000" gives 0*7 + 0*3 + 0*1 + 2*7 + 1*3 = 17, so the check digit is 3.
int checkB(const QString& amount) {
    static const int weights[] = {7, 3, 1};
    int sum = 0;
    int k = 0;
    for (int i = amount.size() - 1; i >= 0; --i, ++k) sum += digitAt(amount, i) * weights[k % 3];
    return (10 - sum % 10) % 10;
}

QString reference(const QString& code, const Context& ctx) {
    QString cleaned = code;
    cleaned = Gm::Su(cleaned);
    // Month index 2 becomes "03"; with no month chosen the reference still gets two digits, "00".
    const QString month = ctx.monthIndex < 0 ? QStringLiteral("00")
                                             : QStringLiteral("%1").arg(ctx.monthIndex + 1, 2, 10, QLatin1Char('0'));
    const QString yearMonth = ctx.workYear + month;
    if (ctx.organisation.contains(QStringLiteral("청솔유통"))) return yearMonth + cleaned;
    if (ctx.userId == QLatin1String("kpva2231")) return cleaned;
    return cleaned + yearMonth;
}

QString amountText(const QString& amount) {
    if (const std::optional<qint64> whole = amountValue(amount)) return QString::number(*whole);
    const QVariant v = text::valNumber(amount);
    if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
    const double d = v.toDouble();
    // Below 1e15 a whole double converts to an integer exactly; other values go through ten
    // decimals, whose trailing zeros and bare point are cut off.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qlonglong>(d));
    QString s = QString::number(d, 'f', 10);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

std::optional<QString> feeAmount(const QString& fee, QString& why) {
    if (isBlankAmount(fee)) return QStringLiteral("0");
    const std::optional<qint64> v = amountValue(fee);
    if (!v) why = QStringLiteral("비고1 '%1'은(는) 금액이 아닙니다").arg(fee.trimmed());
    else if (*v <= 0) why = QStringLiteral("비고1 '%1'은(는) 0원보다 커야 합니다").arg(fee.trimmed());
    else if (QString::number(*v).size() > 10) why = QStringLiteral("금액이 OCR 줄에 들어가지 않습니다");
    else return QString::number(*v);
    return std::nullopt;
}

QString namedMembers(const QString& head, const QStringList& named) {
    constexpr int kNamed = 10;
    QString text = head + QStringLiteral("\r\n") + named.mid(0, kNamed).join(QStringLiteral("\r\n"));
    // Twelve names give ten lines and then "외 2명".
    if (named.size() > kNamed) text += QStringLiteral("\r\n외 %1명").arg(named.size() - kNamed);
    return text;
}

QString assemble(const QString& giroNo, const QString& ref, const QString& amount) {
    // Checked before any padding, because the blank counts below are 20 and 10 less these sizes
    // and must not go negative.
    if (giroNo.size() > 7 || ref.size() > 20 || amount.size() > 10) tooLong();
    QString line;
    line.reserve(50);
    line += u'<';
    line += giroNo.leftJustified(7, u' ');
    line += u'+';
    line += QString(20 - ref.size(), u' ');
    line += u'+';
    line += ref;
    line += QString::number(checkA(ref));
    line += u'+';
    line += QString(10 - amount.size(), u' ');
    line += u'+';
    line += amount;
    line += QString::number(checkB(amount));
    line += QStringLiteral("< <11<");
    return line;
}

QString pfOCR(const QString& code, const QString& amount, const Context& ctx, const QString& source) {
    try {
        return assemble(ctx.giroNo, reference(code, ctx), amountText(amount));
    } catch (const std::exception& e) {
        // The error is logged here and thrown again, so the caller must still handle it.
        ErrLog(source, QStringLiteral("pfOCR"), e);
        throw;
    }
}

}  // namespace GiroOcrLine
