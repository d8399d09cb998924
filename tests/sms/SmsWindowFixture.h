#pragma once
// The SMS window over a stand-in of the main screen: a member file, the list
// moves it was asked for, and the busy flag; a program folder of its own.
#include "DevService.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "shared/Account.h"
#include "shared/GmSys.h"
#include "shell/EndProgram.h"
#include "sms/ApiSms.h"
#include "sms/frmSms.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class FakeSmsHost : public SmsHost {
public:
    explicit FakeSmsHost(const QString& path) : db(dao::Database::Create(path)) {
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (codeman INTEGER, 메모2 TEXT)"));
    }
    dao::Database& memberDb() override { return db; }
    void setBusy(bool b) override {
        busy = b;
        busyChanges << b;
    }
    void moveList(int position) override {
        EXPECT_FALSE(busy) << "the list moves with the busy flag clear";
        moves << position;
    }
    bool writeMembers(const char*, const std::function<void()>& write) override {
        write();
        return true;
    }
    dao::Database db;
    bool busy = true;
    QList<bool> busyChanges;
    QList<int> moves;
};

class SmsWindowFixture : public ::testing::Test {
protected:
    SmsWindowFixture() {
        qputenv("COMPUTERNAME", "PC1");
        Gm::GetDir();
        QDir().mkpath(gAppPath + QStringLiteral("옵션"));
        setProgramEndHook([this] { ++ends; });
        Api::gSmsProv = {};
    }
    ~SmsWindowFixture() override {
        setProgramEndHook({});
        ui::setModalHook({});
        Api::gOAuthProvider.clear();
        Api::gSmsProv = {};
        gUserId.clear();
        qunsetenv("COMPUTERNAME");
    }
    std::unique_ptr<frmSms> open() { return std::make_unique<frmSms>(host); }
    QByteArray file(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    void writeFile(const QString& path, const QString& text) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp949::encode(text));
    }

    TempHome home;
    FixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(14, 25, 37))};
    ScriptedUi boxes;
    FakeSmsHost host{home.file(QStringLiteral("member.db"))};
    int ends = 0;
};

// The same against the service stand-in, with a sign-in to an SMS account.
class SmsServiceFixture : public SmsWindowFixture {
protected:
    SmsServiceFixture(const QString& accounts = {}) : service(accounts) { service.useAsServiceBase(); }
    std::unique_ptr<frmSms> signedInAs(const QString& id, const QString& pw) {
        auto w = open();
        w->xTxtId->setText(id);
        w->xTxtPass->setText(pw);
        w->XbtLogin_Click();
        return w;
    }
    // Requests the stand-in has had at one SMS endpoint.
    int count(const char* endpoint) const {
        return service.smsState().value("counts").toObject().value(QLatin1String(endpoint)).toInt();
    }
    DevService service;
};

// Every address the program hands to the desktop's browser while it lives.
struct OpenedUrls {
    OpenedUrls() {
        sys::setUrlOpener([this](const QUrl& u) {
            urls.push_back(u);
            return true;
        });
    }
    ~OpenedUrls() { sys::setUrlOpener({}); }
    size_t size() const { return urls.size(); }
    const QUrl& operator[](size_t i) const { return urls[i]; }
    std::vector<QUrl> urls;
};
