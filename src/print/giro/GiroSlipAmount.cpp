/*
 * Works out a slip's largest amount from the texts of its layout rows, before the items are drawn.
 * compute asks GiroDuesMemo for the month's dues and GiroArrears for the totals with unpaid
 * months, and keeps a figure only if it beats the one held so far.
 */
#include "print/giro/GiroSlipAmount.h"

#include "print/giro/GiroDuesMemo.h"
#include "dues/GiroDues.h"
#include "print/giro/GiroArrears.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

namespace GiroSlipAmount {

namespace {

constexpr bool kSkipZero = true;

double numberOf(const QString& slipAmount) {
    QString t = slipAmount;
    return text::Val(Gm::Su(t));
}

}  // namespace

// The first account is matched by its first six characters, the second by its whole name.
bool isVariantAccount(const QString& userId) {
    return userId.left(6) == QLatin1String("sarnel") || userId == QLatin1String("hoewon2");
}

Result compute(const QStringList& contents, dao::Database& db, qint64 codeman, const Context& ctx) {
    Result r;
    qint32 t = 0;
    for (const QString& c : contents) {
        // One passOver a row, so a row whose figure fails is skipped and the others still count.
        passOver([&] {
            if (c == QStringLiteral("금액") || c == QStringLiteral("_금액")) {
                const auto row = GiroDuesMemo::row(db, codeman, ctx.workYear, ctx.month, kSkipZero);
                if (row && !row->amount.isNull() && row->amount.toDouble() > numberOf(r.slipAmount))
                    r.slipAmount = row->amount.toString();
                return;
            }
            const bool including = c == QStringLiteral("미수포함금액") || c == QStringLiteral("_미수포함금액");
            const bool yearOnly = c == QStringLiteral("미수포함금액년") || c == QStringLiteral("_미수포함금액년");
            const bool arrears = c == QStringLiteral("미수금액") || c == QStringLiteral("_미수금액");
            if (!including && !yearOnly && !arrears) return;
            const GiroArrears::Owed kind = arrears     ? GiroArrears::Owed::Arrears
                                           : yearOnly ? GiroArrears::Owed::IncludingYear
                                                      : GiroArrears::Owed::Including;
            // t outlives the loop: it holds the last arrears figure even when that was not the
            // largest.
            t = GiroArrears::owed({db, codeman, ctx.workYear, ctx.month, kSkipZero}, kind, ctx.rate, ctx.variant);
            if (t > numberOf(r.slipAmount)) r.slipAmount = QString::number(t);
        });
    }
    const double n = text::Val(r.slipAmount);
    // Without a slip amount other than zero, the items start from that last arrears figure.
    r.running = n != 0 ? text::CLng(n) : t;
    return r;
}

}  // namespace GiroSlipAmount
