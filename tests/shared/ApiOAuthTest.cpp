/*
 * Checks the desktop side of the browser login: a listener on a loopback port, the request parsing
 * behind it, and the exchange of the received code for account data. The order is fixed: start the
 * listener, put its port and a fresh state into the start address, wait for the code, stop the
 * listener, then exchange the code once. The listener is shared by the whole process, so tests
 * that open it use a fixture that locks the port range and stops it afterwards. Several tests act
 * as the browser from another thread while the test thread waits.
 */
#include "shared/ApiOAuth.h"

#include "BrowserStandIn.h"
#include "DevService.h"
#include "TestSupport.h"
#include "shared/Api.h"
#include "shared/InstallSettings.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The done page as the browser must receive it, Korean in code page 949.
const QByteArray kDoneName("\xB7\xCE\xB1\xD7\xC0\xCE \xBF\xCF\xB7\xE1");  // 로그인 완료
// The Korean text is spelled out in bytes so that the source file's own encoding cannot alter it.
// Each Korean letter takes two bytes, which makes the name 5*2+1 = 11 bytes long.
const QByteArray kDoneBody =
    QByteArray("<!doctype html><html><head><meta charset=\"euc-kr\"><title>") + kDoneName +
    "</title></head><body style=\"font-family:sans-serif;text-align:center;padding-top:60px\"><h2>" +
    kDoneName + "</h2><p>" +
    // 이 창을 닫고 프로그램으로 돌아가세요.
    QByteArray("\xC0\xCC \xC3\xA2\xC0\xBB \xB4\xDD\xB0\xED \xC7\xC1\xB7\xCE\xB1\xD7\xB7\xA5\xC0\xB8\xB7\xCE "
               "\xB5\xB9\xBE\xC6\xB0\xA1\xBC\xBC\xBF\xE4.") +
    "</p></body></html>";
// Content-Length must equal the byte size of kDoneBody, 233. A change to the page text needs a new
// number here.
const QByteArray kDoneAnswer =
    "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=euc-kr\r\nContent-Length: 233\r\n"
    "Connection: close\r\n\r\n" +
    kDoneBody;

// Every port of the range that this test could take, held until it ends.
std::vector<std::unique_ptr<QTcpServer>> occupy(quint16 first, quint16 last) {
    // Ports that another program holds are passed over silently. The caller has to keep the
    // returned list, since destroying it frees the ports.
    std::vector<std::unique_ptr<QTcpServer>> held;
    // An int counter, because a quint16 would wrap to 0 after 65535 and the loop would not end if
    // last were that port.
    for (int port = first; port <= last; ++port) {
        auto s = std::make_unique<QTcpServer>();
        if (s->listen(QHostAddress::LocalHost, quint16(port))) held.push_back(std::move(s));
    }
    return held;
}

// Tries the port by binding it and lets it go on return, so the answer holds for that moment only.
bool isFree(quint16 port) {
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, port);
}

// The port range to itself, and no listener left behind.
class ApiOAuthListener : public ::testing::Test {
protected:
    LoopbackPortsLock lock;
    // Runs even when a fatal check ends a test early, so the port is not left taken for the next
    // one.
    void TearDown() override { Api::OAuthStopListener(); }
    // The check is not fatal: on failure the test goes on with port 0.
    static quint16 listen() {
        const quint16 port = Api::OAuthStartListener();
        EXPECT_NE(port, 0);
        return port;
    }
};

// Twenty-four hexadecimal digits are 96 bits, so a repeat among 50 draws would practically mean
// that the state is not random.
TEST(ApiOAuth, StateIsTwentyFourHexCharactersDrawnAnew) {
    const QRegularExpression hex24(QStringLiteral("^[0-9a-f]{24}$"));
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString s = Api::OAuthNewState();
        EXPECT_TRUE(hex24.match(s).hasMatch()) << s.toStdString();
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 50);
}

