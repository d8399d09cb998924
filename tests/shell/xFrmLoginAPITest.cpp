#include "shell/xFrmLoginAPI.h"

#include "BrowserStandIn.h"
#include "LayoutCheck.h"
#include "SignInFixture.h"
#include "Viri35File.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shared/UserInfo.h"
#include "shared/ApiOAuth.h"
#include "shell/EndProgram.h"
#include "shell/FramePlacement.h"
#include "shell/RememberedSignIn.h"
#include "shell/SignIn.h"
#include "shell/frmWebRemote.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace {

// Base fixture with the hooks and counters shared by the sign-in tests. A window that signs in
// deletes itself, so a test checks its QPointer for null; a window that stays open is deleted by
// the test.
class LoginWindow : public SignInFixture {
protected:
    ScriptedUi boxes;
    int ends = 0;
    int mainScreens = 0;
    std::vector<QUrl> opened;

    void SetUp() override {
        SignInFixture::SetUp();
        // A marker value, so that slots filled from the settings file can be told from slots never
        // touched.
        gUserInfo.fill(QStringLiteral("old"));
        // The smallest screen the program accepts.
        sys::setScreenSize(QSizeF(800, 600));
        setProgramEndHook([this] { ++ends; });
        setMainScreenStarter([this] { ++mainScreens; });
        sys::setUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are cleared before it is torn down.
        setProgramEndHook({});
        setMainScreenStarter({});
        sys::setUrlOpener({});
        ui::setModalHook({});
        SignInFixture::TearDown();
    }

    // Shown and activated, so that the activation has filled the boxes.
    QPointer<xFrmLoginAPI> openWindow() {
        QPointer<xFrmLoginAPI> w = xFrmLoginAPI::open();
        EXPECT_TRUE(w);
        settle();
        return w;
    }
    // processEvents alone does not deliver deferred deletes, so they are sent explicitly. Without
    // this a window that called deleteLater would still exist when the test checks that it is
    // gone.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The password box signs in on the release of Enter, not on the press, so both halves of the
    // key stroke are sent.
    static void pressAndRelease(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
    static QByteArray rememberedBytes() {
        QFile f(RememberedSignIn::path());
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // Joins the text of the log files in the folder, so a test can search it without knowing the
    // day's file name.
    QString logText() const {
        QString all;
        QDirIterator it(home.file(QStringLiteral("Log")), QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) all += Cp949::decode(f.readAll());
        }
        return all;
    }
};

TEST_F(LoginWindow, OpensOnAnExactlyLargeEnoughScreenAndMakesItsFolders) {
    // Not openWindow(), because running the events would activate the window, and the activation
    // changes which buttons are visible.
    QPointer<xFrmLoginAPI> w = xFrmLoginAPI::open();  // before its activation
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("회원관리 로그인"));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->size(), QSize(345, 420));
    EXPECT_EQ(w->Label1->text(), gAppTitle);
    EXPECT_FALSE(w->xCmdChange->isVisibleTo(w));
    EXPECT_FALSE(w->xCmdAutoUpdate->isVisibleTo(w));
    EXPECT_TRUE(QDir(home.file(QStringLiteral("Excel"))).exists());
    EXPECT_TRUE(QDir(home.file(QString::fromUtf8("옵션"))).exists());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ends, 0);
    delete w;
}

TEST_F(LoginWindow, ASmallerScreenEndsTheProgramAfterTheMessage) {
    // At 15 twips to the pixel the limits are 12000 by 9000 twips, that is 800 by 600 pixels. Each
    // size here falls one twip short on one side, so width and height are both proved to be
    // checked.
    for (QSizeF px : {QSizeF(11999.0 / 15, 600), QSizeF(800, 8999.0 / 15)}) {
        sys::setScreenSize(px);
        EXPECT_EQ(xFrmLoginAPI::open(), nullptr);
    }
    // One end per refused screen; open() returns null as well, so a caller has no window to use.
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    const QStringList lines = boxes.shown[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("이 프로그램은 해상도 800*600(작은글꼴)이상에서 작동됩니다"));
    EXPECT_TRUE(lines[2].startsWith(QString(10, u' ') + QString::fromUtf8("문의 : ")));
    EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8(" 운영사")));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* t) { return qobject_cast<xFrmLoginAPI*>(t) && t->isVisible(); }));
}

