/*
 * Works out which places a page holds and turns an item into its recipient block. recipient
 * composes only after makeCurrent has moved the shared gRsWork, through the preview window when
 * there is one and straight from the record otherwise.
 */
#include "print/engine/PageWalk.h"

#include "platform/text/Val.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "shared/MemberState.h"

#include <algorithm>
#include <cmath>

namespace PageWalk {

Places placesOf(long page, long perPage, long offset, long lastPlace) {
    Places p;
    if (page < 1 || perPage < 1) return p;
    p.first = perPage * (page - 1) + 1;
    if (page == 1) p.first = std::max(p.first, offset + 1);
    // An offset of 16 with 14 places a page gives first 17 and last 14, so page 1 is empty.
    p.last = std::min(perPage * page, lastPlace);
    return p;
}

}  // namespace PageWalk

LabelWalk::LabelWalk(PrintHost* host, frmBomPrn* preview, bool onePerson)
    : host_(host), preview_(preview), onePerson_(onePerson), members_(onePerson ? nullptr : host), wasBusy_(gBusy) {
    gBusy = true;
}

// Restores the earlier value, not false, so a hold on gBusy taken before the walk survives it.
LabelWalk::~LabelWalk() { gBusy = wasBusy_; }

bool LabelWalk::makeCurrent(long item) {
    if (!host_ || !gRsWork) return false;
    try {
        if (onePerson_) {
            gRsWork->setAbsolutePosition(static_cast<int>(std::nearbyint(text::Val(host_->printTag()))));
        } else {
            members_.moveTo(item - 1);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

RecipientBlock LabelWalk::recipient(long item) {
    if (!makeCurrent(item)) return {};
    if (preview_) {
        preview_->RecipientLines = {};
        preview_->psAddressBlock();
        return preview_->RecipientLines;
    }
    PrintHost* host = host_;
    return composeAddressBlock(*gRsWork, [host](int box) { return host->isTelField(box); });
}
