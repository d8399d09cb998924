/*
 * Draws the giro items that show paid totals, a member's payments of the year, marks on a printed
 * form and the window's thirteen placeholder texts. takes decides whether a row belongs here, and
 * draw then picks the branch by the row's text. The paid totals cover all members, so they are
 * kept in env.totals across slips when the caller supplies it.
 */
#include "print/giro/GiroTotalItems.h"

#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "shared/PassOver.h"

#include <QStringList>

namespace GiroTotalItems {

namespace {

constexpr int kTotalWidth = 15;
constexpr int kListWidth = 10;

// The position in this list is the index into env.placeholders, so the order must not change on
// one side alone.
const QStringList& placeholders() {
    static const QStringList kBoxes = {
        QStringLiteral("[항목1]"), QStringLiteral("[항목2]"), QStringLiteral("[항목3]"), QStringLiteral("[항목4]"),
        QStringLiteral("[항목5]"), QStringLiteral("[항목6]"), QStringLiteral("[항목7]"), QStringLiteral("[항목8]"),
        QStringLiteral("[상호]"),  QStringLiteral("[전화]"),  QStringLiteral("[주소]"),  QStringLiteral("[기타]"),
        QStringLiteral("[기타2]")};
    return kBoxes;
}

// Without env.totals the figures go into a local record and are queried again at each call.
// Testing previousMonth is enough, as totals fills both fields together.
std::optional<double> totalOf(GiroSlipEnv& env, bool yearToDate) {
    GiroPageTotals fresh;
    GiroPageTotals& t = env.totals ? *env.totals : fresh;
    // The dues cannot change under the preview: one query a preview.
    if (!t.previousMonth) t = totals(env.memberDb, env.workYear, env.month);
    // The outer optional tells whether the query has run, the inner one whether there was a paid
    // row.
    return *(yearToDate ? t.yearToDate : t.previousMonth);
}

// The year stands at the row itself, payments start 14 below it and follow 5 apart, and sum and
// count stand at 75. The twelfth payment is at 69, still above the sum.
void paymentList(const GiroItemRow& row, GiroSlipEnv& env) {
    DrawPrimitives& d = env.draw;
    // In January not even the year is printed.
    if (env.month < 1) return;
    d.psPrintAt(row.y, row.x, QString::number(env.workYear));
    const QVector<GiroDues::Row> rows = GiroDues::paidInYear(env.memberDb, env.codeman, env.workYear, env.month, env.skipZero);
    if (rows.isEmpty()) return;
    double sum = 0;
    for (int p = 0; p < rows.size(); ++p) {
        const float y = row.y + 14 + 5 * float(p);
        // The last five characters: a date text of 2024-03-05 prints as 03-05.
        d.psPrintAt(y, row.x, rows[p].payDate.right(5));
        d.psPrintAt(y, row.x + 15, numberText(rows[p].amount.toDouble(), kListWidth));
        if (p == 0) d.psPrintAt(y, row.x + 45, env.member.text(QStringLiteral("전화4")));
        sum += rows[p].amount.toDouble();
    }
    d.psPrintAt(row.y + 75, row.x + 15, numberText(sum, kListWidth));
    d.psPrintAt(row.y + 75, row.x + 46, QString::number(rows.size()));
}

}  // namespace

// A text added here also needs a branch in draw, or it ends in the last one and is treated as a
// mark item.
bool takes(const QString& c) {
    return c == QStringLiteral("전월누계액") || c == QStringLiteral("년누계액") || c == QStringLiteral("후원금 납부내역") ||
           c == QStringLiteral("초중고") || c == QStringLiteral("초중고15") || c == QStringLiteral("구독서적명") ||
           placeholderIndex(c) >= 0;
}

QString numberText(double amount, int width) {
    return text::alignRight(text::Format(amount, QStringLiteral("###,###,##0")), width);
}

// Months count from 0: for April, month 3, it asks for month 2 and so gets March and January to
// March. January has no earlier month in its year and gives two zeros without a query.
GiroPageTotals totals(dao::Database& db, int year, int month) {
    if (month < 1) return {std::optional<double>(0), std::optional<double>(0)};
    const GiroDues::PaidTotals t = GiroDues::paidTotals(db, year, month - 1);
    return {t.month, t.upTo};
}

// Year and month are part of the key, so another print month on the same page model gets its own
// record.
GiroPageTotals& runTotals(PageModel& page, int year, int month) {
    return page.kept<GiroPageTotals>(QStringLiteral("giroTotals %1 %2").arg(year).arg(month));
}

std::optional<float> markX(const QString& item, const QString& v, float x) {
    // A book item always gets a mark: any value but the first two, an empty one included, falls to
    // the third place.
    if (item == QStringLiteral("구독서적명")) {
        if (v == QStringLiteral("인쇄계")) return x;
        if (v == QStringLiteral("세리그래프")) return x + 16;
        return x + 41;
    }
    const bool wide = item == QStringLiteral("초중고15");
    if (v == QStringLiteral("초")) return x;
    // The wide form has its boxes 18 apart; on the other, 중 is at 12 and 고 at 14.
    if (v == QStringLiteral("중")) return x + (wide ? 18 : 12);
    if (v == QStringLiteral("고")) return x + (wide ? 36 : 14);
    return std::nullopt;
}

int placeholderIndex(const QString& content) { return int(placeholders().indexOf(content)); }

// True means the row belongs here, even when nothing was printed because a value was missing or a
// query failed.
bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    if (!takes(c)) return false;
    DrawPrimitives& d = env.draw;
    if (c == QStringLiteral("전월누계액") || c == QStringLiteral("년누계액")) {
        passOver([&] {
            // No paid row leaves the place blank, whereas January prints 0.
            if (const auto sum = totalOf(env, c == QStringLiteral("년누계액")))
                d.psPrintAt(row.y, row.x, numberText(*sum, kTotalWidth));
        });
    } else if (c == QStringLiteral("후원금 납부내역")) {
        passOver([&] { paymentList(row, env); });
    } else if (const int box = placeholderIndex(c); box >= 0) {
        // A list shorter than the thirteen boxes prints empty text for the rest.
        const QString t = box < env.placeholders.size() ? env.placeholders[box] : QString();
        const bool bold = c == QStringLiteral("[상호]");
        if (bold) d.psFontBold(true);
        d.psPrintAt(row.y, row.x, t);
        // Switched off again at once, so that the rows after this one are not bold.
        if (bold) d.psFontBold(false);
    } else {
        const bool books = c == QStringLiteral("구독서적명");
        const QString value = env.member.text(books ? QStringLiteral("그룹") : QStringLiteral("직책"));
        if (const auto x = markX(c, value, row.x)) d.psPrintAt(row.y, *x, books ? QStringLiteral("V") : QStringLiteral("○"));
    }
    return true;
}

}  // namespace GiroTotalItems
