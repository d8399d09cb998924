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
    p.last = std::min(perPage * page, lastPlace);
    return p;
}

}  // namespace PageWalk

MemberWalk::MemberWalk(PrintHost* host, frmBomPrn* preview, bool onePerson)
    : host_(host), preview_(preview), onePerson_(onePerson), wasBusy_(gBusy) {
    if (host_ && !onePerson_) selection_ = host_->selection();
    gBusy = true;
}

MemberWalk::~MemberWalk() { gBusy = wasBusy_; }

bool MemberWalk::makeCurrent(long item) {
    if (!host_ || !gRsWork) return false;
    try {
        if (onePerson_) {
            gRsWork->setAbsolutePosition(static_cast<int>(std::nearbyint(text::Val(host_->printTag()))));
        } else {
            if (item < 1 || item > selection_.size()) return false;
            dao::Recordset& list = host_->listRecordset();
            list.setBookmark(selection_[item - 1]);
            gRsWork->setAbsolutePosition(list.AbsolutePosition());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

RecipientBlock MemberWalk::recipient(long item) {
    if (!makeCurrent(item)) return {};
    if (preview_) {
        preview_->RecipientLines = {};
        preview_->psAddressBlock();
        return preview_->RecipientLines;
    }
    PrintHost* host = host_;
    return composeAddressBlock(*gRsWork, [host](int box) { return host->isTelField(box); });
}
