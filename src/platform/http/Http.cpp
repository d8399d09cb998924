#include "platform/http/Http.h"

#include <QUrl>
#include <chrono>
#include <curl/curl.h>
#include <mutex>

namespace http {
namespace {

using Clock = std::chrono::steady_clock;

AttemptHook& attemptHook() {
    static AttemptHook hook;
    return hook;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    QByteArray body;
    bool activity = false;  // bytes came in since the last look
    bool replied = false;   // a status line or header came: the server has the request
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->body.append(data, static_cast<qsizetype>(size * count));
    t->activity = true;
    return size * count;
}

size_t onHeader(char*, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->activity = true;
    t->replied = true;
    return size * count;
}

curl_off_t timeInfo(CURL* h, CURLINFO what) {
    curl_off_t v = 0;
    curl_easy_getinfo(h, what, &v);
    return v;
}

QString hostOf(const QString& url) {
    const QUrl u(url);
    return u.port() > 0 ? u.host() + u':' + QString::number(u.port()) : u.host();
}

struct Handles {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};  // libcurl writes here until cleanup
    ~Handles() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

void configure(CURL* h, Client client, const QByteArray& url,
               const QByteArray& method, const QByteArray& body) {
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves HTTPS for plain HTTP.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.startsWith("https:") ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_USERAGENT, "hoewon");
    if (client == Client::Fallback) {
        // The plainest road: IPv4 only and HTTP/1.1, for a network on which
        // the first client's IPv6 route or protocol negotiation fails.
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    }
    if (method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
    } else if (method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
    }
}

}  // namespace

Reply send(Client client, const Request& r) {
    initCurlOnce();
    Reply reply;
    Transfer transfer;
    Handles hs;
    if (!hs.easy || !hs.multi) {
        reply.outcome = Reply::Outcome::NotReached;
        reply.errorCode = CURLE_FAILED_INIT;
        reply.errorText = QStringLiteral("The HTTP client could not be created");
        if (attemptHook()) attemptHook()(client, r, reply);
        return reply;
    }

    const QByteArray url = r.url.toUtf8();
    const QByteArray method = r.method.toUpper().toUtf8();
    const QByteArray body = method == "POST" ? r.body : QByteArray();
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
    curl_off_t lastSent = -1;
    bool wentOut = false;
    bool timedOut = false;
    int running = 1;
    for (;;) {
        curl_multi_perform(hs.multi, &running);
        if (running == 0) break;
        const auto now = Clock::now();
        const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        const curl_off_t resolvedUs = timeInfo(hs.easy, CURLINFO_NAMELOOKUP_TIME_T);
        const curl_off_t connectedUs = timeInfo(hs.easy, CURLINFO_CONNECT_TIME_T);
        if (timeInfo(hs.easy, CURLINFO_PRETRANSFER_TIME_T) > 0 || transfer.replied) wentOut = true;
        curl_off_t sent = 0;
        curl_easy_getinfo(hs.easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        if (transfer.activity || sent != lastSent) {
            transfer.activity = false;
            lastSent = sent;
            lastMoved = now;
        }
        if (connectedUs == 0 && !wentOut) {
            const bool resolveOver = resolvedUs == 0 && sinceStart > kResolveTimeoutMs;
            const bool connectOver = resolvedUs > 0 && sinceStart - resolvedUs / 1000 > kConnectTimeoutMs;
            if (resolveOver || connectOver) {
                timedOut = true;
                reply.errorText = (resolveOver ? QStringLiteral("Resolving %1 timed out after %2 ms")
                                               : QStringLiteral("Connecting to %1 timed out after %2 ms"))
                                      .arg(hostOf(r.url))
                                      .arg(resolveOver ? kResolveTimeoutMs : kConnectTimeoutMs);
                break;
            }
        } else if (r.timeoutMs > 0) {
            const auto connectedAt = start + std::chrono::microseconds(connectedUs);
            const auto idleFrom = std::max(lastMoved, connectedAt);
            if (std::chrono::duration_cast<std::chrono::milliseconds>(now - idleFrom).count() > r.timeoutMs) {
                timedOut = true;
                reply.errorText = QStringLiteral("No answer from %1 within %2 ms").arg(hostOf(r.url)).arg(r.timeoutMs);
                break;
            }
        }
        curl_multi_poll(hs.multi, nullptr, 0, 20, nullptr);
    }
    if (timeInfo(hs.easy, CURLINFO_PRETRANSFER_TIME_T) > 0 || transfer.replied) wentOut = true;

    CURLcode code = CURLE_OPERATION_TIMEDOUT;
    if (!timedOut) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(hs.multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == hs.easy) code = msg->data.result;
    }

    if (!timedOut && code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(hs.easy, CURLINFO_RESPONSE_CODE, &status);
        reply.outcome = Reply::Outcome::Answered;
        reply.status = static_cast<int>(status);
        reply.body = std::move(transfer.body);
    } else {
        reply.errorCode = static_cast<int>(code);
        if (!wentOut) reply.outcome = Reply::Outcome::NotReached;
        else if (code == CURLE_OPERATION_TIMEDOUT) reply.outcome = Reply::Outcome::TimedOut;
        else reply.outcome = Reply::Outcome::Failed;
        if (reply.errorText.isEmpty())
            reply.errorText = QString::fromUtf8(hs.errorBuffer[0] ? hs.errorBuffer : curl_easy_strerror(code));
    }
    if (attemptHook()) attemptHook()(client, r, reply);
    return reply;
}

Reply request(const Request& r, const std::function<void(Client, const Reply&)>& onFailed) {
    Reply first = send(Client::First, r);
    if (first.answered()) return first;
    if (onFailed) onFailed(Client::First, first);
    if (first.outcome != Reply::Outcome::NotReached) return first;
    Reply second = send(Client::Fallback, r);
    if (!second.answered() && onFailed) onFailed(Client::Fallback, second);
    return second;
}

void setAttemptHook(AttemptHook hook) { attemptHook() = std::move(hook); }

}  // namespace http
