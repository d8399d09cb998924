#pragma once
// Plays the browser of the social sign-in: plain HTTP requests to 127.0.0.1
// on a thread of their own, so that the program under test can go on waiting
// for them on its user-interface thread.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <future>
#include <thread>
#include <vector>

// The whole answer to one request sent as the given bytes, read until the
// server closes; "" when nothing could be connected.
QByteArray rawExchange(quint16 port, const QByteArray& request);

// The same on a thread of its own.
std::future<QByteArray> rawExchangeLater(quint16 port, const QByteArray& request);

// "GET <target> HTTP/1.1" with the headers a browser sends.
QByteArray browserGet(const QString& target, quint16 port);

// Opens the start page, follows its redirect to the loopback listener and
// keeps what each answered.
class BrowserStandIn {
public:
    ~BrowserStandIn() { join(); }
    void follow(const QString& url);  // returns at once
    void join();

    // From now on the program's "open in the browser" comes here: every
    // address is kept in opened, and a start page is followed.
    void standInFor(std::vector<QUrl>& opened);

    QByteArray startReply;  // the service's answer to the start page
    QString location;       // where it sent the browser
    QByteArray answer;      // the program's answer to the redirect

private:
    std::thread thread_;
};

// Held by every test that listens in the sign-in's port range, so that a
// test counting on which ports are free is not disturbed by another.
class LoopbackPortsLock {
public:
    LoopbackPortsLock();
    ~LoopbackPortsLock();
    LoopbackPortsLock(const LoopbackPortsLock&) = delete;
    LoopbackPortsLock& operator=(const LoopbackPortsLock&) = delete;

private:
    int fd_ = -1;
};
