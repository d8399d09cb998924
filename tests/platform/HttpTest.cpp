/*
 * Sends real requests over the loopback address, mostly to a DevService started by the test
 * itself, and checks how the replies are sorted into Answered, NotReached, TimedOut and Failed.
 * http::request starts with the First client and turns to Fallback only when the server was not
 * reached, while http::send uses the one client it is given. An Attempts object made before the
 * request records the clients tried, which shows that a request that got to a server is not
 * repeated. The redirect tests point example host names at local ports with http::setTestHosts and
 * clear that setting at their end.
 */
#include "platform/http/Http.h"

#include "DevService.h"

#include <QElapsedTimer>
#include <QUrl>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Outcome = http::Reply::Outcome;

// Fills the request by position: method, address, body, header name, header value, time-out in
// milliseconds. Fields after these, such as mayFollow and maxReplyBytes, keep their defaults.
http::Request get(const QString& url, int timeoutMs = 8000) {
    return {QStringLiteral("GET"), url, {}, {}, {}, timeoutMs};
}

// The echo address answers with a JSON object describing the request it received. A body that is
// not such an object gives an empty one here, whose fields read as "" or false.
QJsonObject echoed(const http::Reply& r) { return QJsonDocument::fromJson(r.body).object(); }

TEST(Http, AnyStatusIsAnAnswerAfterOneAttempt) {
    DevService service;
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    // An error status is still an answer: outcome tells whether the server replied, status what it
    // said. So a 404 or 500 does not call in the fallback client.
    const Case cases[] = {
        {"/test/status/404", 404, "status 404"},
        {"/test/status/500", 500, "status 500"},
        {"/api/auth/version?id=member1", 200, "2.5.1"},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so that the count starts again from zero.
        Attempts attempts;
        const http::Reply r = http::request(get(service.url(QString::fromUtf8(c.path))));
        EXPECT_EQ(r.outcome, Outcome::Answered) << c.path;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, QByteArray(c.body)) << c.path;
        EXPECT_EQ(attempts.count(), 1u) << c.path;
    }
}

TEST(Http, OnlyAPostCarriesItsBodyAndTheOneHeaderGoesOut) {
    DevService service;
    http::Request r = get(service.url(QStringLiteral("/test/echo")));
    // A body set on a GET must stay behind, and so must its Content-Length.
    r.body = "ignored";
    QJsonObject seen = echoed(http::send(http::Client::First, r));
    EXPECT_EQ(seen["method"].toString(), "GET");
    EXPECT_EQ(seen["body"].toString(), "");
    EXPECT_FALSE(seen["hasContentLength"].toBool());

    for (const http::Client client : {http::Client::First, http::Client::Fallback}) {
        // The method is given in small letters and must arrive as POST. The Hangul letter takes
        // several bytes in UTF-8, so a length counted in characters would cut the body short.
        r = {QStringLiteral("post"), service.url(QStringLiteral("/test/echo")), "{\"a\":\"한\"}",
             QStringLiteral("Content-Type"), QStringLiteral("application/json"), 8000};
        seen = echoed(http::send(client, r));
        EXPECT_EQ(seen["method"].toString(), "POST");
        EXPECT_EQ(seen["body"].toString(), QString::fromUtf8("{\"a\":\"한\"}"));
        EXPECT_EQ(seen["contentType"].toString(), "application/json");
    }

    // An empty POST still says its length, so the server waits for no body.
    r.body.clear();
    seen = echoed(http::send(http::Client::First, r));
    EXPECT_EQ(seen["body"].toString(), "");
    EXPECT_TRUE(seen["hasContentLength"].toBool());
}

TEST(Http, AClosedPortIsNotReachedAndTheFallbackTriesOnce) {
    Attempts attempts;
    int failed = 0;
    // The callback runs once for each failed attempt, with the client that made it, so one failure
    // of each client brings the counter to 2.
    const http::Reply r =
        http::request(get(QStringLiteral("http://127.0.0.1:%1/api/auth/version").arg(closedPort())),
                      [&](http::Client, const http::Reply&) { ++failed; });
    EXPECT_EQ(r.outcome, Outcome::NotReached);
    // Without an HTTP reply there is no status to report: it stays 0, and errorText gives the
    // reason.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_FALSE(r.errorText.isEmpty());
    EXPECT_EQ(failed, 2);
    ASSERT_EQ(attempts.count(), 2u);
    EXPECT_EQ(attempts.clients[0], http::Client::First);
    EXPECT_EQ(attempts.clients[1], http::Client::Fallback);
}

