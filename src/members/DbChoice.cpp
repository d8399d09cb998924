/*
 * Settles which member database the program works on and keeps that choice in gDbPath, gDbName,
 * gBasePath and gLastDbFile. DefDbName reads the settings and tries the network share, then the
 * remembered file, then the default, making the default from the template when it is missing.
 * SaveLastDatabase writes the pair that the next DefDbName reads back, so DefDbName has to run
 * first to set gLastDbFile. ChkDb stands apart and compares a candidate file with a database
 * already open.
 */
#include "members/DbChoice.h"

#include "shared/PrintEnvFile.h"

#include "members/MemberDb.h"
#include "shared/OptionFolder.h"
#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/SettingsFile.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace DbChoice {
namespace {

const QString kDefaultName = QStringLiteral("Member.mdb");
const QString kTrashName = QStringLiteral("휴지통.mdb");
// Organisations whose last-database file lies in the program folder.
const QStringList kProgramFolderOrgs = {QStringLiteral("청솔유통")};

const SettingsLayout kClientDb = {
    {"file", "Member.mdb", ItemLine},
};

QString defaultFolder() { return gAppPath + QStringLiteral("데이타/"); }

// Folder and name are set as a pair. The folder keeps its closing slash, since the full path is
// made by plain joining of the two.
void chooseDefault() {
    gDbPath = defaultFolder();
    gDbName = kDefaultName;
}

// DefDbName recognises number 52 and turns it into the local fallback, so another number here
// would end in its outer handler instead.
[[noreturn]] void badFileName() { throw AppError(52, QStringLiteral("Bad file name or number")); }

// One folder or file name: no separator, not "." or "..".
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != u'.' && name != QStringLiteral("..") && !name.contains(u'/') &&
           !name.contains(u'\\');
}

// An empty result means no mount root is set; networkFolder then raises and isNetworkPath finds
// only paths with a double backslash.
QString mountRoot() {
    const QString root = installSetting(QStringLiteral("network/mountRoot")).trimmed();
    return root.isEmpty() ? QString() : QDir::cleanPath(root);
}

// The chosen database, copied from the template when the file is missing.
void makeFromTemplate() {
    const QString target = gDbPath + gDbName;
    // An existing file is left alone, so calling this never overwrites member data.
    if (QFileInfo(target).isFile()) return;
    if (!MemberDb::copyTemplateTo(target)) throw vbError(75, QDir::toNativeSeparators(target));
}

void writeLastDb(const QString& folder, const QString& name) {
    SettingsFile::writeLines(gLastDbFile, {folder, name});
}

// The name uses the first three characters of the title, so a title "ABCDE" gives "ViriABC.ini".
// gAppTitle and gUserInfo must be filled before this runs.
QString lastDbFilePath() {
    const QString name = QStringLiteral("Viri") + gAppTitle.left(3) + QStringLiteral(".ini");
    for (const QString& org : kProgramFolderOrgs)
        if (gUserInfo[0].contains(org)) return gAppPath + name;
    return gWinPath + name;
}

bool isJetFile(const QString& file) {
    QFile f(file);
    // A Jet file carries this text after its first 4 bytes: 19 bytes are read, 4 skipped, and the
    // remaining 15 compared. A file that is shorter or cannot be opened counts as not Jet.
    return f.open(QIODevice::ReadOnly) && f.read(19).mid(4) == QByteArray("Standard Jet DB");
}

}  // namespace

// With mount root "/mnt/net", computer "pc1" and share "data" the result is "/mnt/net/pc1/data/".
// The plain-name test keeps either part from leading out of the mount root.
QString networkFolder(const QString& computer, const QString& share) {
    const QString root = mountRoot();
    if (root.isEmpty() || !isPlainName(computer) || !isPlainName(share)) badFileName();
    return root + u'/' + computer + u'/' + share + u'/';
}

