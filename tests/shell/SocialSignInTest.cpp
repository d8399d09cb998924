#include "shell/SocialSignIn.h"

#include "BrowserStandIn.h"
#include "DevService.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/ApiOAuth.h"
#include "shared/AppTitle.h"
#include "shared/InstallSettings.h"

#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The service with accounts linked to social sign-ins, and a browser that
// follows whatever the program opens.
class SocialSignInTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the ports stay locked until the service and the
    // browser below are gone.
    LoopbackPortsLock ports;
    TempHome home;
    DevService service{fixture(QStringLiteral("social-accounts.json"))};
    ScriptedUi boxes;
    BrowserStandIn browser;
    std::vector<QUrl> opened;

    void SetUp() override {
        service.useAsServiceBase();
        browser.standInFor(opened);
    }
    void TearDown() override {
        // The browser is joined first, while the opener, the listener and the list of opened
        // addresses still exist. That list is the last member and would be the first to be
        // destroyed.
        browser.join();
        sys::setUrlOpener({});
        Api::OAuthStopListener();
    }
};

TEST(SocialProviders, AreaIndexToProvider) {
    EXPECT_EQ(OAuthProviderOf(0), "google");
    EXPECT_EQ(OAuthProviderOf(1), "kakao");
    EXPECT_EQ(OAuthProviderOf(2), "naver");
    // Indexes outside 0 to 2 give an empty provider, negative ones included.
    EXPECT_EQ(OAuthProviderOf(3), "");
    EXPECT_EQ(OAuthProviderOf(-1), "");
}

TEST_F(SocialSignInTest, TheLinkedAccountComesBackWithoutABox) {
    EXPECT_EQ(SocialSignIn(QStringLiteral("google"), 20), "social1");
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toString().startsWith(service.url(QStringLiteral("/oauth/desktop-start?provider=google&port="))));
    // Wait for the browser to finish before reading its answer, which may otherwise be incomplete
    // when SocialSignIn has already returned.
    browser.join();
    EXPECT_TRUE(browser.answer.startsWith("HTTP/1.1 200 OK\r\n"));
}

TEST_F(SocialSignInTest, WhatTheUserIsToldWhenAStepFails) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        ui::Icon icon;
        const char* text;
    };
    // Keeps the listening sockets alive after arrange has returned; a port is taken only as long
    // as its server exists.
    std::vector<std::unique_ptr<QTcpServer>> held;
    // The order matters, because what a case arranges stays for the next ones. The second moves
    // the service base to a path that doesn't answer the exchange, but keeps the site address
    // working so that the browser can still start. The third replaces the opener for good: it
    // reports success without visiting anything, so no browser comes back.
    const Case cases[] = {
        {"all ports taken",
         [&] {
             for (int p = Api::kOAuthFirstPort; p <= Api::kOAuthLastPort; ++p) {
                 auto s = std::make_unique<QTcpServer>();
                 // A port that another program already holds can't be listened on, but it is just
                 // as unavailable to the sign-in, so it is skipped.
                 if (s->listen(QHostAddress::LocalHost, quint16(p))) held.push_back(std::move(s));
             }
         },
         ui::Icon::Exclamation, "소셜 로그인 준비에 실패했습니다. (로컬 포트 열기 실패)"},
        {"the exchange is not answered",
         [&] {
             setInstallSetting(QStringLiteral("service/siteUrl"), service.baseUrl());
             setInstallSetting(QStringLiteral("service/baseUrl"), service.url(QStringLiteral("/nothing")));
         },
         ui::Icon::Exclamation, "인증 서버 응답이 없습니다. 잠시 후 다시 시도해주세요."},
        {"the browser never comes back", [&] { sys::setUrlOpener([](const QUrl&) { return true; }); },
         ui::Icon::Information, "소셜 로그인이 취소되었거나 시간이 초과되었습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        c.arrange();
        EXPECT_EQ(SocialSignIn(QStringLiteral("kakao"), 1), "");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, c.icon);
        EXPECT_EQ(boxes.shown[0].title, gAppTitle);
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.text));
        // Frees the ports again; otherwise the next case would fail at opening a port and show the
        // first message instead of its own.
        held.clear();
    }
}

TEST_F(SocialSignInTest, AnUnlinkedAccountIsSentToTheHomePage) {
    setInstallSetting(QStringLiteral("operator/homeHost"), QStringLiteral("www.example.org"));
    EXPECT_EQ(SocialSignIn(QStringLiteral("naver"), 20), "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8("소셜 계정에 연결된 회원 정보가 없습니다.\r\n"
                                                     "홈페이지(www.example.org)에서 회원가입/연동을 먼저 완료해주세요."));
    // The first address is the start of the sign-in, the second the home page. The page opened
    // follows the service address, while the host named in the message comes from
    // operator/homeHost.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], QUrl(service.baseUrl()));
}

}  // namespace
