#include "sms/ApiSms.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kPw = QStringLiteral("sms-pw\"\\1");  // smsuser's password in the fixture
const QDateTime kNoon(QDate(2026, 3, 7), QTime(12, 0, 0));

// The provider block and the time-outs go back as they were after each test.
class ApiSms : public ::testing::Test {
protected:
    void SetUp() override { Api::gSmsProv = {}; }
    void TearDown() override {
        Api::gSmsProv = {};
        Api::smsTimeoutMs(Api::SmsCall::Send) = 300000;
    }
    QString log() const { return Cp949::decode(home.read(QStringLiteral("Log/20260307.log"))); }

    TempHome home;
    FixedClock clock{kNoon};
};

QJsonObject accountState(const DevService& s, const QString& id) {
    for (const auto& a : s.smsState().value("accounts").toArray())
        if (a.toObject().value("smsId").toString() == id) return a.toObject();
    return {};
}

int countOf(const DevService& s, const char* endpoint) {
    return s.smsState().value("counts").toObject().value(QLatin1String(endpoint)).toInt();
}

QString messagesOf(const QStringList& numbers, const QString& text) {
    QStringList objs;
    for (const QString& n : numbers) objs << Api::JsonMsg(n, text, QStringLiteral("이름"), {}, 0, {}, {});
    return u'[' + objs.join(u',') + u']';
}

const QString kNoAnswerSend = QStringLiteral(
    "서버 응답이 없습니다.\r\n\r\n인터넷 연결을 확인하시고, 인원이 많으면 나눠서 보내주세요.\r\n"
    "계속 같은 증상이면 발송되지 않았는지 [전송결과보기]에서 확인해 주세요.");

TEST(ApiSmsText, JsonMsgWritesOneCompactObjectInKeyOrder) {
    EXPECT_EQ(Api::JsonMsg("01012345678", "It\"s \\ ok\r\nbye\tnow", "홍길동(예)", "", 0, "", "2026-03-07 14:30:00"),
              QStringLiteral("{\"destPhone\":\"01012345678\",\"msgBody\":\"It\\\"s \\\\ ok\\nbye now\",\"subject\":\"\","
                             "\"etc1\":\"홍길동(예)\",\"msgType\":0,\"faxFile\":\"\",\"sendTime\":\"2026-03-07 14:30:00\"}"));
    EXPECT_EQ(Api::JsonMsg("1", "b", "n", "제목", -5, "p.jpg", ""),
              QStringLiteral("{\"destPhone\":\"1\",\"msgBody\":\"b\",\"subject\":\"제목\",\"etc1\":\"n\","
                             "\"msgType\":-5,\"faxFile\":\"p.jpg\",\"sendTime\":\"\"}"));
}

