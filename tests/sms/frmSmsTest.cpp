#include "sms/frmSms.h"

#include "SmsWindowFixture.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/Account.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shell/EndProgram.h"
#include "shell/RememberedSignIn.h"
#include "sms/CheckList.h"
#include "sms/SmsSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("단문-90자, 장문-2000자 문자메시지 보내기");

QString syllables(int n) { return QString(n, QChar(0xAC00)); }

class SmsWindow : public SmsWindowFixture {
protected:
    static void keyUp(frmSms& w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(w.xTxtMessage, &e);
    }
    static std::vector<SmsRecipient> members() {
        return {{"홍길동", "01011112222", 0, 1000000, "길동이", "회장"},
                {"김철수", "01033334444", 3, 1000003, "", "총무"},
                {"이영희", "01011112222", 7, 1000007, "", ""},
                {"박민수", "01055556666", 9, 1000009, "", ""}};
    }
};

TEST_F(SmsWindow, OpensWithItsControlsPlacedAndItsFilesCreated) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), kCaption);
    EXPECT_EQ(w->size(), twipsSize(8145, 9105));
    EXPECT_EQ(w->xPicLogout->pos(), QPoint(0, 0));
    EXPECT_TRUE(w->xPicLogout->isHidden());
    const QWidget* hidden[] = {w->List1, w->xListSungM, w->xListA, w->xListB, w->xTxtSendNo,
                               w->DTPicker1, w->gLblDash, w->DTPicker2, w->xCmdAdd,
                               w->xCboName, w->xListSaveNae, w->DTPicker3, w->DTPicker4,
                               w->xPicAdd, w->xCmdMoney, w->xCmdReg_phone};
    for (size_t i = 0; i < std::size(hidden); ++i) EXPECT_TRUE(hidden[i]->isHidden()) << i;
    // Placed as designed, its height cut down to whole entries.
    const QRect saved = w->xListSaveNae->geometry(), designed = twipsRect(2490, 3240, 5505, 5205);
    EXPECT_EQ(saved.topLeft(), designed.topLeft());
    EXPECT_EQ(saved.width(), designed.width());
    EXPECT_LE(saved.height(), designed.height());
    EXPECT_GT(saved.height(), designed.height() - w->xListSaveNae->fontMetrics().height() * 2);
    EXPECT_EQ(w->List1->toolTip(), "중복되거나 오류번호는 제외됩니다");
    EXPECT_EQ(w->xCmdSendEnd->toolTip(), "날짜를 지정해 주신 후 다시 눌러주세요");
    EXPECT_EQ(w->xTxtSendNo->maxLength(), 15);
    EXPECT_EQ(w->xTxtRecevNo->maxLength(), 15);
    EXPECT_TRUE(w->xChkAll->isChecked());
    EXPECT_EQ(w->xChkAll->text(), "선택해제");
    EXPECT_TRUE(w->xChkMess->isChecked());
    EXPECT_EQ(w->xPicLogout->property("Tag").toString(), "19");
    EXPECT_EQ(w->xPicLogin->property("Tag").toString(), "49");
    for (QLabel* l : w->gLblOAuth) EXPECT_EQ(l->text(), "");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2026, 3, 7));
    EXPECT_EQ(w->DTPicker2->date(), QDate(2026, 3, 7));
    EXPECT_EQ(w->DTPicker3->date(), QDate(2026, 3, 7));
    EXPECT_EQ(w->DTPicker4->displayFormat(), "HH:mm");
    EXPECT_EQ(w->reservationTime(), QDateTime(QDate(2026, 3, 7), QTime(14, 25, 37)));
    w->DTPicker4->setTime(QTime(21, 5));
    EXPECT_EQ(w->reservationTime(), QDateTime(QDate(2026, 3, 7), QTime(21, 5, 37))) << "the seconds of the opening stay";
    EXPECT_EQ(w->gLblCount->text(), "0/90");
    EXPECT_EQ(file(SmsSettings::messageListPath()), "\r\n");
    EXPECT_EQ(file(SmsSettings::messageRemPath()), "\r\n");
    EXPECT_EQ(file(SmsSettings::chkNaePath()), "1\r\n");
    EXPECT_EQ(file(RememberedSignIn::path()), "\r\n\r\n1\r\n");
}

