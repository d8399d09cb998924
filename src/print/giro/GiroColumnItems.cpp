/*
 * Prints the rows that name a member column by number. draw resolves the number with reference,
 * then the first matching form wins: number, name, address, company, payment period, spaced
 * amount, and else the column as stored. The trailing "_" switches addresses, company and amounts
 * to their variant. The helpers only build text, so the carry-over values can use them without a
 * drawing target.
 */
#include "print/giro/GiroColumnItems.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroCatalogue.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

namespace GiroColumnItems {

namespace {

constexpr int kMarkedColumns = 34;

QString plainNumber(double v) {
    // Whole values go through qint64 because 'g' with 15 digits would write a 16-digit number with
    // an exponent; 12.50 becomes 12.5.
    if (v == double(qint64(v))) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

}  // namespace

std::optional<int> reference(const QString& c, int itemCount) {
    if (!isColumnReference(c)) return std::nullopt;
    const int n = columnNumber(c);
    // A number past the item list is no reference, so the text is left to other rules.
    if (n > itemCount - 1) return std::nullopt;
    return n;
}

bool numberForm(int n, const std::function<bool(int)>& numberField) {
    if (n >= kMarkedColumns) return true;
    if (numberField && numberField(n)) return true;
    return gDbName.contains(QStringLiteral("푸른들")) && n >= 10 && n <= 15;
}

QString numberText(const QVariant& value) {
    if (value.isNull()) return QString(GiroAmountDrawing::kBoxes, u' ');
    return text::alignRight(plainNumber(text::Val(Gm::SuPoint(value.toString()))), GiroAmountDrawing::kBoxes);
}

QString addressOf(const GiroMember& m, int n, bool company, bool home) {
    // The first line of a set, column 3 or 6, decides for all of it. n = 7 with company gives
    // column 4, n = 4 with home gives column 7; with both set, home steps in when the company
    // address is empty.
    const bool first = n <= 5;
    if (company && !m.text(3).isEmpty()) return m.text(first ? n : n - 3);
    if (home && !m.text(6).isEmpty()) return m.text(first ? n + 3 : n);
    return {};
}

QString chosenAddress(const GiroMember& m, int n) {
    const QVariant place = m.named(QStringLiteral("배달장소"));
    if (place.isNull()) return {};
    return addressOf(m, n, place.toString() != QStringLiteral("1"), place.toString() == QStringLiteral("1"));
}

QString companyLine(const GiroMember& m) {
    const QVariant place = m.named(QStringLiteral("배달장소"));
    if (!place.isNull() && place.toString() != QStringLiteral("1") &&
        m.text(QStringLiteral("인쇄추가")) == QStringLiteral("1"))
        return m.text(9);
    return {};
}

QString name(const GiroMember& m, float x) {
    const QString full = m.text(1);
    const bool cut = gDbName.startsWith(QStringLiteral("푸른들")) || gUserId == QStringLiteral("sunhill48");
    return cut && x < 60 ? full.left(7) : full;
}

QString paymentPeriod(const GiroMember& m, const QString& monthText) {
    QString column = m.text(19);
    // Read from a copy, since column is searched for 선불 below.
    QString digits = column;
    const int k = int(text::Val(Gm::Su(digits)));
    if (k < 1) return monthText;
    QString monthDigits = monthText;
    const int month = int(text::Val(Gm::Su(monthDigits)));
    int first = 0, last = 0;
    // Prepaid months run forward, others back: month 11 with k = 3 gives 11~1 when prepaid, month
    // 1 with k = 3 gives 11~1 otherwise. One step of 12 is enough for k up to 13.
    if (column.contains(QStringLiteral("선불"))) {
        first = month;
        last = month + k - 1;
        if (first > 12) first -= 12;
        if (last > 12) last -= 12;
    } else {
        first = month - (k - 1);
        last = month;
        if (first <= 0) first += 12;
        if (last <= 0) last += 12;
    }
    QString t = QString::number(first);
    if (k > 1) t += u'~' + QString::number(last);
    return t + QStringLiteral("월분");
}

QString columnAmount(const QVariant& value, bool comma) {
    const QString amount =
        text::Format(text::Val(value.toString()), comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0"));
    return text::alignRight(amount, GiroAmountDrawing::kBoxes);
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    std::optional<int> ref;
    passOver([&] { ref = reference(row.content, env.itemCount); });
    // False only when no reference was found; from here on the row counts as taken even if nothing
    // is drawn.
    if (!ref) return false;
    const int n = *ref;
    const GiroMember& m = env.member;
    const bool variant = row.content.endsWith(u'_');
    DrawPrimitives& d = env.draw;
    passOver([&] {
        const auto stored = [&] {
            if (!m.at(n).isNull()) d.psPrintAt(row.y, row.x, m.text(n));
        };
        // Comes before the name and address forms, so a column marked numeric prints as a number
        // even among 1 to 9.
        if (numberForm(n, env.numberField)) {
            d.psPrintAt(row.y, row.x, numberText(m.at(n)));
        } else if (n == 1) {
            if (!m.at(1).isNull()) d.psPrintAt(row.y, row.x, name(m, row.x));
        } else if (n >= 3 && n <= 8) {
            variant ? d.psPrintAt(row.y, row.x, chosenAddress(m, n)) : stored();
        } else if (n == 9) {
            variant ? d.psPrintAt(row.y, row.x, companyLine(m)) : stored();
        } else if (n >= 13 && env.caption && env.caption(n).contains(QStringLiteral("대금구분"))) {
            d.psPrintAt(row.y, row.x, paymentPeriod(m, env.monthText));
        } else if (n >= 13 && variant) {
            GiroAmountDrawing::psPrintSpaced(d, row.y, row.x, columnAmount(m.at(n), env.comma), row.size,
                                             env.amountGap);
        } else {
            stored();
        }
    });
    return true;
}

}  // namespace GiroColumnItems
