/*
 * Covers the choice between the operator's own sending and Aligo, and the set-up that links an
 * Aligo id and key. The choice comes from the service's default for the account or from the file
 * at smsProvPath(), and it needs a linked id to end at Aligo. Sign-in fills Api::gSmsProv, and the
 * labels, tooltips and option buttons follow from it. The set-up asks for the id in a box and for
 * the key in xFrmAligo, so a test queues its answers in boxes and its keys in keyDialogTypes()
 * before it starts the set-up.
 */
#include "sms/frmSms.h"

#include "DevService.h"
#include "SmsWindowFixture.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "sms/ApiSms.h"
#include "sms/SmsSettings.h"
#include "sms/xFrmAligo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

const QString kPw = QStringLiteral("sms-pw\"\\1");

class SmsProvider : public SmsServiceFixture {
protected:
    // Hides the fixture's function of the same name to add the check that the sign-in worked,
    // because the tests here need a signed-in account.
    std::unique_ptr<frmSms> signedInAs(const QString& id, const QString& pw) {
        auto w = SmsServiceFixture::signedInAs(id, pw);
        EXPECT_TRUE(w->signedIn());
        return w;
    }
    // The key dialog answers with the text typed into its box, pressed "저장";
    // an empty script closes it.
    void keyDialogTypes(QStringList keys) {
        // The list is captured by value because the hook runs after this function has returned,
        // and the lambda is mutable so that takeFirst() can use the keys up.
        ui::setModalHook([this, keys](QDialog& d) mutable {
            auto* dialog = dynamic_cast<xFrmAligo*>(&d);
            EXPECT_NE(dialog, nullptr);
            captions << d.windowTitle();
            // Read before anything is typed, so it records what the dialog offered by itself:
            // empty for a new link, the masked key for an existing one.
            shownKeys << dialog->xTxtAligo->text();
            while (!keys.isEmpty()) {
                dialog->xTxtAligo->setText(keys.takeFirst());
                dialog->cmdOk_Click();
                // A refused key leaves the result empty, and the loop then types the next one into
                // the same open dialog.
                if (!dialog->result().isEmpty()) return 1;
            }
            d.close();
            return 0;
        });
    }
    QStringList captions, shownKeys;
};

TEST_F(SmsProvider, TheControlsSitInTheSignedInPanelWithTheOwnSendingChosen) {
    auto w = open();
    ASSERT_NE(w->optProvTS, nullptr);
    EXPECT_EQ(w->optProvTS->parentWidget(), w->xPicLogout);
    EXPECT_EQ(w->optProvTS->text(), "운영사");
    EXPECT_EQ(w->optProvAL->text(), "알리고");
    EXPECT_EQ(w->cmdAligo->text(), "알리고 연동");
    // Positions are given in twips and converted by the same helper, so the comparison does not
    // depend on how many pixels a twip makes.
    EXPECT_EQ(w->optProvTS->geometry(), twipsRect(150, 60, 1250, 285));
    EXPECT_EQ(w->lblAligoCnt->geometry(), twipsRect(300, 1530, 3400, 225));
    EXPECT_TRUE(w->optProvTS->isChecked());
    EXPECT_TRUE(w->lblAligoCnt->isHidden());
    EXPECT_EQ(w->pfSmsProvider(), "");
    w->show();
    w->close();
    // The file records a choice made by the user. Writing it on close would turn the default into
    // a choice and override what the service says at the next sign-in.
    EXPECT_FALSE(QFile::exists(SmsSettings::smsProvPath())) << "no choice of the user, nothing written";
}