TEST_F(LoginWindow, SignsInAgainstTheServiceAndHandsOverToTheMainScreen) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    w->txtPassWd->setText(pass1());
    w->xcmdOk->click();
    settle();
    EXPECT_EQ(mainScreens, 1);
    EXPECT_TRUE(w.isNull()) << "the sign-in window unloads";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(gUserId, "member1");
    EXPECT_EQ(gOptLevel, 8);
    EXPECT_EQ(gServiceId, "SVC12345");
    EXPECT_EQ(gCompany, QString::fromUtf8("테스트 단체"));
    EXPECT_TRUE(HasLoginMark());
    // The unload created the organisation settings and read them back.
    EXPECT_EQ(viri35Bytes(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n"));
    // The "old" markers are gone, so the slots were read from the file after it was created.
    EXPECT_EQ(gUserInfo, (std::array<QString, 8>{"", "", "", "", "", "", "0", "0"}));
}

TEST_F(LoginWindow, EnterReleasedInThePasswordBoxSignsInOnce) {
    QPointer<xFrmLoginAPI> w = openWindow();
    // The account really has these spaces, so trimming the id or the password would make the
    // sign-in fail.
    w->txtId->setText(QStringLiteral(" spaced "));
    w->txtPassWd->setText(QStringLiteral(" pw "));
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w->txtPassWd, &focus);
    QApplication::processEvents();
    EXPECT_EQ(w->txtPassWd->selectedText(), " pw ") << "the focus selects the whole password";
    pressAndRelease(w->txtId, Qt::Key_Return);  // the id box does not sign in
    EXPECT_EQ(mainScreens, 0);
    // One press and release must start one main screen; reacting to both halves would start two.
    pressAndRelease(w->txtPassWd, Qt::Key_Return);
    settle();
    EXPECT_EQ(mainScreens, 1);
    EXPECT_EQ(gUserId, " spaced ");
    EXPECT_EQ(gCompany, QString::fromUtf8("빈칸"));
}

TEST_F(LoginWindow, EnterThatClosesTheFailureBoxDoesNotSignInAgain) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    // The wrong password brings up the failure box, which is closed below by a key press alone.
    w->txtPassWd->setText(QStringLiteral("not-the-password"));
    // Real boxes on the screen, closed by a press of Enter as a user does.
    ui::setBoxHook({});
    QStringList seen;
    QTimer closer;
    // Polls for a modal box while the click is still waiting inside it. The box closes on the
    // press, which leaves the release of that key to reach the window underneath.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->text();
            QTest::keyPress(box, Qt::Key_Return);
        }
    });
    closer.start(20);
    w->xcmdOk->click();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].split(QStringLiteral("\r\n")).first(), QString::fromUtf8("아이디 또는 비밀번호가 맞지 않습니다."));
    // The release of that Enter lands in the emptied password box.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // The box has had no press of its own for this release, so it must be ignored. Acting on it
    // with the emptied password would bring up a second box.
    QApplication::sendEvent(w->txtPassWd, &up);
    settle();
    // Stopped after settle(), so that an unexpected second box would have been recorded and closed
    // instead of blocking the test.
    closer.stop();
    EXPECT_EQ(seen.size(), 1) << seen.join(u'|').toStdString();
    delete w;
}

TEST_F(LoginWindow, AnEmptyPasswordSendsNothing) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    // Created after the window has opened, so that the requests of the activation are not counted.
    Attempts attempts;
    w->xcmdOk->click();
    EXPECT_EQ(attempts.count(), 0u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("비밀번호를 입력하여주십시요"));
    EXPECT_EQ(mainScreens, 0);
    EXPECT_TRUE(w->isVisible());
    delete w;
}

