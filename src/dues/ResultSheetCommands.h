#pragma once
// The dues tab's three deposit imports as the main screen wires them to its
// buttons xCmdGetCMS, xCmdJaBank and xCmdJaCms: choose the result workbook,
// remember its folder, mark the payments in the open member database.
#include "dues/ResultSheets.h"

namespace dao {
class Database;
}

// Each is true when a sheet was booked.
bool xCmdGetCMS_Click(dao::Database& db);
bool xCmdJaBank_Click(dao::Database& db);
bool xCmdJaCms_Click(dao::Database& db);

namespace ResultSheets {
// The command behind each button: the file dialog in the remembered folder,
// then run() for the signed-in account. Cancel ends it with nothing read.
// True when a sheet was booked.
bool chooseAndRun(dao::Database& db, Variant v, const char* procedure);
}  // namespace ResultSheets
