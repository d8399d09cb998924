/*
 * Presses the send button and checks both sides of it: the messages the service kept and what the
 * window shows afterwards in ticks, balance, title and boxes. ready() supplies a signed-in window
 * with five ticked recipients, and sent() reads back the messages of the whole test, so later
 * sends add to earlier ones. Sign-in, sender number, reservation and recipients are tested as
 * barriers that stop a send before any request goes out. The reply then decides which rows stay
 * ticked and what is taken off the balance.
 */
#include "sms/frmSms.h"

#include "SmsWindowFixture.h"
#include "shared/Gm.h"
#include "sms/CheckList.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

const QString kPw = QStringLiteral("sms-pw\"\\1");

class SmsSend : public SmsServiceFixture {
protected:
    SmsSend() { gUserId = QStringLiteral("member1"); }
    // Signed in with five recipients ticked, two of whose numbers the service refuses.
    std::unique_ptr<frmSms> ready(const QString& id = QStringLiteral("smsuser"), const QString& pw = kPw) {
        auto w = signedInAs(id, pw);
        EXPECT_TRUE(w->signedIn());
        w->fillRecipients({{"홍길동", "01011110000", 0, 1, "길동", "회장"},
                           {"김거부", "01099990001", 1, 2, "", ""},
                           {"이영희", "01022220000", 2, 3, "영희", "총무"},
                           {"박거부", "01099990002", 3, 4, "", ""},
                           {"최민수", "01033330000", 4, 5, "", "감사"}});
        w->show();
        // Sign-in may have shown a warning, as it does for the Aligo account. Clearing it here
        // lets the tests count from the first box of the send.
        boxes.shown.clear();
        return w;
    }
    // Holds refused messages as well as accepted ones, so five recipients give five entries even
    // though two are not sent.
    QJsonArray sent() const { return service.smsState().value("messages").toArray(); }
    static QList<int> ticked(const frmSms& w) {
        QList<int> rows;
        for (int i = 0; i < w.List1->count(); ++i)
            if (w.List1->isTicked(i)) rows << i;
        return rows;
    }
};

TEST_F(SmsSend, OneMessagePerMemberReportsWhatTheServiceAccepted) {
    auto w = ready();
    // The placeholder is replaced by the name of the recipient, which is why one press makes a
    // separate message for each member.
    w->setMessageText("{성명란}님 감사합니다");
    w->XBtSend->click();
    const QJsonArray kept = sent();
    ASSERT_EQ(kept.size(), 5);
    EXPECT_EQ(kept[0].toObject().value("msgBody").toString(), "홍길동님 감사합니다");
    EXPECT_EQ(kept[2].toObject().value("msgBody").toString(), "이영희님 감사합니다");
    EXPECT_EQ(kept[0].toObject().value("etc1").toString(), "홍길동");
    EXPECT_EQ(kept[0].toObject().value("msgType").toInt(), 0);
    EXPECT_EQ(kept[0].toObject().value("price").toInt(), 19);
    EXPECT_EQ(kept[0].toObject().value("sendPhone").toString(), "01012345678");
    EXPECT_EQ(boxes.texts(), QStringList({"발송이 완료되었습니다.\r\n발송건수 : 3\r\n2건은 발송되지 않았습니다"}));
    EXPECT_EQ(ticked(*w), QList<int>({1, 3})) << "the refused ones stay ticked";
    // The two refused messages cost nothing: 10,000 - 3 * 19 = 9,943.
    EXPECT_EQ(w->mBalance, 10000 - 3 * 19);
    EXPECT_EQ(w->gLblOut[2]->text(), "9,943");
    // The number in the title follows the ticks, so it drops from five to the two refused rows.
    EXPECT_EQ(w->windowTitle(), "SMS,LMS(장문) 문자메시지 보내기(2건)");
}

