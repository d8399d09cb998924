/*
 * Drives the Api calls against a local DevService, a served folder or a closed port, and compares
 * what comes back with the number of attempts and the lines in the log. Tests that look at the log
 * create a TempHome and a FixedClock first, so the entries land in a file whose name is known
 * beforehand. Sign-in and redirect tests follow a password from the escaper to the server's reply
 * and check that it stays out of the log. The JSON and URL tests work on literal strings and need
 * no server.
 */
#include "shared/Api.h"

#include "DevService.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "shared/InstallSettings.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The date decides the log's file name: logLines reads Log/20260401.log, so the two must change
// together.
const QDateTime kNoon(QDate(2026, 4, 1), QTime(12, 0, 0));

// Splitting on CRLF leaves an empty string after the last line break; removing the empty strings
// makes the list's size the number of lines written. An empty log gives an empty list, which the
// tests use to check that nothing was logged.
QStringList logLines(const TempHome& home) {
    QStringList lines = Cp949::decode(home.read(QStringLiteral("Log/20260401.log"))).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return lines;
}

// HttpSend returns true as soon as a reply came, whatever its status, and hands over status and
// text. HttpGet and HttpPost have no status to return, so anything but 200 becomes an empty string
// there.
TEST(ApiHttp, AStatusOtherThan200IsAReplyButNoAnswer) {
    TempHome home;
    FixedClock clock(kNoon);
    DevService service;
    for (const char* path : {"/test/status/404", "/test/status/500"}) {
        const QString url = service.url(QString::fromUtf8(path));
        // Created anew in each round, so the count of 3 covers one send, one get and one post. A
        // retry after a 404 or 500 would raise it.
        Attempts attempts;
        int status = -1;
        QString text;
        EXPECT_TRUE(Api::HttpSend("GET", url, {}, {}, {}, 8000, status, text));
        // The expected status is read from the path: "/test/status/404" ends in 404. A path added
        // to the list must end in its three digits.
        EXPECT_EQ(status, QString::fromUtf8(path).right(3).toInt());
        EXPECT_EQ(text, QStringLiteral("status ") + QString::number(status));
        EXPECT_EQ(Api::HttpGet(url), "");
        EXPECT_EQ(Api::HttpPost(url, "{}", 8000), "");
        EXPECT_EQ(attempts.count(), 3u) << "one attempt per call";
    }
    EXPECT_TRUE(logLines(home).isEmpty());
}

TEST(ApiHttp, AnUnreachableServerIsTriedTwiceAndLoggedTwice) {
    TempHome home;
    FixedClock clock(kNoon);
    Attempts attempts;
    // Both outputs start with values a failed call must not leave behind: -1 has to become 0 and
    // "old" has to become empty.
    int status = -1;
    QString text = "old";
    EXPECT_FALSE(Api::HttpSend("POST", QStringLiteral("http://127.0.0.1:%1/api/auth/login").arg(closedPort()),
                               "{\"password\":\"secret-pw\"}", "Content-Type", "application/json", 8000,
                               status, text));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(attempts.count(), 2u);
    const QStringList lines = logLines(home);
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
        // The entry carries the name HttpSendWith although the test calls HttpSend. Both attempts
        // are logged at the same fixed time, so one prefix fits both lines.
        EXPECT_TRUE(line.startsWith("2026-04-01 12:00:00\tGm2001\tHttpSendWith\t")) << line.toStdString();
        EXPECT_FALSE(line.contains("secret-pw"));
    }
}

// sendsInClear is true for the http scheme with a host that is not a loopback address. Scheme and
// host are compared without regard to case.
TEST(ApiHttp, PlainHttpIsForThisComputerOnly) {
    struct Case {
        const char* url;
        bool inClear;
    };
    const Case cases[] = {{"http://127.0.0.1:8080", false},  {"http://127.8.9.10/x", false},
                          {"http://localhost:99", false},     {"HTTP://LocalHost", false},
                          {"http://[::1]:8080/api", false},   {"https://svc.example", false},
                          {"HTTPS://svc.example/api", false}, {"http://svc.example", true},
                          {"http://10.0.0.2:8080", true},     {"http://127.0.0.1.svc.example", true},
                          {"http://0.0.0.0", true},           {"Http://svc.example/api/auth/login", true}};
    for (const Case& c : cases) EXPECT_EQ(Api::sendsInClear(QString::fromUtf8(c.url)), c.inClear) << c.url;
}

