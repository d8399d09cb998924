#pragma once
// A program folder, the stand-in service as the service base, the connection
// probes pointed at it, and a login mark of this test's own.
#include "DevService.h"
#include "TestSupport.h"
#include "platform/sys/Screen.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

// Accounts beyond the shared fixture, for blanks and odd account data.
inline QString signInAccountsFile(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("accounts.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write accounts");
    f.write(R"({"version": " 3.1.4 ", "accounts": [
      {"homepageId": "member1", "password": "pa\"ss\\wo\trd\r\n한글",
       "userinfo": {"lgHoewon": "8", "serviceId": "SVC12345678", "company": "테스트 단체",
                    "kwanhan": "1", "lgId": "member1", "lgPass": "leaked-secret", "viriNo": "1234567"}},
      {"homepageId": " spaced ", "password": " pw ", "userinfo": {"company": "빈칸"}},
      {"homepageId": "locked", "password": "pw", "locked": true},
      {"homepageId": "huge", "password": "pw", "userinfo": {"lgHoewon": "40000", "company": "큰값"}}
    ]})");
    return path;
}

class SignInFixture : public ::testing::Test {
protected:
    TempHome home;
    QTemporaryDir files;
    DevService service{signInAccountsFile(files.path())};

    void SetUp() override {
        service.useAsServiceBase();
        probesAnswer(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
        gUserId = gCompany = gServiceId = gWebUrl = QString();
        gOptLevel = 0;
    }
    void TearDown() override { sys::setScreenSize(std::nullopt); }

    // Both probes at the stand-in: answering as the Internet would, or not at all.
    void probesAnswer(bool up) const {
        const QString base = up ? service.baseUrl() : QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        setInstallSetting(QStringLiteral("network/probeHttp"), base + QStringLiteral("/test/status/204"));
        setInstallSetting(QStringLiteral("network/probeHttps"), base + QStringLiteral("/test/status/200"));
    }
    void serviceAt(const QString& base) const { setInstallSetting(QStringLiteral("service/baseUrl"), base); }
    static QString pass1() { return QString::fromUtf8("pa\"ss\\wo\trd\r\n한글"); }
};
