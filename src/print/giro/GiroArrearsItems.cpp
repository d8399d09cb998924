/*
 * Maps an item text to one of four figures, computes it and draws it in the amount boxes. draw
 * runs figureOf, figure and text in that order and leaves the total in env.running on the way.
 * Three figures come from GiroArrears::owed with the fee settings; the principal uses neither rate
 * nor variant.
 */
#include "print/giro/GiroArrearsItems.h"

#include "platform/text/Format.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroArrears.h"
#include "shared/PassOver.h"

namespace GiroArrearsItems {

std::optional<Figure> figureOf(const QString& content) {
    // One leading "_" is dropped and the rest must match exactly, so "미수금액원금" is not taken for
    // "미수금액".
    const QString c = content.startsWith(u'_') ? content.mid(1) : content;
    if (c == QStringLiteral("미수포함금액")) return Figure::Including;
    if (c == QStringLiteral("미수포함금액년")) return Figure::IncludingYear;
    if (c == QStringLiteral("미수금액")) return Figure::Arrears;
    if (c == QStringLiteral("미수금액원금")) return Figure::Principal;
    return std::nullopt;
}

qint32 figure(Figure f, GiroSlipEnv& env) {
    const GiroArrears::Member m{env.memberDb, env.codeman, env.workYear, env.month, env.skipZero};
    switch (f) {
    case Figure::Principal: {
        qint32 t = 0;
        // principal does not catch errors itself, so a failed query is passed over here and gives
        // 0. The sum is rounded once, at the end.
        passOver([&] { t = text::CLng(GiroArrears::principal(m.db, m.codeman, m.workYear, m.month, m.skipZero)); });
        return t;
    }
    case Figure::Arrears: return GiroArrears::owed(m, GiroArrears::Owed::Arrears, env.rate, env.variant);
    case Figure::Including: return GiroArrears::owed(m, GiroArrears::Owed::Including, env.rate, env.variant);
    case Figure::IncludingYear: return GiroArrears::owed(m, GiroArrears::Owed::IncludingYear, env.rate, env.variant);
    }
    return 0;
}

QString text(Figure f, qint32 total, bool underscore, bool comma) {
    const bool including = f == Figure::Including || f == Figure::IncludingYear;
    const bool grouped = underscore || comma;
    // The including patterns end in "0" and so show a digit for a zero total; the arrears patterns
    // have "#" throughout and force none.
    const QString pattern = including ? (grouped ? QStringLiteral("##,###,##0") : QStringLiteral("#######0"))
                                      : (grouped ? QStringLiteral("##,###,###") : QStringLiteral("########"));
    return text::alignRight(text::Format(total, pattern), GiroAmountDrawing::kBoxes);
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const std::optional<Figure> f = figureOf(row.content);
    if (!f) return false;
    const qint32 t = figure(*f, env);
    // Set only once the item is known to be one of these, so other rows leave the running amount
    // alone.
    env.running = t;
    GiroAmountDrawing::drawAmount(row, env, text(*f, t, row.content.startsWith(u'_'), env.comma));
    return true;
}

}  // namespace GiroArrearsItems
