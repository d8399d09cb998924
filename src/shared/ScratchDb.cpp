#include "shared/ScratchDb.h"

#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Gm {
namespace {

// A scratch file is made anew at each start, so nothing in it needs to
// outlive a crash: its writes are not flushed to the disk one by one.
void noSync(dao::Database& db) { db.Execute(QStringLiteral("PRAGMA synchronous=OFF")); }

void createIn(const QString& folder, const QString& name, int lastField) {
    const QString path = QDir(folder).filePath(name);
    const QString lock = scratchLockPath(path);
    try {
        if (lock == path ? QFileInfo::exists(path) : dao::FileLock::isHeld(lock)) return;
    } catch (...) {
        return;
    }
    if (QFileInfo::exists(path)) QFile::remove(path);
    // Like the engine, a name without an extension is created as "<name>.mdb".
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".mdb") : path;
    dao::Database db;
    try {
        db = dao::Database::Create(file);
        noSync(db);
    } catch (...) {
        return;
    }
    try {
        dao::TableDef t;
        t.name = QStringLiteral("임시");
        for (int i = 0; i <= lastField; ++i) t.fields << dao::FieldDef::memo(QStringLiteral("필드%1").arg(i));
        db.Append(t);
    } catch (...) {
    }
    db.Close();
}

}  // namespace

QString scratchLockPath(const QString& path) {
    QString lock = path;
    lock.replace(QLatin1String(".mdb"), QLatin1String(".ldb"), Qt::CaseSensitive);
    return lock;
}

dao::Database openScratchDb(const QString& path) {
    const QString lock = scratchLockPath(path);
    dao::Database db = dao::Database::Open(path, {.lockFile = lock == path ? QString() : lock});
    noSync(db);
    return db;
}

void CreateScratchDb(const QString& name, int lastField) { createIn(sys::windowsFolder(), name, lastField); }
void CreateScratchDbLocal(const QString& name, int lastField) { createIn(sys::programFolder(), name, lastField); }

void gSDropTable(dao::Database& db, const QString& name) {
    logAndRethrow("Gm2001", "gSDropTable", [&] {
        for (const QString& t : db.TableNames())
            if (t == name) db.Execute(QStringLiteral("DROP TABLE ") + dao::quoteName(t));
    });
}

}  // namespace Gm