TEST(ApiHttp, APlainServiceAddressElsewhereSendsNoPassword) {
    TempHome home;
    FixedClock clock(kNoon);
    Attempts attempts;
    // The setting ends in a slash and the paths below begin with one; ServiceBase gives the
    // address without the trailing slash.
    setInstallSetting(QStringLiteral("service/baseUrl"), QStringLiteral("http://svc.example/"));
    int status = -1;
    QString text;
    try {
        Api::HttpSend("POST", Api::ServiceBase() + QStringLiteral("/api/auth/login"), "{\"password\":\"pw\"}",
                      "Content-Type", "application/json", 8000, status, text);
        ADD_FAILURE() << "sent over plain HTTP";
    } catch (const AppError& e) {
        // The message has to name the setting and the scheme it needs, so that a reader of the box
        // or log knows what to change.
        EXPECT_TRUE(e.description.contains(QStringLiteral("service/baseUrl"))) << e.description.toStdString();
        EXPECT_TRUE(e.description.contains(QStringLiteral("https://")));
    }
    EXPECT_THROW(Api::HttpPost(Api::ServiceBase() + QStringLiteral("/api/admin/sms/send"), "{}", 8000), AppError);
    // The refusal comes before any connection: two calls were made and no attempt was counted. It
    // is an exception rather than a false result, which would look like an unreachable server.
    EXPECT_EQ(attempts.count(), 0u);
    // Other addresses keep their own way (the connectivity probe, the update server).
    EXPECT_FALSE(Api::HttpSend("GET", QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), {}, {}, {}, 8000,
                               status, text));
    // The same counter still stood at 0 after the refused calls, so both attempts belong to the
    // unreachable GET.
    EXPECT_EQ(attempts.count(), 2u);
}

// A 307 redirect keeps the method and the body, so following one would send the password again to
// the new address. Both servers run on this computer and differ by port, which is enough to make
// them different servers here.
TEST(ApiHttp, APlainServiceOnThisComputerSendsThePasswordToNoOtherInTheClear) {
    TempHome home;
    FixedClock clock(kNoon);
    DevService service, elsewhere;
    // Must come before ServiceBase is used below, since the redirecting request has to start at
    // this service.
    service.useAsServiceBase();
    // svc.example stands for another computer; the tests reach it at 127.0.0.1.
    http::setTestHosts({QStringLiteral("svc.example:%1").arg(elsewhere.port())});
    struct Case {
        QString to;
        bool sent;
    };
    // Nor does it go to another server of this computer: a redirect keeps
    // a password on the server it was sent to.
    const Case cases[] = {
        {QStringLiteral("http://svc.example:%1/test/echo").arg(elsewhere.port()), false},
        {QStringLiteral("HTTP://SVC.EXAMPLE:%1/test/echo").arg(elsewhere.port()), false},
        {QStringLiteral("http://localhost:%1/test/echo").arg(elsewhere.port()), false},
        {elsewhere.url("/test/echo"), false},
        {service.url("/test/echo"), true},
    };
    for (const Case& c : cases) {
        int status = -1;
        QString text;
        // The target is percent-encoded because it is a whole URL inside a query value. /test/echo
        // returns the body it was sent, so the reply contains the password exactly when the
        // redirect was followed.
        const bool answered = Api::HttpSend(
            "POST", Api::ServiceBase() + "/test/redirect?code=307&to=" + QString::fromLatin1(QUrl::toPercentEncoding(c.to)),
            "{\"password\":\"secret-pw\"}", "Content-Type", "application/json", 8000, status, text);
        EXPECT_EQ(answered, c.sent) << c.to.toStdString();
        EXPECT_EQ(text.contains("secret-pw"), c.sent) << c.to.toStdString();
    }
    // Cleared so that svc.example does not stay mapped to this computer for tests that run later
    // in the same process.
    http::setTestHosts({});
    for (const QString& line : logLines(home)) EXPECT_FALSE(line.contains("secret-pw"));
}

