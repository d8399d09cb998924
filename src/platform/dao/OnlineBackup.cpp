#include "platform/dao/DaoInternal.h"
#include "platform/sys/FileFault.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace dao {

namespace {

const char* const kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    [[noreturn]] void fail(int rc, const QString& path) const {
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int n = detail::jetNumberFor(rc & 0xff, ext, msg);
        raise(n, n == err::InUse ? QString() : (n == err::Other ? msg + QStringLiteral(" (") + path + u')' : path));
    }
};

// A failed step of the backup: the source's fault when its pages could not be
// read, else the copy's, told by the target's name.
bool sourcesFault(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return true;
    case SQLITE_IOERR: return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ;
    default: return false;
    }
}

// copy is our own unfinished file; what goes wrong with it is told by target.
void copyInto(const QString& source, const QString& copy, const QString& target, int busyWaitMs) {
    Handle src;
    // Read-write so that a journal left by a crash is rolled back first;
    // a read-only share still gives its file read-only.
    const QByteArray from = QFileInfo(source).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(from.constData(), &src.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(src.db);
        src.db = nullptr;
        const int rc = sqlite3_open_v2(from.constData(), &src.db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) src.fail(rc, source);
    }
    Handle dst;
    const QByteArray to = QFileInfo(copy).absoluteFilePath().toUtf8();
    int rc = sqlite3_open_v2(to.constData(), &dst.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) dst.fail(rc, target);
    detail::harden(src.db);
    detail::harden(dst.db);
    sqlite3_backup* backup = sqlite3_backup_init(dst.db, "main", src.db, "main");
    if (!backup) dst.fail(sqlite3_errcode(dst.db), target);
    QElapsedTimer waited;
    waited.start();
    while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (waited.elapsed() > busyWaitMs) break;
        sqlite3_sleep(50);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        const int ext = sqlite3_extended_errcode(dst.db);
        if (sourcesFault(ext)) dst.fail(rc, source);
        dst.fail(rc, target);
    }
    // The copy keeps a rollback journal, as every shared file does.
    rc = sqlite3_exec(dst.db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) dst.fail(rc, target);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(dst.db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) dst.fail(rc, target);
    const bool whole = sqlite3_step(check) == SQLITE_ROW &&
                       qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    if (!whole) raise(err::Corrupt);
}

}  // namespace

void Database::Backup(const QString& source, const QString& target, int busyWaitMs) {
    if (!QFileInfo(source).isFile()) raise(err::FileNotFound, source);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir()) raise(err::InvalidPath, target);
    // SQLite opens its file by name: a part file of our own, put in place
    // once whole, as private as the source. An empty file is an empty database.
    sys::PartFile copy(target, source);
    if (copy.path().isEmpty()) raise(err::NotWritable, target);
    copyInto(source, copy.path(), target, busyWaitMs);
    // A journal of the older file must not be rolled into the new one.
    for (const char* s : kJournalSuffixes) QFile::remove(target + QLatin1String(s));
    switch (copy.commit()) {
    case sys::FileFault::None: return;
    case sys::FileFault::DiskFull: raise(err::DiskFull, target);
    default: raise(err::NotWritable, target);
    }
}

}  // namespace dao