TEST_F(SmsSend, TheTextsLengthAndAPictureChooseTheKindAndThePrice) {
    auto w = ready();
    struct Case { QString text; bool picture; int type; int price; };
    // 90 letters still go as a short message at 19 won, and the 91st makes it a long one at 49. A
    // picture forces the long kind even for a short text, at 130 won.
    const Case cases[] = {{QString(90, u'a'), false, 0, 19},
                          {QString(91, u'a'), false, 5, 49},
                          {QStringLiteral("사진입니다"), true, 5, 130}};
    int seen = 0;
    for (const Case& c : cases) {
        // A send leaves some rows ticked and others not, and xChkAll only toggles. One click, and
        // a second if row 0 is still off, ends with the full list ticked, as the five new messages
        // below confirm.
        w->xChkAll->click();
        if (!w->List1->isTicked(0)) w->xChkAll->click();
        if (c.picture) {
            // Sets the Tag and shows the box as a finished upload would, so no image is needed
            // here.
            w->xPicAdd->setProperty("Tag", "37202695432member1.jpg");
            w->xPicAdd->show();
        }
        w->setMessageText(c.text);
        w->XBtSend->click();
        const QJsonArray kept = sent();
        ASSERT_EQ(kept.size(), seen + 5) << c.text.toStdString();
        const QJsonObject first = kept[seen].toObject();
        EXPECT_EQ(first.value("msgType").toInt(), c.type);
        EXPECT_EQ(first.value("price").toInt(), c.price);
        // A long message takes its subject from the start of its own text, cut by Gm::LeftH at 39.
        // A short one has none.
        EXPECT_EQ(first.value("subject").toString(), c.type == 5 ? Gm::LeftH(c.text, 39) : QString());
        EXPECT_EQ(first.value("faxFile").toString(), c.picture ? "37202695432member1.jpg" : "");
        seen = kept.size();
    }
    EXPECT_EQ(w->xPicLogin->property("Tag").toString(), "49") << "the long-message price is back";
}

TEST_F(SmsSend, TheSenderIsCheckedFirst) {
    auto w = ready();
    w->setMessageText("안녕하세요");
    w->xTxtSendNo->setText("없음");
    w->XBtSend->click();
    EXPECT_TRUE(boxes.shown.empty()) << "no digits: nothing said";

    w->xTxtSendNo->setText("02-9999-0000");
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts(), QStringList({"등록 되지 않은 발신자 번호 입니다.\r\n발신자번호 등록 신청 버튼을 눌러 신청 후\r\n"
                                          "운영사에서 인증을 받은 다음 사용하실 수 있습니다"}));
    // The refused number gives way to the button for registering one, so the user cannot simply
    // press send again with it.
    EXPECT_TRUE(w->xTxtSendNo->isHidden());
    EXPECT_FALSE(w->xCmdReg_phone->isHidden());
    EXPECT_EQ(count("send"), 0);
    // One check for two presses: the sender without digits was turned away before the service was
    // asked.
    EXPECT_EQ(count("telno-check"), 1);
}

TEST_F(SmsSend, AligoSendsFromAnUnregisteredNumberButTheSuspendedOwnSendingDoesNot) {
    auto w = ready("aligouser", "al-pw");
    ASSERT_TRUE(w->optProvAL->isChecked());
    w->setMessageText("안녕하세요");
    w->XBtSend->click();
    EXPECT_EQ(count("send"), 1) << "01055556666 is not registered, Aligo sends anyway";
    EXPECT_EQ(sent()[0].toObject().value("provider").toString(), "aligo");
    // Aligo's balance is kept apart from the own one and is charged for the three accepted
    // messages: 12,000 - 57 = 11,943.
    EXPECT_EQ(Api::gSmsProv.aligoPoint, 12000 - 3 * 19);
    EXPECT_EQ(count("aligo-remain"), 1) << "E12 read the block again";
    EXPECT_EQ(w->gLblOut[2]->text(), "11,943");

    w->optProvTS->click();
    boxes.shown.clear();
    w->XBtSend->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "문자발송");
    EXPECT_EQ(boxes.shown[0].text, "운영사 문자서비스는 당분간 제공되지 않습니다.\r\n알리고 연동하여 전송해 주십시요.");
    // Still the one message sent through Aligo: the notice comes before any send request.
    EXPECT_EQ(count("send"), 1);
}

TEST_F(SmsSend, AReservationIsCheckedByDateAndHourAndMarkedOnEveryMessage) {
    clock.set(QDateTime(QDate(2026, 3, 7), QTime(14, 25, 0)));
    auto w = ready();
    w->setMessageText("예약 문자");
    w->xChkYaeY->setChecked(true);
    w->DTPicker3->setDate(QDate(2026, 3, 6));
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts().last(), "예약날짜가 현재일 이전입니다. 날짜를 확인해 주세요.");
    w->DTPicker3->setDate(QDate(2026, 3, 7));
    // The date is today, so the hour decides: 14:10 is refused at 15:05 because 14 is less than
    // 15.
    w->DTPicker4->setTime(QTime(14, 10));
    clock.set(QDateTime(QDate(2026, 3, 7), QTime(15, 5, 0)));
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts().last(), "예약시간이 현재시간 이전입니다.시간을 확인해 주세요");
    EXPECT_EQ(count("send"), 0);

    // With the clock back at 14:40 the same 14:10 passes, although it is half an hour gone,
    // because both hours are 14.
    clock.set(QDateTime(QDate(2026, 3, 7), QTime(14, 40, 0)));
    w->XBtSend->click();
    ASSERT_EQ(count("send"), 1) << "only hours are compared";
    // The first send unticked the accepted rows. Two clicks return xChkAll to its former state and
    // tick the whole list again.
    w->xChkAll->click();
    w->xChkAll->click();
    w->DTPicker4->setTime(QTime(14, 30));
    w->XBtSend->click();
    const QJsonObject last = sent().last().toObject();
    // The mark for a reservation is added to the name stored with the message, and the time is
    // sent with seconds set to 00.
    EXPECT_EQ(last.value("etc1").toString(), "최민수(예)");
    EXPECT_EQ(last.value("sendTime").toString(), "2026-03-07 14:30:00");
}

