/*
 * Drives the sign-up and account-edit panel, frmMember, against a hoewon table in a temporary
 * SQLite file reached through ODBC. The fixture writes the connection settings and loads them
 * before a panel opens, and keeps a connection of its own, so that stored rows are checked
 * independently of the panel. A new account goes through the consent tick and a first press of the
 * button, and the next press submits. An edit instead starts from the globals gFindFrom, gUserId
 * and gUserPwd, which must be set before Form_Activate. What the panel tells the user is compared
 * through the texts collected in boxes.
 */
#include "sms/frmMember.h"

#include "LayoutCheck.h"
#include "OdbcTestDb.h"
#include "SmsWindowFixture.h"
#include "shared/FindState.h"
#include "shared/InstallSettings.h"
#include "shared/OperatorDb.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// These values are distinctive so that finding one in a message or file can only mean that it
// leaked there.
const QString kDbLogin = QStringLiteral("acct-login-XyZ");
const QString kDbPassword = QStringLiteral("acct-pass-QwE");
const QString kKey = QStringLiteral("k3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3yK3yab");

// The account database of the operator as a SQLite file behind the SQLite
// ODBC driver, its settings written as an installation keeps them.
class SignUp : public SmsWindowFixture {
protected:
    // The order matters: the table exists before the settings point at the file, and the settings
    // are written before they are loaded.
    SignUp() {
        const QString file = home.file("acct.db");
        {
            // This connection closes with the block; the table stays in the file for the panel and
            // for db.
            odbc::Connection c(sqliteOdbcSpec(file));
            c.execute("CREATE TABLE hoewon (id TEXT, password TEXT, PassWd TEXT, name TEXT, jumin TEXT, mphone TEXT, "
                      "phone TEXT, email TEXT, company TEXT, setDate TEXT, Version TEXT, payment TEXT)");
        }
        setInstallSetting("operatorDb/driver", "SQLite3");
        setInstallSetting("operatorDb/acctName", QDir::toNativeSeparators(file));
        setInstallSetting("operatorDb/driverOptions", sqliteOdbcSpec(file).extra);
        setInstallSetting("operatorDb/passwordFunction", "AES_Encript");
        setProtectedSetting("acctDbLogin", kDbLogin);
        setProtectedSetting("acctDbPassword", kDbPassword);
        setProtectedSetting("acctDbKey", kKey);
        // Tests that change a connection setting later call this again before they open a panel.
        loadOperatorDbSettings();
        db = std::make_unique<odbc::Connection>(sqliteOdbcSpec(file));
    }
    // Both globals outlive the test, and a leftover "edit" would reach the next panel. The base
    // destructor, which runs after this one, clears gUserId.
    ~SignUp() override {
        gFindFrom.clear();
        gUserPwd.clear();
    }
    // Fills from box 0 and leaves boxes past the end of the list as they were; the list must not
    // be longer than xTxtMember. The boxes used here are 0 id, 1 and 2 the password twice, 3 name,
    // 5 mobile number, 6 telephone, 7 e-mail and 8 company.
    void fill(frmMember& m, const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) m.xTxtMember[i]->setText(values[i]);
    }
    // Returns a panel already on its entry page: the tick enables the button and the first press
    // turns the page, so the caller's next xCmdNext_Click(0) submits.
    std::unique_ptr<frmMember> panel(frmSms* sms = nullptr) {
        auto m = std::make_unique<frmMember>(sms);
        m->xChkDong->click();
        m->xCmdNext_Click(0);
        return m;
    }
    // Opened straight on the file, so it still reads the table after a test has broken the panel's
    // settings.
    std::unique_ptr<odbc::Connection> db;
};

TEST_F(SignUp, TheChecksRunInOrderBeforeAnyDatabaseCall) {
    auto m = std::make_unique<frmMember>();
    EXPECT_FALSE(m->xCmdNext[0]->isEnabled());
    m->xChkDong->click();
    m->xChkDong->click();
    EXPECT_TRUE(m->xCmdNext[0]->isEnabled()) << "clearing the tick leaves it enabled";
    m->xCmdNext_Click(0);
    EXPECT_FALSE(m->Picture1->isHidden());
    struct Case { QStringList values; const char* message; };
    // Each list gets past the checks of the cases before it and stops at the next one. The single
    // space counts as a name, so that case goes on to ask for the mobile number. The passwords are
    // compared last, after the e-mail check.
    const Case cases[] = {
        {{""}, "아이디를 입력해 주세요"},
        {{"USER"}, "user 아이디는 존재합니다"},
        {{"User"}, "user 아이디는 존재합니다"},
        {{"kim", "", "", ""}, "이름을 입력해 주세요"},
        {{"kim", "", "", " ", "", ""}, "휴대폰을 입력해 주세요"},
        {{"kim", "", "", "김", "", "010", "", ""}, "E-mail주소를 입력해 주세요"},
        {{"kim", "a", "b", "김", "", "010", "", "k@x"}, "패스워드가 일치하지 않습니다."},
    };
    for (const Case& c : cases) {
        // Needed because fill skips boxes beyond its list: the one-value cases would otherwise
        // keep values from an earlier case.
        for (QLineEdit* box : m->xTxtMember) box->clear();
        fill(*m, c.values);
        boxes.shown.clear();
        m->xCmdNext_Click(0);
        EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8(c.message)})) << c.message;
    }
    // The last case typed "a" and "b"; a mismatch empties both password boxes.
    EXPECT_EQ(m->xTxtMember[1]->text(), "");
    EXPECT_EQ(m->xTxtMember[2]->text(), "");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM hoewon").toInt(), 0);
}

