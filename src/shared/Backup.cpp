#include "shared/Backup.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmDetail.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTextStream>
#include <sqlite3.h>

namespace {

// Accounts for which no backup is made.
const QStringList kBackupExempt = {QStringLiteral("sobaegi77")};

const QStringList kJournalSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};

// How long a copy waits for a writer that holds the database locked.
constexpr int kBusyWaitMs = 10000;

void removeWithJournals(const QString& path) {
    QFile::remove(path);
    for (const QString& s : kJournalSuffixes) QFile::remove(path + s);
}

// A journal file beside its database: never copied on its own.
bool isJournalOfSibling(const QFileInfo& file) {
    for (const QString& s : kJournalSuffixes)
        if (file.fileName().endsWith(s, Qt::CaseInsensitive) &&
            QFileInfo::exists(file.filePath().chopped(s.size())))
            return true;
    return false;
}

void copyPlainFile(const QString& source, const QString& target) {
    QFile::remove(target);
    QFile in(source);
    if (!in.copy(target))
        throw AppError(75, QStringLiteral("Path/File access error: ") + in.errorString());
}

// A database through the online backup, any other file as it is.
void copyOneFile(const QString& source, const QString& target) {
    if (isSqliteDatabase(source)) copyDatabase(source, target);
    else copyPlainFile(source, target);
}

[[noreturn]] void sqliteFailure(sqlite3* db, const QString& what) {
    throw AppError(75, what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

// The record of the day each database was last backed up:
// one "yyyyMMdd<TAB>path" line per database.
QString recordPath() { return gAppPath + QStringLiteral("백업/lastbackup.txt"); }

QString recordKey(const QString& dbFile) { return QFileInfo(dbFile).absoluteFilePath(); }

QHash<QString, QString> readRecord() {
    QHash<QString, QString> days;
    QFile f(recordPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return days;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0) days.insert(line.mid(tab + 1), line.left(tab));
    }
    return days;
}

void writeRecord(const QString& dbFile, const QString& day) {
    QHash<QString, QString> days = readRecord();
    days.insert(recordKey(dbFile), day);
    QFile f(recordPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw AppError(75, QStringLiteral("Path/File access error"));
    QTextStream out(&f);
    for (auto it = days.cbegin(); it != days.cend(); ++it) out << it.value() << u'\t' << it.key() << u'\n';
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw AppError(75, QStringLiteral("Path/File access error"));
}

// Empties a leftover folder and removes it; one that still holds folders stays
// and stops the backup.
void removeLeftover(const QString& path) {
    QDir dir(path);
    if (!dir.exists()) return;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(f.filePath());
    if (!QDir().rmdir(path)) throw AppError(75, QStringLiteral("Path/File access error"));
}

// Member.mdb → Member.baz for every database directly in folder.
void renameDatabasesToBaz(const QString& folder) {
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.mdb")}, QDir::Files)) {
        const QString baz = f.filePath().chopped(3) + QStringLiteral("baz");
        // An older copy of the same name gives way to the new one.
        QFile::remove(baz);
        if (!QFile::rename(f.filePath(), baz)) throw AppError(58, QStringLiteral("File already exists"));
    }
}

}  // namespace

