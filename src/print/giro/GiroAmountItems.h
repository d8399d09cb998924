#pragma once
// The amount group: "금액", "영수금액" and the eight tax-split texts, each
// with its "_" form. One dues row is looked up for all twelve.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroAmountItems {

bool inGroup(const QString& content);

// The amount text of "금액" or "영수금액" (and their "_" forms); none when
// the month's dues row is missing.
std::optional<QString> amountText(const QString& content, GiroSlipEnv& env);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroAmountItems
