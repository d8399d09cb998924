/*
 * Exercises the main screen's menus, buttons and dial picture, mostly on a bare frmTop and once
 * inside a MainForm with a database. The fixture swaps modal windows and the URL opener for
 * recorders, so a triggered item leaves a class name, title or URL in a list instead of waiting
 * for a person. ScriptedUi answers the message boxes in the same way. These hooks are global and
 * outlive a single test unless they are cleared.
 */
#include "members/frmTop.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "postal/frmZipEdit.h"
#include "shell/EndProgram.h"
#include "shell/frmUser.h"
#include "members/EntryRules.h"
#include "planner/frmDialler.h"

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class frmTopMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixture members are built before SetUp runs, so the temporary home is already in place
        // at this call.
        Gm::GetDir();
        ui::setModalHook([this](QDialog& d) {
            modal << d.windowTitle();
            // metaObject() gives the dialog's real class at run time, so the tests can name the
            // window without casting to its type.
            classes << d.metaObject()->className();
            return 0;
        });
        sys::setUrlOpener([this](const QUrl& u) {
            opened << u;
            // Returning true tells the caller that the address was opened, although no browser
            // starts.
            return true;
        });
    }
    void TearDown() override {
        // Both hooks capture this fixture, so they have to go before it is destroyed.
        ui::setModalHook({});
        sys::setUrlOpener({});
    }

    TempHome home;
    ScriptedUi boxes;
    QStringList modal, classes;
    QList<QUrl> opened;
};

TEST_F(frmTopMenuTest, MenusAndShortcuts) {
    frmTop top;
    QStringList captions;
    for (QAction* a : top.menuBar->actions()) captions << a->text();
    // Comparing the whole list fixes the order of the menus as well as their captions.
    EXPECT_EQ(captions, QStringList({"파  일", "찾  기", "옵  션", "등록", "도움말"}));
    struct Case {
        QAction* item;
        const char* text;
        QKeySequence key;
    };
    const Case cases[] = {
        {top.mnuOpen[0], "파일 열기", Qt::Key_F2}, {top.mnuOpen[1], "새파일 만들기", Qt::Key_F3},
        {top.mnuBlockSave, "블럭 저장", Qt::Key_F4}, {top.mnuHelp0, "설 명 서", Qt::Key_F1},
        {top.mnuRemote, "원격지원요청", Qt::Key_F7}, {top.mnuHelp4, "About", Qt::Key_F9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->text(), c.text);
        EXPECT_EQ(c.item->shortcut(), c.key);
    }
    EXPECT_TRUE(top.mnuFile->actions().contains(top.mnuEnd));
    EXPECT_EQ(top.xCmdMail->toolTip(), "이메일 전송창이 뜹니다(Outlook Express)");
    EXPECT_EQ(top.xCmdInternet->toolTip(), "인터넷 홈페이지로 바로 연결합니다.");
}

TEST_F(frmTopMenuTest, EntriesOpenTheirWindowsModal) {
    frmTop top;
    top.mnuUser->trigger();
    top.mnuJiDo->trigger();
    top.mnuHelp4->trigger();
    EXPECT_EQ(classes, QStringList({"frmUser", "frmJido", "frmAboutHw"}));

    // The dial picture and its label both open the dialler.
    top.resize(800, 600);
    top.show();
    // Drops the three windows recorded above, so that the next comparison sees the dial clicks
    // alone.
    classes.clear();
    QTest::mouseClick(top.PicDialler, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(top.lblDial[0], Qt::LeftButton);
    EXPECT_EQ(classes, QStringList({"frmDialler", "frmDialler"}));
    EXPECT_EQ(modal.last(), "전화 걸기");

    // The postal-code editor is modeless: one window, shown again on a second press.
    top.mnuZip->trigger();
    top.mnuZip->trigger();
    ASSERT_TRUE(frmZipEdit::isLoaded());
    EXPECT_TRUE(frmZipEdit::instance().isVisible());
    EXPECT_EQ(frmZipEdit::instance().windowTitle(), "우편번호수정");
    // Still the two dialler entries: the editor never passed through the modal hook, on either
    // press.
    EXPECT_EQ(classes.size(), 2);
    frmZipEdit::instance().close();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(frmTopMenuTest, HelpEntries) {
    // The remote page's address is built from the service base, while the manual has a full
    // address of its own. Both settings are written before the screen is created.
    setInstallSetting("service/baseUrl", "http://127.0.0.1:9");
    setInstallSetting("help/manualUrl", "http://127.0.0.1:9/manual.htm");
    home.write("info.txt", "안내");
    frmTop top;
    top.mnuHelp1->trigger();
    top.mnuHelp0->trigger();
    EXPECT_EQ(gWebUrl, "http://127.0.0.1:9/manual.htm");
    top.mnuRemote->trigger();
    EXPECT_EQ(gWebUrl, "http://127.0.0.1:9/remote.htm");
    EXPECT_EQ(classes, QStringList({"frmWebRemote"}));
    // A fatal check, because the next lines index the list. The text file and the manual go to the
    // URL opener in the order pressed; the remote page is shown in its own window instead.
    ASSERT_GE(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(home.file("info.txt")));
    EXPECT_EQ(opened[1], QUrl("http://127.0.0.1:9/manual.htm"));
    EXPECT_EQ(top.mnuRemote->shortcut(), QKeySequence(Qt::Key_F7));
}

TEST_F(frmTopMenuTest, ExitAndEndCloseTheMainScreen) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list cannot be deduced.
    for (auto press : {+[](frmTop& t) { t.xCmdExit->click(); }, +[](frmTop& t) { t.mnuEnd->trigger(); }}) {
        frmTop top;
        top.show();
        press(top);
        EXPECT_FALSE(top.isVisible());
    }
}

TEST_F(frmTopMenuTest, UpdateAnsweredNoKeepsRunning) {
    int ended = 0;
    // Counts requests to end the program instead of letting one stop the test run.
    setProgramEndHook([&] { ++ended; });
    frmTop top;
    boxes.then(ui::Answer::No);
    top.mnuAutoUpdate->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "업데이트");
    EXPECT_EQ(ended, 0);
    // Yes with no updater to start: the clerk is told and the program stays.
    boxes.then(ui::Answer::Yes);
    top.mnuAutoUpdate->trigger();
    EXPECT_EQ(ended, 0);
    // One box from the No round, then the question again and the failure notice, make 3; the
    // notice is therefore at index 2.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[2].text.startsWith(QString::fromUtf8("자동 업데이트 프로그램을 시작할 수 없습니다.")));
    // The hook refers to the local counter, so it must not outlive this test.
    setProgramEndHook({});
}

}  // namespace

#include "DevService.h"
#include "ScriptedFileDialog.h"
#include "members/MemberDb.h"
#include "shared/DbPath.h"
#include "shared/UserInfo.h"
#include "shared/Workspace.h"
#include "shell/MainForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

