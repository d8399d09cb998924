/*
 * Checks what the text-message window opens outside itself: the payment window with its web page,
 * the provider's site and the home page where a sender number is registered. The tests call the
 * click handlers directly and compare the addresses collected in opened, while ui::setModalHook
 * takes the place of a running dialog so that a test can read its labels and close it.
 */
#include "sms/frmSms.h"

#include "SmsWindowFixture.h"
#include "platform/sys/Sys.h"
#include "shared/InstallSettings.h"
#include "sms/frmWeb.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The quote and the backslash have to survive the encoding of the sign-in request.
const QString kPw = QStringLiteral("sms-pw\"\\1");

class SmsPages : public SmsServiceFixture {
protected:
    SmsPages() { gUserId = QStringLiteral("member1"); }
    OpenedUrls opened;
};

TEST_F(SmsPages, PaymentShowsTheOperatorsPageAndSignsOutKeepingThePassword) {
    setInstallSetting("operator/depositAccount", "농협 123-45-6789 (02-000-0000)");
    setInstallSetting("operator/depositHolder", "예금주 운영사");
    auto w = signedInAs("smsuser", kPw);
    ASSERT_TRUE(w->signedIn());
    w->xTxtSendNo->setText("010-1234 5678");
    // The Tag of the sender box carries the e-mail address. Unencoded, & and + would split the
    // value or turn into a blank, so the query must hold a%26b%2Bc%40example.com.
    w->xTxtSendNo->setProperty("Tag", "a&b+c@example.com");
    QStringList shown, money, labels;
    ui::setModalHook([&](QDialog& d) {
        auto* web = dynamic_cast<frmWeb*>(&d);
        EXPECT_NE(web, nullptr);
        shown << d.windowTitle();
        money << web->gLblOneMoney->text();
        labels << web->Label1->text() << web->Label2->text();
        // The window opens its page once it is shown and events have run, so closing it without
        // these two steps would leave opened empty.
        d.show();
        QApplication::processEvents();
        d.close();
        return 0;
    });
    w->xCmdMoney_Click();
    EXPECT_EQ(shown, QStringList({"결재 화면"}));
    EXPECT_EQ(money, QStringList({"건당발송비용 : 단문-19원  장문-49원"}));
    EXPECT_EQ(labels, QStringList({"농협 123-45-6789 (02-000-0000)", "예금주 운영사"}));
    ASSERT_EQ(opened.size(), 1u);
    const QUrl page = opened[0];
    EXPECT_EQ(page.toString(QUrl::FullyEncoded).section(u'?', 0, 0), service.url("/hoewon/index.asp"));
    EXPECT_EQ(gWebUrl, service.url("/hoewon/index.asp?id=smsuser&phone=01012345678&email=a%26b%2Bc%40example.com"));
    const QUrlQuery query(page);
    EXPECT_EQ(query.queryItemValue("email", QUrl::FullyDecoded), "a&b+c@example.com");
    EXPECT_FALSE(w->signedIn());
    EXPECT_TRUE(w->xPicLogout->isHidden());
    EXPECT_TRUE(w->xCmdMoney->isHidden());
    EXPECT_TRUE(w->xTxtSendNo->isHidden());
    // Unlike the log-out button, which empties the password box, this sign-out leaves the password
    // so that the user can sign in again after paying.
    EXPECT_EQ(w->xTxtPass->text(), kPw);
}

TEST_F(SmsPages, WithAligoThePaymentButtonOpensTheProvidersSite) {
    setInstallSetting("sms/aligoSite", "https://aligo.example");
    auto w = signedInAs("aligouser", "al-pw");
    ASSERT_TRUE(w->optProvAL->isChecked());
    ui::setModalHook([](QDialog&) -> int {
        ADD_FAILURE() << "no payment window";
        return 0;
    });
    w->xCmdMoney_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://aligo.example"));
    EXPECT_TRUE(w->signedIn());
}

TEST_F(SmsPages, RegistrationSaysWhereAndOpensTheHomePage) {
    auto w = open();
    w->xCmdReg_phone_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"운영사 홈페이지에 접속됩니다. 홈페이지-문자/카톡메뉴에서 발신번호 등록 해주세요 !!!"}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(service.baseUrl()));
}

TEST_F(SmsPages, ThePaymentWindowClosesAtItsThreeHundredthTick) {
    // frmWeb takes its address from this global, so it is set before the window is shown.
    gWebUrl = service.url("/hoewon/index.asp?id=x");
    frmWeb web("19", "49");
    web.show();
    QApplication::processEvents();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(web.xCmdExit->toolTip(), "End");
    // The ticks are called by hand, so no real time passes: 299 leave the window open and the next
    // one closes it.
    for (int i = 0; i < 299; ++i) web.Timer1_Timer();
    EXPECT_TRUE(web.isVisible());
    web.Timer1_Timer();
    EXPECT_FALSE(web.isVisible());
}

}  // namespace