TEST_F(SignUp, ANewAccountIsWrittenWithoutItsPlainPasswordAndDuplicatesAreRefused) {
    auto m = panel();
    fill(*m, {"kim1", "pw-Abc", "pw-Abc", "김철수", "", "010-1234-5678", "02-111-2222", "k&m@example.com", ""});
    m->xCmdNext_Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({"정상적으로 등록되었습니다."}));
    const QList<QVariantList> rows = db->query("SELECT PassWd, jumin, payment, setDate, Version, mphone, phone, password FROM hoewon");
    ASSERT_EQ(rows.size(), 1);
    // PassWd gets a fixed word, and the password itself goes to the password column in its encoded
    // form. The dates come from the fixture's clock, 7 March 2026, and the telephone numbers lose
    // their dashes.
    EXPECT_EQ(rows[0][0].toString(), "없음");
    EXPECT_EQ(rows[0][1].toString(), "?2?");
    EXPECT_EQ(rows[0][2].toString(), "0");
    EXPECT_EQ(rows[0][3].toString(), "2026-03-07");
    EXPECT_EQ(rows[0][4].toString(), "20260307");
    EXPECT_EQ(rows[0][5].toString(), "01012345678");
    EXPECT_EQ(rows[0][6].toString(), "021112222");
    EXPECT_TRUE(rows[0][7].toString().startsWith("enc:"));
    EXPECT_FALSE(rows[0][7].toString().contains("pw-Abc"));

    struct Case { QStringList values; const char* message; };
    // Each case repeats just one thing. The second has a new id, but "010 1234-5678" reduces to
    // 01012345678, the number already stored, so spacing and dashes do not hide a duplicate.
    for (const Case& c : {Case{{"kim1", "p", "p", "다른", "", "01099998888", "", "e"}, "같은 아이디가 존재합니다"},
                          Case{{"kim2", "p", "p", "다른", "", "010 1234-5678", "", "e"}, "동일휴대폰번호로 등록된 회원이 있습니다"}}) {
        auto again = panel();
        boxes.shown.clear();
        fill(*again, c.values);
        again->xCmdNext_Click(0);
        EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8(c.message), "등록에 실패하였습니다"}));
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM hoewon").toInt(), 1);
}

// Editing skips the consent page: Form_Activate loads the row for gUserId, locks the id box and
// shows the entry page at once. The same button then updates the row instead of adding one, and
// gUserPwd follows the new password so that it still matches the account.
TEST_F(SignUp, TheEditModeLoadsTheProgramsAccountAndWritesItBack) {
    auto first = panel();
    fill(*first, {"kim1", "old-pw", "old-pw", "김철수", "", "01012345678", "", "k@x", "회사"});
    first->xCmdNext_Click(0);
    gFindFrom = "edit";
    gUserId = "kim1";
    gUserPwd = "old-pw";
    auto m = std::make_unique<frmMember>();
    m->Form_Activate();
    EXPECT_FALSE(m->xTxtMember[0]->isEnabled());
    EXPECT_FALSE(m->Picture1->isHidden());
    EXPECT_EQ(m->xTxtMember[3]->text(), "김철수");
    EXPECT_EQ(m->xTxtMember[8]->text(), "회사");
    m->xTxtMember[1]->setText("new-pw");
    m->xTxtMember[2]->setText("new-pw");
    m->xTxtMember[5]->setText("010-5555-6666");
    boxes.shown.clear();
    m->xCmdNext_Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({"정상적으로 수정되었습니다."}));
    EXPECT_EQ(gUserPwd, "new-pw");
    EXPECT_EQ(db->scalar("SELECT mphone FROM hoewon WHERE id = 'kim1'").toString(), "01055556666");
    EXPECT_EQ(db->scalar("SELECT jumin FROM hoewon WHERE id = 'kim1'").toString(), "?2?");

    // With an id that has no row, loading reports the failed sign-in, and saving afterwards
    // reports an error instead of creating the account.
    gUserId = "nobody";
    auto missing = std::make_unique<frmMember>();
    boxes.shown.clear();
    missing->Form_Activate();
    EXPECT_EQ(boxes.texts(), QStringList({"아이디 또는 비밀번호가 정확하지 않습니다."}));
    fill(*missing, {"nobody", "p", "p", "n", "", "010", "", "e"});
    boxes.shown.clear();
    missing->xCmdNext_Click(0);
    EXPECT_EQ(boxes.texts(), QStringList({"회원등록중 오류가 발생했습니다.운영사로 연락주세요", "등록에 실패하였습니다"}));
}

// Only the database name is blanked. The edit mode needs the database as soon as it activates, so
// the message comes without a button press.
TEST_F(SignUp, WithoutDatabaseSettingsTheConnectionFailsAndNothingIsWritten) {
    setInstallSetting("operatorDb/acctName", "");
    loadOperatorDbSettings();
    gFindFrom = "edit";
    gUserId = "kim1";
    gUserPwd = "pw";
    auto m = std::make_unique<frmMember>();
    m->Form_Activate();
    EXPECT_EQ(boxes.texts(), QStringList({"연결에 실패하였습니다. 인터넷연결을 확인하여 주십시요"}));
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM hoewon").toInt(), 0);
}

TEST_F(SignUp, NoCredentialReachesTheLogTheProgramFolderOrAMessage) {
    // A driver that does not exist makes the submission fail while connecting, the point at which
    // an error text could quote the connection's login or password.
    setInstallSetting("operatorDb/driver", "NoSuchDriver");
    loadOperatorDbSettings();
    auto m = panel();
    fill(*m, {"kim1", "p", "p", "n", "", "010", "", "e"});
    m->xCmdNext_Click(0);
    for (const QString& text : boxes.texts())
        for (const QString& secret : {kDbLogin, kDbPassword, kKey}) EXPECT_FALSE(text.contains(secret));
    QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The secrets are plain ASCII, so a byte search finds them in UTF-8 and CP949 files alike.
        const QByteArray bytes = f.readAll();
        for (const QString& secret : {kDbLogin, kDbPassword, kKey})
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << it.filePath().toStdString();
    }
}

TEST_F(SignUp, TheConsoleEntryNeedsTheIdTheFolderAndTheCode) {
    auto m = panel();
    fill(*m, {"hoewon01", "", "", "", "", "", "", "26130548"});
    EXPECT_FALSE(m->consoleEntryOpens()) << "no developer folder set";
    // Five leading characters of the program path in capitals are enough: the folder is compared
    // as a beginning and without regard to case. From here on one condition at a time is broken
    // and restored.
    setInstallSetting("operatorDb/developerFolder", gAppPath.left(5).toUpper());
    EXPECT_TRUE(m->consoleEntryOpens());
    m->xTxtMember[7]->setText("26130549");
    EXPECT_FALSE(m->consoleEntryOpens());
    m->xTxtMember[7]->setText("26130548");
    m->xTxtMember[0]->setText("kim");
    EXPECT_FALSE(m->consoleEntryOpens());
}

}  // namespace

namespace {

// A panel made with an SMS window hands the new id and password to that window and signs in there.
// The account is stored even though the sign-in fails, and the window's signed-in controls stay
// hidden.
TEST_F(SignUp, FromTheSmsWindowTheNewAccountSignsInAndThePanelShowsOnlyWhenItSucceeded) {
    auto sms = open();
    auto m = panel(sms.get());
    EXPECT_EQ(m->mode(), frmMember::Mode::SignUp);
    fill(*m, {"kim9", "pw9", "pw9", "김", "", "01077778888", "", "k@x"});
    m->xCmdNext_Click(0);
    EXPECT_EQ(sms->xTxtId->text(), "kim9");
    EXPECT_EQ(sms->xTxtPass->text(), "pw9");
    EXPECT_EQ(sms->property("Tag").toString(), "OK");
    // No SMS service answers here: the sign-in is refused and says so.
    EXPECT_EQ(boxes.texts(), QStringList({"정상적으로 등록되었습니다.", "아이디 또는 비밀번호가 정확하지 않습니다."}));
    EXPECT_TRUE(sms->xPicLogout->isHidden());
    EXPECT_TRUE(sms->xCmdMoney->isHidden());
    EXPECT_TRUE(sms->xTxtSendNo->isHidden());
}

// Both pages are checked, since the entry page appears only after the tick and the first press.
TEST_F(SignUp, NothingIsClippedOrCovered) {
    frmMember m;
    layout::show(m);
    EXPECT_THAT(layout::problems(&m), ::testing::IsEmpty());
    m.xChkDong->click();
    m.xCmdNext_Click(0);
    EXPECT_THAT(layout::problems(&m, {{m.Picture1, nullptr}, {m.Picture2, nullptr}}), ::testing::IsEmpty());
}

}  // namespace
