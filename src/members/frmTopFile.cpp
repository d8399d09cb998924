// The File menu's database commands of the main screen: open, new, data copy
// and block save.
#include "members/frmTop.h"

#include "members/BlockSave.h"
#include "members/MemberDb.h"
#include "members/DataCopy.h"
#include "members/DbChoice.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shell/MainForm.h"

#include <QAction>
#include <QDir>
#include <QMenu>

// Ties the File menu to the database modules and keeps the form's own view of the open file in
// step. The handlers pass on the recordset, bookmarks and busy flag; loadCaptions hands the
// current path to defLabel, whose callback may settle another folder and name before the window
// caption is renewed.
void frmTop::mnuOpen_Click(int index) { DbOpen::mnuOpen_Click(index, *this); }

void frmTop::mnuBackup_Click() {
    if (DataCopy::mnuBackup_Click()) return;
    // After a failed copy the member database is opened again, as at start-up.
    trap("Top", "mnuBackup_Click", [&] {
        gDbMember = MemberDb::openMemberFile(gDbPath + gDbName);
        Data1->DatabaseName = gDbPath + gDbName;
        RefreshJuso();
    });
}

void frmTop::mnuBlockSave_Click() {
    BlockSave::mnuBlockSave_Click(gDbMember, Data1->Recordset, DBGrid1->SelBookmarks, gBusy);
}

void frmTop::setWorkRecordset(dao::Recordset rs) {
    workAll_ = std::move(rs);
    // The global points at the form's own member, so the next call replaces the recordset behind
    // it.
    gRsWork = &workAll_;
}

void frmTop::DefCaption() { DbChoice::DefCaption(MainForm::instance(), *this); }

void frmTop::defLabel(const QString& file) {
    FieldCaptions::CaptionScreen s = captionScreen();
    FieldCaptions::DefLabel(s, file, listOptions.firstSortItem, listOptions.secondSortItem,
                            [&](const QString& folder, const QString& name, bool folderMade) {
                                // The slash is added because path and name are joined directly
                                // elsewhere.
                                gDbPath = QDir(folder).path() + u'/';
                                gDbName = name;
                                if (folderMade) DbChoice::SaveLastDatabase();
                                DefCaption();
                            });
}

void frmTop::loadCaptions() {
    // Held false while defLabel works on the captions.
    ready = false;
    defLabel(gDbPath + gDbName);
    ready = true;
}
