#pragma once
// Private scratch databases that jobs fill with rows of their own: a fresh
// file holding one table 임시 of memo fields 필드0..필드N.
#include "platform/dao/Dao.h"

#include <QString>

namespace Gm {

// Makes <Windows folder>/name, or <program folder>/name for the Local one,
// anew, unless the file is in use (its lock file is held). Failures are
// skipped silently; the caller finds out when it opens the file.
void CreateScratchDb(const QString& name, int lastField);
void CreateScratchDbLocal(const QString& name, int lastField);

// The lock file of a scratch database: every ".mdb" of the path as ".ldb".
// A path without ".mdb" is its own lock name, and then an existing file counts
// as in use.
QString scratchLockPath(const QString& path);
// Opens a scratch database holding its lock file while it is open.
dao::Database openScratchDb(const QString& path);

// Drops the table whose name is exactly name (letter case counts); none is
// no error. Errors are logged and passed on.
void gSDropTable(dao::Database& db, const QString& name);

}  // namespace Gm