TEST_F(LoginWindow, AFailedSignInSaysWhyAndKeepsTheWindowOpen) {
    struct Case {
        const char* name;
        const char* id;
        const char* password;
        std::function<void()> arrange;
        const char* title;  // "" for the program title
        const char* firstLine;
    };
    // Nothing listens on this port, so the connection fails without an answer.
    const QString noService = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    // Three kinds of failure, each with its own words. A refusal by the service reads the same for
    // a wrong password and a locked account. A useless answer while the Internet probes succeed
    // blames the server, and no answer with failing probes blames the connection.
    const Case cases[] = {
        {"wrong password", "member1", "not-the-password", [] {}, "암호오류", "아이디 또는 비밀번호가 맞지 않습니다."},
        {"locked account (403)", "locked", "pw", [] {}, "암호오류", "아이디 또는 비밀번호가 맞지 않습니다."},
        {"service answers 404, Internet up", "member1", "not-the-password", [&] { serviceAt(service.url(QStringLiteral("/nothing"))); }, "",
         "서버에 연결하지 못했습니다."},
        {"no reply, Internet down", "member1", "not-the-password",
         [&] {
             serviceAt(noService);
             probesAnswer(false);
         },
         "", "인터넷 연결을 확인해주세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round may have moved the service address or silenced the probes, so both
        // are restored before the case makes its own arrangement.
        service.useAsServiceBase();
        probesAnswer(true);
        c.arrange();
        boxes.shown.clear();
        // Emptied so that a value left by a failed sign-in would show below.
        gUserId = gCompany = QString();
        QPointer<xFrmLoginAPI> w = openWindow();
        w->txtId->setText(QString::fromUtf8(c.id));
        w->txtPassWd->setText(QString::fromUtf8(c.password));
        w->xcmdOk->click();
        settle();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, *c.title ? QString::fromUtf8(c.title) : gAppTitle);
        EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(boxes.shown[0].text.split(QStringLiteral("\r\n")).first(), QString::fromUtf8(c.firstLine));
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtPassWd->text(), "");
        EXPECT_EQ(mainScreens, 0);
        EXPECT_EQ(gUserId, "");
        EXPECT_EQ(gCompany, "");
        EXPECT_FALSE(HasLoginMark());
        delete w;
    }
    // Checked once after the whole loop: no failure may have written the typed password to a log.
    EXPECT_FALSE(logText().contains(QStringLiteral("not-the-password")));
}

TEST_F(LoginWindow, APlainServiceAddressElsewhereIsRefusedBeforeThePasswordLeaves) {
    // Plain http to a host other than this machine. The loopback address in the failure cases also
    // uses http and is tried, so it is the combination that gets refused.
    serviceAt(QStringLiteral("http://svc.example"));
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    w->txtPassWd->setText(QStringLiteral("secret-pw"));
    Attempts attempts;
    w->xcmdOk->click();
    settle();
    // No request at all was made, so the password cannot have gone out; the message names the
    // setting to correct.
    EXPECT_EQ(attempts.count(), 0u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("service/baseUrl"))) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(mainScreens, 0);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    delete w;
}

TEST_F(LoginWindow, TheWrongPasswordBoxNamesTheHomePage) {
    // The host in the last line of the message comes from this setting.
    setInstallSetting(QStringLiteral("operator/homeHost"), QStringLiteral("www.example.org"));
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    w->txtPassWd->setText(QStringLiteral("x"));
    w->xcmdOk->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.split(QStringLiteral("\r\n")),
              (QStringList{QString::fromUtf8("아이디 또는 비밀번호가 맞지 않습니다."), QString(),
                           QString::fromUtf8("※ 아이디/비밀번호는 홈페이지(www.example.org) 로그인과 같습니다.")}));
    delete w;
}

TEST_F(LoginWindow, ARememberedSocialSignInAsksForItsButtonUntilAnIdIsTyped) {
    QPointer<xFrmLoginAPI> w = openWindow();
    // Sets the state a remembered social sign-in leaves: the provider is known and the id box
    // holds a text about it instead of an id. A password sign-in with that text could not succeed,
    // so the user is sent to the provider's button.
    w->mOAuthProvider = QStringLiteral("kakao");
    w->txtId->setText(QString::fromUtf8("카카오 로그인 회원"));
    w->txtPassWd->setText(QStringLiteral("x"));
    Attempts attempts;
    w->xcmdOk->click();
    EXPECT_EQ(attempts.count(), 0u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    EXPECT_EQ(boxes.shown[0].text,
              QString::fromUtf8("카카오 로그인 회원입니다.\r\n아래 카카오 로그인 버튼을 눌러주세요."));

    w->txtId->setText(QStringLiteral("member1"));
    w->txtPassWd->setText(pass1());
    w->xcmdOk->click();
    // Read before settle(), which delivers the deferred delete and leaves w null. Entering a real
    // id has dropped the provider and become the id to sign in with.
    EXPECT_EQ(w->mOAuthProvider, "");
    EXPECT_EQ(w->mSignInId, "member1");
    settle();
    EXPECT_EQ(mainScreens, 1);
}

TEST_F(LoginWindow, AnErrorDuringTheSignInIsReportedAndTheWindowStays) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("huge"));  // its option level overflows
    w->txtPassWd->setText(QStringLiteral("pw"));
    w->xcmdOk->click();
    settle();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QString::fromUtf8("로그인"));
    const QStringList lines = boxes.shown[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString::fromUtf8("로그인 처리 중 오류가 발생했습니다."));
    EXPECT_EQ(lines[2], QString::fromUtf8("오류번호: 6"));
    EXPECT_TRUE(lines[6].startsWith(QString::fromUtf8("이 화면을 운영사(")));
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(mainScreens, 0);
    // The log carries the same error number 6 as the box, together with the name of the handler
    // that caught it.
    EXPECT_TRUE(logText().contains(QStringLiteral("\txCmdOk_Click\t6\t")));
    delete w;
}