TEST(ApiOAuth, UrlDecode) {
    struct Case {
        const char* in;
        const char* out;
    };
    // "%2B" gives a real plus while a bare "+" gives a blank. In "%%41" the first "%" is not
    // followed by two hexadecimal digits and stays, then "%41" becomes "A".
    const Case cases[] = {
        {"a%2Bb+c", "a+b c"},
        {"%41%62", "Ab"},
        {"%ED%95%9C%EA%B8%80", "한글"},  // escapes are UTF-8 bytes
        {"100%", "100%"},                // fewer than two characters after "%"
        {"%4", "%4"},
        {"a%zzb", "a%zzb"},  // not hexadecimal: taken as it stands
        {"%%41", "%A"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Api::UrlDecode(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ApiOAuth, GetQueryParamReadsOnlyTheGetRequestLine) {
    struct Case {
        const char* request;
        const char* name;
        const char* value;
    };
    // A name counts right after "?" or "&", so "xcode" does not answer for "code". Whatever is
    // wrong with the request, the result is an empty string, the same as for an empty value.
    const Case cases[] = {
        {"GET /callback?code=a%2Bb+c&state=s1 HTTP/1.1\r\nHost: x\r\n\r\n", "code", "a+b c"},
        {"GET /callback?code=a%2Bb+c&state=s1 HTTP/1.1\r\n", "state", "s1"},
        {"GET /?xcode=1&code=2 HTTP/1.1\r\n", "code", "2"},
        {"GET /?xcode=1 HTTP/1.1\r\n", "code", ""},
        {"GET /?state=code=9 HTTP/1.1\r\n", "code", ""},  // inside another value
        {"GET /?code= HTTP/1.1\r\n", "code", ""},
        {"GET /favicon.ico HTTP/1.1\r\n", "code", ""},
        {"POST /?code=1 HTTP/1.1\r\n", "code", ""},
        {"GET /?code=1", "code", ""},  // no " HTTP" after the target
        {"get /?code=1 HTTP/1.1\r\n", "code", ""},
        // A GET further down is a header or the body, never the request.
        {"POST / HTTP/1.1\r\nX: GET /?code=7 HTTP/1.1\r\n\r\n", "code", ""},
        {"PUT / HTTP/1.1\r\n\r\nGET /?code=8 HTTP/1.1", "code", ""},
        {" GET /?code=9 HTTP/1.1\r\n", "code", ""},
        {"GET /?code=1\r\nX: a HTTP/1.1\r\n", "code", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Api::GetQueryParam(QString::fromUtf8(c.request), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.value))
            << c.request;
}

TEST(ApiOAuth, DoneAnswerIsExactBytes) { EXPECT_EQ(Api::DoneAnswer(), kDoneAnswer); }

TEST_F(ApiOAuthListener, TakesTheFirstFreePortOfTheRange) {
    // Works out the expected port by probing, since other programs may hold some of the range. The
    // loop stops at the first hit because first is then no longer 0.
    quint16 first = 0;
    for (quint16 p = Api::kOAuthFirstPort; p <= Api::kOAuthLastPort && !first; ++p)
        if (isFree(p)) first = p;
    ASSERT_NE(first, 0);
    EXPECT_EQ(Api::OAuthStartListener(), first);
    // A new start closes the earlier listener first, so it gets the same port.
    EXPECT_EQ(Api::OAuthStartListener(), first);
    // Shows that the second start really holds the port and did not just return the number.
    EXPECT_FALSE(isFree(first));
    Api::OAuthStopListener();
    EXPECT_TRUE(isFree(first));
}

TEST_F(ApiOAuthListener, OnlyTheLastPortFreeAndNoneFree) {
    {
        const auto held = occupy(Api::kOAuthFirstPort, Api::kOAuthLastPort - 1);
        // Skipped rather than failed: the last port being taken by another program says nothing
        // about the listener.
        if (!isFree(Api::kOAuthLastPort)) GTEST_SKIP() << "port 34599 is used by another program";
        EXPECT_EQ(Api::OAuthStartListener(), Api::kOAuthLastPort);
        // Frees the last port, so that the second occupy() below can take the whole range.
        Api::OAuthStopListener();
    }
    const auto held = occupy(Api::kOAuthFirstPort, Api::kOAuthLastPort);
    // Port 0 means that no listener was started, and the wait that follows then returns empty.
    EXPECT_EQ(Api::OAuthStartListener(), 0);
    EXPECT_EQ(Api::OAuthWaitForCode(QStringLiteral("s"), 5), "") << "no listener: no wait";
}

TEST_F(ApiOAuthListener, AnswersEveryRequestUntilTheRightStateBringsACode) {
    const quint16 port = listen();
    const QString state = Api::OAuthNewState();
    // The first three requests must not end the wait: one has no parameters, one carries a wrong
    // state, one has the right state but an empty code. The fourth puts the state before the code
    // and decodes to "a+b c%zz".
    const QList<QString> targets = {
        QStringLiteral("/favicon.ico"),
        QStringLiteral("/callback?code=c1&state=000000000000000000000000"),
        QStringLiteral("/callback?code=&state=") + state,
        QStringLiteral("/callback?state=") + state + QStringLiteral("&code=a%2Bb+c%zz"),
    };
    // Needs its own thread, as the test thread is busy inside OAuthWaitForCode() and each exchange
    // waits for its answer.
    auto answers = std::async(std::launch::async, [&] {
        QList<QByteArray> got;
        for (const QString& t : targets) got << rawExchange(port, browserGet(t, port));
        return got;
    });
    EXPECT_EQ(Api::OAuthWaitForCode(state, 20), "a+b c%zz");
    // get() also waits for the thread to finish. All four requests receive the done page,
    // including those that brought no usable code.
    for (const QByteArray& a : answers.get()) EXPECT_EQ(a, kDoneAnswer);
}

TEST_F(ApiOAuthListener, ARequestWithoutLineEndIsParsedAfterThreeSeconds) {
    const quint16 port = listen();
    const QString state = Api::OAuthNewState();
    // The request has no line end, so the listener cannot tell that its first line is complete and
    // parses what it has after three seconds.
    auto answer = rawExchangeLater(port, "GET /callback?code=late&state=" + state.toUtf8() + " HTTP/1.1");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(Api::OAuthWaitForCode(state, 20), "late");
    EXPECT_GE(t.elapsed(), 3000);
    // The upper limit shows that the three-second rule ended the wait, not the 20-second limit.
    EXPECT_LT(t.elapsed(), 3900);
    EXPECT_EQ(answer.get(), kDoneAnswer);
}

TEST_F(ApiOAuthListener, WaitEndsEmptyAfterItsLimitAndKeepsEventsRunning) {
    listen();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(100);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(Api::OAuthWaitForCode(QStringLiteral("s"), 1), "");
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_LT(t.elapsed(), 2500);
    // A 100 ms timer fires about ten times in one second; asking for five leaves room for a slow
    // machine. With the event loop blocked the count would stay at 0.
    EXPECT_GE(ticks, 5) << "the message loop ran during the wait";
}

TEST(ApiOAuth, StartUrlIsTheSitePageWithProviderPortAndState) {
    TempHome home;
    // The closing slash must not be doubled in front of "oauth".
    setInstallSetting(QStringLiteral("service/baseUrl"), QStringLiteral("https://svc.example/"));
    EXPECT_EQ(Api::OAuthStartUrl(QStringLiteral("kakao"), 34512, QStringLiteral("0123456789abcdef01234567")),
              "https://svc.example/oauth/desktop-start?provider=kakao&port=34512&state=0123456789abcdef01234567");
    // Once a site address is set it takes the place of the base address, which is still stored.
    setInstallSetting(QStringLiteral("service/siteUrl"), QStringLiteral("https://www.example"));
    EXPECT_EQ(Api::OAuthStartUrl(QStringLiteral("naver"), 34500, QStringLiteral("ab")),
              "https://www.example/oauth/desktop-start?provider=naver&port=34500&state=ab");
}

// Runs the steps in their real order against a local service, once for a login linked to an
// account and once for one that is not.
TEST_F(ApiOAuthListener, TheWholeRoadGivesTheLinkedAccountOnce) {
    TempHome home;
    DevService service(fixture(QStringLiteral("social-accounts.json")));
    service.useAsServiceBase();
    struct Case {
        const char* provider;
        const char* homepageId;
    };
    // For "naver" the homepageId is empty, yet the reply itself must not be: an unlinked login is
    // still a successful exchange.
    for (const Case c : {Case{"kakao", "social1"}, Case{"naver", ""}}) {
        // The listener has to run before the browser sets off, because its port is part of the
        // start address.
        const quint16 port = listen();
        const QString state = Api::OAuthNewState();
        BrowserStandIn browser;
        browser.follow(Api::OAuthStartUrl(QString::fromUtf8(c.provider), port, state));
        const QString code = Api::OAuthWaitForCode(state, 20);
        Api::OAuthStopListener();
        // browser's fields are checked after the join, when its thread can no longer be writing
        // them.
        browser.join();
        EXPECT_TRUE(browser.startReply.startsWith("HTTP/1.1 302")) << browser.startReply.toStdString();
        // The service must send the browser back to this listener's own port on the loopback
        // address.
        EXPECT_TRUE(browser.location.startsWith(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        EXPECT_EQ(browser.answer, kDoneAnswer);
        // Fatal, since exchanging an empty code would make the checks below meaningless.
        ASSERT_FALSE(code.isEmpty());

        const QString reply = Api::OAuthExchange(code);
        EXPECT_NE(reply, "") << c.provider;
        EXPECT_EQ(Api::JsonValue(reply, QStringLiteral("homepageId")), QString::fromUtf8(c.homepageId));
        EXPECT_EQ(Api::OAuthExchange(code), "") << "a code is good for one exchange";
    }
}

}  // namespace
