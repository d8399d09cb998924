#pragma once
// What the member still owes as one figure: including arrears ("미수포함금액",
// "미수포함금액년"), arrears with fees ("미수금액") and their principal
// ("미수금액원금"), each with its "_" form.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroArrearsItems {

enum class Figure { Including, IncludingYear, Arrears, Principal };

std::optional<Figure> figureOf(const QString& content);

qint32 figure(Figure f, GiroSlipEnv& env);

// The figure in its pattern, right-aligned to ten places.
QString text(Figure f, qint32 total, bool underscore, bool comma);

// Draws the row when it is one of the eight texts; leaves the figure in the
// running amount.
bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroArrearsItems
