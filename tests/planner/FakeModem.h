#pragma once
// A Hayes modem on a pseudo-terminal: the program opens the slave device as
// its serial port; the modem reads the commands on the master side and
// answers them.
#include <QByteArray>
#include <QSocketNotifier>
#include <QTest>
#include <QString>
#include <functional>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class FakeModem {
public:
    // What the modem answers to one command (without its CR); "" = silence.
    using Answer = std::function<QByteArray(const QByteArray& command)>;

    explicit FakeModem(Answer answer = hayes()) : answer_(std::move(answer)) {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        path_ = QString::fromLocal8Bit(name);
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, [this] { readCommands(); });
    }
    ~FakeModem() {
        delete notifier_;
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    // "OK" to every command but the hang-up.
    static Answer hayes() {
        return [](const QByteArray& c) { return c == "ATH" ? QByteArray() : QByteArray("\r\nOK\r\n"); };
    }
    static Answer silent() {
        return [](const QByteArray&) { return QByteArray(); };
    }

    QString path() const { return path_; }
    QByteArray received() const { return received_; }
    // What has come once `tail` has arrived (or a second has passed: the
    // caller checks what came).
    QByteArray receivedThrough(const QByteArray& tail) {
        (void)QTest::qWaitFor([&] { return received_.endsWith(tail); }, 1000);
        return received_;
    }
    void setAnswer(Answer a) { answer_ = std::move(a); }

    // The line as the program set it on its side.
    termios line() const {
        termios t{};
        tcgetattr(slave_, &t);
        return t;
    }
    void setSpeed(speed_t s) {
        termios t = line();
        cfsetispeed(&t, s);
        cfsetospeed(&t, s);
        tcsetattr(slave_, TCSANOW, &t);
    }

private:
    void readCommands() {
        char buf[512];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) return;
        received_.append(buf, int(n));
        pending_.append(buf, int(n));
        for (int cr; (cr = int(pending_.indexOf('\r'))) >= 0;) {
            const QByteArray command = pending_.left(cr);
            pending_.remove(0, cr + 1);
            const QByteArray reply = answer_(command);
            if (!reply.isEmpty()) (void)::write(master_, reply.constData(), size_t(reply.size()));
        }
    }

    Answer answer_;
    int master_ = -1, slave_ = -1;
    QString path_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray received_, pending_;
};
