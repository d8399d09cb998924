/*
 * Copies the program's data folders into a folder the user picks and proves the result before
 * reporting success. The menu handler settles the destination, refuses overlaps, asks before
 * deleting anything, prepares the folders, then copies and checks them one at a time. The checks
 * signal a bad copy by throwing AppError, which the handler's trap takes up.
 */
#include "members/DataCopy.h"

#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/Backup.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace DataCopy {

namespace {

// SQLite keeps these side files next to a database in use, and they come and go with its
// transactions. checkCopy skips them, since one seen in the source may rightly have no match in
// the copy.
const QStringList kJournalSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// The folders the copy empties first.
const QStringList kEmptied = {QStringLiteral("옵션"), QStringLiteral("지로")};

// canonicalFilePath resolves links but gives an empty string for a path that does not exist, so
// such a path falls back to its absolute form with links unresolved.
QString real(const QString& path) {
    const QFileInfo f(path);
    const QString canonical = f.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? f.absoluteFilePath() : canonical);
}

bool within(const QString& inner, const QString& outer) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (inner.compare(outer, cs) == 0) return true;
    // The closing slash makes the match end at a folder boundary: "/data/app2" is not within
    // "/data/app", while "/data/app/x" is. A root such as "/" already ends in one.
    const QString prefix = outer.endsWith(u'/') ? outer : outer + u'/';
    return inner.startsWith(prefix, cs);
}

[[noreturn]] void badCopy(const QString& file) {
    throw AppError(75, QStringLiteral("복사본을 확인할 수 없습니다.\r\n") + QDir::toNativeSeparators(file));
}

// SQLite answers quick_check with the single value "ok" when it finds nothing wrong. Whatever
// AppError arises here, from the open, the query or badCopy itself, leaves as the same error 75
// naming the copy.
void checkDatabase(const QString& copy) {
    try {
        dao::OpenOptions readOnly;
        readOnly.readOnly = true;
        dao::Database db = dao::Database::Open(copy, readOnly);
        if (db.Scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) badCopy(copy);
    } catch (const AppError&) {
        badCopy(copy);
    }
}

// Empties a folder of its files and removes it; what fails is left as it is.
void emptyAndRemove(const QString& path) {
    // Subfolders are not listed, and rmdir removes only an empty folder, so a folder holding a
    // subfolder loses its own files but stays.
    QDir dir(path);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(f.filePath());
    QDir().rmdir(path);
}

}  // namespace

const QStringList& dataFolders() {
    static const QStringList folders = {QStringLiteral("옵션"), QStringLiteral("데이타"), QStringLiteral("지로")};
    return folders;
}

bool overlapsProgramFolder(const QString& folder) {
    const QString program = real(gAppPath);
    const QString target = real(folder);
    return within(target, program) || within(program, target);
}

void checkCopy(const QString& source, const QString& destination) {
    const QString from = QDir::cleanPath(source);
    // With source "C:/App/옵션" and destination "D:/Save/" the copy is looked for in "D:/Save/옵션".
    // cleanPath drops a closing slash first, because fileName() of "옵션/" would be empty.
    const QString to = QDir(destination).filePath(QFileInfo(from).fileName());
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (std::any_of(kJournalSuffixes.begin(), kJournalSuffixes.end(),
                        [&](const QString& s) { return f.fileName().endsWith(s, Qt::CaseInsensitive); }))
            continue;
        const QString copy = QDir(to).filePath(QDir(from).relativeFilePath(f.filePath()));
        if (!QFileInfo(copy).isFile()) badCopy(copy);
        // A database is judged by opening and checking its copy, without comparing sizes; other
        // files must match in size, but their contents are not compared.
        if (isSqliteDatabase(f.filePath())) checkDatabase(copy);
        else if (QFileInfo(copy).size() != f.size()) badCopy(copy);
    }
}

bool mnuBackup_Click() {
    QString dest = publicClass().BrowseForFolderRet(QStringLiteral("파일을 저장할 위치를 선택하세요"));
    if (dest.isEmpty()) return true;
    dest = QDir::cleanPath(QDir::fromNativeSeparators(dest));
    if (!dest.endsWith(u'/')) dest += u'/';

    // This has to come before the emptying below, which would otherwise delete files of the
    // program's own folders.
    if (overlapsProgramFolder(dest)) {
        ui::message(QStringLiteral("프로그램 폴더와 겹치는 위치에는 복사할 수 없습니다.\r\n"
                                   "다른 위치를 선택해 주세요"),
                    ui::Buttons::Ok, ui::Icon::Exclamation, gAppTitle);
        return true;
    }
    QStringList existing;
    for (const QString& f : kEmptied)
        if (QFileInfo(dest + f).isDir()) existing << f;
    // The question comes up only when a folder to be emptied is already there. Saying no returns
    // true like a cancel, with nothing touched.
    if (!existing.isEmpty() &&
        !ui::askYesNo(QDir::toNativeSeparators(dest) + QStringLiteral("의 ") + existing.join(QStringLiteral(", ")) +
                          QStringLiteral(" 폴더에 있는 파일을 지우고 새로 복사합니다.\r\n계속 하시겠습니까?"),
                      gAppTitle))
        return true;

    // Preparing the destination: a step that fails is skipped.
    for (const QString& f : dataFolders()) {
        const QString path = dest + f;
        // An emptied folder is not made again here, so the copy has to create it. An existing 데이타
        // is left with its files and copied over.
        if (!QFileInfo(path).isDir()) QDir().mkpath(path);
        else if (kEmptied.contains(f)) emptyAndRemove(path);
    }

    return trap("Top", "mnuBackup_Click", [&] {
        for (const QString& f : dataFolders()) {
            const QString source = gAppPath + f;
            // A folder the program has not made yet has nothing to copy.
            if (!QFileInfo(source).isDir()) continue;
            Gm::VBCopyFolder(source + u'/', dest);
            checkCopy(source, dest);
        }
        // Reached only when each folder present has been copied and checked, because a throw above
        // leaves the lambda.
        ui::message(QStringLiteral("데이타 복사가 성공적으로 이루어 졌습니다"), ui::Buttons::Ok, ui::Icon::None,
                    gAppTitle);
    });
}

}  // namespace DataCopy