TEST_F(SmsProvider, TheServicesDefaultChoosesAligoWithoutWritingTheFileAndWarnsOfItsError) {
    auto w = signedInAs("aligouser", "al-pw");
    EXPECT_TRUE(w->optProvAL->isChecked());
    EXPECT_EQ(w->pfSmsProvider(), "aligo");
    EXPECT_FALSE(QFile::exists(SmsSettings::smsProvPath()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "알리고");
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(boxes.shown[0].text,
              "알리고 발송 가능 건수를 불러오지 못했습니다.\r\n\r\n키가 만료되었습니다\r\n\r\n"
              "알리고 사이트의 API 키와 발송서버 IP 등록을 확인해 주세요.");
    // The gap is one blank shorter than in the caption of the own sending because the word before
    // it is one syllable longer: 5 + 14 and 4 + 15 both make 19.
    EXPECT_EQ(w->gLblOut[3]->text(), "알리고잔액 :" + QString(14, u' ') + "원");
    EXPECT_EQ(w->gLblOut[2]->text(), "12,000");
    EXPECT_EQ(w->gLblOut[2]->toolTip(), "단문 건수 × 단문 단가로 계산한 금액입니다");
    // The counts agree with 12,000 won at 19 and 49 won a message, rounded down: 631.6 gives 631
    // and 244.9 gives 244.
    EXPECT_EQ(w->lblAligoCnt->text(), "(단문 631건 / 장문 244건)");
    EXPECT_FALSE(w->lblAligoCnt->isHidden());
    // The payment button leads to a different place with Aligo, and the tooltip tells the user so.
    // With the own sending it is empty.
    EXPECT_EQ(w->xCmdMoney->toolTip(), "알리고 사이트에서 충전합니다");
}

TEST_F(SmsProvider, TheFileChoosesAligoOnlyWithALinkedId) {
    writeFile(SmsSettings::smsProvPath(), "ALIGO  \r\n");
    auto linked = signedInAs("aligouser", "al-pw");
    EXPECT_TRUE(linked->optProvAL->isChecked());
    // The same file is read for an id without a link, so the stored choice cannot be followed and
    // the own sending is taken.
    auto unlinked = signedInAs("smsuser", kPw);
    EXPECT_TRUE(unlinked->optProvTS->isChecked());
    EXPECT_EQ(unlinked->gLblOut[3]->text(), "현재잔액 :" + QString(15, u' ') + "원");
    EXPECT_EQ(unlinked->gLblOut[2]->text(), "10,000");
    EXPECT_EQ(unlinked->gLblOut[2]->toolTip(), "");
    EXPECT_TRUE(unlinked->lblAligoCnt->isHidden());
    EXPECT_EQ(unlinked->xCmdMoney->toolTip(), "");
    // Signing in leaves the file byte for byte as it was, even when its choice could not be
    // followed. The wish is still there when a linked id signs in.
    EXPECT_EQ(file(SmsSettings::smsProvPath()), "ALIGO  \r\n");
}

TEST_F(SmsProvider, ChoosingSwitchesAtOnceWithALinkAndSavesTheChoice) {
    // This account has Aligo as the service's default, so the own sending being checked below
    // shows that the file outranks the default.
    writeFile(SmsSettings::smsProvPath(), "service\r\n");
    auto w = signedInAs("aligouser", "al-pw");
    ASSERT_TRUE(w->optProvTS->isChecked());
    ui::setModalHook([](QDialog&) -> int {
        ADD_FAILURE() << "no set-up with a linked id";
        return 0;
    });
    w->optProvAL->click();
    // The choice is saved with the click and not when the window closes.
    EXPECT_EQ(file(SmsSettings::smsProvPath()), "aligo\r\n");
    EXPECT_EQ(Api::gSmsProv.provider, "aligo");
    EXPECT_EQ(w->gLblOut[2]->text(), "12,000");
    w->optProvTS->click();
    EXPECT_EQ(file(SmsSettings::smsProvPath()), "service\r\n");
    // The own balance of this account is 500 won. It comes back without a new sign-in because both
    // balances are kept side by side.
    EXPECT_EQ(w->gLblOut[2]->text(), "500");
}

TEST_F(SmsProvider, CancellingTheSetUpFallsBackToTheOwnSending) {
    auto w = signedInAs("smsuser", kPw);
    // Answers are queued before the click, because the prompt appears while the click is being
    // handled.
    boxes.then(ui::Answer::Cancel);
    w->optProvAL->click();
    EXPECT_TRUE(w->optProvTS->isChecked());
    // Falling back after a click on the option counts as a choice, so the own sending is written
    // to the file.
    EXPECT_EQ(file(SmsSettings::smsProvPath()), "service\r\n");
    ASSERT_EQ(boxes.shown.size(), 1u) << "the id prompt and no message";
    EXPECT_EQ(boxes.shown[0].title, "알리고 연동 (1/2)");
    EXPECT_EQ(count("provider-save"), 0);
}

TEST_F(SmsProvider, ANewKeyIsLinkedThroughTheKeyDialog) {
    setInstallSetting("sms/aligoSite", "https://aligo.example");
    setInstallSetting("sms/sendingServer", "send.example.net");
    setInstallSetting("service/siteUrl", "https://site.example");
    auto w = signedInAs("smsuser", kPw);
    // The blanks around the id are typed on purpose: the caption and aligoUserId below must hold
    // it trimmed.
    boxes.then(ui::Answer::Ok, "  myaligo ");
    // The empty text and the text with an asterisk are refused with a message of their own, and
    // the third key is accepted.
    keyDialogTypes({"", "abcd*fgh", "abcdefghijkl"});
    w->cmdAligo_Click();
    EXPECT_EQ(boxes.shown[0].text,
              "알리고(https://aligo.example)에 가입한 아이디를 입력하세요.\r\n\r\n"
              "※ 알리고 사이트 [문자API > 신청/인증] 에서\r\n"
              "   API Key 를 발급받고, 발송 서버 IP 에\r\n"
              "   send.example.net 을 등록해 주세요.\r\n\r\n"
              "자세한 방법 : https://site.example/sms-service/aligo-guide");
    EXPECT_EQ(captions, QStringList({"알리고 API Key - myaligo"}));
    EXPECT_EQ(shownKeys, QStringList({""}));
    // The id prompt, the two refusals and the closing message. The key dialog goes through the
    // modal hook and does not count here.
    ASSERT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(boxes.shown[1].text, "알리고에서 복사한 API Key 를 붙여 넣어 주세요.");
    EXPECT_EQ(boxes.shown[2].text,
              "가려진 키(****)는 쓸 수 없습니다.\r\n알리고 [기존 API Key] 의 [복사] 버튼으로 복사해서 붙여 넣어 주세요.");
    EXPECT_EQ(boxes.shown[3].title, "알리고");
    EXPECT_EQ(boxes.shown[3].icon, ui::Icon::Information);
    EXPECT_EQ(boxes.shown[3].text, "알리고 연동을 저장했습니다.\r\n알리고 잔액 : 0원 (단문 0건 / 장문 0건)");
    EXPECT_TRUE(w->optProvAL->isChecked());
    EXPECT_EQ(file(SmsSettings::smsProvPath()), "aligo\r\n");
    EXPECT_EQ(Api::gSmsProv.aligoUserId, "myaligo");
    // The mask shows the first four characters of the key typed above and hides the rest.
    EXPECT_EQ(Api::gSmsProv.aligoKeyMask, "abcd********************");
    EXPECT_EQ(count("provider-save"), 1);
    EXPECT_EQ(count("aligo-remain"), 1);
}

TEST_F(SmsProvider, TheLinkedIdBringsTheMaskedKeyAndSavingItUnchangedSendsNoKey) {
    auto w = signedInAs("aligouser", "al-pw");
    // Drops the balance warning shown at sign-in, so that the id prompt is entry 0.
    boxes.shown.clear();
    boxes.then(ui::Answer::Ok, "alid");
    // A text with asterisks is normally refused, but the mask the dialog itself offered passes and
    // means that the stored key stays. Sending it would replace the real key by its mask.
    keyDialogTypes({"abcd********************"});
    w->cmdAligo_Click();
    EXPECT_EQ(captions, QStringList({"알리고 API Key - 연동되어 있습니다 (alid)  바꾸시려면 새 키를 붙여 넣으세요"}));
    EXPECT_EQ(shownKeys, QStringList({"abcd********************"}));
    EXPECT_EQ(count("provider-save"), 0);
    EXPECT_EQ(count("aligo-remain"), 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "알리고 연동을 저장했습니다.\r\n알리고 잔액 : 12,000원 (단문 631건 / 장문 244건)");
}

TEST_F(SmsProvider, TheServicesMessageIsShownWithItsLineBreaks) {
    auto w = signedInAs("smsuser", kPw);
    // The message carries a backslash and an n as two characters. The box must show them as a CR
    // LF break.
    service.smsSwitch("provider-save", "okFalse", 0, "키가 틀렸습니다.\\n다시 확인하세요.");
    boxes.then(ui::Answer::Ok, "myaligo");
    keyDialogTypes({"key1"});
    w->cmdAligo_Click();
    EXPECT_EQ(boxes.texts().last(), "키가 틀렸습니다.\r\n다시 확인하세요.");
    EXPECT_EQ(boxes.shown.back().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(w->optProvTS->isChecked());
    // A refused save leaves no trace in the file, unlike cancelling after a click on the option,
    // which writes service.
    EXPECT_FALSE(QFile::exists(SmsSettings::smsProvPath()));

    service.smsSwitch("provider-save", "status500");
    boxes.then(ui::Answer::Ok, "myaligo");
    keyDialogTypes({"key1"});
    w->cmdAligo_Click();
    EXPECT_EQ(boxes.texts().last(), "서버 응답이 없습니다. 인터넷 연결을 확인해 주세요.");
}

TEST_F(SmsProvider, AfterASocialSignInTheSetUpAsksForThePasswordAndKeepsNothing) {
    auto w = signedInAs("smsuser", kPw);
    // A social sign-in leaves the password box empty, so clearing it after a normal sign-in gives
    // the same state.
    w->xTxtPass->clear();
    // The answers are used up in order: the first goes to the id prompt and the second to the
    // password prompt.
    boxes.then(ui::Answer::Ok, "myaligo").then(ui::Answer::Cancel);
    keyDialogTypes({"key1"});
    w->cmdAligo_Click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "알리고 연동");
    EXPECT_EQ(boxes.shown[1].text, "확인을 위해 운영사 비밀번호를 입력하세요.");
    EXPECT_TRUE(boxes.shown[1].masked);
    EXPECT_EQ(count("provider-save"), 0);

    boxes.then(ui::Answer::Ok, "myaligo").then(ui::Answer::Ok, kPw);
    keyDialogTypes({"key1"});
    w->cmdAligo_Click();
    EXPECT_EQ(count("provider-save"), 1);
    EXPECT_EQ(w->xTxtPass->text(), "") << "the typed password is not kept";
}

TEST_F(SmsProvider, TheKeyDialogsCloseBoxActsAsClose) {
    keyDialogTypes({});
    EXPECT_EQ(xFrmAligo::AskKey("x", "abcd********************"), "");
    xFrmAligo d;
    EXPECT_EQ(d.size(), twipsSize(10470, 13230));
    EXPECT_EQ(d.xTxtAligo->geometry(), twipsRect(4020, 8790, 6375, 375));
    EXPECT_EQ(d.cmdOk->geometry(), twipsRect(8400, 9300, 950, 360));
    EXPECT_TRUE(d.cmdOk->isDefault());
    EXPECT_EQ(d.Label1->toolTip(), "알리고 사이트를 엽니다");
}

}  // namespace
