#include "shared/Backup.h"

#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/sys/FileFault.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmDetail.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTextStream>
#include <filesystem>

namespace {

// Accounts for which no backup is made.
const QStringList kBackupExempt = {QStringLiteral("sobaegi77")};

const QStringList kJournalSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};

// A journal file beside its database: never copied on its own.
bool isJournalOfSibling(const QFileInfo& file) {
    for (const QString& s : kJournalSuffixes)
        if (file.fileName().endsWith(s, Qt::CaseInsensitive) &&
            QFileInfo::exists(file.filePath().chopped(s.size())))
            return true;
    return false;
}

// Replaces target by the file at from; false when it cannot, target then as it was.
bool replaceFile(const QString& from, const QString& target) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), ec);
    return !ec;
}

}  // namespace

void replaceByCopy(const QString& source, const QString& target) {
    const QFileInfo from(source), to(target);
    if (from.exists() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return;
    // Through a part file beside the target: a failed copy keeps the old file.
    if (sys::copyFile(source, target) != sys::FileFault::None) throw vbError(75, QDir::toNativeSeparators(target));
}

namespace {

// A database through the online backup, any other file as it is.
void copyOneFile(const QString& source, const QString& target) {
    if (isSqliteDatabase(source)) copyDatabase(source, target);
    else replaceByCopy(source, target);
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
    // Whole or not at all: a record cut off on a full disk would lose the
    // other databases' days.
    sys::SaveFile f(recordPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) throw AppError(75, QStringLiteral("Path/File access error"));
    {
        QTextStream out(&f);
        for (auto it = days.cbegin(); it != days.cend(); ++it) out << it.value() << u'\t' << it.key() << u'\n';
    }
    if (!f.commit()) throw AppError(75, QStringLiteral("Path/File access error"));
}

// The open database's copy in the month's 데이타 reads as a database, when
// the open database is one of the program's own data folder.
bool copiedDatabaseReads(const QString& dbFile, const QString& data) {
    const QFileInfo db(dbFile);
    const QString own = QDir(gAppPath + QStringLiteral("데이타")).absolutePath();
    if (db.absolutePath() != own) return true;
    return isSqliteDatabase(QDir(data).filePath(db.fileName().chopped(3) + QStringLiteral("baz")));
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
        if (!replaceFile(f.filePath(), baz)) throw AppError(58, QStringLiteral("File already exists"));
    }
}

}  // namespace

bool isSqliteDatabase(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

void copyDatabase(const QString& source, const QString& target, int busyWaitMs) {
    if (!QFileInfo(source).isFile()) throw AppError(53, QStringLiteral("File not found"));
    try {
        dao::Database::Backup(source, target, busyWaitMs);
    } catch (const AppError& e) {
        throw AppError(75, QStringLiteral("Cannot copy ") + source + QStringLiteral(": ") + e.description);
    }
}

namespace Gm {

namespace {

// The files that could not be copied, told in one box.
void sayNotCopied(const QStringList& failed) {
    ui::message(QStringLiteral("다음 파일을 복사할 수 없습니다.\r\n") + failed.join(QStringLiteral("\r\n")),
                ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
}

// The copy of VBCopyFolder; true when the folder and every file in it were copied.
bool copyFolder(const QString& source, const QString& destination) {
    const QString from = QDir::cleanPath(QDir::fromNativeSeparators(source));
    const QString to = QDir(QDir::fromNativeSeparators(destination)).filePath(QFileInfo(from).fileName());
    if (!QFileInfo(from).isDir()) {
        ui::message(QStringLiteral("복사할 폴더를 찾을 수 없습니다.\r\n") + QDir::toNativeSeparators(from),
                    ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
        return false;
    }

    QStringList files;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool whole = QDir().mkpath(to);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(f.filePath()));
        if (f.isDir()) whole = QDir().mkpath(target) && whole;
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
    if (!failed.isEmpty()) sayNotCopied(failed);
    return whole && failed.isEmpty();
}

}  // namespace

void VBCopyFolder(const QString& source, const QString& destination) {
    logAndRethrow(detail::kSource, "VBCopyFolder", [&] { copyFolder(source, destination); });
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
            try {
                copyOneFile(dbFile, month + gDbName.chopped(3) + QStringLiteral("baz"));
            } catch (const AppError& e) {
                // Told as the month's first copy tells it: the day has no backup.
                ErrLog(QString::fromUtf8(Gm::detail::kSource), QStringLiteral("BackupDB"), e);
                sayNotCopied({QDir::toNativeSeparators(dbFile) + QStringLiteral(": ") + e.description});
                return;
            }
            writeRecord(dbFile, today);
            return;
        }

        removeLeftover(month + QStringLiteral("옵션"));
        removeLeftover(month + QStringLiteral("지로"));
        const QString data = month + QStringLiteral("데이타");
        bool dataWhole = false;
        for (const QString& folder : {QStringLiteral("데이타"), QStringLiteral("옵션"), QStringLiteral("지로")}) {
            bool whole = false;
            logAndRethrow(detail::kSource, "VBCopyFolder", [&] { whole = copyFolder(gAppPath + folder + u'/', month); });
            if (folder != QStringLiteral("옵션")) renameDatabasesToBaz(month + folder);
            if (folder == QStringLiteral("데이타")) dataWhole = whole && copiedDatabaseReads(dbFile, data);
        }
        // A month whose 데이타 copy failed (a full disk) holds no 데이타, so
        // that the next call makes the full copy again; only a whole copy
        // counts for the day.
        if (dataWhole) writeRecord(dbFile, today);
        else QDir(data).removeRecursively();
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(Gm::detail::kSource), QStringLiteral("BackupDB"), e);
    }
}

}  // namespace Gm
