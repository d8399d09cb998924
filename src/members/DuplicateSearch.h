#pragma once
// The duplicate search: the member table walked in name order, each member
// compared with the one before it, every run of two or more equal keys
// written into 중복테이블 (second, first, third, ...).
#include "platform/dao/Dao.h"

#include <QString>

// The item of the last duplicate search (1 = the name alone, else the name
// and member column i); the duplicate list orders and shows by it.
inline int gSameCount = 0;

namespace DuplicateSearch {

// The walk query: "Select * from 회원명부  order by 성명" (item 1), else
// followed by ", " and the column.
QString walkQuery(int item, const QString& column);

// Empties 중복테이블 and fills it from the walk in one transaction; the rows
// appended. A Null name or compared value counts as "" (the copy stores "").
int fill(dao::Database& db, int item, const QString& column);

}  // namespace DuplicateSearch