TEST(Http, AFailedTlsHandshakeCountsAsNotReached) {
    DevService service;  // plain HTTP: the TLS handshake cannot succeed
    Attempts attempts;
    const http::Reply r = http::request(get(QStringLiteral("https://127.0.0.1:%1/").arg(service.port())));
    EXPECT_EQ(r.outcome, Outcome::NotReached);
    // The port accepts the connection, but no HTTP request goes out before the handshake is done.
    // A second try therefore cannot make the server act twice.
    EXPECT_EQ(attempts.count(), 2u);
}

TEST(Http, ASlowReplyTimesOutAndIsNotSentAgain) {
    DevService service;
    Attempts attempts;
    QElapsedTimer clock;
    clock.start();
    // The server keeps silent for 4000 ms and the request allows 300. It may already have acted on
    // the POST by then, so a time-out must not lead to a second sending.
    const http::Reply r = http::request({QStringLiteral("POST"), service.url(QStringLiteral("/test/slow?ms=4000")),
                                         "{}", {}, {}, 300});
    EXPECT_EQ(r.outcome, Outcome::TimedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(attempts.count(), 1u);
    // The upper bound lies below the server's 4000 ms, so only a client that gave up by itself can
    // meet it. The lower bound shows that it did not give up early.
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_GE(clock.elapsed(), 300);
}

TEST(Http, AReplyInsideTheTimeOutIsAnswered) {
    DevService service;
    // 600 ms of silence is within a 1500 ms time-out.
    const http::Reply r = http::send(http::Client::First, get(service.url(QStringLiteral("/test/slow?ms=600")), 1500));
    EXPECT_EQ(r.outcome, Outcome::Answered);
    EXPECT_EQ(r.body, "slow");
}

TEST(Http, ARedirectNeverLeavesHttpsForPlainHttpWhateverTheLetterCase) {
    struct Case {
        const char* from;
        const char* to;
        bool followed;
    };
    // From https only https may follow; from http both are allowed. Other protocols are refused
    // from either, and the scheme is compared without regard to letter case.
    const Case cases[] = {
        {"HTTPS://svc.example/api/auth/login", "http://other.example/login", false},
        {"Https://svc.example/api", "http://127.0.0.1:8080/api", false},
        {"https://svc.example/api", "HTTP://other.example/", false},
        {"https://svc.example/api", "HTTPS://other.example/api", true},
        {"HTTP://127.0.0.1:8080/api", "https://svc.example/api", true},
        {"http://127.0.0.1:8080/api", "http://localhost:8081/api", true},
        {"http://svc.example/api", "ftp://svc.example/x", false},
        {"https://svc.example/api", "file:///etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(http::redirectAllowed(QString::fromUtf8(c.from), QString::fromUtf8(c.to)), c.followed)
            << c.from << " -> " << c.to;
}

// A port of 127.0.0.1 that listens and is never answered: whether anything
// connected to it shows in its backlog.
class Listener {
public:
    // Binds to port 0, which lets the system pick a free port, and reads the chosen number back
    // with getsockname. The socket is non-blocking so that reached() can return at once when
    // nobody has connected.
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), n), 0);
        EXPECT_EQ(::listen(fd_, 8), 0);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd_); }
    int port() const { return port_; }
    // The system completes a connection to a listening port before accept is called, so a client
    // shows up here although nothing serves it. Each call takes one connection off the backlog and
    // closes it, so a second call tells only about a further one.
    bool reached() const {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c >= 0) ::close(c);
        return c >= 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(Http, EachRedirectIsCheckedBeforeItsAddressGetsTheRequest) {
    DevService first, next;
    // The name and port given here lead to the second local service. The first one is addressed by
    // its own url(), so the two count as different hosts.
    http::setTestHosts({QStringLiteral("svc.example:%1").arg(next.port())});
    // Builds an address on the first server that redirects with the given status. The target is
    // percent-encoded so that a ? or & of its own stays inside the "to" value.
    const auto via = [&](int code, const QString& to) {
        return first.url(QStringLiteral("/test/redirect?code=%1&to=").arg(code) +
                         QString::fromLatin1(QUrl::toPercentEncoding(to)));
    };
    const QString echo = QStringLiteral("http://svc.example:%1/test/echo").arg(next.port());
    struct Case {
        int code;
        const char* method;  // what reaches the next address
        bool bodyKept;
    };
    // To another host a POST's body never goes: 307 and 308 keep it, so
    // they are refused there; the others go on without it.
    const Case cases[] = {{303, "GET", false}, {302, "GET", false}, {301, "GET", false}};
    for (const Case& c : cases) {
        Attempts attempts;
        const http::Reply r = http::request({QStringLiteral("POST"), via(c.code, echo), "pw=secret", {}, {}, 8000});
        // Must hold before the echo is read: the checks below need a reply that really came from
        // the next address.
        ASSERT_EQ(r.outcome, Outcome::Answered) << c.code;
        EXPECT_EQ(echoed(r)["method"].toString(), QString::fromUtf8(c.method)) << c.code;
        EXPECT_EQ(echoed(r)["body"].toString(), c.bodyKept ? "pw=secret" : "") << c.code;
        // Following a redirect is part of the same attempt, so the count stays at 1 although two
        // servers were asked.
        EXPECT_EQ(attempts.count(), 1u) << c.code;
    }
    // On the same host a 307 or 308 keeps the POST and its body.
    for (const int code : {307, 308}) {
        const http::Reply r = http::request({QStringLiteral("POST"), via(code, first.url(QStringLiteral("/test/echo"))),
                                             "pw=secret", {}, {}, 8000});
        ASSERT_EQ(r.outcome, Outcome::Answered) << code;
        EXPECT_EQ(echoed(r)["method"].toString(), "POST") << code;
        EXPECT_EQ(echoed(r)["body"].toString(), "pw=secret") << code;
    }

    // The caller refuses the next address: nothing goes there, and the
    // request, which reached the first server, is not sent again.
    QStringList asked;
    Attempts attempts;
    http::Request refused{QStringLiteral("POST"), via(307, echo), "pw=secret", {}, {}, 8000};
    // Called with the full next address, already decoded, before anything is sent there. Returning
    // false ends the request.
    refused.mayFollow = [&](const QString& to) {
        asked << to;
        return false;
    };
    const http::Reply r = http::request(refused);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(asked, QStringList{echo});
    EXPECT_EQ(attempts.count(), 1u);
    // The error text may speak of the redirect but must not repeat what was posted.
    EXPECT_FALSE(r.errorText.contains("secret"));
    // Nor does a redirect to another protocol, or an endless one, get anywhere.
    EXPECT_EQ(http::send(http::Client::First, get(via(307, QStringLiteral("ftp://127.0.0.1/x")))).outcome,
              Outcome::Failed);
    EXPECT_EQ(http::send(http::Client::First, get(first.url(QStringLiteral("/test/redirect")))).errorCode, 47);
    // The setting outlives this test, so it is emptied here for those that run after it.
    http::setTestHosts({});
}

