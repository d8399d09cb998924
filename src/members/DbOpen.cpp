/*
 * Switches the main screen to another member database, either an existing file or one made from
 * the template. Both menu commands ask for a path, apply their own checks and end in switchTo,
 * which opens everything from the new file before replacing the shared globals. The screen is then
 * refreshed through DbOpenHost, which by that point reads the new database.
 */
#include "members/DbOpen.h"

#include "members/DbChoice.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/Backup.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Workspace.h"
#include "shell/EndProgram.h"
#include "shell/frmMyFile.h"

#include <QDir>
#include <QFileInfo>

namespace DbOpen {

namespace {

// Makes file the open member database. Everything that can fail comes before
// the switch, so a failure leaves the open database and its globals as they were.
void switchTo(const QString& file, bool backup, DbOpenHost& host) {
    // This runs on the file before it is opened as the member database, and its result can end the
    // program instead of switching.
    if (TableDefLabel(file) == TableDefLabelResult::EndProgram) {
        endProgramNow();
        return;
    }
    dao::Database db = MemberDb::openMemberFile(file);
    dao::Recordset amount = db.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    // An index can be chosen only on a table-type recordset, which is why 금액 is opened as Table
    // and the members as a Dynaset.
    amount.setIndex(QStringLiteral("PrimaryKey"));
    dao::Recordset work = db.OpenRecordset(QStringLiteral("Select * from [회원명부]"), dao::RecordsetType::Dynaset);
    Gm::gsTableDefX_Select(work);

    const QFileInfo f(file);
    // path() comes without a closing slash, and gDbPath needs one because it is joined directly to
    // gDbName.
    gDbPath = f.path() + u'/';
    gDbName = f.fileName();
    gRsAmount = std::move(amount);
    gDbMember = std::move(db);
    host.setWorkRecordset(std::move(work));
    host.setDataDatabaseName(file);
    // The backup waits until the globals name the new file. Only the open command asks for it; a
    // new file is a fresh template copy.
    if (backup) Gm::BackupDB();

    host.txtClear();
    host.cmdFirst_Click();
    host.RefreshGroup();
    host.DefCaption();
    host.loadCaptions();
    // Last, because it records gDbPath and gDbName as set above, and a switch that failed earlier
    // should not be remembered.
    DbChoice::SaveLastDatabase();
}

void openFile(DbOpenHost& host) {
    const QString file = chooseMemberFile(ui::FileDialogRequest::Kind::Open, QStringLiteral("화일 열기"));
    if (file.isEmpty()) return;
    gFileName = file;
    if (!QFileInfo::exists(file)) {
        // A typed name that does not exist becomes a new database, which then passes through the
        // same check as an existing one.
        copyTemplate(file);
        host.txtClear();
    }
    bool openFailed = false;
    // gDbMember is still the previous database here and serves as the pattern for the structure
    // check, so the check must precede switchTo.
    if (!DbChoice::ChkDb(file, gDbMember, &openFailed)) {
        if (openFailed)
            ui::message(QStringLiteral("파일이 단독 모드로 잠귀어 있습니다.\r\n"
                                       "네트워크사용시에는 메인컴퓨터의 폴더를 '읽고쓰기'속성으로 공유하시고\r\n"
                                       "그렇지 않은 경우에는 데이타를 열어놓은 다른 프로그램을 종료하세요."),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        else
            showNotMemberData();
        return;
    }
    switchTo(file, true, host);
}

void newFile(DbOpenHost& host) {
    const QString file = chooseMemberFile(ui::FileDialogRequest::Kind::Save, QStringLiteral("새화일 만들기"));
    if (file.isEmpty()) return;
    gFileName = file;
    // The dialog's filter pattern left as the file name is no real choice and ends the command
    // quietly.
    if (QFileInfo(file).fileName().toLower() == QLatin1String("*.mdb")) return;
    // Checked before the template is copied, so an existing file is never the target.
    if (existsAnyCase(file)) {
        ui::message(QStringLiteral("기존의 화일이 존재하므로 새로 작성할 수 없습니다\r\n다른이름으로 만들어 주세요"),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    copyTemplate(file);
    host.txtClear();
    switchTo(file, false, host);
}

}  // namespace

void showNotMemberData() {
    ui::message(gAppTitle + QStringLiteral(" 데이타가 아닙니다\r\n[파일]메뉴-[데이타결합]메뉴를 선택해 주세요"),
                ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}

void copyTemplate(const QString& file) {
    // The template has to be in place before it can be copied.
    MemberDb::ensureTemplate();
    if (!MemberDb::copyTemplateTo(file)) dao::raise(dao::err::NotWritable, file);
}

// "Club" becomes "Club.mdb", while "Club.MDB" stays as typed.
QString withMdbExtension(const QString& path) {
    return path.right(4).toLower() == QLatin1String(".mdb") ? path : path + QStringLiteral(".mdb");
}

bool existsAnyCase(const QString& path) {
    const QFileInfo f(path);
    if (f.exists()) return true;
    // On a case-sensitive file system exists() misses "Member.MDB" when asked for "member.mdb", so
    // the folder's names are compared one by one.
    const QStringList names = QDir(f.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return n.compare(f.fileName(), Qt::CaseInsensitive) == 0; });
}

QString chooseMemberFile(ui::FileDialogRequest::Kind kind, const QString& title) {
    ui::FileDialogRequest ask;
    ask.kind = kind;
    ask.title = title;
    ask.filters = {{QStringLiteral("(*.mdb)"), {QStringLiteral("*.mdb")}}};
    // For a local database the dialog starts in 데이타 even when the open file lies elsewhere.
    ask.initialDir = DbChoice::isNetworkPath(gDbPath) ? gDbPath : gAppPath + QStringLiteral("데이타");
    const std::optional<QString> chosen = ui::fileDialog(ask);
    if (!chosen || chosen->isEmpty()) return {};
    return withMdbExtension(QDir::fromNativeSeparators(*chosen));
}

void mnuOpen_Click(int index, DbOpenHost& host) {
    // Errors raised while opening or creating, such as a template that cannot be copied, come out
    // here and are left to trap.
    trap("Top", "mnuOpen_Click", [&] {
        if (index == 0) openFile(host);
        else if (index == 1) newFile(host);
    });
}

}  // namespace DbOpen