bool isNetworkPath(const QString& folder) {
    if (folder.contains(QStringLiteral("\\\\"))) return true;
    const QString root = mountRoot();
    if (root.isEmpty()) return false;
    const QString path = QDir::cleanPath(folder);
    // The slash keeps "/mnt/net2" from counting as under "/mnt/net"; the root itself is matched by
    // the equality, cleanPath having dropped its closing slash.
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

void DefDbName() {
    try {
        // The program folder holds as base unless the network database is found, the one case that
        // replaces it below.
        gBasePath = gAppPath;
        SettingsValues mainSet(mainSetLayout());
        SettingsFile::load(optionFile(QStringLiteral("MainSet.opt")), mainSetLayout(), mainSet);
        SettingsValues clientDb(kClientDb);
        SettingsFile::load(optionFile(QStringLiteral("ClientDB.opt")), kClientDb, clientDb);
        // Set before the network branch can return, so that SaveLastDatabase has its file in
        // network mode too.
        gLastDbFile = lastDbFilePath();

        const QString computer = mainSet.text("computer");
        if (SettingsFile::number(mainSet.text("mode")) != 0 && !computer.isEmpty()) {
            try {
                gDbPath = networkFolder(computer, mainSet.text("share"));
                gDbName = clientDb.text("file");
                // The name comes from a settings file, so it gets the same test as the share
                // before it is joined to the folder.
                if (!isPlainName(gDbName)) badFileName();
                if (QFileInfo(gDbPath + gDbName).isFile()) {
                    gBasePath = mountRoot() + u'/' + computer + u'/';
                    return;
                }
            } catch (const AppError& e) {
                // An unreachable or malformed share ends on the local data, as a missing file does.
                if (e.number != 52) throw;
                // Only error 52 gets this far and goes on to the message and the local database;
                // others are rethrown to the outer handler.
                ErrLog(QStringLiteral("Top"), QStringLiteral("DefDbName"), e);
            }
            ui::message(QStringLiteral("네트워크상의 메인컴퓨터가 연결되지 않아 내컴퓨터의 데이타를 불러옵니다"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            chooseDefault();
            makeFromTemplate();
            return;
        }

        chooseDefault();
        // On a first run the folder, the database and the last-database file are made together,
        // and the code below then reads back what was just written.
        if (!QFileInfo(defaultFolder()).isDir()) {
            if (!QDir().mkpath(defaultFolder())) throw vbError(75, QDir::toNativeSeparators(defaultFolder()));
            makeFromTemplate();
            writeLastDb(gDbPath, gDbName);
        }
        if (!SettingsFile::exists(gLastDbFile)) {
            writeLastDb(gDbPath, gDbName);
            makeFromTemplate();
            return;
        }
        const QStringList last = SettingsFile::readLines(gLastDbFile);
        // value() gives an empty string for a missing line, so a short or empty file fails the
        // isFile test below and ends on the default.
        gDbPath = last.value(0);
        gDbName = last.value(1);
        // The file keeps what it remembers; the next open through the File menu rewrites it.
        if (isNetworkPath(gDbPath) || !QFileInfo(gDbPath + gDbName).isFile()) {
            chooseDefault();
            makeFromTemplate();
        }
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("DefDbName"), e);
        // The globals may be half set when an error arrives, so the default pair replaces them.
        // The template is not copied here, so the file named may not exist.
        chooseDefault();
    }
}

bool ChkDb(const QString& file, const dao::Database& open, bool* openFailed) {
    if (openFailed) *openFailed = false;
    // A file of the older engine goes through the import, not through here.
    if (isJetFile(file)) return false;
    dao::Database db;
    try {
        // The inner try sets openFailed for a failed open alone and rethrows, so later errors are
        // logged and shown the same way but leave the flag false.
        try {
            db = dao::Database::Open(file);
        } catch (...) {
            if (openFailed) *openFailed = true;
            throw;
        }
        // The open database serves as the pattern: if its 회원명부 has 40 columns, a file with 39 is
        // refused. When it has no such table, no file passes.
        const std::optional<dao::TableDef> current = open.GetTableDef(QStringLiteral("회원명부"));
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        const QVector<dao::FieldDef>& fields = rs.FieldDefs();
        const bool passes = current && !fields.isEmpty() && fields.size() == current->fields.size() &&
                            fields.last().type == dao::FieldType::Long;
        rs.Close();
        db.Close();
        return passes;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("ChkDb"), e);
        ui::info(errInfoOf(e).description, gAppTitle);
        if (db.isOpen()) db.Close();
        return false;
    }
}

QString captionText() { return gDbPath + gDbName; }

void DefCaption(QWidget* frame, QWidget& top) {
    try {
        if (frame) frame->setWindowTitle(gAppTitle);
        top.setWindowTitle(captionText());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("DefCaption"), e);
        ui::info(errInfoOf(e).description, gAppTitle);
    }
}

void SaveLastDatabase() {
    // The trash file can be open like another database, but remembering it would make the next
    // start open it.
    if (gDbName == kTrashName) return;
    try {
        writeLastDb(gDbPath, gDbName);
    } catch (...) {
        // Skipped: the next start falls back to the default database.
    }
}

}  // namespace DbChoice