TEST_F(LoginWindow, CancelEndsAtOnceWithoutUnloading) {
    QPointer<xFrmLoginAPI> w = openWindow();
    const QByteArray remembered = rememberedBytes();
    // Changed after the window has loaded its settings. If cancelling read the file again, the new
    // name would appear in gUserInfo[0] instead of the empty string.
    putViri35(Cp949::encode(QString::fromUtf8("새 단체\r\n")));
    w->txtId->setText(QStringLiteral("member1"));
    w->xcmdCancel->click();
    // The end hook ran, yet the window still exists, so nothing that belongs to its unloading may
    // have happened.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rememberedBytes(), remembered) << "no remembered sign-in written";
    EXPECT_EQ(gUserInfo[0], "") << "the organisation settings are not read again";
    delete w;
}

TEST_F(LoginWindow, DragsByTheBackgroundTheLowerFrameAndTheTitleOnly) {
    QPointer<xFrmLoginAPI> w = openWindow();
    // Plays one drag over a widget and returns how far the window moved. The position inside the
    // widget stays at (5, 5) and only the screen position changes: the first move sets the anchor
    // at (100, 100), and the second, to (130, 120), shifts the window by (30, 20).
    const auto drag = [&](QWidget* over) {
        const QPoint before = w->pos();
        for (QPoint at : {QPoint(100, 100), QPoint(130, 120)}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(over, &move);
        }
        // A move with no button held ends the drag, so the next widget starts from a new anchor.
        QMouseEvent up(QEvent::MouseMove, QPointF(5, 5), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &up);
        return w->pos() - before;
    };
    const std::vector<QWidget*> dragging{w.data(), w->Frame2, w->Label1};
    for (QWidget* over : dragging)
        EXPECT_EQ(drag(over), QPoint(30, 20)) << over->objectName().toStdString();
    // Widgets the user types in, clicks or reads must leave the window where it is.
    const std::vector<QWidget*> still{w->lblInfo, w->txtId, w->xcmdOk, w->RichTextBox1, w->Frame1, w->gLblOAuth[1]};
    for (QWidget* over : still)
        EXPECT_EQ(drag(over), QPoint(0, 0));
    delete w;
}

TEST_F(LoginWindow, PageButtonsOpenTheServicePages) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->xCmdFindiD->click();
    w->xCmdMember->click();
    // Called directly, because this button is hidden until a sign-in has been remembered.
    w->xCmdChange_Click();
    const QString agree = service.url(QStringLiteral("/Member/Agree2.asp"));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].toString(), agree);
    EXPECT_EQ(opened[1].toString(), agree);
    EXPECT_EQ(opened[2].toString(), service.baseUrl());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("운영사 홈페이지에 접속됩니다. 로그인 후 회원정보를 변경하세요!!!"));

    QString shownWindow;
    // Shows the dialog without running a modal loop. Showing it is what opens the page, so the
    // fourth address is recorded although nobody closes the window.
    ui::setModalHook([&](QDialog& d) {
        shownWindow = d.windowTitle();
        d.show();
        return 0;
    });
    w->xCmdRemote->click();
    EXPECT_EQ(gWebUrl, service.url(QStringLiteral("/remote.htm")));
    EXPECT_EQ(shownWindow, QString::fromUtf8("원격지원요청"));
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3].toString(), gWebUrl);
    delete w;
}