// The server waits 4000 ms and the call allows 300. Unlike a refused connection, a timeout is not
// tried again: the server may already have received the request, and a second POST could do its
// work twice.
TEST(ApiHttp, ASlowServerTimesOutOnceAndTheBodyStaysOutOfTheLog) {
    TempHome home;
    FixedClock clock(kNoon);
    DevService service;
    Attempts attempts;
    EXPECT_EQ(Api::HttpPost(service.url("/test/slow?ms=4000"), "{\"password\":\"secret-pw\"}", 300), "");
    EXPECT_EQ(attempts.count(), 1u);
    const QStringList lines = logLines(home);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0].contains("secret-pw"));
}

TEST(ApiHttp, ThePasswordSignInBodyArrivesAsTyped) {
    DevService service;
    const QString url = service.url("/api/auth/login");
    // Builds the body by hand with pfJsonEsc on both values, as a quote or backslash typed into a
    // password would otherwise end or change the JSON string.
    const auto login = [&](const QString& id, const QString& pw) {
        int status = 0;
        QString text;
        Api::HttpSend("POST", url,
                      "{\"homepageId\":\"" + Api::pfJsonEsc(id) + "\",\"password\":\"" + Api::pfJsonEsc(pw) + "\"}",
                      "Content-Type", "application/json", 8000, status, text);
        return std::pair{status, text};
    };
    const auto [ok, reply] = login("member1", QString::fromUtf8("pa\"ss\\wo\trd\r\n한글"));
    EXPECT_EQ(ok, 200);
    EXPECT_EQ(Api::JsonValue(reply, "ok"), "true");
    EXPECT_FALSE(Api::JsonValue(reply, "token").isEmpty());
    // The same password without its last part, CR LF and two Korean letters, is refused with 401.
    // So the 200 above shows that the tail arrived as well and was not trimmed.
    EXPECT_EQ(login("member1", "pa\"ss\\wo\trd").first, 401);
    EXPECT_EQ(login(QString::fromUtf8("정지 회원"), "pw").first, 403);
}

// The two files differ by the three bytes of the byte order mark, yet must read the same: the mark
// is dropped and not returned as a first character.
TEST(ApiHttp, RepliesAreDecodedFromUtf8) {
    ServedFiles files;
    files.write("bom.txt", "\xEF\xBB\xBF" "회원");
    files.write("plain.txt", "회원");
    DevService service({}, files.path());
    EXPECT_EQ(Api::HttpGet(service.url("/bom.txt")), QString::fromUtf8("회원"));
    EXPECT_EQ(Api::HttpGet(service.url("/plain.txt")), QString::fromUtf8("회원"));
    EXPECT_EQ(Api::JsonValue(Api::HttpGet(service.url("/api/auth/userinfo?id=" + Api::UrlEncU8("member1"))), "company"),
              QString::fromUtf8("테스트 단체"));
}

TEST(ApiJson, JsonValueReadsTheKeysValue) {
    struct Case {
        const char* json;
        const char* key;
        const char* value;
    };
    // Strings come back without quotes and with their escapes resolved, numbers and booleans as
    // text, a list as JSON text. Null, an absent key, a key in other case and a broken reply all
    // give an empty string, so a caller cannot tell these apart. In the "deep" case no top-level k
    // exists; data is searched first, and within it b stands before k, so b's value wins.
    const Case cases[] = {
        {R"({"ok":true,"message":"x"})", "ok", "true"},
        {R"({"ok": false})", "ok", "false"},
        {R"({"lgHoewon": 8})", "lgHoewon", "8"},
        {R"({"rate": -1.5})", "rate", "-1.5"},
        {R"({"serviceId": null})", "serviceId", ""},
        {R"({"ok":true})", "Ok", ""},
        {R"({"a":1})", "b", ""},
        {"not json", "ok", ""},
        {"", "ok", ""},
        {R"({"message":"unclosed)", "message", ""},
        {R"({"message":"say \"hi\"\n\\ \u00e9 한"})", "message", "say \"hi\"\n\\ é 한"},
        {"{\"ok\":\r\n  true}", "ok", "true"},
        // Nested: the top-level key first, else the first in document order.
        {R"({"data":{"ok":"inner"},"ok":"top"})", "ok", "top"},
        {R"({"data":{"b":{"k":"deep"},"k":"later"},"c":{"k":"last"}})", "k", "deep"},
        {R"([{"x":1},{"k":"in array"}])", "k", "in array"},
        {R"({"list":[1,2],"o":{"p":"q"}})", "list", "[1,2]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Api::JsonValue(QString::fromUtf8(c.json), QString::fromUtf8(c.key)), QString::fromUtf8(c.value))
            << c.json;
}

