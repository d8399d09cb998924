#include "BrowserStandIn.h"

#include "platform/sys/Sys.h"

#include <QDir>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

}  // namespace

QByteArray rawExchange(quint16 port, const QByteArray& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return {};
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && sendAll(fd, request)) {
        char buf[4096];
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, n);
    }
    ::close(fd);
    return answer;
}

std::future<QByteArray> rawExchangeLater(quint16 port, const QByteArray& request) {
    return std::async(std::launch::async, rawExchange, port, request);
}

QByteArray browserGet(const QString& target, quint16 port) {
    return "GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\nUser-Agent: BrowserStandIn\r\nAccept: text/html\r\nConnection: close\r\n\r\n";
}

void BrowserStandIn::follow(const QString& url) {
    join();
    thread_ = std::thread([this, url] {
        const QUrl start(url);
        startReply = rawExchange(quint16(start.port(80)), browserGet(start.path(QUrl::FullyEncoded) + u'?' +
                                                                         start.query(QUrl::FullyEncoded),
                                                                     quint16(start.port(80))));
        for (const QByteArray& line : startReply.split('\n'))
            if (line.toLower().startsWith("location:")) location = QString::fromLatin1(line.mid(9).trimmed());
        const QUrl back(location);
        if (back.host() != QStringLiteral("127.0.0.1")) return;
        QString target = back.path(QUrl::FullyEncoded);
        if (back.hasQuery()) target += u'?' + back.query(QUrl::FullyEncoded);
        answer = rawExchange(quint16(back.port(80)), browserGet(target, quint16(back.port(80))));
    });
}

void BrowserStandIn::standInFor(std::vector<QUrl>& opened) {
    sys::setUrlOpener([this, &opened](const QUrl& u) {
        opened.push_back(u);
        if (u.path() == QStringLiteral("/oauth/desktop-start")) follow(u.toString());
        return true;
    });
}

void BrowserStandIn::join() {
    if (thread_.joinable()) thread_.join();
}

LoopbackPortsLock::LoopbackPortsLock() {
    const QByteArray path = QDir::temp().filePath(QStringLiteral("hoewon-loopback-ports.lock")).toLocal8Bit();
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + path.toStdString());
}

LoopbackPortsLock::~LoopbackPortsLock() {
    if (fd_ >= 0) ::close(fd_);
}