TEST_F(SmsWindow, TheAccountTablePricesLoadingAndTheOpenersPricesHold) {
    gUserId = QStringLiteral("tkyun64");
    auto w = open();
    EXPECT_EQ(w->xPicLogout->property("Tag").toString(), "18");
    EXPECT_EQ(w->xPicLogin->property("Tag").toString(), "40");
    w->fillRecipients(members());
    EXPECT_EQ(w->xPicLogout->property("Tag").toString(), "19");
    EXPECT_EQ(w->xPicLogin->property("Tag").toString(), "49");
}

TEST_F(SmsWindow, SettingsSurviveAReopening) {
    {
        auto w = open();
        w->setMessageText(QStringLiteral("  안녕하세요  "));
        w->xListSaveNae->addItems({"하세요", "다른 문자", "둘째\r\n줄"});
        w->xTxtSendNo->setText("010-9999-8888");
        w->xTxtId->setText("smsid");
        w->xTxtPass->setText("sms-pw");
        w->xChkRem->setChecked(true);
        w->show();
        w->close();
    }
    EXPECT_EQ(Cp949::decode(file(SmsSettings::messageListPath())),
              "안녕하세요~,~다른 문자~,~둘째\r\n줄~,~\r\n");
    EXPECT_EQ(Cp949::decode(file(SmsSettings::messageRemPath())), "안녕하세요\r\n");
    EXPECT_EQ(file(SmsSettings::sendNoPath()), "010-9999-8888\r\n");
    EXPECT_EQ(file(SmsSettings::chkNaePath()), "1\r\n");
    EXPECT_FALSE(file(RememberedSignIn::path()).contains("sms"));
    EXPECT_FALSE(host.busy);

    auto w = open();
    EXPECT_EQ(w->messageText(), "안녕하세요");
    ASSERT_EQ(w->xListSaveNae->count(), 3);
    EXPECT_EQ(w->xListSaveNae->item(0)->text(), "안녕하세요");
    EXPECT_EQ(w->xListSaveNae->item(2)->text(), "둘째\r\n줄") << "line breaks kept";
    EXPECT_EQ(w->xTxtId->text(), "smsid");
    EXPECT_EQ(w->xTxtPass->text(), "") << "the quiet sign-in found no service and forgot the password";
    EXPECT_TRUE(w->xChkRem->isChecked());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SmsWindow, ClosingWithoutKeepingForgetsTheMessageButKeepsTheSavedList) {
    writeFile(SmsSettings::messageListPath(), "하나~,~둘~,~\r\n");
    {
        auto w = open();
        w->setMessageText("지울 문자입니다");
        w->xChkMess->setChecked(false);
        w->xChkRem->setChecked(false);
        w->xTxtId->setText("smsid");
        w->show();
        w->close();
    }
    EXPECT_EQ(Cp949::decode(file(SmsSettings::messageListPath())), "하나~,~둘~,~\r\n");
    EXPECT_EQ(file(SmsSettings::messageRemPath()), "\r\n");
    EXPECT_EQ(file(SmsSettings::chkNaePath()), "0\r\n");
    EXPECT_EQ(file(RememberedSignIn::path()), "\r\n\r\n0\r\n");
    auto w = open();
    EXPECT_EQ(w->messageText(), "");
    EXPECT_FALSE(w->xChkMess->isChecked());
    EXPECT_FALSE(w->xChkRem->isChecked());
    EXPECT_EQ(w->xTxtId->text(), "");
}

TEST_F(SmsWindow, ALongRememberedMessageOpensInLongMode) {
    writeFile(SmsSettings::messageRemPath(), "\r\n" + QString(91, u'a') + "\r\n\r\n");
    auto w = open();
    EXPECT_EQ(w->messageText(), QString(91, u'a'));
    EXPECT_EQ(w->gLblCount->property("Tag").toString(), "91");
    EXPECT_EQ(w->gLblCount->text(), "91/2000");
    EXPECT_TRUE(w->xPicScroll->isHidden());
}

