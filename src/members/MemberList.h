#pragma once
// The open member database and the member list: the list's conditions and
// order, the keyed record sets beside it, and the refresh that reopens them.
#include "platform/dao/Dao.h"
#include "shared/MemberData.h"

#include <QString>
#include <QVariantList>
#include <array>

// One condition of the list with its values, bound where it is used: the
// text begins " where " (the first) or " and ".
struct SqlCond {
    QString text;
    QVariantList values;
};

// The member rows a job works on: every member after the start-up, later the
// list's record set that a caller points it at.
inline dao::Recordset* gRsWork = nullptr;
inline dao::Recordset gRsMemberTbl;   // table 회원명부, index codeman
inline dao::Recordset gRsAmount2;     // a second one
inline dao::Recordset gRsTemp;        // a scratch record set
inline std::array<SqlCond, 10> gFindCond;  // the stacked list conditions
inline QString gSql;                  // the last list query
inline QVariantList gSqlValues;       // and its values
// Set while a job walks the list: moving it then does not refill the record screen.
inline bool gBusy = false;

// "Select * from 회원명부 " + the conditions joined + " " + the order, with the
// conditions' values in order, and the engine's delivery-code calls moved in
// front of the table prefix.
SqlCond memberListQuery(const std::array<SqlCond, 10>& conditions, const QString& sSort);

// What the refresh needs of the main screen.
class MemberListHost {
public:
    virtual ~MemberListHost() = default;
    virtual const QString& listOrder() const = 0;            // sSort
    virtual void clearQuickSearch() = 0;                     // xChkRem, txtFind
    virtual void setListRecordset(dao::Recordset rs) = 0;    // Data1's recordset
    virtual void listReopened() = 0;                         // cmdAllSelect, xCmdSave.Tag
    // Goes back to the default member database: remembers it as the last
    // database, chooses it again, backs it up, reopens gDbMember and
    // gRsAmount on it and captions the windows.
    virtual void fallBackToDefaultDatabase() = 0;
};

// Reopens the member list and the keyed record sets. 3008 (held by another
// program) ends the program after its message; any other failure, but a type
// mismatch, falls back to the default database once and starts again; what
// still fails is logged and shown, and the list stays as it was.
void refreshMemberList(MemberListHost& host);
