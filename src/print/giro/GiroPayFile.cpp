/*
 * Produces the bytes of the giro payment file and checks the settings it is made from. A caller
 * runs checks first, then writes header followed by the result of records, which holds the data
 * records and the trailer. For each member records calls resolve for the two amounts and
 * dataRecord for the bytes, adding the same rounded amounts to the trailer's totals. Amounts stay
 * scaled integers inside resolve and become whole won at its end. Errors are thrown, and since
 * records returns its text only at the end, a failing member leaves no partial result.
 */
#include "print/giro/GiroPayFile.h"

#include "dues/GiroDues.h"
#include "platform/AppError.h"
#include "platform/text/FixedWidth.h"
#include "print/giro/GiroOcrLine.h"
#include "shared/AccountLists.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"

#include <QRegularExpression>

namespace GiroPayFile {

namespace {

constexpr bool kSkipZero = true;

// Exact decimals: the value times 10^10 in 128 bits, enough for 14-digit
// amounts times rates of up to six decimals.
using Dec = __int128;
// The scale of a Dec: 1.5 is held as 15000000000.
constexpr Dec kOne = 10000000000LL;

// The leading number of a text (blanks ignored), exact to ten decimals.
Dec decimalOf(const QString& text) {
    QString t = text;
    t.remove(u' ');
    // Each part of the pattern is optional, so it matches any text: one without a leading number
    // gives 0, and a comma ends the number, so "1,5" reads as 1.
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?"));
    const auto m = number.match(t);
    Dec v = 0;
    for (QChar c : m.captured(2)) v = v * 10 + (c.unicode() - u'0');
    v *= kOne;
    // The first decimal is worth a tenth of kOne, and each further one a tenth of that; digits
    // past the tenth are dropped.
    Dec place = kOne / 10;
    for (QChar c : m.captured(3).left(10)) {
        v += (c.unicode() - u'0') * place;
        place /= 10;
    }
    return m.captured(1) == QLatin1String("-") ? -v : v;
}

// A stored dues amount: whole by the money rule; anything else (a text
// with letters, a fraction) stops the file rather than billing a piece of it.
Dec storedOf(const QVariant& amount) {
    // A blank amount is a debt of nothing, not an error; it must be sorted out before
    // storedAmount, whose empty result stops the file.
    if (isBlankAmount(amount.toString())) return 0;
    const std::optional<qint64> v = storedAmount(amount);
    if (!v) throw AppError(13, notAmountMessage(amount.toString()));
    return Dec(*v) * kOne;
}

// The product of two scaled values carries the scale twice, so one division brings it back.
// Multiplying first keeps the decimals; what lies beyond the tenth is cut off.
Dec mul(Dec a, Dec b) { return a * b / kOne; }

// Half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint64 roundHalfEven(Dec v) {
    Dec q = v / kOne, r = v % kOne;
    // Division cuts toward zero, so a negative value is moved to the floor with a positive
    // remainder; -2.5 becomes -3 and 0.5, and the odd -3 then rounds to -2.
    if (r < 0) {
        r += kOne;
        q -= 1;
    }
    if (r * 2 > kOne || (r * 2 == kOne && q % 2 != 0)) q += 1;
    return qint64(q);
}

// The percent is itself a Dec: 10000 at 3 percent gives 10000 + 300 = 10300.
Dec withFee(Dec amount, Dec percent) { return percent == 0 ? amount : amount + mul(amount, percent) / 100; }

// Plain ASCII takes one byte per character in code page 949, so cutting the code by characters
// also keeps its byte width right.
QString ascii(const QString& code, const QString& what) {
    for (QChar c : code)
        if (c.unicode() > 0x7f)
            throw AppError(5, QStringLiteral("%1 '%2' is not plain ASCII").arg(what, code));
    return code;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<GiroPrintCommand::Stop> checks(const GiroSettings& s, int layoutRows, const QDate& issueDate) {
    using GiroPrintCommand::Focus;
    using GiroPrintCommand::Stop;
    // The print checks come first, and the first failure of either set is returned with the box to
    // focus.
    if (auto stop = GiroPrintCommand::printChecks(s, layoutRows)) return stop;
    QString due = s.xTxtOn[5];
    const QString digits = Gm::Su(due);
    if (digits.size() != 8) return Stop{QStringLiteral("날짜형식이 잘못되었습니다."), Focus::xTxtOn5};
    // Both texts are in year, month, day order and eight characters long, so comparing them as
    // text compares the dates. A due date equal to the issue date is refused.
    if (!(digits > issueDate.toString(QStringLiteral("yyyyMMdd"))))
        return Stop{QStringLiteral("납입기한이 발행일보다 이후가 되어야 합니다"), Focus::xTxtOn5};
    return std::nullopt;
}

QString laterDueDate(const QString& digits) {
    const int y = digits.left(4).toInt(), m = digits.mid(4, 2).toInt(), d = digits.mid(6, 2).toInt();
    const QDate written(y, m, d);
    QDate later;
    // 20240131 becomes 1 February plus 30 days, 20240302. The invalid 20240231 takes the other
    // branch: 1 January plus 3 months less a day, 20240331.
    if (written.isValid()) later = QDate(y, m, 1).addMonths(1).addDays(d - 1);
    else later = QDate(y, 1, 1).addMonths(m + 1).addDays(-1);  // the last day of month m + 1
    return later.toString(QStringLiteral("yyyyMMdd"));
}

// Goes through the layout's contents in their order and ignores those that are no amount item. A
// keeps the largest figure met, so several amount rows do not add up.
Amounts resolve(dao::Database& db, qint64 codeman, const Context& ctx) {
    const Dec p = decimalOf(ctx.rate), x = decimalOf(ctx.overRate);
    const bool flatArrears = AccountLists::on(AccountLists::Switch::PayFileFlatArrears, ctx.userId, {});
    const int bound = GiroDues::key(ctx.workYear, ctx.month);
    Dec A = 0, S = 0;
    // Read on demand, so the month's row is queried only for contents that need it.
    const auto month = [&] { return GiroDues::row(db, codeman, ctx.workYear, ctx.month, kSkipZero); };
    for (const QString& c : ctx.contents) {
        if (c == QStringLiteral("금액")) {
            const auto row = month();
            if (row && !row->amount.isNull() && storedOf(row->amount) > A) A = storedOf(row->amount);
            S = 0;
        } else if (c == QStringLiteral("미수포함금액") || c == QStringLiteral("미수금액")) {
            // Both arrears items sum the unpaid months; only the including one adds the print
            // month and sets a surcharge. The flat 400 won a month applies only to the other, for
            // accounts with the switch on.
            const bool including = c == QStringLiteral("미수포함금액");
            Dec R = 0;
            for (const GiroDues::Row& r : GiroDues::arrears(db, codeman, bound, kSkipZero))
                R += (flatArrears && !including) ? 400 * kOne : withFee(r.amount.isNull() ? 0 : storedOf(r.amount), p);
            if (including) {
                const auto row = month();
                if (row && !row->amount.isNull() && !row->amount.toString().isEmpty()) {
                    const Dec amount = storedOf(row->amount);
                    // The surcharge is taken on the print month's amount alone, not on the
                    // arrears: 10000 at 2 percent gives 200. The month's amount also goes in
                    // without the late fee.
                    S = mul(amount, x) / 100;
                    R += amount;
                }
            }
            if (R > A) A = R;
        }
    }
    // A + S is rounded from the exact sum; rounding the two apart could differ by a won.
    return {roundHalfEven(A), roundHalfEven(A + S)};
}

// The fields add up to the record length: 10 + 7 + 16 + 8 + 279 = 320. A changed width has to be
// made up in the closing blanks.
QByteArray header(const Context& ctx) {
    QByteArray r = "GR6533" "11" "90";
    r += text::exactWidth(ctx.giroNo, 7, QStringLiteral("지로번호"));
    r += text::blankFill(Gm::LeftH(ctx.institution, 16), 16, QStringLiteral("기관명"));
    r += ctx.issueDate.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    r += text::blanks(279);
    return r;
}

QByteArray dataRecord(int sequence, const QVariant& code, const QString& name, const QString& company,
                      const Amounts& a, const Context& ctx) {
    // The company name stands in for a blank member name, both in the payer field and in the error
    // messages.
    const QString who = Gm::Trim(name).isEmpty() ? Gm::Trim(company) : Gm::Trim(name);
    if (code.isNull()) throw AppError(94, QStringLiteral("%1: 고객코드(참고14)가 없습니다").arg(who));
    const QString c = ascii(code.toString(), who + QStringLiteral(": 고객코드"));
    const QString year = QString::number(ctx.workYear);
    const QString mm = twoDigits(ctx.month + 1);
    // The billing code carries the four-digit year, the short code two digits: "123" in March 2024
    // gives "123202403" and "1232403".
    const QString billing = c + year + mm;
    QString shortCode = c + year.right(2) + mm;
    // The compared prefix is nine characters long, so any longer database name starting with it
    // also gets the 12-character cut.
    if (ctx.dbName.left(9) == QStringLiteral("푸른들2018_2")) shortCode = shortCode.left(12);
    shortCode = shortCode.left(14);

    QByteArray r = "GR6533" "22";
    r += text::zeroFill(QString::number(sequence), 7, QStringLiteral("일련번호"));
    r += text::blankLead(billing, 19, who + QStringLiteral(": 청구코드"));
    // Taken over the code without its leading blanks; these would count as 0 and leave the digit
    // unchanged.
    r += QByteArray::number(GiroOcrLine::checkA(billing));
    r += text::blankLead(QString::number(a.amount), 12, who + QStringLiteral(": 금액"));
    r += text::blankLead(QString::number(a.afterDue), 12, who + QStringLiteral(": 납기후 금액"));
    r += "A";
    r += text::exactWidth(ctx.dueDigits, 8, QStringLiteral("납입기한"));
    r += text::exactWidth(laterDueDate(ctx.dueDigits), 8, QStringLiteral("납기후 납입기한"));
    r += text::exactWidth(ctx.giroNo, 7, QStringLiteral("지로번호"));
    r += text::blankFill(shortCode, 14, who + QStringLiteral(": 고객코드"));
    r += text::blanks(30) + "0" + "00";
    r += text::blankFill(Gm::LeftH(who, 16), 16, QStringLiteral("납부자명"));
    r += text::blanks(13);
    r += (year + mm).toLatin1();
    // These fillers bring the 165 bytes before them to 320, so a width changed above must be
    // balanced here.
    r += text::blanks(82) + "0" + text::blanks(11) + "00" + text::blanks(59);
    return r;
}

// 8 + 7 + 14 + 14 + 277 = 320 bytes, the same length as the other records.
QByteArray trailer(int count, qint64 total, qint64 totalAfterDue) {
    QByteArray r = "GR6533" "33";
    r += text::zeroFill(QString::number(count), 7, QStringLiteral("건수"));
    r += text::zeroFill(QString::number(total), 14, QStringLiteral("합계"));
    r += text::zeroFill(QString::number(totalAfterDue), 14, QStringLiteral("납기후 합계"));
    r += text::blanks(277);
    return r;
}

QByteArray records(dao::Recordset& list, const QVector<dao::Bookmark>& members, dao::Database& db,
                   const Context& ctx) {
    QByteArray text;
    qint64 total = 0, totalAfterDue = 0;
    int c = 0;
    for (const dao::Bookmark& b : members) {
        // Moves the shared recordset, so the Value calls below read this member; the list stays on
        // the last one afterwards.
        list.setBookmark(b);
        Amounts a;
        try {
            a = resolve(db, list.Value(QStringLiteral("codeman")).toLongLong(), ctx);
        } catch (const AppError& e) {
            // Messages from resolve do not say whose dues failed, so the name is put in front and
            // the error number kept.
            const QString name = Gm::Trim(list.Value(QStringLiteral("성명")).toString());
            const QString who = name.isEmpty() ? Gm::Trim(list.Value(QStringLiteral("회사명")).toString()) : name;
            throw AppError(e.number, who + QStringLiteral(": ") + e.description);
        }
        // Sequence numbers start at 1, so the last one is also the trailer's count.
        text += dataRecord(++c, list.Value(QStringLiteral("참고14")), list.Value(QStringLiteral("성명")).toString(),
                           list.Value(QStringLiteral("회사명")).toString(), a, ctx);
        total += a.amount;
        totalAfterDue += a.afterDue;
    }
    return text + trailer(c, total, totalAfterDue);
}

}  // namespace GiroPayFile