TEST_F(LoginWindow, TheUpdateButtonAsksBeforeItEndsTheProgram) {
    QPointer<xFrmLoginAPI> w = openWindow();
    boxes.then(ui::Answer::No);
    w->xCmdAutoUpdate_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QString::fromUtf8("업데이트"));
    EXPECT_EQ(ends, 0);
    w->xCmdAutoUpdate_Click();  // yes, but no updater to start: said, and the program stays
    EXPECT_EQ(ends, 0);
    // Two questions and one failure message. No answer was queued for the second question, and it
    // went on as a yes.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[2].text.startsWith(QString::fromUtf8("자동 업데이트 프로그램을 시작할 수 없습니다.")));
    delete w;
}

// --- activation, notices and the remembered sign-in ---------------------------------

// The stand-in also serves the three notice files.
class LoginActivation : public LoginWindow {
protected:
    // Declared before the service, which is given its path on construction.
    ServedFiles served;
    DevService noticeService{signInAccountsFile(files.path()), served.path()};

    void SetUp() override {
        LoginWindow::SetUp();
        // After the base SetUp, so that this service and not the fixture's answers the window.
        noticeService.useAsServiceBase();
        Gm::GetDir();
        // The window makes this folder when it opens, but some tests arrange their settings before
        // there is a window.
        QDir().mkpath(gAppPath + QString::fromUtf8("옵션"));
    }
    // Writes the three files under the names the window requests. The two texts are encoded as
    // Cp949; the link is stored as given.
    void notices(const char* scrolling, const char* link, const char* notice) const {
        served.write(QStringLiteral("Member/message2.txt"), Cp949::encode(QString::fromUtf8(scrolling)));
        served.write(QStringLiteral("Member/message3.txt"), link);
        served.write(QStringLiteral("Member/message.txt"), Cp949::encode(QString::fromUtf8(notice)));
    }
    static QColor noticeBackground(const xFrmLoginAPI& w) { return w.RichTextBox1->palette().color(QPalette::Base); }
};

TEST_F(LoginActivation, ShowsTheNoticesAndRunsItsWorkOnce) {
    notices("여섯글자공지", "https://example.org/n", "<b>공지</b> 본문");
    QPointer<xFrmLoginAPI> w = openWindow();
    // Six characters are enough to scroll. The 30 spaces keep the end of the text apart from its
    // beginning as it goes round.
    EXPECT_EQ(w->lblInfo->text(), QString::fromUtf8("여섯글자공지") + QString(30, u' '));
    EXPECT_TRUE(w->lblInfo->isVisibleTo(w));
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer2->interval(), 500);
    EXPECT_EQ(w->lblInfo->property("Tag").toString(), "https://example.org/n");
    EXPECT_TRUE(w->Timer1->isActive()) << "a notice starting with < blinks";
    EXPECT_EQ(w->Timer1->interval(), 1000);
    // The notice is shown as plain text, so its tags stay visible and are not interpreted.
    EXPECT_EQ(w->RichTextBox1->toPlainText(), QString::fromUtf8("<b>공지</b> 본문"));
    EXPECT_TRUE(w->xCmdAutoUpdate->isVisibleTo(w)) << "no version to compare: the update is offered";
    EXPECT_EQ(w->height(), 420);
    for (QLabel* area : w->gLblOAuth) EXPECT_EQ(area->text(), "");
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("ver.txt"))));
    EXPECT_EQ(viri35Bytes(), QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n0\r\n0\r\n"));
    // Empty id, empty password and the flag 1. There is no provider line yet; the unload after a
    // sign-in adds one.
    EXPECT_EQ(rememberedBytes(), QByteArray("\r\n\r\n1\r\n")) << "a first start remembers";
    EXPECT_TRUE(w->xChkRem->isChecked());
    EXPECT_FALSE(w->xCmdChange->isVisibleTo(w));

    w->Timer2_Timer();
    // Each tick moves the first character to the end, so here the leading one now follows the
    // spaces.
    EXPECT_EQ(w->lblInfo->text(), QString::fromUtf8("섯글자공지") + QString(30, u' ') + QString::fromUtf8("여"));

    // Activated again (a window opened from it has closed): what was typed stays.
    w->txtId->setText(QStringLiteral("typed"));
    Attempts attempts;
    // A second activation must not repeat the first one's work: it sends no request and does not
    // overwrite the id box.
    w->Form_activate();
    EXPECT_EQ(attempts.count(), 0u);
    EXPECT_EQ(w->txtId->text(), "typed");
    delete w;
}

TEST_F(LoginActivation, AShortScrollingNoticeHidesItsLineAndTheLinkIsOpenedOnlyIfWeb) {
    // Five characters, one fewer than the notice that scrolls in the test above.
    notices("다섯글자다", "https://example.org/n", "짧은글");
    QPointer<xFrmLoginAPI> w = openWindow();
    EXPECT_FALSE(w->lblInfo->isVisibleTo(w));
    EXPECT_FALSE(w->Timer2->isActive());
    // 420 px less the line (255 twips, tall enough for its bold face) and 100 twips.
    EXPECT_EQ(w->height(), 396) << "shorter by the line and 100 twips";
    EXPECT_FALSE(w->Timer1->isActive());
    // A notice this short is dropped for the built-in text.
    EXPECT_TRUE(w->RichTextBox1->toPlainText().startsWith(QString::fromUtf8("문자메시지 보낼때의 아이디와 동일합니다.")));

    // The link arrives from the service, so its scheme is checked before opening: the file address
    // is ignored and the web address is opened.
    for (const char* link : {"file:///etc/passwd", "https://example.org/n"}) {
        w->lblInfo->setProperty("Tag", QString::fromUtf8(link));
        QTest::mouseClick(w->lblInfo, Qt::LeftButton);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/n")));
    delete w;
}

TEST_F(LoginActivation, BlinkingStopsOnceTheLoginMarkIsFound) {
    notices("not", "", "<공지입니다");
    QPointer<xFrmLoginAPI> w = openWindow();
    ASSERT_TRUE(w->Timer1->isActive());
    const QColor window = QApplication::palette().color(QPalette::Base);
    w->Timer1_Timer();
    EXPECT_EQ(noticeBackground(*w), QColor(255, 192, 192));
    w->Timer1_Timer();
    EXPECT_EQ(noticeBackground(*w), window);
    // Leaves the box tinted on purpose. The tick that finds the mark must then restore the normal
    // colour as well as stop the timer.
    w->Timer1_Timer();
    SaveLoginMark();
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(noticeBackground(*w), window);
    delete w;

    // The next start with this version does not blink at all.
    QPointer<xFrmLoginAPI> again = openWindow();
    ASSERT_TRUE(again->Timer1->isActive());
    // The timer does start, but its first tick finds the mark and stops it before the box is
    // tinted.
    again->Timer1_Timer();
    EXPECT_FALSE(again->Timer1->isActive());
    delete again;
}

TEST_F(LoginActivation, RestoresTheRememberedSignIn) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* id;
        const char* password;
        bool checked;
        const char* provider;
    };
    // With a provider, the box shows the provider's text and no password. A file of three lines
    // has no provider line and reads as none. The seventh settings line set to "1" holds back the
    // password but not the id, and an unremembered sign-in restores nothing.
    const Case cases[] = {
        {"id and password", [] { RememberedSignIn::write(true, "member1", "pw1", ""); }, "member1", "pw1", true, ""},
        {"a social provider",
         [] { RememberedSignIn::write(true, "member1", "pw1", "kakao"); },
         "카카오 로그인 회원", "", true, "kakao"},
        {"three lines, as the SMS window writes them",
         [] {
             RememberedSignIn::write(true, "member1", "pw1", "");
             QStringList l = SettingsFile::readLines(RememberedSignIn::path());
             SettingsFile::writeLines(RememberedSignIn::path(), l.mid(0, 3));
         },
         "member1", "pw1", true, ""},
        {"refuse-start flag", [] {
             RememberedSignIn::write(true, "member1", "pw1", "");
             putViri35("\r\n\r\n\r\n\r\n\r\n\r\n1\r\n0\r\n");
         },
         "member1", "", true, ""},
        {"not remembered", [] { RememberedSignIn::write(false, "member1", "pw1", "naver"); }, "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the flag written by an earlier case, which would otherwise blank the passwords
        // of later ones.
        QFile::remove(Viri35::path());
        c.arrange();
        QPointer<xFrmLoginAPI> w = openWindow();
        EXPECT_EQ(w->txtId->text(), QString::fromUtf8(c.id));
        EXPECT_EQ(w->txtPassWd->text(), QString::fromUtf8(c.password));
        EXPECT_EQ(w->xChkRem->isChecked(), c.checked);
        EXPECT_EQ(w->mOAuthProvider, QString::fromUtf8(c.provider));
        const bool remembered = *c.id != 0;
        // The real id is kept here even when the id box shows the provider's text.
        EXPECT_EQ(w->mSignInId, remembered ? QStringLiteral("member1") : QString());
        EXPECT_EQ(w->xCmdChange->isVisibleTo(w), remembered);
        delete w;
    }
}

TEST_F(LoginActivation, TheUnloadWritesWhatTheSignInLeft) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->txtId->setText(QStringLiteral("member1"));
    w->txtPassWd->setText(pass1());
    w->xcmdOk->click();
    settle();
    ASSERT_TRUE(w.isNull());
    RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "member1");
    EXPECT_EQ(v.password, pass1());
    EXPECT_EQ(v.flag, 1);
    EXPECT_TRUE(v.hasProvider);
    EXPECT_EQ(v.provider, "");

    w = openWindow();
    EXPECT_EQ(w->txtId->text(), "member1");
    w->xChkRem->setChecked(false);
    // The password box was filled from the remembered sign-in, so this signs in without typing.
    w->xcmdOk->click();
    settle();
    ASSERT_TRUE(w.isNull());
    // Unticking wipes the stored id and password: four lines remain, with the flag 0 and an empty
    // provider.
    EXPECT_EQ(rememberedBytes(), QByteArray("\r\n\r\n0\r\n\r\n"));
}

TEST_F(LoginActivation, DoubleClickPastesIdAndPasswordAfterAsking) {
    QPointer<xFrmLoginAPI> w = openWindow();
    w->mOAuthProvider = QStringLiteral("kakao");
    // The outer spaces are dropped from the question. The label before the id and the slash are
    // dropped from the result, leaving member1 and pw123.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(" 아이디 member1 / pw123 "));
    boxes.then(ui::Answer::No);
    QTest::mouseDClick(w->txtId, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QString::fromUtf8("붙여넣기"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[0].text,
              QString::fromUtf8("클립보드 내용을 붙여넣기 하시겠습니까?\r\n\r\n아이디 member1 / pw123"));
    EXPECT_EQ(w->txtId->text(), "");

    boxes.then(ui::Answer::Yes);
    QTest::mouseDClick(w->txtId, Qt::LeftButton);
    EXPECT_EQ(w->txtId->text(), "member1");
    EXPECT_EQ(w->txtPassWd->text(), "pw123");
    // The pasted id replaces the social sign-in, so the provider is forgotten.
    EXPECT_EQ(w->mOAuthProvider, "");

    QGuiApplication::clipboard()->setText(QStringLiteral("   "));
    QTest::mouseDClick(w->txtId, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u) << "an empty clipboard asks nothing";

    pressAndRelease(w->txtId, Qt::Key_Return);
    EXPECT_EQ(mainScreens, 0) << "Enter in the id box only moves on";
    delete w;
}

TEST_F(LoginActivation, ClickOnAnIdLabelResetsTheFramePlacement) {
    QPointer<xFrmLoginAPI> w = openWindow();
    QTest::mouseClick(w->gLblid[1], Qt::LeftButton);
    // With no placement file present the click must not create one.
    EXPECT_FALSE(QFile::exists(framePlacementPath()));
    home.write(QString::fromUtf8("옵션/처음위치.opt"), " 2 \r\n 9000 \r\n 7000 \r\n 120 \r\n 340 \r\n");
    QTest::mouseClick(w->gLblid[0], Qt::LeftButton);
    // The first line is kept with its spaces, the next two become empty and the last two become 0.
    EXPECT_EQ(home.read(QString::fromUtf8("옵션/처음위치.opt")), QByteArray(" 2 \r\n\r\n\r\n0\r\n0\r\n"));
    delete w;
}

// --- the social sign-in, the browser played by the test -----------------------------

class LoginSocial : public LoginWindow {
protected:
    LoopbackPortsLock ports;
    DevService social{fixture(QStringLiteral("social-accounts.json"))};
    BrowserStandIn browser;

    void SetUp() override {
        LoginWindow::SetUp();
        social.useAsServiceBase();
        browser.standInFor(opened);
    }
    void TearDown() override {
        browser.join();
        Api::OAuthStopListener();
        Api::gOAuthProvider.clear();
        LoginWindow::TearDown();
    }
};

TEST_F(LoginSocial, SignsInThroughTheBrowserAndRemembersTheProvider) {
    QPointer<xFrmLoginAPI> w = openWindow();
    // Typed text in the password box must not get in the way of a social sign-in.
    w->txtPassWd->setText(QStringLiteral("typed before"));
    QTest::mouseClick(w->gLblOAuth[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toString().contains(QStringLiteral("provider=kakao&port=")));
    browser.join();
    EXPECT_TRUE(browser.answer.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(mainScreens, 1);
    EXPECT_TRUE(w.isNull()) << "the sign-in window unloads";
    EXPECT_EQ(Api::gOAuthProvider, "kakao");
    EXPECT_EQ(gUserId, "social1");
    EXPECT_EQ(gCompany, QString::fromUtf8("소셜 단체"));
    EXPECT_EQ(gServiceId, "SOC12345");
    EXPECT_TRUE(HasLoginMark());
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "social1");
    EXPECT_EQ(v.provider, "kakao");

    // The next start shows the provider's members' text and asks for its area.
    QPointer<xFrmLoginAPI> next = openWindow();
    EXPECT_EQ(next->txtId->text(), QString::fromUtf8("카카오 로그인 회원"));
    EXPECT_EQ(next->txtPassWd->text(), "");
    // The id box shows the provider's text, while the id returned by the service is kept here.
    EXPECT_EQ(next->mSignInId, "social1");
    delete next;
}

TEST_F(LoginSocial, AnUnlinkedProviderKeepsTheWindowOpen) {
    QPointer<xFrmLoginAPI> w = openWindow();
    QTest::mouseClick(w->gLblOAuth[2], Qt::LeftButton);
    settle();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8("소셜 계정에 연결된 회원 정보가 없습니다.")));
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(mainScreens, 0);
    // Emptied after the failure, so no later step takes the user for a member of that provider.
    EXPECT_EQ(Api::gOAuthProvider, "");
    delete w;
}

TEST_F(LoginSocial, CancelDuringTheWaitEndsAtOnce) {
    QPointer<xFrmLoginAPI> w = openWindow();
    sys::setUrlOpener([](const QUrl&) { return true; });  // the browser never comes back
    // The file on disk still has the flag 1, so an unload would now write something different and
    // the comparison below would notice.
    w->xChkRem->setChecked(false);
    const QByteArray remembered = rememberedBytes();
    // Fires while the click below is still waiting for the browser, which works because that wait
    // keeps handling events.
    QTimer::singleShot(200, w, [w] { w->xcmdCancel->click(); });
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->gLblOAuth[0], Qt::LeftButton);
    // Cancelling must break off the wait, not let it run to its time limit.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mainScreens, 0);
    EXPECT_EQ(rememberedBytes(), remembered);
    delete w;
}

}  // namespace

namespace {

// Collects the layout faults of the window, leaving out the overlaps and cut widgets it declares
// as intended. They are returned as std::string so that a failed match prints readable text.
std::vector<std::string> layoutProblems(const xFrmLoginAPI& w) {
    std::vector<layout::Overlap> deliberate;
    for (const auto& [upper, lower] : w.overlapsByDesign()) deliberate.push_back({upper, lower});
    std::vector<const QWidget*> cut;
    for (QWidget* c : w.cutByDesign()) cut.push_back(c);
    std::vector<std::string> out;
    for (const QString& p : layout::problems(&w, deliberate, cut)) out.push_back(p.toStdString());
    return out;
}

TEST_F(LoginWindow, EveryCaptionReadsWholeAndNothingLiesOnAnother) {
    QPointer<xFrmLoginAPI> w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_THAT(layoutProblems(*w), ::testing::IsEmpty());
    // A scrolling notice keeps its line; the window keeps its size.
    w->lblInfo->setText(QStringLiteral("새 버전이 나왔습니다. 자동 업데이트를 눌러 주세요"));
    w->lblInfo->show();
    EXPECT_THAT(layoutProblems(*w), ::testing::IsEmpty());
    delete w;
}

}  // namespace
