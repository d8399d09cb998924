/*
 * Tests the sign-in itself, from the screen size check and the request body to the status, the
 * account data, the version and the login mark. The SignInFixture tests talk to a local service
 * with prepared accounts, and reach the failure paths by moving the service or probe addresses to
 * a closed port. Account data end up in globals, so tests preset those with known values to tell
 * "overwritten" from "left alone". The plain tests feed replies or numbers straight into the
 * functions and need no service.
 */
#include "shell/SignIn.h"

#include "SignInFixture.h"
#include "platform/AppError.h"
#include "shared/OAuthProvider.h"

#include <QRegularExpression>

namespace {

using SignIn = SignInFixture;

TEST(SignInScreen, RefusesOneTwipBelowTwelveThousandByNineThousand) {
    struct Case {
        double widthTwips, heightTwips;
        bool tooSmall;
    };
    const Case cases[] = {{12000, 9000, false}, {11999, 9000, true}, {12000, 8999, true}, {19200, 14400, false}};
    for (const Case& c : cases) {
        // The test counts 15 twips to a pixel, so 12000 by 9000 is 800 by 600 pixels. One twip
        // less is 799.93 pixels, which is why the size is a QSizeF: whole pixels couldn't express
        // the case just below the limit.
        sys::setScreenSize(QSizeF(c.widthTwips / 15, c.heightTwips / 15));
        EXPECT_EQ(screenTooSmall(screenTwips()), c.tooSmall) << c.widthTwips << " x " << c.heightTwips;
    }
    // The screen size is set globally and would otherwise carry over into later tests.
    sys::setScreenSize(std::nullopt);
}

TEST(SignInProviders, KoreanNamesByTrimmedLowerCaseCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"google", "구글"}, {" Kakao ", "카카오"}, {"NAVER", "네이버"}, {"", "소셜"}, {"apple", "소셜"}};
    for (const auto& [code, name] : cases) EXPECT_EQ(Api::OAuthProvKo(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
}

TEST(SignInBody, IsExactlyTheTwoMembersEscapedAndUntrimmed) {
    // The blanks around the id must stay, and quote, backslash, tab, CR and LF must be escaped, or
    // the service would compare something other than what was typed.
    EXPECT_EQ(loginBody(QStringLiteral(" id "), QStringLiteral("a\"b\\c\td\r\n")),
              QStringLiteral(R"({"homepageId":" id ","password":"a\"b\\c\td\r\n"})"));
    EXPECT_EQ(loginBody({}, QStringLiteral("x")), QStringLiteral(R"({"homepageId":"","password":"x"})"));
}

TEST_F(SignIn, ServiceReceivesWhatWasTyped) {
    struct Case {
        QString id, password;
        int status;
    };
    // The account " spaced " exists only with its blanks, in both id and password. Status 200 for
    // it and 401 for the trimmed form together prove that nothing is trimmed on the way. An empty
    // id is still sent and gets the service's own 401.
    const Case cases[] = {
        {QStringLiteral("member1"), pass1(), 200},
        {QStringLiteral(" spaced "), QStringLiteral(" pw "), 200},
        {QStringLiteral("spaced"), QStringLiteral("pw"), 401},  // trimmed would not match
        {QStringLiteral("member1"), QStringLiteral("wrong"), 401},
        {QStringLiteral("locked"), QStringLiteral("pw"), 403},
        {QString(), QStringLiteral("pw"), 401},
    };
    for (const Case& c : cases) EXPECT_EQ(TryLoginStatus(c.id, c.password), c.status) << c.id.toStdString();
}

TEST(SignInStatus, OnlyBadRequestUnauthorisedAndForbiddenMeanAWrongPassword) {
    for (int status : {400, 401, 403}) EXPECT_TRUE(isWrongPassword(status)) << status;
    // 0 stands for no reply. It and server errors such as 500 must not be reported as a wrong
    // password, since the password was never judged.
    for (int status : {0, 200, 402, 404, 415, 500}) EXPECT_FALSE(isWrongPassword(status)) << status;
}

TEST_F(SignIn, NoReplyGivesStatusZero) {
    serviceAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    EXPECT_EQ(TryLoginStatus(QStringLiteral("member1"), pass1()), 0);
}

TEST_F(SignIn, InternetIsUpWhenEitherProbeAnswersAsExpected) {
    EXPECT_TRUE(InternetIsUp());
    // Each probe has its own expected status. With the first one dead, the second carries the
    // result alone; once it is pointed at an address that answers 204, the result turns false
    // although a reply does arrive.
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
    setInstallSetting(QStringLiteral("network/probeHttp"), closed);
    EXPECT_TRUE(InternetIsUp()) << "the portal still answers 200";
    setInstallSetting(QStringLiteral("network/probeHttps"), service.url(QStringLiteral("/test/status/204")));
    EXPECT_FALSE(InternetIsUp()) << "the portal must answer 200, not 204";
    probesAnswer(false);
    EXPECT_FALSE(InternetIsUp());
}

TEST_F(SignIn, AccountDataFillTheGlobalsAndNeverThePassword) {
    GetUserInfo(QStringLiteral("member1"));
    EXPECT_EQ(gUserId, "member1");
    EXPECT_EQ(gOptLevel, 8);
    // The account holds SVC12345678; only the first eight characters are kept.
    EXPECT_EQ(gServiceId, "SVC12345");
    EXPECT_EQ(gCompany, QString::fromUtf8("테스트 단체"));
    // The account reply carries this text in lgPass, so the check would notice it being copied
    // into one of these globals.
    for (const QString* g : {&gUserId, &gServiceId, &gCompany, &gWebUrl})
        EXPECT_FALSE(g->contains(QStringLiteral("leaked-secret")));
}

TEST_F(SignIn, AccountDataWithoutReplyChangeOnlyTheId) {
    // Preset so that a reset would show. The id is set even when the request fails, while level,
    // service id and company keep their former values, both after a 404 and after no reply at all.
    gOptLevel = 3;
    gServiceId = QStringLiteral("OLD");
    gCompany = QStringLiteral("old");
    GetUserInfo(QStringLiteral("nobody"));  // 404: no answer
    EXPECT_EQ(gUserId, "nobody");
    serviceAt(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
    GetUserInfo(QStringLiteral("member1"));
    EXPECT_EQ(gUserId, "member1");
    EXPECT_EQ(gOptLevel, 3);
    EXPECT_EQ(gServiceId, "OLD");
    EXPECT_EQ(gCompany, "old");
}

TEST(SignInAccountData, RepliesAsTheMembersSay) {
    struct Case {
        const char* reply;
        int level;
        const char* serviceId;
        const char* company;
    };
    // The level is read from the front of the text: " 12abc" gives 12 and "abc" gives 0. The
    // service id is cut by characters, so nine Hangul become eight. Members that are absent, and a
    // reply that isn't JSON, clear the globals; this differs from a request without an answer,
    // which leaves them as they were.
    const Case cases[] = {
        {R"({"lgHoewon":"8","serviceId":"AB","company":"c"})", 8, "AB", "c"},
        {R"({"lgHoewon":" 12abc","company":"c"})", 12, "", "c"},
        {R"({"lgHoewon":"2.5"})", 2, "", ""},  // halves go to the even neighbour
        {R"({"lgHoewon":"3.5"})", 4, "", ""},
        {R"({"lgHoewon":"-7"})", -7, "", ""},
        {R"({"lgHoewon":"abc","serviceId":"한글서비스아이디열"})", 0, "한글서비스아이디", ""},
        {R"({"lgHoewon":9})", 9, "", ""},
        {"not json", 0, "", ""},
    };
    for (const Case& c : cases) {
        // Values that no case expects, so a global the call failed to set would be noticed.
        gOptLevel = 99;
        gServiceId = gCompany = QStringLiteral("x");
        applyUserInfo(QString::fromUtf8(c.reply));
        EXPECT_EQ(gOptLevel, c.level) << c.reply;
        EXPECT_EQ(gServiceId, QString::fromUtf8(c.serviceId)) << c.reply;
        EXPECT_EQ(gCompany, QString::fromUtf8(c.company)) << c.reply;
    }
}

TEST(SignInAccountData, ALevelBeyondSixteenBitsIsAnOverflowAndChangesNothing) {
    gOptLevel = 1;
    gCompany = QStringLiteral("before");
    try {
        // The largest signed 16-bit value is 32767, so 40000 overflows. The company in the same
        // reply must not be taken over either: the level has to be converted before anything is
        // stored.
        applyUserInfo(QStringLiteral(R"({"lgHoewon":"40000","company":"after"})"));
        FAIL() << "no overflow";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_EQ(gOptLevel, 1);
    EXPECT_EQ(gCompany, "before");
}

TEST_F(SignIn, VersionIsTheTrimmedReply) {
    EXPECT_EQ(GetVersion(QStringLiteral("member1")), "3.1.4");
    EXPECT_EQ(GetVersion(QStringLiteral("nobody")), "");
}

TEST_F(SignIn, LoginMarkMatchesOnlyThisVersion) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(CurVer()).hasMatch()) << CurVer().toStdString();
    // The fixture points the user settings into its temporary home, so no mark from a real sign-in
    // can be found here.
    EXPECT_FALSE(HasLoginMark());
    SaveLoginMark();
    EXPECT_TRUE(HasLoginMark());
    // Overwrites the mark with another version under the same key. The key alone is not enough:
    // the stored value must equal the current version.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ServiceAuth"))
        .setValue(QStringLiteral("LoginOK/") + gAppTitle, QStringLiteral("0.0.1"));
    EXPECT_FALSE(HasLoginMark()) << "an older version's mark";
}

}  // namespace