TEST(ApiSmsText, UrlEncodingKeepsOnlyTheUnreservedCharacters) {
    struct Case { const char* in; const char* out; };
    for (const Case& c : {Case{"", ""}, Case{"a b+c&d=e/f", "a%20b%2Bc%26d%3De%2Ff"},
                          Case{"-._~AZaz09", "-._~AZaz09"}, Case{"가", "%EA%B0%80"}})
        EXPECT_EQ(Api::ApiUrlEnc(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ApiSmsText, NumbersReadTheirLeadingPartAndRoundHalvesToEven) {
    struct Case { const char* in; int out; };
    for (const Case& c : {Case{"2500.5", 2500}, Case{"2501.5", 2502}, Case{"12원", 12}, Case{"", 0},
                          Case{"-3.5", -4}, Case{"원12", 0}, Case{"2147483647", 2147483647}})
        EXPECT_EQ(Api::replyNumber(QString::fromUtf8(c.in)), c.out) << c.in;
    try {
        Api::replyNumber(QStringLiteral("2147483648"));
        ADD_FAILURE() << "no overflow";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 6);
    }
}

TEST(ApiSmsText, ArrItemOrEmptyGivesEmptyOutsideTheArray) {
    const QStringList arr{"a", "b"};
    EXPECT_EQ(Api::ArrItemOrEmpty(arr, 0), "a");
    EXPECT_EQ(Api::ArrItemOrEmpty(arr, 1), "b");
    EXPECT_EQ(Api::ArrItemOrEmpty(arr, 2), "");
    EXPECT_EQ(Api::ArrItemOrEmpty(arr, -1), "");
    EXPECT_EQ(Api::ArrItemOrEmpty({}, 0), "");
}

TEST_F(ApiSms, SuccessIsOkReadingTrueAndNothingElse) {
    ServedFiles files;
    DevService service({}, files.path());
    service.useAsServiceBase();
    // A served file stands before the endpoint, so each body is the reply.
    struct Case { const char* reply; bool ok; };
    for (const Case& c : {Case{R"({"ok":true})", true}, Case{R"({"ok":"true"})", true},
                          Case{R"({"ok":"True"})", false}, Case{R"({"result":true})", false},
                          Case{R"({"ok":false})", false}, Case{"true", false}}) {
        files.write(QStringLiteral("api/admin/sms/telno-check"), c.reply);
        EXPECT_EQ(Api::TelnoOk("member1", "0212345678"), c.ok) << c.reply;
    }
    setInstallSetting("service/baseUrl", service.url("/nowhere"));  // every path answers 404
    EXPECT_FALSE(Api::TelnoOk("member1", "0212345678"));
    setInstallSetting("service/baseUrl", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    EXPECT_FALSE(Api::TelnoOk("member1", "0212345678"));
}

TEST_F(ApiSms, TelnoOkAsksForTheProgramAccountsRegisteredNumbers) {
    DevService service;
    service.useAsServiceBase();
    EXPECT_TRUE(Api::TelnoOk("member1", "021234567"));
    EXPECT_TRUE(Api::TelnoOk("member1", "01012345678"));
    EXPECT_FALSE(Api::TelnoOk("member1", "0299998888"));
    EXPECT_TRUE(Api::TelnoOk("정지 회원", "0299998888")) << "the id arrives encoded";
    EXPECT_FALSE(Api::TelnoOk("nobody", "01012345678"));
    service.smsSwitch("telno-check", "status500");
    EXPECT_FALSE(Api::TelnoOk("member1", "01012345678"));
}

TEST_F(ApiSms, PasswordSignInFillsTheResultsAndTheProviderBlock) {
    ScriptedUi ui;
    DevService service;
    service.useAsServiceBase();
    int payment = -1;
    QString mphone = "old", email = "old";
    ASSERT_TRUE(Api::SmsLogin("aligouser", "al-pw", payment, mphone, email));
    EXPECT_EQ(payment, 500);
    EXPECT_EQ(mphone, "01055556666");
    EXPECT_EQ(email, "al@example.com");
    EXPECT_EQ(Api::gSmsProv.aligoUserId, "alid");
    EXPECT_EQ(Api::gSmsProv.provider, "aligo");
    EXPECT_TRUE(Api::gSmsProv.serviceStop);
    EXPECT_EQ(Api::gSmsProv.aligoKeyMask, "abcd********************");
    EXPECT_EQ(Api::gSmsProv.aligoPoint, 12000);
    EXPECT_EQ(Api::gSmsProv.smsCnt, 631);
    EXPECT_EQ(Api::gSmsProv.lmsCnt, 244);
    EXPECT_EQ(Api::gSmsProv.mmsCnt, 80);
    EXPECT_EQ(Api::gSmsProv.aligoError, "키가 만료되었습니다");

    // Refused, or no answer: the results and the block stay.
    EXPECT_FALSE(Api::SmsLogin("aligouser", "wrong", payment, mphone, email));
    service.smsSwitch("sms-login", "status500");
    EXPECT_FALSE(Api::SmsLogin("aligouser", "al-pw", payment, mphone, email));
    EXPECT_EQ(payment, 500);
    EXPECT_EQ(mphone, "01055556666");
    EXPECT_EQ(Api::gSmsProv.aligoPoint, 12000);
    service.smsSwitch("sms-login", "normal");

    // A reply without the provider keys empties the block.
    ASSERT_TRUE(Api::SmsLogin("bare", "b", payment, mphone, email));
    EXPECT_EQ(payment, 1200000);
    EXPECT_EQ(Api::gSmsProv.aligoUserId, "");
    EXPECT_EQ(Api::gSmsProv.provider, "");
    EXPECT_FALSE(Api::gSmsProv.serviceStop);
    EXPECT_EQ(Api::gSmsProv.aligoKeyMask, "");
    EXPECT_EQ(Api::gSmsProv.aligoPoint, 0);
    EXPECT_EQ(Api::gSmsProv.smsCnt, 0);
    EXPECT_EQ(Api::gSmsProv.aligoError, "");

    // Texts as numbers, and a lower-case y.
    ASSERT_TRUE(Api::SmsLogin("roundy", "r", payment, mphone, email));
    EXPECT_EQ(Api::gSmsProv.aligoPoint, 2502);
    EXPECT_EQ(Api::gSmsProv.smsCnt, 2500);
    EXPECT_EQ(Api::gSmsProv.lmsCnt, 12);
    EXPECT_FALSE(Api::gSmsProv.serviceStop);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ApiSms, TokenSignInAlsoGivesTheAccountId) {
    DevService service;
    service.useAsServiceBase();
    QString id = "old", mphone, email;
    int payment = 0;
    EXPECT_FALSE(Api::SmsLoginToken("tok-nobody", id, payment, mphone, email));
    EXPECT_EQ(id, "old");
    ASSERT_TRUE(Api::SmsLoginToken("tok-smsuser", id, payment, mphone, email));
    EXPECT_EQ(id, "smsuser");
    EXPECT_EQ(payment, 10000);
    EXPECT_EQ(mphone, "010-1234-5678");
    EXPECT_EQ(Api::gSmsProv.provider, "service");
}

TEST_F(ApiSms, AnUnreadableNumberIsLoggedUnderTheOperationAndPassedOn) {
    DevService service;
    service.useAsServiceBase();
    int payment = 7;
    QString mphone, email;
    try {
        Api::SmsLogin("huge", "h", payment, mphone, email);
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(payment, 7);
    EXPECT_TRUE(log().contains(QStringLiteral("\tApi\tSmsLogin\t6\t오버플로 (Overflow)"))) << log().toStdString();
    EXPECT_FALSE(log().contains("\"h\""));
}

TEST_F(ApiSms, SendCountsOnlyTheAcceptedMessagesAndNamesTheRefused) {
    ScriptedUi ui;
    DevService service;
    service.useAsServiceBase();
    const QStringList numbers{"01011110000", "01099990001", "01022220000", "01099990002", "01033330000"};
    int sent = -1, left = -1;
    std::vector<Api::SmsSendResult> results;
    ASSERT_TRUE(Api::SmsSend("smsuser", kPw, "01012345678", 19, messagesOf(numbers, "It\"s \\ \t{성명란}"), sent,
                             left, "", &results));
    EXPECT_EQ(sent, 3);
    EXPECT_EQ(left, 10000 - 3 * 19);
    EXPECT_EQ(accountState(service, "smsuser").value("balance").toInt(), 10000 - 3 * 19);
    ASSERT_EQ(results.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        const bool refused = numbers[int(i)].startsWith("010999");
        EXPECT_EQ(results[i].accepted, !refused) << i;
        EXPECT_EQ(results[i].cmid.isEmpty(), refused) << i;
        EXPECT_EQ(results[i].reason.isEmpty(), !refused) << i;
    }
    // Every message object arrived as built, in order.
    const QJsonArray kept = service.smsState().value("messages").toArray();
    ASSERT_EQ(kept.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kept[i].toObject().value("destPhone").toString(), numbers[i]);
        EXPECT_EQ(kept[i].toObject().value("msgBody").toString(), "It\"s \\  {성명란}");
        EXPECT_EQ(kept[i].toObject().value("sendPhone").toString(), "01012345678");
    }
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(countOf(service, "send"), 1);
}

TEST_F(ApiSms, ASendThroughAligoSpendsTheAligoBalance) {
    DevService service;
    service.useAsServiceBase();
    int sent = 0, left = 0;
    ASSERT_TRUE(Api::SmsSend("aligouser", "al-pw", "01055556666", 49, messagesOf({"01011110000", "01022220000"}, "x"),
                             sent, left, "aligo"));
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(left, 12000 - 98);
    EXPECT_EQ(accountState(service, "aligouser").value("balance").toInt(), 500);
}

TEST_F(ApiSms, ASendWithoutAnAnswerWarnsAndIsNeverRepeated) {
    DevService service;
    service.useAsServiceBase();
    Api::smsTimeoutMs(Api::SmsCall::Send) = 400;
    struct Case { const char* mode; int delayMs; };
    for (const Case& c : {Case{"status500", 0}, Case{"close", 0}, Case{"normal", 3000}}) {
        service.smsSwitch("send", c.mode, c.delayMs);
        const int before = countOf(service, "send");
        ScriptedUi ui;
        int sent = -1, left = -1;
        std::vector<Api::SmsSendResult> results{{"keep", true, ""}};
        EXPECT_FALSE(Api::SmsSend("smsuser", kPw, "01012345678", 19, messagesOf({"01011110000"}, "a"), sent, left,
                                  "", &results))
            << c.mode;
        EXPECT_EQ(sent, -1);
        EXPECT_EQ(left, -1);
        EXPECT_EQ(results.size(), 1u);
        ASSERT_EQ(ui.shown.size(), 1u) << c.mode;
        EXPECT_EQ(ui.shown[0].title, "문자발송");
        EXPECT_EQ(ui.shown[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(ui.shown[0].text, kNoAnswerSend);
        if (c.delayMs) QThread::msleep(c.delayMs);  // let the late reply go before counting
        EXPECT_EQ(countOf(service, "send") - before, 1) << c.mode;
    }
    // No server at all: the same box.
    setInstallSetting("service/baseUrl", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    ScriptedUi ui;
    int sent = 0, left = 0;
    EXPECT_FALSE(Api::SmsSend("smsuser", kPw, "0", 19, "[]", sent, left, ""));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kNoAnswerSend);
    EXPECT_FALSE(log().contains(QStringLiteral("sms-pw"))) << "no body in the log";
}

TEST_F(ApiSms, ARefusedSendShowsTheServicesMessageAsItIs) {
    DevService service;
    service.useAsServiceBase();
    struct Case { const char* mode; const char* message; const char* shown; };
    for (const Case& c : {Case{"okFalse", "잔액이 부족합니다.\n충전 후 보내세요.", "잔액이 부족합니다.\n충전 후 보내세요."},
                          Case{"okFalseNoMessage", "", ""}}) {
        service.smsSwitch("send", c.mode, 0, QString::fromUtf8(c.message));
        ScriptedUi ui;
        int sent = -1, left = -1;
        EXPECT_FALSE(Api::SmsSend("smsuser", kPw, "01012345678", 19, "[]", sent, left, ""));
        EXPECT_EQ(sent, -1);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].title, "문자발송");
        EXPECT_EQ(ui.shown[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(ui.shown[0].text, QString::fromUtf8(c.shown));
    }
    // Success without a count counts nothing.
    service.smsSwitch("send", "okBare");
    int sent = -1, left = -1;
    EXPECT_TRUE(Api::SmsSend("smsuser", kPw, "01012345678", 19, messagesOf({"01011110000"}, "a"), sent, left, ""));
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(left, 0);
}

TEST_F(ApiSms, CancelCreditsReservedMessagesBackAndDeletesFinishedOnes) {
    ScriptedUi ui;
    DevService service;
    service.useAsServiceBase();
    int sent = 0, left = 0;
    std::vector<Api::SmsSendResult> results;
    ASSERT_TRUE(Api::SmsSend("smsuser", kPw, "01012345678", 19,
                             messagesOf({"01011110000", "01022220000", "01033330000"}, "a"), sent, left, "", &results));
    ASSERT_EQ(left, 10000 - 57);
    const auto keys = [&](std::initializer_list<int> at) {
        QStringList q;
        for (int i : at) q << u'"' + results[i].cmid + u'"';
        return u'[' + q.join(u',') + u']';
    };
    ASSERT_TRUE(Api::SmsCancel("smsuser", kPw, 1, 19, keys({0, 1}), sent, left));
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(left, 10000 - 19);
    ASSERT_TRUE(Api::SmsCancel("smsuser", kPw, 0, 19, keys({1, 2}), sent, left));
    EXPECT_EQ(sent, 1) << "a cancelled message is not deleted again";
    EXPECT_EQ(left, 10000 - 19) << "deleting credits nothing";
    const QJsonArray kept = service.smsState().value("messages").toArray();
    EXPECT_EQ(kept[0].toObject().value("state").toString(), "cancelled");
    EXPECT_EQ(kept[2].toObject().value("state").toString(), "deleted");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ApiSms, ACancelWithoutSuccessWarnsUnderItsTitle) {
    setInstallSetting("operator/supportPhone", "1588-0000");
    DevService service;
    service.useAsServiceBase();
    const QString detail(300, u'x');
    struct Case { const char* mode; const char* message; QString shown; };
    const Case cases[] = {
        {"status500", "",
         QStringLiteral("서버 응답이 없습니다.\r\n\r\n인터넷 연결을 확인하신 뒤 다시 시도해 주세요.\r\n"
                        "계속 같으면 운영사(1588-0000)로 연락 주세요.")},
        {"okFalse", "이미 발송된 자료입니다.", QStringLiteral("이미 발송된 자료입니다.")},
        {"okFalseNoMessage", "",
         QStringLiteral("취소하지 못했습니다. 서버 응답: ") + (R"({"detail":")" + detail).left(200)},
    };
    for (const Case& c : cases) {
        service.smsSwitch("cancel", c.mode, 0, QString::fromUtf8(c.message), detail);
        ScriptedUi ui;
        int sent = -1, left = -1;
        EXPECT_FALSE(Api::SmsCancel("smsuser", kPw, 1, 19, "[\"C0000001\"]", sent, left)) << c.mode;
        EXPECT_EQ(sent, -1);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].title, "취소");
        EXPECT_EQ(ui.shown[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(ui.shown[0].text, c.shown) << c.mode;
    }
}

TEST_F(ApiSms, AligoLinkMasksTheKeyAndKeepsTheRestOfTheBlock) {
    ScriptedUi ui;
    DevService service;
    service.useAsServiceBase();
    int payment = 0;
    QString mphone, email, message = "old";
    ASSERT_TRUE(Api::SmsLogin("smsuser", kPw, payment, mphone, email));
    Api::gSmsProv.smsCnt = 5;
    Api::gSmsProv.aligoError = "전의 오류";
    struct Case { const char* key; const char* mask; };
    for (const Case& c : {Case{"abcdefghijkl", "abcd********************"}, Case{"xy", "xy********************"}}) {
        ASSERT_TRUE(Api::SmsAligoSave("smsuser", kPw, "myaligo", c.key, message));
        EXPECT_EQ(message, "알리고 연동을 저장했습니다.");
        EXPECT_EQ(Api::gSmsProv.aligoUserId, "myaligo");
        EXPECT_EQ(Api::gSmsProv.aligoKeyMask, QString::fromUtf8(c.mask));
        EXPECT_EQ(Api::gSmsProv.aligoPoint, 0);
        EXPECT_EQ(Api::gSmsProv.aligoError, "");
        EXPECT_EQ(Api::gSmsProv.smsCnt, 5) << "the other fields stay";
        EXPECT_EQ(Api::gSmsProv.provider, "service");
    }
    // The balance call reads the block the service now holds.
    ASSERT_TRUE(Api::SmsAligoRemain("smsuser", kPw));
    EXPECT_EQ(Api::gSmsProv.provider, "aligo");
    EXPECT_EQ(Api::gSmsProv.aligoKeyMask, "xy********************");
    EXPECT_EQ(Api::gSmsProv.smsCnt, 0);

    service.smsSwitch("provider-save", "okFalse", 0, "키가 올바르지 않습니다.");
    EXPECT_FALSE(Api::SmsAligoSave("smsuser", kPw, "other", "k", message));
    EXPECT_EQ(message, "키가 올바르지 않습니다.");
    service.smsSwitch("provider-save", "status500");
    EXPECT_FALSE(Api::SmsAligoSave("smsuser", kPw, "other", "k", message));
    EXPECT_EQ(message, "서버 응답이 없습니다. 인터넷 연결을 확인해 주세요.");
    EXPECT_EQ(Api::gSmsProv.aligoUserId, "myaligo");

    service.smsSwitch("aligo-remain", "status500");
    EXPECT_FALSE(Api::SmsAligoRemain("smsuser", kPw));
    EXPECT_EQ(Api::gSmsProv.provider, "aligo");
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
