#pragma once
// The walk of a renderer over the places of one page: which places the page
// holds, and each place's member made current and composed into its
// recipient block.
#include "platform/dao/Dao.h"
#include "print/engine/AddressBlock.h"
#include "print/engine/MemberWalk.h"

#include <QVector>
#include <functional>

class PrintHost;
class frmBomPrn;

namespace PageWalk {

// Places are numbered from 1 over all pages; page p holds n × (p − 1) + 1 to
// n × p. The first `offset` places of page 1 stay empty and place q carries
// item q − offset; `lastPlace` is the last place that carries one.
struct Places {
    long first = 1;
    long last = 0;  // below first: the page holds nothing
    bool empty() const { return last < first; }
};
Places placesOf(long page, long perPage, long offset, long lastPlace);

}  // namespace PageWalk

// The recipient blocks of the items of a label or card run: the grid's
// selected rows in selection order (through MemberWalk), or in one-person
// mode the list position kept in the print button's tag every time. The
// busy flag is held for the walk, so that moving the list does not refill
// the record form.
class LabelWalk {
public:
    LabelWalk(PrintHost* host, frmBomPrn* preview, bool onePerson);
    ~LabelWalk();
    LabelWalk(const LabelWalk&) = delete;
    LabelWalk& operator=(const LabelWalk&) = delete;

    // Item 1.. as the recipient block; empty lines when its member cannot be
    // fetched any more, never the block of the member before.
    RecipientBlock recipient(long item);
    // Items the selection holds (the saved position counts as one).
    long selected() const { return onePerson_ ? 1 : members_.count(); }

private:
    bool makeCurrent(long item);
    PrintHost* host_;
    frmBomPrn* preview_;
    bool onePerson_;
    MemberWalk members_;
    bool wasBusy_;
};