bool isSqliteDatabase(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

void copyDatabase(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile()) throw AppError(53, QStringLiteral("File not found"));
    removeWithJournals(target);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    auto closeBoth = [&] {
        sqlite3_close(src);
        sqlite3_close(dst);
        src = dst = nullptr;
    };
    try {
        // Read-write so that a journal left by a crash is rolled back first;
        // a read-only share still gives its file read-only.
        if (sqlite3_open_v2(source.toUtf8().constData(), &src, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(src);
            src = nullptr;
            if (sqlite3_open_v2(source.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
                sqliteFailure(src, QStringLiteral("Cannot open ") + source);
        }
        if (sqlite3_open_v2(target.toUtf8().constData(), &dst,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            sqliteFailure(dst, QStringLiteral("Cannot create ") + target);
        sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main");
        if (!backup) sqliteFailure(dst, QStringLiteral("Cannot copy ") + source);
        QElapsedTimer waited;
        waited.start();
        int rc;
        while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (waited.elapsed() > kBusyWaitMs) break;
            sqlite3_sleep(50);
        }
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) sqliteFailure(dst, QStringLiteral("Cannot copy ") + source);
        // The copy keeps a rollback journal, as every shared file does.
        if (sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqliteFailure(dst, QStringLiteral("Cannot copy ") + source);
        closeBoth();
    } catch (...) {
        closeBoth();
        removeWithJournals(target);
        throw;
    }
}

namespace Gm {

void VBCopyFolder(const QString& source, const QString& destination) {
    logAndRethrow(detail::kSource, "VBCopyFolder", [&] {
        const QString from = QDir::cleanPath(QDir::fromNativeSeparators(source));
        const QString to = QDir(QDir::fromNativeSeparators(destination))
                               .filePath(QFileInfo(from).fileName());
        if (!QFileInfo(from).isDir()) {
            ui::message(QStringLiteral("복사할 폴더를 찾을 수 없습니다.\r\n") + QDir::toNativeSeparators(from),
                        ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
            return;
        }

        QStringList files;
        QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QDir().mkpath(to);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(f.filePath()));
            if (f.isDir()) QDir().mkpath(target);
            else if (!isJournalOfSibling(f)) files << f.filePath();
        }

        std::unique_ptr<QProgressDialog> progress;
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            progress = std::make_unique<QProgressDialog>();
            progress->setCancelButton(nullptr);
            progress->setRange(0, int(files.size()));
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setMinimumDuration(1000);
        }
        QStringList failed;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(files.at(i)));
            try {
                copyOneFile(files.at(i), target);
            } catch (const AppError& e) {
                failed << QDir::toNativeSeparators(files.at(i)) + QStringLiteral(": ") + e.description;
            }
            if (progress) progress->setValue(int(i + 1));
        }
        progress.reset();
        if (!failed.isEmpty())
            ui::message(QStringLiteral("다음 파일을 복사할 수 없습니다.\r\n") + failed.join(QStringLiteral("\r\n")),
                        ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
    });
}

void BackupDB() {
    try {
        if (kBackupExempt.contains(gUserId)) return;
        const QString dbFile = gDbPath + gDbName;
        if (!QFileInfo(dbFile).isFile()) throw AppError(53, QStringLiteral("File not found"));
        // Once a day per database: SQLite rewrites its file's time at every
        // change, even when nothing a user typed was saved.
        const QString today = sys::today().toString(QStringLiteral("yyyyMMdd"));
        if (readRecord().value(recordKey(dbFile)) == today) return;

        const QString root = gAppPath + QStringLiteral("백업/");
        makeFolder(root);
        const QString month = root + sys::today().toString(QStringLiteral("yyyyMM")) + u'/';
        makeFolder(month);

        if (QFileInfo(month + QStringLiteral("데이타")).isDir()) {
            if (gDbName.size() < 3) throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
            copyOneFile(dbFile, month + gDbName.chopped(3) + QStringLiteral("baz"));
            writeRecord(dbFile, today);
            return;
        }

        removeLeftover(month + QStringLiteral("옵션"));
        removeLeftover(month + QStringLiteral("지로"));
        for (const QString& folder : {QStringLiteral("데이타"), QStringLiteral("옵션"), QStringLiteral("지로")}) {
            VBCopyFolder(gAppPath + folder + u'/', month);
            if (folder != QStringLiteral("옵션")) renameDatabasesToBaz(month + folder);
        }
        // A month whose 데이타 copy failed gets the full copy again next time.
        if (QFileInfo(month + QStringLiteral("데이타")).isDir()) writeRecord(dbFile, today);
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(Gm::detail::kSource), QStringLiteral("BackupDB"), e);
    }
}

}  // namespace Gm
