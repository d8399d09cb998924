/*
 * Splits an amount that includes tax into supply value and tax: draw gets the total from
 * amountToSplit, prints the part share works out, and leaves the whole total in env.running.
 */
#include "print/giro/GiroTaxItems.h"

#include "print/giro/GiroDuesMemo.h"
#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroArrears.h"
#include "shared/PassOver.h"

namespace GiroTaxItems {

std::optional<qint32> amountToSplit(const QString& content, GiroSlipEnv& env) {
    std::optional<GiroDues::Row> month;
    // A query that fails leaves month empty, which is handled like a missing dues row.
    passOver([&] { month = GiroDuesMemo::row(env.memberDb, env.codeman, env.workYear, env.month, env.skipZero); });
    if (!month) return std::nullopt;
    qint32 t = 0;
    // Texts with 당월 stand for the print month alone, so t stays 0.
    if (!content.contains(QStringLiteral("당월"))) {
        passOver([&] {
            const auto rows =
                GiroDuesMemo::arrears(env.memberDb, env.codeman, GiroDues::key(env.workYear, env.month), env.skipZero);
            t = GiroArrears::feeAddedTotal(rows, env.rate, false);
        });
    }
    if (!month->amount.isNull()) passOver([&] { t = text::CLng(double(t) + month->amount.toDouble()); });
    return t;
}

// Rounded only by the format: 10,000 gives a tax of 909 and a supply value of 9,091.
QString share(qint32 total, bool tax) {
    const double v = tax ? double(total) / 11 : double(total) / 11 * 10;
    return text::Format(v, QStringLiteral("##,###,##0"));
}

void draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const std::optional<qint32> t = amountToSplit(row.content, env);
    if (!t) {
        GiroAmountDrawing::drawMissing(row, env);
        return;
    }
    env.running = *t;
    GiroAmountDrawing::drawAmount(row, env, share(*t, row.content.contains(QStringLiteral("(세액)"))));
}

}  // namespace GiroTaxItems
