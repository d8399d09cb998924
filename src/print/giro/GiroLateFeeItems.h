#pragma once
// Figures with the late fee: after the due date ("납기후 금액"), the
// surcharge ("가산금"), the unpaid months before the print month
// ("전월까지미납액") and those with their fees ("전월까지연체료").
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroLateFeeItems {

enum class Figure { AfterDue, Surcharge, Unpaid, UnpaidWithFees };

std::optional<Figure> figureOf(const QString& content);

qint32 figure(Figure f, GiroSlipEnv& env);

// The figure in the pattern the comma flag picks; none where a figure of 0
// draws nothing.
std::optional<QString> text(Figure f, qint32 total, bool comma);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroLateFeeItems
