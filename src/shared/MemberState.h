#pragma once
// The open member database and the state of the member list that every
// subsystem reads: the print libraries walk gRsWork, the main screen keeps
// the list's conditions and last query here.
#include "platform/dao/Dao.h"
#include "shared/SqlCond.h"

#include <QString>
#include <QVariantList>
#include <array>

// A condition of the list (SqlCond) begins " where " (the first) or " and ".

inline dao::Database gDbMember;       // the open member database
// The member rows a job works on: every member after the start-up, later the
// list's record set that a caller points it at.
inline dao::Recordset* gRsWork = nullptr;
inline dao::Recordset gRsMemberTbl;   // table 회원명부, index codeman
inline dao::Recordset gRsAmount;      // table 금액, index PrimaryKey
inline dao::Recordset gRsAmount2;     // a second one
inline dao::Recordset gRsTemp;        // a scratch record set
inline std::array<SqlCond, 10> gFindCond;     // the stacked list conditions
inline std::array<SqlCond, 10> gFindCondOld;  // saved when a search starts from all records
inline QString gSql;                  // the last list query
inline QVariantList gSqlValues;       // and its values
// Set while a job walks the list: moving it then does not refill the record screen.
inline bool gBusy = false;
