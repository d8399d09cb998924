#pragma once
// The local stand-in of the operator's web service, started on a free port of
// 127.0.0.1 for one test and stopped when the test ends.
#include "platform/http/Http.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// A certificate authority of the tests' own, which http trusts in place of
// the system's while it lives, and a server certificate it signed for the
// host names given and 127.0.0.1.
class TestCa {
public:
    explicit TestCa(const QStringList& hostNames);
    ~TestCa();
    TestCa(const TestCa&) = delete;
    TestCa& operator=(const TestCa&) = delete;
    QString certFile() const { return dir_.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return dir_.filePath(QStringLiteral("server.key")); }

private:
    QTemporaryDir dir_;
};

class DevService {
public:
    // accounts: a fixture file (default: tests/fixtures/accounts.json);
    // files: the folder served as static files ("" for none); tls: HTTPS
    // with that authority's server certificate.
    explicit DevService(const QString& accounts = {}, const QString& files = {}, const TestCa* tls = nullptr);
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    int port() const { return port_; }
    QString baseUrl() const;                  // "http://127.0.0.1:<port>" (https with a TestCa)
    QString url(const QString& path) const;   // path begins with "/"

    // Writes this service as the service base into hoewon.ini of the
    // current program folder.
    void useAsServiceBase() const;

    // Makes one SMS endpoint ("send", "cancel", "sms-login", ...) misbehave
    // until the next switch: mode "normal", "status500", "okFalse" (with
    // message), "okFalseNoMessage" (with detail), "okBare" or "close", after
    // delayMs.
    void smsSwitch(const QString& endpoint, const QString& mode, int delayMs = 0,
                   const QString& message = {}, const QString& detail = {}) const;
    // What the SMS side holds: "counts" per endpoint, the recorded
    // "messages", the "accounts" with their balances and provider keys.
    QJsonObject smsState() const;
    // The bytes of an uploaded picture, empty when there is none of that name.
    QByteArray smsUpload(const QString& name) const;

private:
    QProcess process_;
    int port_ = 0;
    bool tls_ = false;
};

// A folder for the stand-in to serve as static files.
class ServedFiles {
public:
    QString path() const { return dir_.path(); }
    void write(const QString& relative, const QByteArray& bytes) const;
    void remove(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// A port of 127.0.0.1 on which nothing listens.
int closedPort();

// A file of tests/fixtures/.
QString fixture(const QString& relative);

// Every request attempt while it lives, in order.
class Attempts {
public:
    Attempts() {
        http::setAttemptHook([this](http::Client c, const http::Request&, const http::Reply& r) {
            clients.push_back(c);
            replies.push_back(r);
        });
    }
    ~Attempts() { http::setAttemptHook({}); }
    size_t count() const { return clients.size(); }
    std::vector<http::Client> clients;
    std::vector<http::Reply> replies;
};