TEST_F(SmsWindow, AProgramSignInThroughKakaoShowsItsNameAndSignsInQuietlyOtherwise) {
    RememberedSignIn::writeThreeLines("smsid", "sms-pw", true);
    Api::gOAuthProvider = QStringLiteral("kakao");
    auto w = open();
    EXPECT_EQ(w->xTxtId->text(), "카카오 로그인");
    EXPECT_EQ(w->xTxtPass->text(), "");
    EXPECT_FALSE(w->mQuietLogin);
}

TEST_F(SmsWindow, AConsentPhraseInTheRememberedMessageShowsTheConsentButton) {
    writeFile(SmsSettings::messageRemPath(), "(광고 수신에 동의함) 안내\r\n");
    auto w = open();
    EXPECT_FALSE(w->xCmdAdd->isHidden());
}

TEST_F(SmsWindow, RepeatedNumbersAreUntickedWhenTheFilledWindowIsShown) {
    auto w = open();
    w->fillRecipients(members());
    ASSERT_EQ(w->List1->count(), 4);
    EXPECT_EQ(w->List1->item(0)->text(), "홍길동     01011112222");
    EXPECT_EQ(w->List1->item(0)->data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(w->xListSungM->item(1)->data(Qt::UserRole).toLongLong(), 1000003);
    EXPECT_EQ(w->xListA->item(0)->text(), "길동이");
    EXPECT_EQ(w->xListB->item(1)->text(), "총무");
    EXPECT_EQ(w->List1->tickedCount(), 4);
    EXPECT_EQ(w->windowTitle(), kCaption) << "the fill moves nothing";
    EXPECT_TRUE(host.moves.isEmpty());
    w->show();
    EXPECT_FALSE(w->List1->isTicked(2));
    EXPECT_EQ(w->List1->tickedCount(), 3);
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(3건)");
}

TEST_F(SmsWindow, AClickShowsThatMemberBehindTheWindowButAHandTypedEntryMovesNothing) {
    auto w = open();
    w->fillRecipients(members());
    w->show();
    host.moves.clear();
    host.busyChanges.clear();
    w->List1->setCurrentRow(3);
    EXPECT_EQ(host.moves, QList<int>({9}));
    EXPECT_EQ(host.busyChanges, QList<bool>({false, true}));
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(3건)");

    w->xTxtRecevNo->setText("010-1234-5678");
    w->xCmdListAdd->click();
    ASSERT_EQ(w->List1->count(), 5);
    EXPECT_EQ(w->List1->item(4)->text(), "추가       010-1234-5678");
    EXPECT_TRUE(w->List1->isTicked(4));
    EXPECT_EQ(w->List1->currentRow(), 4);
    EXPECT_EQ(w->xListSungM->count(), 5);
    EXPECT_EQ(w->xListSungM->item(4)->text(), "");
    EXPECT_EQ(host.moves, QList<int>({9})) << "a hand-typed number belongs to no member";
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(4건)");
}

TEST_F(SmsWindow, OpenedWithoutRecipientsTheCaptionStays) {
    auto w = open();
    w->fillRecipients({});
    w->show();
    EXPECT_EQ(w->windowTitle(), kCaption);
}

TEST_F(SmsWindow, SelectAllTicksAndUnticksEveryEntry) {
    auto w = open();
    w->fillRecipients(members());
    w->show();
    w->xChkAll->click();
    EXPECT_EQ(w->xChkAll->text(), "모두선택");
    EXPECT_EQ(w->List1->tickedCount(), 0);
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(0건)");
    w->xChkAll->click();
    EXPECT_EQ(w->xChkAll->text(), "선택해제");
    EXPECT_EQ(w->List1->tickedCount(), 4);
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(4건)");
}

TEST_F(SmsWindow, TheResultsButtonWantsASignInThenTwoPressesInOneMonth) {
    auto w = open();
    w->xCmdSendEnd->click();
    EXPECT_EQ(boxes.texts(), QStringList({"로그인을 먼저 해주십시요!!"}));
    EXPECT_TRUE(w->DTPicker1->isHidden());

    w->xPicLogout->show();
    w->xCmdSendEnd->click();
    EXPECT_EQ(w->xCmdSendEnd->toolTip(), "누르시면 조회 됩니다.");
    EXPECT_FALSE(w->DTPicker1->isHidden());
    EXPECT_FALSE(w->gLblDash->isHidden());
    w->DTPicker1->setDate(QDate(2024, 3, 31));
    w->DTPicker2->setDate(QDate(2024, 4, 1));
    w->xCmdSendEnd->click();
    EXPECT_EQ(boxes.texts().last(), "같은 월만 검색됩니다.");
    EXPECT_EQ(w->xCmdSendEnd->toolTip(), "누르시면 조회 됩니다.");

    QStringList shown;
    ui::setModalHook([&](QDialog& d) {
        shown << d.objectName();
        return 0;
    });
    w->DTPicker2->setDate(QDate(2024, 3, 1));
    w->xCmdSendEnd->click();
    EXPECT_EQ(shown, QStringList({"frmSMSEnd"}));
    EXPECT_EQ(w->xCmdSendEnd->toolTip(), "날짜를 지정해 주신 후 다시 눌러주세요");
    EXPECT_TRUE(w->DTPicker2->isHidden());
}

TEST_F(SmsWindow, ConsentIsAppendedToEveryMemberOnlyOnYes) {
    host.db.Execute("INSERT INTO 회원명부 VALUES (1, '메모'), (2, NULL), (3, '')");
    auto w = open();
    boxes.then(ui::Answer::No);
    w->xCmdAdd_Click();
    EXPECT_EQ(host.db.Scalar("SELECT 메모2 FROM 회원명부 WHERE codeman = 1").toString(), "메모");
    w->xCmdAdd_Click();
    EXPECT_EQ(boxes.texts().last(), "광고수신동의일 : 2026-03-07이 메모란에 적용 되었습니다.");
    EXPECT_EQ(host.db.Scalar("SELECT 메모2 FROM 회원명부 WHERE codeman = 1").toString(), "메모 광고수신동의일 : 2026-03-07");
    EXPECT_EQ(host.db.Scalar("SELECT 메모2 FROM 회원명부 WHERE codeman = 2").toString(), " 광고수신동의일 : 2026-03-07");
    EXPECT_EQ(host.db.Scalar("SELECT 메모2 FROM 회원명부 WHERE codeman = 3").toString(), " 광고수신동의일 : 2026-03-07");
}

TEST_F(SmsWindow, TheCounterFollowsTheBytesAndTheKeyReleases) {
    auto w = open();
    w->setMessageText(syllables(45));
    keyUp(*w, Qt::Key_A);
    EXPECT_EQ(w->gLblCount->text(), "90/90");
    EXPECT_FALSE(w->xPicScroll->isHidden());
    w->setMessageText(syllables(46));
    EXPECT_EQ(w->gLblCount->text(), "92/90") << "a change alone keeps the flag";
    keyUp(*w, Qt::Key_A);
    EXPECT_EQ(w->gLblCount->text(), "92/2000");
    EXPECT_TRUE(w->xPicScroll->isHidden());
    w->setMessageText(QString(89, u'a') + "   ");
    keyUp(*w, Qt::Key_Space);
    EXPECT_EQ(w->gLblCount->text(), "89/2000");
    EXPECT_TRUE(boxes.shown.empty());

    // A paste over the limit: kept at Enter, cut at the next other key.
    w->setMessageText(" " + QString(1999, u'a') + syllables(250) + " ");
    EXPECT_EQ(w->gLblCount->text(), "2501/2000");
    keyUp(*w, Qt::Key_Return);
    EXPECT_EQ(w->messageText().size(), 2251);
    keyUp(*w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxes.texts(), QStringList({"장문문자의 경우 2000byte를 초과할 수 없습니다."}));
    EXPECT_EQ(w->messageText(), QString(1999, u'a'));
    EXPECT_EQ(w->gLblCount->text(), "1999/2000");
    EXPECT_EQ(w->xTxtMessage->property("Tag").toString(), "");

    w->xCmdClear->click();
    EXPECT_EQ(w->gLblCount->text(), "0/90");
    EXPECT_FALSE(w->xPicScroll->isHidden());
}

TEST_F(SmsWindow, LeavingTheBoxDropsASyllableAcrossByte90) {
    auto w = open();
    w->setMessageText(syllables(44) + u'a' + syllables(1));
    keyUp(*w, Qt::Key_A);
    ASSERT_EQ(w->gLblCount->text(), "91/2000");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(w->xTxtMessage, &out);
    EXPECT_EQ(w->messageText(), syllables(44) + u'a');
    EXPECT_EQ(w->gLblCount->text(), "89/90");
    EXPECT_FALSE(w->xPicScroll->isHidden());
}

TEST_F(SmsWindow, PlaceholdersSavedMessagesAndTheReservationSwitch) {
    auto w = open();
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        w->xCmdSung->click();
        seen << w->messageText();
    }
    EXPECT_EQ(seen, QStringList({"{성명란}", "{성명란}{직책}", "{성명란}{애칭}", "{직책}", "{성명란}"}));

    w->xListSaveNae->addItems({"하나", QString(60, QChar(0xAC00)), "셋"});
    w->xCmdMsg->click();
    EXPECT_FALSE(w->xListSaveNae->isHidden());
    w->xListSaveNae->setCurrentRow(1);
    w->xListSaveNae_DblClick();
    EXPECT_TRUE(w->xListSaveNae->isHidden());
    EXPECT_EQ(boxes.texts(), QStringList({"90byte를 초과하는 장문문자(LMS)서비스 요금은 건당 49원입니다."}));
    EXPECT_EQ(w->gLblCount->text(), "120/2000");

    w->xListSaveNae->setCurrentRow(2);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w->xListSaveNae, &del);
    ASSERT_EQ(w->xListSaveNae->count(), 2);
    EXPECT_EQ(w->xListSaveNae->currentRow(), 0);

    w->show();
    QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->lblYaeY, &press);
    EXPECT_TRUE(w->xChkYaeY->isChecked());
    EXPECT_FALSE(w->DTPicker3->isHidden());
    EXPECT_FALSE(w->DTPicker4->isHidden());
    w->xChkYaeY->click();
    EXPECT_TRUE(w->DTPicker3->isHidden());
}

