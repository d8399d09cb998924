/*
 * Builds the item list once, on first use, and gives a row to the first entry whose test accepts
 * it, with the default item as fallback.
 */
#include "print/giro/GiroItemChain.h"

#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroItemGroups.h"
#include "shared/Gm.h"

namespace GiroItemChain {

namespace {

std::vector<GiroItem> build() {
    std::vector<GiroItem> items;
    // Item groups append here, in the order they are tried.
    GiroItemGroups::append(items);
    return items;
}

}  // namespace

const std::vector<GiroItem>& chain() {
    static const std::vector<GiroItem> items = build();
    return items;
}

void defaultItem(GiroRow& r) { r.draw.psPrintAt(r.y, r.x, Gm::Trim(r.row.content)); }

// A match ends the search even when the item then draws nothing, so the order of the entries
// decides between overlapping tests.
void run(GiroRow& r) {
    for (const GiroItem& item : chain()) {
        if (item.test(r)) {
            item.draw(r);
            return;
        }
    }
    defaultItem(r);
}

}  // namespace GiroItemChain
