/*
 * Works out late-fee and arrears figures from a member's unpaid dues and prints them on the slip.
 * A row's text picks the figure, the figure is summed from dues rows fetched through the slip's
 * memo, and the total is stored as the running amount before it is formatted. Sums are whole
 * numbers rounded after every addition, so the order and grouping of the additions can change the
 * result.
 */
#include "print/giro/GiroLateFeeItems.h"

#include "print/giro/GiroDuesMemo.h"
#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroArrears.h"
#include "shared/PassOver.h"

namespace GiroLateFeeItems {

namespace {

QVector<GiroDues::Row> rowsBefore(GiroSlipEnv& env) {
    QVector<GiroDues::Row> rows;
    // A lookup that fails inside passOver leaves the list empty, and the figure then counts
    // nothing for it.
    passOver([&] {
        rows = GiroDuesMemo::arrears(env.memberDb, env.codeman, GiroDues::key(env.workYear, env.month), env.skipZero);
    });
    return rows;
}

QVector<GiroDues::Row> rowsThrough(GiroSlipEnv& env) {
    QVector<GiroDues::Row> rows;
    passOver([&] {
        rows = GiroDuesMemo::unpaidThrough(env.memberDb, env.codeman, GiroDues::key(env.workYear, env.month),
                                       env.skipZero);
    });
    return rows;
}

// Adds each row's part to t, rounding after every row; a row that cannot be
// added is passed over.
template <class Part>
void addRows(qint32& t, const QVector<GiroDues::Row>& rows, Part part) {
    // The amount passes through single precision, which holds whole numbers exactly up to
    // 16,777,216. Each row has its own passOver, so one bad amount does not lose the rows after
    // it.
    for (const GiroDues::Row& r : rows) passOver([&] { part(t, double(float(r.amount.toDouble()))); });
}

}  // namespace

std::optional<Figure> figureOf(const QString& content) {
    // One leading underscore is dropped for the comparison; draw looks at it again to choose how
    // the figure is placed.
    const QString c = content.startsWith(u'_') ? content.mid(1) : content;
    if (c == QStringLiteral("납기후 금액")) return Figure::AfterDue;
    if (c == QStringLiteral("가산금")) return Figure::Surcharge;
    if (c == QStringLiteral("전월까지미납액")) return Figure::Unpaid;
    if (c == QStringLiteral("전월까지연체료")) return Figure::UnpaidWithFees;
    return std::nullopt;
}

qint32 figure(Figure f, GiroSlipEnv& env) {
    // The rate is in percent: 2 gives p = 0.02, so a row of 10000 carries a fee of 200.
    const double p = env.rate / 100;
    qint32 t = 0;
    switch (f) {
    case Figure::AfterDue:
        // Two passes add to the same total: first the fee alone for the arrears rows, then amount
        // plus fee for the rows through the bound. At 2 percent a row of 10000 adds 200 in the
        // first pass and 10200 in the second.
        addRows(t, rowsBefore(env), [p](qint32& s, double a) { s = text::CLng(double(s) + a * p); });
        addRows(t, rowsThrough(env), [p](qint32& s, double a) { s = text::CLng(double(s) + (a + a * p)); });
        break;
    case Figure::Surcharge:
        addRows(t, rowsThrough(env), [p](qint32& s, double a) { s = text::CLng(double(s) + a * p); });
        break;
    case Figure::Unpaid:
        passOver([&] {
            t = text::CLng(GiroArrears::principal(env.memberDb, env.codeman, env.workYear, env.month, env.skipZero));
        });
        break;
    case Figure::UnpaidWithFees:
        // Ordinary accounts get their total from feeAddedTotal in one call; if that fails, t stays
        // 0.
        if (!env.variant) {
            passOver([&] { t = GiroArrears::feeAddedTotal(rowsBefore(env), env.rate, false); });
            break;
        }
        // Only the fees count for these accounts.
        addRows(t, rowsBefore(env), [p](qint32& s, double a) {
            // Two amounts carry fixed fees in place of the rate: rows of 19800 and 17600 add 400
            // and 350, together 750. For other amounts the whole sum so far is rounded to tens,
            // not just the new fee, so the order of the rows matters.
            if (a == 19800) s = text::CLng(double(s) + 400);
            else if (a == 17600) s = text::CLng(double(s) + 350);
            else s = GiroArrears::roundToTens(text::CLng(double(s) + a * p));
        });
        break;
    }
    return t;
}

std::optional<QString> text(Figure f, qint32 total, bool comma) {
    switch (f) {
    case Figure::AfterDue:
        // Zero gives no text at all here, while the unpaid figures below print a "0" through the
        // last digit of their pattern.
        if (total == 0) return std::nullopt;
        return text::Format(total, comma ? QStringLiteral("##,###,###") : QStringLiteral("########"));
    case Figure::Surcharge:
        if (total == 0) return std::nullopt;
        [[fallthrough]];
    default:
        return text::Format(total, comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0"));
    }
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const std::optional<Figure> f = figureOf(row.content);
    if (!f) return false;
    const qint32 t = figure(*f, env);
    // Set before the text is decided, so that a figure of 0 that draws nothing still replaces the
    // running amount for later rows.
    env.running = t;
    const std::optional<QString> shown = text(*f, t, env.comma);
    if (!shown) return true;
    // An underscore in the text prints the figure as one piece at the row's position; without it
    // drawAmount places it.
    if (row.content.contains(u'_')) env.draw.psPrintAt(row.y, row.x, *shown);
    else GiroAmountDrawing::drawAmount(row, env, *shown);
    return true;
}

}  // namespace GiroLateFeeItems
