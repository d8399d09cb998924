/*
 * Covers the ways into an account and out again: typed id and password, the remembered pair used
 * while the window opens, and a social sign-in through the browser. A password sign-in sends
 * sms-login, and success fills the name, balance and sender and shows xPicLogout. A social sign-in
 * opens a start page, waits for the browser to reach a local listener and then signs in with a
 * token. A quiet failure at opening says nothing, while one caused by the user gets a message.
 */
#include "sms/frmSms.h"

#include "BrowserStandIn.h"
#include "DevService.h"
#include "SmsWindowFixture.h"
#include "platform/sys/Sys.h"
#include "shared/ApiOAuth.h"
#include "shared/InstallSettings.h"
#include "shell/RememberedSignIn.h"
#include "sms/ApiSms.h"
#include "sms/SmsSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kPw = QStringLiteral("sms-pw\"\\1");

class SmsSignIn : public SmsServiceFixture {};

TEST_F(SmsSignIn, EmptyBoxesAreAskedForBeforeAnyRequest) {
    auto w = open();
    w->show();
    // hasFocus() is true only in the active window, so the window is activated before the focus
    // checks.
    QApplication::setActiveWindow(w.get());
    w->xTxtPass->setText("x");
    w->XbtLogin_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"아이디를 입력하세요"}));
    EXPECT_TRUE(w->xTxtId->hasFocus());
    w->xTxtId->setText("smsuser");
    w->xTxtPass->clear();
    w->XbtLogin_Click();
    EXPECT_EQ(boxes.texts().last(), "비밀번호를 입력하세요");
    EXPECT_TRUE(w->xTxtPass->hasFocus());
    EXPECT_EQ(count("sms-login"), 0);
}

TEST_F(SmsSignIn, ARefusalAndNoAnswerReadTheSame) {
    auto w = signedInAs("smsuser", "wrong");
    service.smsSwitch("sms-login", "status500");
    w->xTxtPass->setText(kPw);
    w->XbtLogin_Click();
    // The same words for a wrong password and for a server error, once for each of the two
    // attempts.
    EXPECT_EQ(boxes.texts(), QStringList({"아이디 또는 비밀번호가 정확하지 않습니다.", "아이디 또는 비밀번호가 정확하지 않습니다."}));
    EXPECT_TRUE(w->xPicLogout->isHidden());
    EXPECT_EQ(w->xTxtId->property("Tag").toString(), "");
    EXPECT_EQ(w->xTxtPass->text(), kPw) << "a refusal that is not quiet keeps the password";
}

TEST_F(SmsSignIn, ARefusedQuietSignInAtOpeningShowsNothing) {
    // Written before open(), because the window reads the remembered id and password while it is
    // being opened.
    RememberedSignIn::writeThreeLines("smsuser", "wrong", true);
    auto w = open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(count("sms-login"), 1);
    // A remembered password that was refused is removed from the box, so it is not sent again by
    // mistake.
    EXPECT_EQ(w->xTxtPass->text(), "");
    EXPECT_EQ(w->gLblOut[1]->text(), "");
    EXPECT_EQ(w->gLblOut[2]->text(), "");
    EXPECT_EQ(w->mBalance, 0);
    EXPECT_EQ(w->xTxtId->property("Tag").toString(), "");
    EXPECT_TRUE(w->xPicLogout->isHidden());
    // The flag must be down again after the attempt. If it stayed up, the next sign-in by the user
    // would fail without a message.
    EXPECT_FALSE(w->mQuietLogin);
}

TEST_F(SmsSignIn, ARememberedPasswordSignsInQuietlyAndShowsTheAccount) {
    RememberedSignIn::writeThreeLines("smsuser", kPw, true);
    auto w = open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(w->signedIn());
    EXPECT_EQ(w->gLblOut[0]->text(), "안녕하세요.");
    // This account signs in by password without a name of its own showing, so the label uses the
    // id. The Tag keeps the id without the added syllable.
    EXPECT_EQ(w->gLblOut[1]->text(), "smsuser님");
    EXPECT_EQ(w->gLblOut[1]->property("Tag").toString(), "smsuser");
    EXPECT_EQ(w->gLblOut[2]->text(), "10,000");
    EXPECT_EQ(w->mBalance, 10000);
    EXPECT_FALSE(w->xPicLogout->isHidden());
    EXPECT_FALSE(w->xCmdMoney->isHidden());
    EXPECT_FALSE(w->xTxtSendNo->isHidden());
    EXPECT_EQ(w->xTxtSendNo->text(), "01012345678");
    EXPECT_EQ(w->xTxtSendNo->property("Tag").toString(), "sms@example.com");
    EXPECT_EQ(file(SmsSettings::sendNoPath()), "01012345678\r\n") << "a missing file is made from the mobile digits";
}

TEST_F(SmsSignIn, TheSenderComesFromTheFileOrTheMobileNumberOrTheGroupSetting) {
    // The file exists but its line is blank, so the sender falls back to the mobile number of the
    // account.
    writeFile(SmsSettings::sendNoPath(), "\r\n");
    auto w = signedInAs("bare", "b");
    EXPECT_EQ(w->gLblOut[2]->text(), "1,200,000");
    EXPECT_EQ(w->xTxtSendNo->text(), "01000000000");
    EXPECT_EQ(file(SmsSettings::sendNoPath()), "\r\n") << "an existing file is never changed here";

    writeFile(SmsSettings::sendNoPath(), "0299998888\r\n");
    // For this user the group setting comes first, then the file. Other users do not get the group
    // number, as the last case with member1 shows.
    gUserId = QStringLiteral("xcpine01");
    auto kept = signedInAs("bare", "b");
    EXPECT_EQ(kept->xTxtSendNo->text(), "0299998888") << "an empty group setting sends from no invented number";
    // The sender is filled in at sign-in, so a changed setting takes effect only in the newly
    // opened window.
    setInstallSetting("sms/groupSender", "0215880000");
    auto group = signedInAs("bare", "b");
    EXPECT_EQ(group->xTxtSendNo->text(), "0215880000");
    gUserId = QStringLiteral("member1");
    auto own = signedInAs("bare", "b");
    EXPECT_EQ(own->xTxtSendNo->text(), "0299998888");
}

TEST_F(SmsSignIn, LogOutKeepsTheIdAndTheBalanceLabels) {
    auto w = signedInAs("smsuser", kPw);
    w->show();
    w->XBtLogOut->click();
    EXPECT_EQ(w->xTxtId->text(), "smsuser");
    EXPECT_EQ(w->xTxtPass->text(), "");
    EXPECT_TRUE(w->xPicLogout->isHidden());
    EXPECT_TRUE(w->xCmdMoney->isHidden());
    EXPECT_TRUE(w->xTxtSendNo->isHidden());
    // This mark tells a log-out from a sign-in that never happened, where the Tag is empty.
    EXPECT_EQ(w->xTxtId->property("Tag").toString(), "LogOut");
    EXPECT_EQ(w->gLblOut[2]->text(), "10,000");
    EXPECT_EQ(w->mBalance, 10000);
    // Log-out emptied the password box, so the password has to be typed again before Enter can
    // sign in.
    w->xTxtPass->setText(kPw);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->xTxtPass, &enter);
    EXPECT_TRUE(w->signedIn());
    EXPECT_FALSE(w->xPicLogout->isHidden());
}

TEST_F(SmsSignIn, KeysMoveOnAndEnterSignsIn) {
    auto w = open();
    w->show();
    QApplication::setActiveWindow(w.get());
    w->xTxtId->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Down moves from the id to the password like Tab.
    QApplication::sendEvent(w->xTxtId, &down);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->xTxtPass);
    w->xTxtId->setText("smsuser");
    w->xTxtPass->setText(kPw);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter also signs in from the check box, which would otherwise react only to the space bar.
    QApplication::sendEvent(w->xChkRem, &enter);
    EXPECT_TRUE(w->signedIn());
}

TEST_F(SmsSignIn, EditOpensTheWebSiteNotTheSignUpWindow) {
    std::vector<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    // The slash at the end is there to be removed: the address opened below has none.
    setInstallSetting("service/siteUrl", "https://site.example/");
    auto w = signedInAs("smsuser", kPw);
    ui::setModalHook([](QDialog&) -> int {
        ADD_FAILURE() << "no window opens";
        return 0;
    });
    w->XBtEdit->click();
    EXPECT_EQ(boxes.texts().last(), "운영사 홈페이지에 접속됩니다. 로그인 후 회원정보를 변경하세요!!!");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "https://site.example");
    // The opener refers to the local vector and must not outlive it.
    sys::setUrlOpener({});
}

// The browser is played by the test: it follows the start page to the window's listener.
struct PlayedBrowser {
    PlayedBrowser() { browser.standInFor(opened); }
    ~PlayedBrowser() {
        // The browser is joined first, since it may still use the opened vector and the listener.
        // After that the opener and the listener can be taken away.
        browser.join();
        sys::setUrlOpener({});
        Api::OAuthStopListener();
    }
    // Members are destroyed in reverse order, so the lock on the ports is released last, after the
    // browser and the listener are done.
    LoopbackPortsLock ports;
    BrowserStandIn browser;
    std::vector<QUrl> opened;
};

class SmsSocialSignIn : public SmsSignIn {
protected:
    // A member of the derived class is destroyed before its base, so the browser has ended while
    // the fixture's service is still there.
    PlayedBrowser played;
    BrowserStandIn& browser = played.browser;
    std::vector<QUrl>& opened = played.opened;
};

TEST_F(SmsSocialSignIn, TheLinkedSmsAccountSignsInWithItsTokenAndIsRemembered) {
    auto w = open();
    // A password left from an earlier attempt must not stay beside an account that was signed in
    // by token.
    w->xTxtPass->setText("stale");
    w->xChkRem->setChecked(true);
    w->gLblOAuth_Click(1);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(w->signedIn());
    EXPECT_EQ(w->xTxtId->text(), "smsuser");
    EXPECT_EQ(w->xTxtPass->text(), "");
    EXPECT_EQ(w->gLblOut[1]->text(), "문자회원님");
    EXPECT_EQ(w->gLblOut[2]->text(), "10,000");
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "smsuser");
    // There is no password to remember after a social sign-in, so the id and the flag are stored
    // with an empty one.
    EXPECT_EQ(v.password, "");
    EXPECT_EQ(v.flag, 1);
    EXPECT_FALSE(w->socialSignInWaiting());
}

TEST_F(SmsSocialSignIn, TheNameFallsBackToTheTokensEmailAndThenTheId) {
    auto w = open();
    w->gLblOAuth_Click(0);  // google: linked to aligouser without a profile
    EXPECT_EQ(w->gLblOut[1]->text(), "al@example.com님");
    // The browser of the first sign-in must have finished before the second one starts.
    browser.join();
    w->XBtLogOut_Click();
    w->gLblOAuth_Click(2);  // naver: roundy has no e-mail either
    EXPECT_EQ(w->gLblOut[1]->text(), "roundy님");
    EXPECT_EQ(w->gLblOut[1]->property("Tag").toString(), "roundy");
}

TEST_F(SmsSocialSignIn, ARefusedTokenIsTold) {
    service.smsSwitch("sms-login-token", "okFalse");
    auto w = open();
    w->gLblOAuth_Click(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "문자 서비스에 가입되지 않은 계정이거나 로그인에 실패했습니다.");
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(w->signedIn());
}

TEST_F(SmsSocialSignIn, ClosingDuringTheWaitEndsItWithoutAWord) {
    // Replaces the opener set by PlayedBrowser, so the page is noted but nobody ever answers the
    // listener.
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);  // a browser that never comes back
        return true;
    });
    auto w = open();
    w->show();
    // gLblOAuth_Click does not return while it waits but keeps events running, so this timer fires
    // in the middle of the wait.
    QTimer::singleShot(200, w.get(), [&] {
        EXPECT_TRUE(w->socialSignInWaiting());
        w->XbtLogin_Click();     // a second sign-in meanwhile does nothing
        w->gLblOAuth_Click(0);
        w->close();
    });
    QElapsedTimer clock;
    clock.start();
    // With both boxes filled the second sign-in could go through. That no sms-login is counted
    // shows that the wait blocked it and not an empty box.
    w->xTxtId->setText("smsuser");
    w->xTxtPass->setText(kPw);
    w->gLblOAuth_Click(1);
    // Shows that closing the window ends the wait, rather than a long timeout.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(count("sms-login"), 0);
    EXPECT_FALSE(w->signedIn());
    // A listener can be started again only if the abandoned wait released the earlier one.
    EXPECT_EQ(Api::OAuthStartListener() != 0, true) << "the listener was given back";
}

class SmsSocialUnlinked : public SmsServiceFixture {
protected:
    // Starts the service with other account data, in which the social account has no text-message
    // account linked to it.
    SmsSocialUnlinked() : SmsServiceFixture(fixture(QStringLiteral("social-accounts.json"))) {}
    PlayedBrowser played;
    std::vector<QUrl>& opened = played.opened;
};

TEST_F(SmsSocialUnlinked, ASocialAccountWithoutSmsAccountSendsTheUserToTheSite) {
    // The start page is the site's; point it at the stand-in for the browser.
    setInstallSetting("service/siteUrl", service.baseUrl());
    auto w = open();
    w->gLblOAuth_Click(0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "소셜 계정에 연결된 회원 정보가 없습니다.\r\n홈페이지(" + service.baseUrl() +
                                       ")에서 회원가입/연동을 먼저 완료해주세요.");
    // The first address is the start page of the sign-in, the second the home page opened after
    // the message.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].toString(), service.baseUrl());
    EXPECT_FALSE(w->signedIn());
}

}  // namespace
