#pragma once
// Web requests to the operator's service, JSON and query-value helpers, and the
// download of small text files. Everything is synchronous.
#include "platform/http/Http.h"

#include <QByteArray>
#include <QString>

namespace Api {

// The service's base address from hoewon.ini ("service/baseUrl"), without a
// final "/"; "" when it is not set.
QString ServiceBase();

// True for a plain http:// address of any host but this computer (localhost,
// 127.x.x.x, ::1). A request under such a service base is refused with
// AppError 5 naming the setting, before anything is sent.
bool sendsInClear(const QString& url);

// One attempt with one client. A failed attempt is written to the error log
// (never with a body) and gives False, status 0 and "".
bool HttpSendWith(http::Client client, const QString& method, const QString& url,
                  const QString& body, const QString& headerName, const QString& headerValue,
                  int timeoutMs, int& status, QString& text);

// True when a reply came, whatever its status. The fallback client is tried
// only when the first never reached the server.
bool HttpSend(const QString& method, const QString& url, const QString& body,
              const QString& headerName, const QString& headerValue, int timeoutMs,
              int& status, QString& text);

// The reply text when the status is 200, else "".
QString HttpGet(const QString& url, int timeoutMs = 8000);
QString HttpPost(const QString& url, const QString& body, int timeoutMs);

// UTF-8 bytes as text, a leading byte-order mark dropped.
QString Utf8BytesToText(const QByteArray& bytes);

// The key's value: the top-level key first, else the first occurrence at any
// depth; strings unescaped, null as "", numbers and booleans as their text.
// "" when the text is not JSON or lacks the key.
QString JsonValue(const QString& json, const QString& key);

// For a JSON string value: backslash, quote and line breaks escaped (CR LF as
// one \n), TAB as a blank, other control characters as \u00XX.
QString JsonEsc(const QString& text);

// For the password sign-in body: backslash and quote escaped, control
// characters as their JSON escapes, so the service gets exactly what was typed.
QString pfJsonEsc(const QString& text);

// Percent-encoded UTF-8; only A-Z a-z 0-9 - . _ ~ stay as they are.
QString UrlEncU8(const QString& text);

// Fetches the address into the file; True when the server answered 200 and
// the file was written.
bool DownloadFile(const QString& url, const QString& path);

// baseUrl/fileName as code-page-949 text, lines joined with CR LF and empty
// lines at the start dropped; "not" when it could not be fetched.
QString GetPublicMessage(const QString& baseUrl, const QString& fileName);

// The caller's public IPv4 address as the service's page reports it, or a
// bracketed failure text.
QString GetPublicip();

}  // namespace Api