// A request that carries a password is sent on by a 307 or 308 to another
// host (another name, or another port of the same): nothing reaches it.
TEST(Http, ARedirectToAnotherHostNeverTakesTheBodyThere) {
    DevService first;
    Listener other;
    http::setTestHosts({QStringLiteral("svc.example:%1").arg(first.port()),
                        QStringLiteral("other.example:%1").arg(other.port())});
    const QString base = QStringLiteral("http://svc.example:%1").arg(first.port());
    const QString targets[] = {QStringLiteral("http://other.example:%1/test/echo").arg(other.port()),
                               QStringLiteral("http://svc.example:%1/test/echo").arg(other.port())};
    for (const QString& to : targets) {
        for (const int code : {307, 308}) {
            // The secret travels once in a header of a GET and once in the body of a POST. A
            // header set by the caller is bound to its host just as a body is, so even a GET is
            // refused when it carries one.
            for (const bool inHeader : {false, true}) {
                SCOPED_TRACE(to.toStdString() + " " + std::to_string(code) + (inHeader ? " header" : " body"));
                const QString url = base + QStringLiteral("/test/redirect?code=%1&to=").arg(code) +
                                    QString::fromLatin1(QUrl::toPercentEncoding(to));
                Attempts attempts;
                const http::Reply r =
                    inHeader ? http::request({QStringLiteral("GET"), url, {}, QStringLiteral("X-Api-Key"),
                                              QStringLiteral("secret"), 8000})
                             : http::request({QStringLiteral("POST"), url, "pw=secret", QStringLiteral("Content-Type"),
                                              QStringLiteral("application/json"), 8000});
                EXPECT_EQ(r.outcome, Outcome::Failed);
                EXPECT_FALSE(r.errorText.contains("secret"));
                EXPECT_EQ(attempts.count(), 1u);
                EXPECT_FALSE(other.reached());
            }
        }
    }
    // Nothing the caller sent of its own: a GET follows to the other host.
    const http::Reply plain = http::send(http::Client::First,
                                         get(base + QStringLiteral("/test/redirect?code=307&to=") +
                                             QString::fromLatin1(QUrl::toPercentEncoding(targets[0])), 300));
    // The listener takes the connection but never replies, so running into the 300 ms time-out is
    // what a followed redirect looks like here. A refused one would have ended as Failed.
    EXPECT_EQ(plain.outcome, Outcome::TimedOut);
    EXPECT_TRUE(other.reached());
    http::setTestHosts({});
}

