/*
 * Runs the import menu: the user picks a file, and an Excel file goes to its own window while a
 * database file is copied, opened and passed to the column window with the chosen table.
 * Afterwards the host's list is reloaded and, if gFindFrom holds "1", its open-file command
 * follows. The globals gFileName and gFindFrom carry state between these steps and the windows.
 * mnuDbType_Click is the outer edge where exceptions become messages.
 */
#include "transfer/ImportCommand.h"

#include "platform/sys/FileFault.h"
#include "platform/tables/Tables.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/WaitCursor.h"
#include "shell/frmMyFile.h"
#include "transfer/ImportHost.h"
#include "transfer/frmGetDbf.h"
#include "transfer/frmGetExcel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace Import {

// The order is fixed by run, which takes 0 as Excel and 3 as dBASE. An index outside 0 to 3 gets
// the nearest entry.
const DbType& dbType(int index) {
    static const DbType types[] = {
        {"엑셀(Excel)", "데이터베이스 (*.xls*)|*.xls*"},
        {"Access(accdb)", "데이터베이스 (*.accdb)|*.accdb"},
        {"Access(mdb)", "데이터베이스 (*.mdb)|*.mdb"},
        {"dBASE", "데이터베이스 (*.dbf)|*.dbf"},
    };
    return types[std::clamp(index, 0, 3)];
}

// Copies the source under its own name into the program's Temp folder, replacing an earlier copy
// there. Every fault of the copy is turned into an AppError, so a returned path means the copy was
// made.
QString makeWorkingCopy(const QString& source) {
    const QString temp = QDir(gAppPath).filePath(QStringLiteral("Temp"));
    QDir().mkpath(temp);
    const QString copy = QDir(temp).filePath(QFileInfo(source).fileName());
    if (QFileInfo::exists(copy)) QFile::remove(copy);
    switch (const sys::FileFault fault = sys::copyFile(source, copy)) {
    case sys::FileFault::None: break;
    case sys::FileFault::DiskFull:
        throw AppError(61, sys::causeText(fault) + QStringLiteral("파일을 복사하지 못했습니다.\r\n") +
                               QDir::toNativeSeparators(copy));
    case sys::FileFault::NoPermission:
        throw AppError(70, sys::causeText(fault) + QStringLiteral("파일을 복사하지 못했습니다.\r\n") +
                               QDir::toNativeSeparators(source));
    case sys::FileFault::Replaced:
        throw AppError(75, QStringLiteral("파일을 복사하지 못했습니다.\r\n") + QDir::toNativeSeparators(copy));
    // The text the import command knows for a file another program holds,
    // the cause whenever no other is known.
    case sys::FileFault::InUse:
    // mnuDbType_Click looks for the first words of this text to advise closing the other program;
    // change both together.
    case sys::FileFault::Other: throw AppError(70, QStringLiteral("사용 권한이 없습니다"));
    }
    // A read-only source gives a copy we may write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    return copy;
}

// Deletes the copy when the import leaves its scope, by return or by exception. A file still open
// at that moment could not be removed on Windows.
WorkingCopy::~WorkingCopy() { QFile::remove(path_); }

// Returns the single user table without asking, otherwise the one picked by number. An empty
// result means no choice, and run then stops.
QString TableNameList(const tables::TableFile& file) {
    QString result;
    try {
        QStringList names;
        QString lines;
        for (const tables::Table& t : file.tables()) {
            if (t.system || t.name.startsWith(QLatin1String("MSys"))) continue;
            names << t.name;
            lines += QStringLiteral("%1 : %2\r\n").arg(names.size()).arg(t.name);
        }
        if (names.size() == 1) return names.first();
        const QString answer = ui::inputBox(QStringLiteral("테이블을 번호로 선택해 주세요\r\n\r\n") + lines,
                                            QStringLiteral("테이블 선택"), QStringLiteral("1"));
        // Halves round to the even number, so 2.5 picks table 2. Anything outside 1 to the number
        // of names leaves the result empty.
        const double n = std::nearbyint(text::Val(answer));
        if (n >= 1 && n <= names.size()) result = names[static_cast<int>(n) - 1];
    } catch (const std::exception& e) {
        // An error while listing is logged and looks to the caller like no choice.
        ErrLog(QStringLiteral("Top"), QStringLiteral("TableNameList"), e);
        return {};
    }
    return result;
}

