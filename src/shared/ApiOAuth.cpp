#include "shared/ApiOAuth.h"

#include "platform/text/Cp949.h"
#include "shared/Api.h"
#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <memory>

namespace Api {
namespace {

// The one listener; a second start closes the first.
std::unique_ptr<QTcpServer>& listener() {
    static std::unique_ptr<QTcpServer> server;
    return server;
}

// Lets the window repaint and react, then rests a little before the next poll.
void yieldFor(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    QThread::msleep(static_cast<unsigned long>(ms));
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

}  // namespace

QString OAuthNewState() {
    return logAndRethrow("Api", "OAuthNewState", [] {
        static const char kHex[] = "0123456789abcdef";
        QString state;
        for (int i = 0; i < 24; ++i) state += QChar(kHex[QRandomGenerator::system()->bounded(16)]);
        return state;
    });
}

quint16 OAuthStartListener() {
    return logAndRethrow("Api", "OAuthStartListener", [] {
        OAuthStopListener();
        for (int port = kOAuthFirstPort; port <= kOAuthLastPort; ++port) {
            auto server = std::make_unique<QTcpServer>();
            server->setListenBacklogSize(1);
            if (server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
                listener() = std::move(server);
                return static_cast<quint16>(port);
            }
            // Anything but a taken port means no socket can be had at all.
            if (server->serverError() != QAbstractSocket::AddressInUseError &&
                server->serverError() != QAbstractSocket::SocketAccessError)
                return quint16(0);
        }
        return quint16(0);
    });
}

QString OAuthWaitForCode(const QString& state, int seconds) {
    return logAndRethrow("Api", "OAuthWaitForCode", [&] {
        if (!listener()) return QString();
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QTcpServer* server = listener().get();
            if (!server) return QString();
            if (server->hasPendingConnections() || server->waitForNewConnection(0)) {
                std::unique_ptr<QTcpSocket> socket(server->nextPendingConnection());
                if (socket) {
                    // Ours alone: the listener may be closed while the request is read.
                    socket->setParent(nullptr);
                    const QString request = ReadRequest(*socket);
                    const QString code = GetQueryParam(request, QStringLiteral("code"));
                    const QString returned = GetQueryParam(request, QStringLiteral("state"));
                    SendDone(*socket);
                    socket->close();
                    if (returned == state && !code.isEmpty()) return code;
                }
            }
            yieldFor(30);
            if (clock.elapsed() > qint64(seconds) * 1000) return QString();
        }
    });
}

void OAuthStopListener() {
    logAndRethrow("Api", "OAuthStopListener", [] {
        if (listener()) {
            listener()->close();
            listener().reset();
        }
    });
}

QString ReadRequest(QTcpSocket& socket) {
    return logAndRethrow("Api", "ReadRequest", [&] {
        QElapsedTimer clock;
        clock.start();
        QString text;
        for (;;) {
            if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(0))
                text += QString::fromLatin1(socket.read(8192));
            if (text.contains(QStringLiteral("\r\n"))) return text;
            yieldFor(20);
            if (clock.elapsed() > 3000) return text;
        }
    });
}

QString GetQueryParam(const QString& request, const QString& name) {
    return logAndRethrow("Api", "GetQueryParam", [&] {
        // Only the request line counts: a "GET " in a header or the body is not a request.
        const qsizetype lineEnd = request.indexOf(u'\n');
        const QString line = (lineEnd < 0 ? request : request.left(lineEnd));
        if (!line.startsWith(QStringLiteral("GET "))) return QString();
        const qsizetype from = 4;
        const qsizetype http = line.indexOf(QStringLiteral(" HTTP"), from);
        if (http < 0) return QString();
        const QString target = line.mid(from, http - from);
        const qsizetype mark = target.indexOf(u'?');
        if (mark < 0) return QString();
        const QString query = target.mid(mark + 1) + u'&';
        const QString key = name + u'=';
        for (qsizetype at = query.indexOf(key); at >= 0; at = query.indexOf(key, at + 1)) {
            if (at != 0 && query[at - 1] != u'&') continue;
            const qsizetype start = at + key.size();
            return UrlDecode(query.mid(start, query.indexOf(u'&', start) - start));
        }
        return QString();
    });
}

QString UrlDecode(const QString& text) {
    return logAndRethrow("Api", "UrlDecode", [&] {
        QByteArray bytes;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c == u'+') {
                bytes += ' ';
            } else if (c == u'%' && i + 2 < n && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
                bytes += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
                i += 2;
            } else if (c.unicode() <= 0xFF) {
                bytes += static_cast<char>(c.unicode());
            } else {
                bytes += QString(c).toUtf8();
            }
        }
        return QString::fromUtf8(bytes);
    });
}

QByteArray DoneAnswer() {
    const QString body = QStringLiteral(
        "<!doctype html><html><head><meta charset=\"euc-kr\">"
        "<title>로그인 완료</title></head>"
        "<body style=\"font-family:sans-serif;text-align:center;padding-top:60px\">"
        "<h2>로그인 완료</h2><p>이 창을 닫고 프로그램으로 돌아가세요.</p></body></html>");
    const QByteArray bodyBytes = Cp949::encode(body);
    const QString header = QStringLiteral(
                               "HTTP/1.1 200 OK\r\n"
                               "Content-Type: text/html; charset=euc-kr\r\n"
                               "Content-Length: %1\r\n"
                               "Connection: close\r\n\r\n")
                               .arg(bodyBytes.size());
    return Cp949::encode(header) + bodyBytes;
}

void SendDone(QTcpSocket& socket) {
    logAndRethrow("Api", "SendDone", [&] {
        socket.write(DoneAnswer());
        socket.flush();
        // What the browser sent beyond the request line is read away, so that
        // closing does not reset the connection before the page arrives.
        socket.readAll();
        socket.waitForBytesWritten(1000);
    });
}

QString OAuthStartUrl(const QString& provider, quint16 port, const QString& state) {
    QString site = installSetting(QStringLiteral("service/siteUrl"), ServiceBase()).trimmed();
    while (site.endsWith(u'/')) site.chop(1);
    return site + QStringLiteral("/oauth/desktop-start?provider=") + provider +
           QStringLiteral("&port=") + QString::number(port) + QStringLiteral("&state=") + state;
}

QString OAuthExchange(const QString& code) {
    return HttpPost(ServiceBase() + QStringLiteral("/api/auth/oauth2/exchange?code=") + UrlEncU8(code),
                    QString(), 8000);
}

}  // namespace Api