namespace {

// The main screen loaded on a default database of three members.
TEST(frmTopLoaded, MailTakesTheGridSelectionAndNewSwitchesTheList) {
    TempHome home;
    ScriptedUi boxes;
    Gm::GetDir();
    gUserId = "demo";
    gUserInfo = {};
    int ended = 0;
    setProgramEndHook([&] { ++ended; });
    ServedFiles files;
    files.write("jbcode.txt", "06236\t135\tA\t135\tB\t021\t02101\n");
    DevService service({}, files.path());
    // The screen's service address has to point at the local server before Form_Load runs.
    service.useAsServiceBase();
    QDir().mkpath(home.file("데이타"));
    MemberDb::ensureTemplate();
    MemberDb::copyTemplateTo(home.file("데이타/Member.mdb"));
    {
        dao::Database db = dao::Database::Open(home.file("데이타/Member.mdb"));
        for (int i = 0; i < 3; ++i)
            db.Execute("INSERT INTO 회원명부 (성명, 이메일, codeman) VALUES (?, ?, ?)",
                       {QString("회원%1").arg(i), QString("m%1@x.kr").arg(i), 1000000 + i});
    }
    auto frame = std::make_unique<MainForm>();
    auto* top = new frmTop;
    // The frame takes over the screen: top is not deleted here and must not be used after
    // frame.reset().
    frame->setMainScreen(top);
    top->Form_Load();
    ASSERT_EQ(top->Data1->RecordCount(), 3);

    // Rows 3 and 1 marked in the grid, in that order.
    dao::Recordset& rs = top->Data1->Recordset;
    top->DBGrid1->SelBookmarks.clear();
    QStringList marked;
    // Positions count from zero, so 2 and 0 are the third and first rows. Taking them in reverse
    // order lets the clipboard check tell marking order from list order.
    for (int row : {2, 0}) {
        rs.setAbsolutePosition(row);
        top->DBGrid1->SelBookmarks << rs.bookmark();
        marked << rs.Value("이메일").toString();
    }
    // Forgets boxes shown while loading; the Yes is then queued before the click that asks for it.
    boxes.shown.clear();
    boxes.then(ui::Answer::Yes);
    top->xCmdMail->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), marked.join(';'));
    EXPECT_FALSE(gBusy);

    ScriptedFileDialog dialog;
    // The name is chosen without an extension, and the checks below expect ".mdb" to have been
    // added.
    dialog.choose(home.file("데이타/새회원"));
    top->mnuOpen[1]->trigger();
    EXPECT_EQ(gDbName, "새회원.mdb");
    EXPECT_EQ(top->Data1->DatabaseName, home.file("데이타/새회원.mdb"));
    EXPECT_EQ(top->Data1->RecordCount(), 0);
    // The list's data control and the global member connection have to move to the new file
    // together.
    EXPECT_EQ(gDbMember.Name(), home.file("데이타/새회원.mdb"));
    EXPECT_TRUE(top->ready);

    // Unloading is left out if the end hook has already run. The frame goes next, and the global
    // work recordset and database are released while the temporary home still exists, since it was
    // declared first.
    if (!ended) top->Form_Unload();
    frame.reset();
    gRsWorkIdx.reset();
    gDbWork = {};
    setProgramEndHook({});
    gUserId.clear();
}

}  // namespace

TEST_F(frmTopMenuTest, AMoveOverTheEmptyAreaEndsTheHoverEffects) {
    frmTop top;
    top.resize(800, 600);
    top.show();
    ASSERT_TRUE(top.lblHelp);
    top.lblHelp->setText(QStringLiteral("도움말"));
    // The red caption and the help text are set by hand to imitate an active hover, so the test
    // does not rely on hovering itself.
    QPalette p = top.glblPhoto[0]->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    top.glblPhoto[0]->setPalette(p);

    // The pointer moves over the content frame rather than a label, and that alone has to clear
    // both effects.
    QTest::mouseMove(top.xFrame, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_TRUE(top.lblHelp->text().isEmpty());
    EXPECT_EQ(top.glblPhoto[0]->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::ButtonText));
}

namespace {

TEST_F(frmTopMenuTest, TheDiallerGetsTheBoxThatLastHadTheFocus) {
    QStringList numbers;
    ui::setModalHook([&](QDialog& d) {
        if (auto* dialler = dynamic_cast<frmDialler*>(&d)) numbers << dialler->number();
        return 0;
    });
    frmTop top;
    // Box 0 holds a date, not a phone number: the dialler is expected to receive the box's text
    // unchanged.
    top.txtData[0]->setText(QStringLiteral("2024.03.05"));
    top.txtData[11]->setText(QStringLiteral("02-123-4567"));
    // The index is set directly instead of moving the real focus. Being global, it is put back to
    // 0 afterwards for later tests.
    gFocusBox = 0;
    top.PicDialler_Click();
    gFocusBox = 11;
    top.lblDial_Click(0);
    gFocusBox = 0;
    EXPECT_EQ(numbers, (QStringList{"2024.03.05", "02-123-4567"}));
}

}  // namespace
