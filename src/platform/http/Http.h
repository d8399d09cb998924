#pragma once
// Synchronous HTTP(S) requests over libcurl, with two client configurations:
// the first one, and a fallback tried only when the first never reached the
// server. Each request uses a fresh handle: no connection reuse, no cookies.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace http {

enum class Client { First, Fallback };

// The longest reply body taken: the service's largest reply, the whole
// delivery-code table, is a few megabytes; a file downloaded whole is
// allowed more.
inline constexpr qint64 kReplyLimit = qint64(16) << 20;
inline constexpr qint64 kDownloadLimit = qint64(64) << 20;

// libcurl's code for a reply past the request's limit.
inline constexpr int kReplyTooLarge = 63;

struct Request {
    QString method;        // "GET", "POST", ... ; only a POST carries the body
    QString url;
    QByteArray body;
    QString headerName;    // one extra header; none when the name is empty
    QString headerValue;
    int timeoutMs = 8000;  // sending and receiving; 0 or less waits without limit
    // Asked for each redirect's address before it is followed (besides the
    // rule of redirectAllowed); none follows every allowed one.
    std::function<bool(const QString& address)> mayFollow = {};
    // A reply's body longer than this fails the request, read no further.
    qint64 maxReplyBytes = kReplyLimit;
};

// A redirect from one address to the next is followed only to HTTP or HTTPS,
// and never from HTTPS to plain HTTP; schemes compare without letter case.
bool redirectAllowed(const QString& from, const QString& to);

// True when both addresses name the same host and port (the scheme's own
// port where none is written); host names compare without letter case.
bool sameHost(const QString& from, const QString& to);

// Resolving the host may take 5000 ms and connecting 8000 ms, whatever the
// request's own time-out.
inline constexpr int kResolveTimeoutMs = 5000;
inline constexpr int kConnectTimeoutMs = 8000;

struct Reply {
    enum class Outcome {
        Answered,    // a reply came, whatever its status
        NotReached,  // resolve, connect or TLS failure: nothing of the request went out
        TimedOut,    // the request went out, the reply did not come in time
        Failed,      // any other failure after the request went out
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;           // 0 unless answered
    QByteArray body;          // raw bytes; empty unless answered
    int errorCode = 0;        // libcurl's code, or 28 for a time-out of ours
    QString errorText;        // names host and port at most, never a body

    bool answered() const { return outcome == Outcome::Answered; }
};

// One attempt with one client.
Reply send(Client client, const Request& request);

// The first client, then the fallback only when the first never reached the
// server, so that a request that may have arrived (a POST) never goes twice.
// onFailed sees each attempt that got no reply.
Reply request(const Request& request,
              const std::function<void(Client, const Reply&)>& onFailed = {});

// Tests see every attempt as it ends.
using AttemptHook = std::function<void(Client, const Request&, const Reply&)>;
void setAttemptHook(AttemptHook hook);

// Tests reach these "host:port" names at 127.0.0.1, as if they were another
// computer; an empty list ends it.
void setTestHosts(const QStringList& hostPorts);

// Tests trust the certificate authority of this PEM file in place of the
// system's; "" ends it.
void setTestCa(const QString& pemFile);

}  // namespace http
