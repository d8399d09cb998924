#pragma once
// Writing a file whole or not at all, and saying why it could not be written.
// An unfinished file is written beside its target under a part name and put
// in the target's place only after every write, the flush to disk and the
// close went well, so that a failure leaves an older target as it was.
#include <QString>

class QFile;

namespace sys {

enum class FileFault { None, DiskFull, NoPermission, InUse, Other };

// From the system's error number. A quota or a file-size limit stops a
// write as a full disk does, and the user can do the same about either.
FileFault faultOf(int errnum);

// The cause as the start of a message ("디스크 공간이 부족하여 "), to be
// followed by what could not be done; "" for None and Other.
QString causeText(FileFault fault);

// A new, empty file beside target for its unfinished copy, made by us under a
// fresh random name that no file held; its name stays within the file
// system's 255-byte limit. It is closed again: the writer that fills it
// (libxlsxwriter, minizip, SQLite) opens it again by name, so only the fresh
// random name keeps a link planted there meanwhile from steering its writes.
// The path, or "" with fault set when none could be made.
QString makePart(const QString& target, FileFault& fault);

// The same, left open for writing in file: the file written is the one made,
// so a link or file planted there by someone else steers no write.
QString openPart(const QString& target, QFile& file, FileFault& fault);

// What a write at the end of path meets now, for a writer that fills its file
// by name and does not say why it stopped: a block is appended and taken off
// again. path is that writer's own unfinished file.
FileFault probeWrite(const QString& path);

// Flushes part to disk and renames it over target; part is removed when any
// step fails.
FileFault commitPart(const QString& part, const QString& target);

// Copies source to target through a part file written as openPart's is, every
// read and write checked.
FileFault copyFile(const QString& source, const QString& target);

}  // namespace sys