TEST_F(SmsWindow, HandTypedNumbersAreCheckedBeforeTheyAreAdded) {
    auto w = open();
    w->fillRecipients({});
    struct Case { const char* typed; const char* message; };
    for (const Case& c : {Case{"", "추가할 휴대폰 번호를 입력해 주세요."},
                          Case{"02-123-4567", "추가할 휴대폰 번호를 바르게 입력해 주세요."},
                          Case{"011123", "추가할 휴대폰 번호를 바르게 입력해 주세요."}}) {
        boxes.shown.clear();
        w->xTxtRecevNo->setText(QString::fromUtf8(c.typed));
        w->xCmdListAdd->click();
        EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8(c.message)})) << c.typed;
    }
    EXPECT_EQ(w->List1->count(), 0);
    w->xTxtRecevNo->setText("0701234567");
    w->xCmdListAdd->click();
    ASSERT_EQ(w->List1->count(), 1);
    EXPECT_EQ(w->List1->item(0)->text(), "추가       0701234567");
    EXPECT_EQ(w->xTxtRecevNo->text(), "0701234567");
}

TEST_F(SmsWindow, TheConnectionSiteChangeEndsTheProgramWithoutClosingSteps) {
    auto w = open();
    boxes.then(ui::Answer::Cancel, QString());
    w->xTxtSendNo_DblClick();
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "접속사이트변경");
    EXPECT_EQ(boxes.shown[0].text, "접속 사이트를 다시 입력해 주세요");
    EXPECT_TRUE(QFile::exists(SmsSettings::siteFilePath()));

    w->setMessageText("남길 문자");
    boxes.then(ui::Answer::Ok, "new.example.com");
    w->xTxtSendNo_DblClick();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(file(SmsSettings::siteFilePath()), "new.example.com\r\n");
    EXPECT_EQ(boxes.texts().last(), "접속 사이트를 new.example.com로 수정하였습니다. 재실행 해주시기 바랍니다.");
    w->close();
    EXPECT_EQ(file(SmsSettings::messageRemPath()), "\r\n") << "closing steps did not run";
}

}  // namespace
