#pragma once
// The browser road of the social sign-in: a listener on the loopback address
// waits for the browser to be sent back with a one-time code, and the code is
// exchanged at the service for the account id. The sign-in window and the SMS
// window both run it. Everything stays on the user-interface thread: the
// listener is polled while the message loop keeps running.
#include <QByteArray>
#include <QString>

class QTcpSocket;

namespace Api {

// The loopback ports the service may send the browser back to.
inline constexpr quint16 kOAuthFirstPort = 34500;
inline constexpr quint16 kOAuthLastPort = 34599;

// 24 characters of "0123456789abcdef" from the system's strong random source.
QString OAuthNewState();

// Listens on 127.0.0.1 at the first free port of the range (an earlier
// listener is closed first); the port, or 0 when none could be opened.
quint16 OAuthStartListener();

// Answers every connection with the done page until one brings the expected
// state and a code, at most seconds long; the code, or "" when none came in
// time or no listener is open.
QString OAuthWaitForCode(const QString& state, int seconds);

void OAuthStopListener();

// What the socket sent until its first line end, at most 3 seconds long;
// one character per byte received.
QString ReadRequest(QTcpSocket& socket);

// The decoded value of a query parameter of the GET request line, or "".
QString GetQueryParam(const QString& request, const QString& name);

// "+" as a blank, "%xy" as the byte xy, the bytes read as UTF-8. Characters
// up to U+00FF stand for one byte each (as ReadRequest gives them). A "%" not
// followed by two hexadecimal digits stays as it is.
QString UrlDecode(const QString& text);

// The page that tells the browser's user to go back to the program, as the
// whole HTTP answer in code page 949.
QByteArray DoneAnswer();
void SendDone(QTcpSocket& socket);

// The page the browser is sent to: the service's site (hoewon.ini
// "service/siteUrl", else the service base) + "/oauth/desktop-start?...".
QString OAuthStartUrl(const QString& provider, quint16 port, const QString& state);

// The service's reply to the code exchange ("" without a 200 answer).
QString OAuthExchange(const QString& code);

}  // namespace Api
