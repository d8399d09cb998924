/*
 * Sends HTTP requests over libcurl and sorts the outcome by how far the request got. request calls
 * send with the first client and repeats with the fallback only if nothing went out. send runs
 * attempt once per address and checks each redirect before following it. attempt drives fresh
 * handles in its own polling loop, while onBody and onHeader record progress in a Transfer. The
 * attempt hook and the test settings are shared by the whole process and have no lock, so they
 * must not change while a request runs.
 */
#include "platform/http/Http.h"

#include <QUrl>
#include <chrono>
#include <curl/curl.h>
#include <mutex>
#include <utility>

namespace http {
namespace {

using Clock = std::chrono::steady_clock;

// The hook lives in a function so that it is built at first use. The returned reference serves
// both the setter and send.
AttemptHook& attemptHook() {
    static AttemptHook hook;
    return hook;
}

// Host names the tests point at 127.0.0.1, as curl's resolve entries.
struct TestHosts {
    curl_slist* list = nullptr;
    bool isEmpty() const { return list == nullptr; }
    ~TestHosts() { curl_slist_free_all(list); }
};

TestHosts& testHosts() {
    static TestHosts hosts;
    return hosts;
}

QByteArray& testCa() {
    static QByteArray file;
    return file;
}

constexpr int kMaxRedirects = 10;

// Other 3xx replies, such as 304, are ordinary answers and go back to the caller.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// An address without a scheme gives an empty text, which redirectAllowed refuses as a target.
QString schemeOf(const QString& url) { return QUrl(url.trimmed()).scheme().toLower(); }

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The state the libcurl callbacks share with the loop in attempt. Each attempt has its own, so the
// size limit counts anew after a redirect.
struct Transfer {
    QByteArray body;
    qint64 limit = kReplyLimit;
    bool tooLarge = false;  // the body went past limit: the rest was not read
    bool activity = false;  // bytes came in since the last look
    bool replied = false;   // a status line or header came: the server has the request
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->activity = true;
    // Checked before appending, so body never grows past limit. With a limit of 100 and 60 bytes
    // held, a piece of 40 still fits and one of 41 ends the transfer.
    if (t->body.size() + qint64(size * count) > t->limit) {
        // Told to libcurl as a failed write: the transfer ends here.
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

// The header text itself is not used. Its arrival restarts the idle time and proves that the
// server has the request.
size_t onHeader(char*, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->activity = true;
    t->replied = true;
    return size * count;
}

// Times are in microseconds. 0 means the stage has not been reached, and the loop in attempt
// relies on that.
curl_off_t timeInfo(CURL* h, CURLINFO what) {
    curl_off_t v = 0;
    curl_easy_getinfo(h, what, &v);
    return v;
}

// The port appears only when the address names one. Only host and port go into messages, so a path
// or query does not show up there.
QString hostOf(const QString& url) {
    const QUrl u(url);
    return u.port() > 0 ? u.host() + u':' + QString::number(u.port()) : u.host();
}

struct Handles {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};  // libcurl writes here until cleanup
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because the easy handle points to it until then.
    ~Handles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

// libcurl copies the address but not the POST body, so the caller must keep body alive and
// unchanged until the transfer is over.
void configure(CURL* h, Client client, const QByteArray& url,
               const QByteArray& method, const QByteArray& body) {
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by send(), each checked before it goes out.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    if (!testHosts().isEmpty()) curl_easy_setopt(h, CURLOPT_RESOLVE, testHosts().list);
    if (!testCa().isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, testCa().constData());
    // This sets the lowest version accepted; newer TLS versions can still be negotiated.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "hoewon");
    if (client == Client::Fallback) {
        // The plainest road: IPv4 only and HTTP/1.1, for a network on which
        // the first client's IPv6 route or protocol negotiation fails.
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    } else {
        // HTTP/2 is offered only over TLS; plain http addresses stay on HTTP/1.1.
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    }
    if (method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // With the size given, the body may contain zero bytes; otherwise libcurl would measure it
        // up to the first one.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
    } else if (method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        // HEAD needs this option rather than a custom method name, or libcurl would wait for a
        // body that the server does not send.
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
    }
}

}  // namespace


// Only http and https are possible targets, and https may not step down to http. Going up from
// http to https is allowed.
bool redirectAllowed(const QString& from, const QString& to) {
    const QString next = schemeOf(to);
    if (next != QLatin1String("http") && next != QLatin1String("https")) return false;
    return schemeOf(from) != QLatin1String("https") || next == QLatin1String("https");
}

bool sameHost(const QString& from, const QString& to) {
    const QUrl a(from.trimmed()), b(to.trimmed());
    const auto portOf = [](const QUrl& u) {
        const QString scheme = u.scheme().toLower();
        return u.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
    };
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

namespace {

// One request to one address, no redirect followed; location receives the
// address a redirect reply names.
Reply attempt(Client client, const Request& r, const QString& address, const QByteArray& method,
              const QByteArray& body, QString& location) {
    Reply reply;
    Transfer transfer;
    transfer.limit = r.maxReplyBytes;
    // Declared after transfer and so destroyed before it: the callbacks' target outlives the
    // handles that point to it.
    Handles hs;
    // Nothing was sent, so NotReached is the true outcome and request may still try the fallback
    // client.
    if (!hs.easy || !hs.multi) {
        reply.outcome = Reply::Outcome::NotReached;
        reply.errorCode = CURLE_FAILED_INIT;
        reply.errorText = QStringLiteral("The HTTP client could not be created");
        return reply;
    }

    const QByteArray url = address.toUtf8();
    configure(hs.easy, client, url, method, body);

    // libcurl would wait a second for "100 Continue" before a larger body.
    hs.headers = curl_slist_append(hs.headers, "Expect:");
    if (!r.headerName.isEmpty())
        hs.headers = curl_slist_append(hs.headers, (r.headerName + QStringLiteral(": ") + r.headerValue).toUtf8().constData());
    curl_easy_setopt(hs.easy, CURLOPT_HTTPHEADER, hs.headers);

    curl_easy_setopt(hs.easy, CURLOPT_ERRORBUFFER, hs.errorBuffer);
    curl_easy_setopt(hs.easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(hs.easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(hs.easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(hs.easy, CURLOPT_HEADERDATA, &transfer);
    curl_multi_add_handle(hs.multi, hs.easy);

    // Our own loop keeps the three budgets apart, which libcurl's options
    // cannot: resolving, connecting, and the caller's send/receive time-out,
    // counted from the last byte that moved, as a per-operation time-out is.
    const auto start = Clock::now();
    auto lastMoved = start;
    // -1 differs from any real count, so the first pass always records a starting point.
    curl_off_t lastSent = -1;
    bool wentOut = false;
    bool timedOut = false;
    int running = 1;
    for (;;) {
        curl_multi_perform(hs.multi, &running);
        // Tested before the budgets, so a transfer that has just finished is not reported as timed
        // out.
        if (running == 0) break;
        const auto now = Clock::now();
        const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        const curl_off_t resolvedUs = timeInfo(hs.easy, CURLINFO_NAMELOOKUP_TIME_T);
        const curl_off_t connectedUs = timeInfo(hs.easy, CURLINFO_CONNECT_TIME_T);
        // This time is set once the connection and any TLS handshake are done and sending is about
        // to begin. From then on the server may have the request. A failed handshake still counts
        // as not sent.
        if (timeInfo(hs.easy, CURLINFO_PRETRANSFER_TIME_T) > 0 || transfer.replied) wentOut = true;
        curl_off_t sent = 0;
        curl_easy_getinfo(hs.easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        if (transfer.activity || sent != lastSent) {
            transfer.activity = false;
            lastSent = sent;
            lastMoved = now;
        }
        // While no connection stands, only the two fixed budgets apply. Connecting is counted from
        // the end of resolving: with the name found at 300 ms, a check at 1000 ms counts 700 ms.
        if (connectedUs == 0 && !wentOut) {
            const bool resolveOver = resolvedUs == 0 && sinceStart > kResolveTimeoutMs;
            const bool connectOver = resolvedUs > 0 && sinceStart - resolvedUs / 1000 > kConnectTimeoutMs;
            if (resolveOver || connectOver) {
                timedOut = true;
                reply.errorText = (resolveOver ? QStringLiteral("Resolving %1 timed out after %2 ms")
                                               : QStringLiteral("Connecting to %1 timed out after %2 ms"))
                                      .arg(hostOf(address))
                                      .arg(resolveOver ? kResolveTimeoutMs : kConnectTimeoutMs);
                break;
            }
        } else if (r.timeoutMs > 0) {
            const auto connectedAt = start + std::chrono::microseconds(connectedUs);
            // The idle time never starts before the connection stood, so slow resolving or
            // connecting does not eat into the caller's time-out. Connected at 900 ms with a
            // time-out of 1000, the earliest give-up is after 1900 ms. A time-out of 0 or less
            // waits without limit.
            const auto idleFrom = std::max(lastMoved, connectedAt);
            if (std::chrono::duration_cast<std::chrono::milliseconds>(now - idleFrom).count() > r.timeoutMs) {
                timedOut = true;
                reply.errorText = QStringLiteral("No answer from %1 within %2 ms").arg(hostOf(address)).arg(r.timeoutMs);
                break;
            }
        }
        // Wakes on socket activity or after 20 ms at the latest, so the budgets are checked
        // regularly even when the network is silent.
        curl_multi_poll(hs.multi, nullptr, 0, 20, nullptr);
    }
    // Asked once more because the loop can end right after curl_multi_perform, before its own
    // check. A fast exchange may finish in a single pass.
    if (timeInfo(hs.easy, CURLINFO_PRETRANSFER_TIME_T) > 0 || transfer.replied) wentOut = true;

    // Stands when the loop above gave up, as libcurl then has no result to report.
    CURLcode code = CURLE_OPERATION_TIMEDOUT;
    if (!timedOut) {
        int left = 0;
        // With the multi interface the result of a transfer comes only through this queue, not
        // from curl_multi_perform.
        while (CURLMsg* msg = curl_multi_info_read(hs.multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == hs.easy) code = msg->data.result;
    }

    // Comes before the general error path, where libcurl would report only a failed write and hide
    // the real reason.
    if (transfer.tooLarge) {
        reply.outcome = Reply::Outcome::Failed;
        reply.errorCode = kReplyTooLarge;
        reply.errorText = QStringLiteral("%1의 응답이 너무 커서 받지 않았습니다 (%2 바이트 초과).")
                              .arg(hostOf(address))
                              .arg(r.maxReplyBytes);
        return reply;
    }
    if (!timedOut && code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(hs.easy, CURLINFO_RESPONSE_CODE, &status);
        reply.outcome = Reply::Outcome::Answered;
        reply.status = static_cast<int>(status);
        reply.body = std::move(transfer.body);
        const char* next = nullptr;
        // location stays empty for a redirect without a target, and send then returns that reply
        // as the answer. The text belongs to the handle, which is freed on return, so it is
        // copied.
        if (isRedirect(reply.status) && curl_easy_getinfo(hs.easy, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next)
            location = QString::fromUtf8(next);
    } else {
        reply.errorCode = static_cast<int>(code);
        // This choice decides about a second try: only NotReached lets request repeat. After
        // wentOut the server may already have acted, even if no reply arrived.
        if (!wentOut) reply.outcome = Reply::Outcome::NotReached;
        else if (code == CURLE_OPERATION_TIMEDOUT) reply.outcome = Reply::Outcome::TimedOut;
        else reply.outcome = Reply::Outcome::Failed;
        // A text set by the time-out checks is kept. Otherwise libcurl's detailed message is used,
        // or the general one for the code when the buffer is empty.
        if (reply.errorText.isEmpty())
            reply.errorText = QString::fromUtf8(hs.errorBuffer[0] ? hs.errorBuffer : curl_easy_strerror(code));
    }
    return reply;
}

Reply notFollowed(int code, const QString& text) {
    Reply reply;
    // Failed, not NotReached: an earlier address already had the request, so request must not
    // start over with the fallback client.
    reply.outcome = Reply::Outcome::Failed;
    reply.errorCode = code;
    reply.errorText = text;
    return reply;
}

}  // namespace

Reply send(Client client, const Request& r) {
    initCurlOnce();
    QString address = r.url;
    QByteArray method = r.method.toUpper().toUtf8();
    // Only POST carries a body; for any other method the caller's body is dropped here.
    QByteArray body = method == "POST" ? r.body : QByteArray();
    Reply reply;
    // Each redirect is checked before anything goes to its address: the body
    // may hold a password that must not leave in the clear.
    for (int hop = 0;; ++hop) {
        QString location;
        reply = attempt(client, r, address, method, body, location);
        // The first address had the request: it is not sent again elsewhere.
        if (hop > 0 && reply.outcome == Reply::Outcome::NotReached) reply.outcome = Reply::Outcome::Failed;
        if (location.isEmpty()) break;
        // Hop 0 is the original address, so up to 10 redirects are followed with 11 requests, and
        // an eleventh redirect ends in an error.
        if (hop == kMaxRedirects) {
            reply = notFollowed(CURLE_TOO_MANY_REDIRECTS,
                                QStringLiteral("More than %1 redirects from %2").arg(kMaxRedirects).arg(hostOf(r.url)));
            break;
        }
        // The fixed scheme rule comes first; the caller's mayFollow can only refuse more, never
        // allow what the rule forbids.
        if (!redirectAllowed(address, location) || (r.mayFollow && !r.mayFollow(location))) {
            reply = notFollowed(CURLE_UNSUPPORTED_PROTOCOL,
                                QStringLiteral("Redirect from %1 to %2 not followed: the request would go unprotected")
                                    .arg(hostOf(address), hostOf(location)));
            break;
        }
        // As libcurl does: 303 asks for a GET, and so do 301 and 302 after a POST.
        if ((reply.status == 303 && method != "HEAD") || ((reply.status == 301 || reply.status == 302) && method == "POST")) {
            method = "GET";
            // The body is emptied before the host check below, so a POST answered with 303 may
            // lead to another host as long as no header of the caller's holds it back. 307 and 308
            // keep method and body.
            body.clear();
        }
        // A body (a password, a key) or a header of the caller's goes to the
        // host it was meant for and to no other, even over HTTPS.
        const bool carries = !body.isEmpty() || (!r.headerName.isEmpty() &&
                                                 r.headerName.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) != 0);
        // Compared with the address just asked, not the first one. Since each step is checked
        // while something is carried, the whole chain stays on one host.
        if (carries && !sameHost(address, location)) {
            reply = notFollowed(CURLE_UNSUPPORTED_PROTOCOL,
                                QStringLiteral("Redirect from %1 to %2 not followed: the request's body would go to another host")
                                    .arg(hostOf(address), hostOf(location)));
            break;
        }
        address = location;
    }
    // Runs once per send with the final reply, not once per redirect, and may change that reply if
    // its signature takes it by reference.
    if (attemptHook()) attemptHook()(client, r, reply);
    return reply;
}

// onFailed hears of each client that failed, so it may run twice for one request. The returned
// reply is that of the last client tried.
Reply request(const Request& r, const std::function<void(Client, const Reply&)>& onFailed) {
    Reply first = send(Client::First, r);
    if (first.answered()) return first;
    if (onFailed) onFailed(Client::First, first);
    // A time-out or a failure after sending is final, because repeating a POST could make the
    // server do the work twice.
    if (first.outcome != Reply::Outcome::NotReached) return first;
    Reply second = send(Client::Fallback, r);
    if (!second.answered() && onFailed) onFailed(Client::Fallback, second);
    return second;
}

void setAttemptHook(AttemptHook hook) { attemptHook() = std::move(hook); }

void setTestCa(const QString& pemFile) { testCa() = pemFile.toUtf8(); }

void setTestHosts(const QStringList& names) {
    // The stored pointer is set to null before the new list is built, so appending starts from an
    // empty list. An empty names list thus removes the test hosts.
    curl_slist_free_all(std::exchange(testHosts().list, nullptr));
    for (const QString& name : names)
        testHosts().list = curl_slist_append(testHosts().list, (name + QStringLiteral(":127.0.0.1")).toUtf8().constData());
}

}  // namespace http
