#pragma once
// The daily backup of the data under <program folder>백업/<yyyyMM>/, and the
// folder copy it uses.
#include <QString>

namespace Gm {

// Copies source (with its files and subfolders) into destination, which then
// holds a folder of source's name; files there are overwritten. Database
// files are copied consistently even while open, and their journal files are
// left behind. A file that cannot be copied is reported in a box and the copy
// goes on; nothing is raised for it.
void VBCopyFolder(const QString& source, const QString& destination);

// Backs up the open member database (gDbPath + gDbName) once a day: the first
// backup of a month copies the folders 데이타, 옵션 and 지로, later ones only
// the member database. Never raises; a failure is logged.
void BackupDB();

}  // namespace Gm

// A consistent copy of a SQLite database through the online backup, even
// while another connection writes to it, waiting up to busyWaitMs for a
// writer that holds it. An older target is replaced only by a whole copy; no
// journal file stays beside the copy. Throws AppError 53 for a missing
// source and 75 when the copy fails (an older target then stays as it was).
void copyDatabase(const QString& source, const QString& target, int busyWaitMs = 10000);

// Copies source over target through a file beside it, so that a copy that
// fails leaves the older target whole (AppError 75); when both name the same
// file, nothing is done.
void replaceByCopy(const QString& source, const QString& target);

// True when the file begins with SQLite's signature.
bool isSqliteDatabase(const QString& path);
