#pragma once
// Supply value and tax of an amount taken as gross of a 10 % tax: the amount
// including arrears, or the print month's alone.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroTaxItems {

// T: the unpaid months before the print month with their fees, rounded row
// by row, plus the print month paid or not; or the print month alone. None
// when the print month has no dues row.
std::optional<qint32> amountToSplit(const QString& content, GiroSlipEnv& env);

// T / 11 × 10 or T / 11 in "##,###,##0".
QString share(qint32 total, bool tax);

// One of the eight tax-split texts, the print month's row known to exist or
// not; leaves T in the running amount.
void draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroTaxItems
