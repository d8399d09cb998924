#pragma once
// The per-user selection workspace: a scratch database in the program folder
// with the print work table and the selection index table of the signed-in
// account.
#include "platform/dao/Dao.h"
#include "shared/MemberRow.h"  // both tables carry the member's row

#include <QString>
#include <optional>

// Table names with one blank before and after, for splicing between SQL words;
// the name inside is quoted because the account's token may hold "-".
inline QString gWorkTable;     // ' "tmp_tb_<token>" '
inline QString gWorkIdxTable;  // ' "tmp_idx_<token>" '
inline dao::Database gDbWork;  // the open workspace file
inline QString gWorkFields;    // the member columns' names joined with ","
inline std::optional<dao::Recordset> gRsWorkIdx;  // table set on the index table, index idx
inline dao::Recordset gRsSelect;  // the print selection: a dynaset over the print work table

namespace Gm {

// The workspace file of an account, and the bare names of its two tables.
QString workspaceFileName(const QString& userId);  // "_<token>임시.mdb"
QString workTableName(const QString& userId);      // tmp_tb_<token>
QString workIdxTableName(const QString& userId);   // tmp_idx_<token>
// gWorkTable and gWorkIdxTable for the account.
void setWorkTableNames(const QString& userId);

// Prepares the workspace from the fields of rs and leaves it open in gDbWork.
// Opening the file may throw; errors after it are logged and shown.
void gsTableDefX_Select(const dao::Recordset& rs);

}  // namespace Gm
