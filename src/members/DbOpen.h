#pragma once
// The File menu's "파일 열기" and "새파일 만들기": switching the main screen
// to another member database file, or to a new one made from the template.
#include "platform/dao/Dao.h"
#include "platform/ui/FileDialog.h"

#include <QString>

// What the open and new commands need of the main screen.
class DbOpenHost {
public:
    virtual ~DbOpenHost() = default;
    // The working member rows of the newly opened file (gRsWork points at them).
    virtual void setWorkRecordset(dao::Recordset rs) = 0;
    virtual void setDataDatabaseName(const QString& path) = 0;  // Data1.DatabaseName
    virtual void txtClear() = 0;
    virtual void cmdFirst_Click() = 0;
    virtual void RefreshGroup() = 0;
    virtual void DefCaption() = 0;
    // The new file's field captions, loaded with the ready flag off; the flag
    // is on again afterwards.
    virtual void loadCaptions() = 0;
};

namespace DbOpen {

// The member-file dialog of the File menu and of the block save: filter
// "(*.mdb)|*.mdb", the open file's folder when it is on the network, else the
// program's 데이타 folder. The chosen path completed with ".mdb", "" on cancel.
QString chooseMemberFile(ui::FileDialogRequest::Kind kind, const QString& title);

// ".mdb" added unless the name ends in it, in any letter case.
QString withMdbExtension(const QString& path);

// "<program title> 데이타가 아닙니다": a file that fails the structure check.
void showNotMemberData();

// Copies the member template to file; raises 3051 when it cannot.
void copyTemplate(const QString& file);

// True when a file of that name exists, its letter case aside.
bool existsAnyCase(const QString& path);

// mnuOpen_Click: index 0 opens a file (a missing one is made from the
// template), index 1 makes a new one; any other index does nothing.
void mnuOpen_Click(int index, DbOpenHost& host);

}  // namespace DbOpen
