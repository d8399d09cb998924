// The duplicate search of the find menu: the members whose name (and the
// chosen column) equals a neighbour's, into 중복테이블 and its list window.
#include "members/frmTop.h"

#include "members/DuplicateSearch.h"
#include "members/FieldRoles.h"
#include "members/MemberDb.h"
#include "members/frmDouble.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QAction>

// Runs the duplicate search for one column and shows what it finds. The chosen menu entry is
// ticked alone, the result table is defined anew and DuplicateSearch::fill returns the number of
// rows. That number decides between the list window and a plain message, and RefreshJuso follows
// in either case.
void frmTop::mnuSameList_Click(int index) {
    trap("Top", "mnuSameList_Click", [&] {
        if (!roleMenus) return;
        for (int i = 0; i < roleMenus->mnuSameList.size(); ++i) roleMenus->mnuSameList[i]->setChecked(i == index);
        int rows = 0;
        {
            WaitCursor hourglass;
            frmMsg::DisplayWithDoEvents(QStringLiteral("중복자 검색중..."));
            // Destroyed before the hourglass and on every way out of the block, a throw included,
            // so gBusy and the progress message never outlast the search or reach the list window.
            struct Done {
                ~Done() {
                    gBusy = false;
                    frmMsg::Unload();
                }
            } done;
            TableDefX(gDbMember.Name(), MemberDb::memberFields());
            const QString column = FindConditions::column(
                Data1->Recordset.isOpen() ? Data1->Recordset.FieldDefs()[index].name : MemberDb::memberFields()[index].name);
            gBusy = true;
            rows = DuplicateSearch::fill(gDbMember, index, column);
        }
        gSameCount = index;
        if (rows > 0) {
            frmDouble list(this);
            ui::showModal(list);
        } else {
            ui::message(QStringLiteral("중복된 데이타가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        }
        RefreshJuso();
    });
}