// The same over HTTPS, each host with a certificate of its own name: the
// password goes to the host it was meant for and no further.
TEST(Http, AnHttpsRedirectToAnotherHostNeverTakesThePasswordThere) {
    // Declared before the services because both are given its address: locals are destroyed in
    // reverse order, so it outlives them.
    const TestCa ca({QStringLiteral("svc.example"), QStringLiteral("other.example")});
    DevService first({}, {}, &ca), other({}, {}, &ca);
    http::setTestHosts({QStringLiteral("svc.example:%1").arg(first.port()),
                        QStringLiteral("other.example:%1").arg(other.port())});
    const QString echo = QStringLiteral("https://other.example:%1/test/echo").arg(other.port());
    const auto via = [&](int code, const QString& to) {
        return QStringLiteral("https://svc.example:%1/test/redirect?code=%2&to=").arg(first.port()).arg(code) +
               QString::fromLatin1(QUrl::toPercentEncoding(to));
    };
    // The test's authority is trusted: the other host answers a request of its own.
    const http::Reply direct = http::request({QStringLiteral("POST"), echo, "pw=secret", {}, {}, 8000});
    // Without this check, the Failed results below could come from a rejected certificate and
    // would prove nothing about the redirect rule.
    ASSERT_EQ(direct.outcome, Outcome::Answered) << direct.errorText.toStdString();
    EXPECT_EQ(echoed(direct)["body"].toString(), "pw=secret");
    for (const int code : {307, 308}) {
        Attempts attempts;
        const http::Reply r = http::request({QStringLiteral("POST"), via(code, echo), "pw=secret", {}, {}, 8000});
        EXPECT_EQ(r.outcome, Outcome::Failed) << code;
        EXPECT_TRUE(r.body.isEmpty()) << code;
        EXPECT_EQ(attempts.count(), 1u) << code;
    }
    // A 303 goes on as a GET without the body.
    const http::Reply seen = http::request({QStringLiteral("POST"), via(303, echo), "pw=secret", {}, {}, 8000});
    ASSERT_EQ(seen.outcome, Outcome::Answered);
    EXPECT_EQ(echoed(seen)["method"].toString(), "GET");
    EXPECT_EQ(echoed(seen)["body"].toString(), "");
    http::setTestHosts({});
}

TEST(Http, AReplyPastItsLimitFailsUnreadAndIsNotSentAgain) {
    ServedFiles files;
    // The limit itself is still allowed: a reply of exactly kReplyLimit bytes comes through whole,
    // and one byte more fails.
    files.write(QStringLiteral("fits.txt"), QByteArray(http::kReplyLimit, 'a'));
    files.write(QStringLiteral("big.txt"), QByteArray(http::kReplyLimit + 1, 'a'));
    DevService service({}, files.path());
    {
        const http::Reply r = http::request(get(service.url(QStringLiteral("/fits.txt"))));
        ASSERT_EQ(r.outcome, Outcome::Answered);
        EXPECT_EQ(r.body.size(), http::kReplyLimit);
    }
    {
        Attempts attempts;
        const http::Reply r = http::request(get(service.url(QStringLiteral("/big.txt"))));
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_EQ(r.errorCode, http::kReplyTooLarge);
        // The part that did fit is not handed over, so a caller cannot take a cut reply for a full
        // one.
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_TRUE(r.errorText.contains(QStringLiteral("응답이 너무 커서"))) << r.errorText.toStdString();
        EXPECT_EQ(attempts.count(), 1u);
    }
    // A caller that takes more says so.
    http::Request larger = get(service.url(QStringLiteral("/big.txt")));
    // The limit belongs to the request, so raising it here leaves other requests at the default.
    larger.maxReplyBytes = http::kDownloadLimit;
    EXPECT_EQ(http::request(larger).body.size(), http::kReplyLimit + 1);
}

}  // namespace