TEST(ApiJson, AReplyNestedTooDeepReadsEmptyAndLogsOneLine) {
    TempHome home;
    FixedClock clock(kNoon);
    QFile f(fixture(QStringLiteral("hostile/json_deep_value.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The fixture holds the key on its first line and the reply after it. Trimming takes off the
    // line break that readLine keeps, without which the key would match nothing.
    const QString key = QString::fromUtf8(f.readLine()).trimmed();
    const QString reply = QString::fromUtf8(f.readAll());
    EXPECT_EQ(Api::JsonValue(reply, key), "");
    ASSERT_EQ(logLines(home).size(), 1);
    EXPECT_TRUE(logLines(home)[0].contains(QStringLiteral("\tJsonValue\t")));

    // Sixty-four levels are still a reply; brackets inside a string count for nothing.
    const QString deepest = QStringLiteral("{\"k\":") + QString(63, u'[') + QStringLiteral("\"[[[[\"") + QString(63, u']') + u'}';
    // One object and 63 lists make the 64 levels. The value of k is returned without the outer
    // object, so it holds 63 opening brackets plus the 4 inside the string, 67 in all. An empty
    // result would mean that the string's brackets were counted as levels.
    EXPECT_EQ(Api::JsonValue(deepest, QStringLiteral("k")).count(u'['), 67);
}

// JsonEsc loses detail on purpose of layout: CR LF and a lone CR both become \n, and a tab becomes
// a space. pfJsonEsc keeps each character, so "1", CR LF, "2", CR, "3" still shows which break was
// which. Swapping the two would alter passwords.
TEST(ApiJson, EscapersMakeValidJsonStrings) {
    struct Case {
        const char* in;
        const char* jsonEsc;
        const char* pfJsonEsc;
    };
    const Case cases[] = {
        {"plain 한글", "plain 한글", "plain 한글"},
        {"a\\b\"c", "a\\\\b\\\"c", "a\\\\b\\\"c"},
        {"1\r\n2\r3\n4", "1\\n2\\n3\\n4", "1\\r\\n2\\r3\\n4"},
        {"a\tb", "a b", "a\\tb"},
        {"\x01\x1f", "\\u0001\\u001f", "\\u0001\\u001f"},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(Api::JsonEsc(in), QString::fromUtf8(c.jsonEsc)) << c.in;
        EXPECT_EQ(Api::pfJsonEsc(in), QString::fromUtf8(c.pfJsonEsc)) << c.in;
        // The password escaper loses nothing: a parser reads back the input.
        const QJsonDocument doc = QJsonDocument::fromJson(("{\"v\":\"" + Api::pfJsonEsc(in) + "\"}").toUtf8());
        EXPECT_EQ(doc.object()["v"].toString(), in) << c.in;
        // Here the text merely has to parse. Comparing it with the input would fail for the tab
        // and the CR, which JsonEsc replaces.
        EXPECT_FALSE(QJsonDocument::fromJson(("{\"v\":\"" + Api::JsonEsc(in) + "\"}").toUtf8()).isNull()) << c.in;
    }
}

// Letters, digits and - . _ ~ pass unchanged, and other characters are written byte by byte from
// their UTF-8 form: one Korean syllable becomes three groups. A space is %20 and not a plus sign,
// and a real plus becomes %2B.
TEST(ApiJson, UrlEncU8PercentEncodesUtf8) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {" ", "%20"},
        {"가", "%EA%B0%80"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b&c=d/e?", "a%2Bb%26c%3Dd%2Fe%3F"},
    };
    for (const auto& c : cases) EXPECT_EQ(Api::UrlEncU8(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Line breaks before the first text and after the last are dropped, while the blank line in the
// middle stays. A file with bare LF comes back with CR LF. A missing file and an unreachable
// server both give the word "not", which callers must compare for, as the result is not empty.
TEST(ApiFiles, GetPublicMessageReadsCodePage949AndDropsLeadingEmptyLines) {
    TempHome home;
    ServedFiles files;
    files.write("Member/message.txt", Cp949::encode(QString::fromUtf8("\r\n\r\n공지 첫 줄\r\n\r\n끝\r\n")));
    files.write("Member/unix.txt", Cp949::encode(QString::fromUtf8("\n가\n나")));
    DevService service({}, files.path());
    const QString base = service.url("/Member");
    EXPECT_EQ(Api::GetPublicMessage(base, "message.txt"), QString::fromUtf8("공지 첫 줄\r\n\r\n끝"));
    EXPECT_EQ(Api::GetPublicMessage(base, "unix.txt"), QString::fromUtf8("가\r\n나"));
    EXPECT_EQ(Api::GetPublicMessage(base, "missing.txt"), "not");
    EXPECT_EQ(Api::GetPublicMessage(QStringLiteral("http://127.0.0.1:%1/Member").arg(closedPort()), "message.txt"),
              "not");
    // Nothing was left in the program folder, and a failed download is no error.
    EXPECT_TRUE(QDir(home.file(".")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(ApiFiles, DownloadFileWritesTheBytesOnlyForA200) {
    TempHome home;
    ServedFiles files;
    // The length 4 is given because the first byte is zero; without it the array would end there
    // and be empty. The zero, 0xFF and CR LF would also show any text conversion on the way.
    files.write("Member/a.bin", QByteArray("\x00\xff\r\n", 4));
    DevService service({}, files.path());
    EXPECT_TRUE(Api::DownloadFile(service.url("/Member/a.bin"), home.file("a.bin")));
    EXPECT_EQ(home.read("a.bin"), QByteArray("\x00\xff\r\n", 4));
    EXPECT_FALSE(Api::DownloadFile(service.url("/Member/none.bin"), home.file("none.bin")));
    // After a failed download no file may exist, not even an empty one, or a caller that checks
    // for the file would take it as fetched.
    EXPECT_FALSE(QFile::exists(home.file("none.bin")));
    // A file may be larger than any reply of the service.
    files.write("Member/big.bin", QByteArray(http::kReplyLimit + 1, 'b'));
    EXPECT_TRUE(Api::DownloadFile(service.url("/Member/big.bin"), home.file("big.bin")));
    EXPECT_EQ(QFileInfo(home.file("big.bin")).size(), http::kReplyLimit + 1);
}

// Goes through the three results in order by changing the served page between calls: no page, a
// page with the address, a page without one. Each call has to fetch the page again for this to
// work. The failures are texts in brackets, not empty strings or exceptions.
TEST(ApiFiles, GetPublicipReadsTheAddressFromTheServicesPage) {
    TempHome home;
    ServedFiles files;
    DevService service({}, files.path());
    // Written with a trailing slash, which the comparison below expects to be gone.
    home.write("hoewon.ini", ("[service]\nbaseUrl=" + service.baseUrl() + "/\n").toUtf8());
    EXPECT_EQ(Api::ServiceBase(), service.baseUrl());

    EXPECT_EQ(Api::GetPublicip(), "(unable to access shtml page)");
    files.write("Member/ip.asp", "<script>\nvar ip = '203.0.113.7';\n</script>");
    EXPECT_EQ(Api::GetPublicip(), "203.0.113.7");
    files.write("Member/ip.asp", "<html>no address</html>");
    EXPECT_EQ(Api::GetPublicip(), "(unable to parse ip)");
}

}  // namespace
