#pragma once
// The item groups of the slip's layout rows, in the order the chain tries
// them, and the environment each item gets from the page renderer's row.
#include "print/giro/GiroItemChain.h"

#include <vector>

namespace GiroItemGroups {

// The slip environment of a row: the giro window, the member under gRsWork,
// the main screen's marks and captions and the preview's delivery codes.
GiroSlipEnv envOf(GiroRow& r);
GiroItemRow itemRowOf(const GiroRow& r);

void append(std::vector<GiroItem>& items);

}  // namespace GiroItemGroups
