// The delete command of the main screen: the current member, or every row
// selected in the grid, to the trash file (for good while the trash file is
// the open file), then the list shown again.
#include "members/frmTop.h"

#include "members/BusyWhile.h"
#include "members/MemberListModel.h"
#include "members/TrashMove.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/frmMsg.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>

namespace {

bool ask(const char* text, const char* title) {
    return ui::askYesNo(QString::fromUtf8(text), QString::fromUtf8(title));
}

// The hourglass and the note "데이타 삭제 중" while the rows are deleted.
class DeletingNote {
public:
    DeletingNote() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A note that cannot be shown does not stop the deletion.
        try {
            frmMsg::DisplayWithDoEvents(QStringLiteral("데이타 삭제 중"));
        } catch (const std::exception&) {
        }
    }
    ~DeletingNote() {
        frmMsg::Unload();
        QApplication::restoreOverrideCursor();
    }
    DeletingNote(const DeletingNote&) = delete;
    DeletingNote& operator=(const DeletingNote&) = delete;
};

}  // namespace

void frmTop::xCmdDelete_Click() {
    trap("Top", "xCmdDelete_Click", [&] {
        if (!xCmdSaveTag.isEmpty()) {
            ui::message(QStringLiteral("날짜로 검색후에는 새로고침을 누른후 삭제됩니다"), ui::Buttons::Ok,
                        ui::Icon::None, gAppTitle);
            return;
        }
        listGroup->hide();
        if (Data1->RecordCount() == 0) return;
        const bool permanent = TrashMove::isTrashFile(gDbName);
        dao::Recordset& list = Data1->Recordset;

        if (DBGrid1->SelBookmarks.size() <= 1) {
            TrashMove::Outcome out;
            int pos = 0;
            {
                BusyWhile busy;
                if (!(permanent ? ask("현재자료를 영구히 삭제 하시겠습니까?(복구안됨)", "삭   제")
                                : ask("현재자료를 휴지통으로 이동시키겠습니까?", "삭   제")))
                    return;
                pos = Data1->AbsolutePosition();
                out = TrashMove::deleteMembers(gDbMember, list, {list.bookmark()}, permanent);
                // A list that lost nothing is not read again here: on a held file that would wait unannounced.
                if (out.deleted > 0) gridModel->reload();
                DBGrid1->SelBookmarks.clear();
            }
            const int count = Data1->RecordCount();
            // The emptied list's display: cleared form and counters at nothing.
            if (count == 0) Data1_Reposition();
            // After the last row, the row that is now last.
            else DataRefresh(float(std::min(std::max(pos, 0), count - 1)));
            // Told over the member who is now on view, not over the one who left.
            if (!out.error.isEmpty()) showError(ErrInfo{0, out.error, {}});
            return;
        }

        const QVector<dao::Bookmark> rows = DBGrid1->SelBookmarks;
        TrashMove::Outcome out;
        {
            BusyWhile busy;
            if (!(permanent ? ask("선택된 모든 데이타를 영구히 삭제 하시겠습니까?(복구안됨)", "삭   제")
                            : ask("선택된 모든 데이타를 휴지통으로 이동시키겠습니까?", "삭   제")))
                return;
            if (!(permanent ? ask("선택된 모든 데이타를 영구히 삭제 합니다.(복구안됨)", "삭제 재확인")
                            : ask("현재 선택된 모든 데이타를 휴지통으로 이동합니다", "삭제 재확인")))
                return;
            DeletingNote note;
            out = TrashMove::deleteMembers(gDbMember, list, rows, permanent);
            if (out.deleted > 0) gridModel->reload();
            DBGrid1->SelBookmarks.clear();
            DBGrid1->clearSelection();
        }
        // The whole list first, so that the message shows over a member who
        // stays; then the number really deleted, and what kept the others.
        cmdFirst_Click();
        DBGrid1->viewport()->update();
        QString text = withFailureLine(QStringLiteral("%1 개의 데이타가 삭제 되었습니다").arg(out.deleted), out.kept);
        if (!out.error.isEmpty()) text += QStringLiteral("\r\n") + out.error;
        ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    });
}
