#pragma once
// The open member database and its keyed dues record set, which the main
// screen opens and the reports read.
#include "platform/dao/Dao.h"

inline dao::Database gDbMember;   // the open member database
inline dao::Recordset gRsAmount;  // table 금액, index PrimaryKey