TEST_F(SmsSend, EntriesWithoutAValidNumberAreSkippedAndNothingIsLeftTicked) {
    auto w = signedInAs("smsuser", kPw);
    // One number has nine digits and the other twelve, so one is too short and the other too long.
    w->fillRecipients({{"구자리", "010123456", 0, 1, "", ""}, {"열두자리", "010123456789", 1, 2, "", ""}});
    w->show();
    boxes.shown.clear();
    w->setMessageText("안녕");
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts(), QStringList({"선택된 인원이 없습니다."}));
    EXPECT_EQ(count("send"), 0);
    EXPECT_EQ(w->List1->tickedCount(), 0);
    // The first press found ticked rows but no usable number and unticked them. The second finds
    // no tick at all and gives a different message.
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts().last(), "선택된 인원이 없습니다. 좌측 체크박스에 체크해 주세요");
}

TEST_F(SmsSend, TrailingLineBreaksLeaveTheBoxBeforeTheSend) {
    auto w = ready();
    w->setMessageText("안녕하세요\r\n\r\n");
    w->XBtSend->click();
    // The box itself is trimmed and not just the text in the request, so the user sees what was
    // sent.
    EXPECT_EQ(w->messageText(), "안녕하세요");
    EXPECT_EQ(sent()[0].toObject().value("msgBody").toString(), "안녕하세요");
    w->xChkAll->click();
    w->xChkAll->click();
    w->setMessageText("셋\r\n\r\n\r\n");
    w->XBtSend->click();
    // Three leave one break: a lone CR, which the box shows as a line break and
    // the request writes as \n either way.
    EXPECT_EQ(sent().last().toObject().value("msgBody").toString(), "셋\n");
}

TEST_F(SmsSend, AFailedSendUnticksEveryEntryAndKeepsTheBalances) {
    auto w = ready();
    service.smsSwitch("send", "status500");
    // The text contains the phrase about consenting to advertising, which makes xCmdAdd appear
    // whatever becomes of the send.
    w->setMessageText("광고 수신에 동의함 안내");
    w->XBtSend->click();
    EXPECT_EQ(boxes.shown.size(), 1u) << "the client's no-answer box only";
    // Without an answer it is unknown who got the text. Rows left ticked would invite a second
    // send to the same people.
    EXPECT_EQ(w->List1->tickedCount(), 0);
    EXPECT_EQ(w->mBalance, 10000);
    EXPECT_FALSE(w->xCmdAdd->isHidden()) << "the consent phrase shows its button, sent or not";
}

TEST_F(SmsSend, AReplyThatNamesNothingUnticksAllAndPointsToTheResults) {
    auto w = ready();
    // The service says ok but gives neither a count nor names. The window then reports 0 sent and
    // cannot tell which rows to keep ticked.
    service.smsSwitch("send", "okBare");
    w->setMessageText("안녕");
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts(), QStringList({"발송이 완료되었습니다.\r\n발송건수 : 0\r\n5건은 발송되지 않았습니다 - [전송결과보기]에서 확인해 주세요"}));
    EXPECT_EQ(w->List1->tickedCount(), 0);
}

TEST_F(SmsSend, SigningInComesBeforeTheText) {
    auto w = open();
    // The sender and the recipient are filled in but the text is not, so the box shown proves that
    // sign-in is asked for before the text.
    w->xTxtSendNo->setText("01012345678");
    w->fillRecipients({{"홍길동", "01011110000", 0, 1, "", ""}});
    w->XBtSend->click();
    EXPECT_EQ(boxes.texts(), QStringList({"로그인 후 사용하실 수 있습니다"}));
    EXPECT_EQ(count("send"), 0);
}

}  // namespace
