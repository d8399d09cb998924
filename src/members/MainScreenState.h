#pragma once
// The member database objects and shared flags of the main screen that the
// record display reads and writes. The start-up opens them; the record form
// only uses them.
#include "platform/dao/Dao.h"
#include "shared/DbPath.h"

#include <QString>

// The open member database.
inline dao::Database gDbMember;
// Table record set on 금액 with the index PrimaryKey: every single-month
// lookup and write goes through it.
inline dao::Recordset gRsAmount;
// The shared current SQL text and scratch record set.
inline QString gSql;
inline dao::Recordset gRsTemp;
// Set around a walk over the main list: a move then only updates the counters.
inline bool gBusy = false;