// Opening happens outside the other overload's try block, so a file that cannot be opened raises
// an error here and does not give an empty name.
QString TableNameList(const QString& path) {
    const std::unique_ptr<tables::TableFile> file = tables::open(path);
    return TableNameList(*file);
}

void gsCatchExcel(ImportHost& host, const QString& folder, const QString& fileName) {
    logAndRethrow("Top", "gsCatchExcel", [&] {
        QDir().mkpath(QDir(gAppPath).filePath(QStringLiteral("Excel")));
        gFileName = QDir(folder).filePath(fileName);
        frmGetExcel::run(host, fileName);
        host.reloadList();
        if (gFindFrom == u"1") host.openFileCommand();
    });
}

namespace {

// What follows the closed window; its errors are of no concern any more.
void afterWindow(ImportHost& host) {
    // The same two steps as at the end of gsCatchExcel, except that failures here are dropped.
    try {
        host.reloadList();
        if (gFindFrom == u"1") host.openFileCommand();
    } catch (const std::exception&) {
    }
}

void run(ImportHost& host, int index) {
    clsFileShowSavePrivate dialog;
    dialog.DialogTitle(QStringLiteral("파일 열기"));
    dialog.filter(QString::fromUtf8(dbType(index).filter));
    dialog.InitialDir(QDir::homePath());
    dialog.FileName(QString());
    dialog.hwndParent(host.window());
    if (!dialog.FileShowSave(true) || dialog.FileName().isEmpty()) return;
    gFileName = dialog.FileName();
    // A path that is not an existing file ends the command without a message.
    if (!QFileInfo(gFileName).isFile()) return;
    // Held in an optional so the wait cursor can end early, before a window or question needs the
    // user.
    std::optional<WaitCursor> wait(std::in_place);
    const QString fileName = dialog.FileTitle();
    // Cuts the file title off the end and keeps the separator: "D:\in\a.xls" less the 5 of "a.xls"
    // leaves "D:\in\".
    const QString folder = Gm::LeftH(gFileName, Gm::LenH(gFileName) - Gm::LenH(fileName));
    if (index == 0) {
        wait.reset();
        gsCatchExcel(host, folder, fileName);
        return;
    }
    // Declared before source on purpose: locals are destroyed in reverse, so on an early return or
    // exception the file is closed before its copy is deleted.
    const WorkingCopy copy(gFileName);
    gFileName = copy.path();
    std::unique_ptr<tables::TableFile> source = tables::open(copy.path());
    QString table;
    if (index == 3) {
        // A dBASE file is itself the table, so "MEMBER.DBF" gives MEMBER and no question is asked.
        table = Gm::LeftH(fileName, Gm::LenH(fileName) - 4);
    } else {
        wait.reset();
        table = TableNameList(*source);
        if (table.isEmpty()) return;
    }
    // Called once the table is known, so giving up the choice leaves the host as it was.
    host.pointWorkAtList();
    // Ends the wait for dBASE, which skipped the reset above; for the other types the optional is
    // already empty and this does nothing.
    wait.reset();
    frmGetDbf::run(host, *source, table, fileName);
    // Closes the working copy before the host reloads; copy itself is removed when run returns.
    source.reset();
    afterWindow(host);
}

}  // namespace

void mnuDbType_Click(ImportHost& host, int index) {
    // The answer of this import's merge, not one another dialog left.
    gFindFrom.clear();
    try {
        run(host, index);
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("Top"), QStringLiteral("mnuDbtype_Click"), info);
        // Matches on the message text, so any error whose description holds these words gets the
        // advice to close the Excel or database window. Other errors show their own description.
        if (info.description.contains(QStringLiteral("사용 권한")))
            ui::message(QStringLiteral("사용중인 엑셀또는 DB창을 닫아주시고 다시 시도해 주십시요"), ui::Buttons::Ok,
                        ui::Icon::None, gAppTitle);
        else
            ui::info(info.description, gAppTitle);
    }
}

}  // namespace Import
