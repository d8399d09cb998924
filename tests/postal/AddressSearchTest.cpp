#include "postal/AddressSearch.h"

#include "AddressFixture.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Only blank lines at the end are dropped. One between two hits stays as an empty entry, so the
// last case gives three lines. A line of blanks counts as blank.
TEST(AddressReply, LinesDropCarriageReturnsAndBlankLinesAtTheEnd) {
    struct Case {
        const char* reply;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"\r\n\n \n", {}},
        {"12345\tA\tB\r\n", {"12345\tA\tB"}},
        {"12345\tA\tB\r\n\r\n  \n", {"12345\tA\tB"}},
        {"1\ta\tb\n\n2\tc\td", {"1\ta\tb", "", "2\tc\td"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AddressReply::lines(QString::fromUtf8(c.reply)), c.lines) << c.reply;
}

// The code is kept as it came, blanks included. The second and third fields are joined with one
// blank and only the ends are trimmed, so " 서울 중구 " and "(태평로) " keep two blanks between them. A
// fourth field is ignored.
TEST(AddressReply, AHitJoinsItsTwoAddressPartsAndMissingFieldsAreEmpty) {
    struct Case {
        const char* line;
        const char* code;
        const char* address;
    };
    const Case cases[] = {
        {"12345\tA\tB", "12345", "A B"},
        {" 12345 \t 서울 중구 \t(태평로) \textra", " 12345 ", "서울 중구  (태평로)"},
        {"12345\tA", "12345", "A"},
        {"12345", "12345", ""},
    };
    for (const Case& c : cases) {
        const AddressReply::Hit hit = AddressReply::hitOf(QString::fromUtf8(c.line));
        EXPECT_EQ(hit.code, QString::fromUtf8(c.code)) << c.line;
        EXPECT_EQ(hit.address, QString::fromUtf8(c.address)) << c.line;
    }
    EXPECT_EQ(AddressReply::header(3), QStringLiteral("우편번호      주    소       총3건 -선택하세요-"));
    // The blank in front belongs to the line's form; the pick functions tested below take lines
    // that start with it.
    EXPECT_EQ(AddressReply::listLine({"06236", "서울 강남구"}), QStringLiteral(" 06236 서울 강남구"));
}

// The code is the six characters after the leading blank, so a five-digit code brings its
// following blank along. From "135-080" it takes "135-08" and the last 0 begins the address. In
// the address, runs of blanks shrink to one and "123-0" becomes "123".
TEST(AddressReply, APickTakesSixCharactersAndCleansTheAddress) {
    struct Case {
        const char* line;
        const char* code;
        const char* address;
    };
    const Case cases[] = {
        {" 06236 서울특별시 강남구 테헤란로 152", "06236 ", "서울특별시 강남구 테헤란로 152"},
        {" 135-080 서울 강남구 역삼동", "135-08", "0 서울 강남구 역삼동"},
        {" 12345 산  1- 2 번지", "12345 ", "산 12 번지"},
        {" 12345 강남구 역삼동 123-0 빌딩", "12345 ", "강남구 역삼동 123 빌딩"},
        {" 12345     넓은    칸", "12345 ", "넓은 칸"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddressReply::pickedCode(QString::fromUtf8(c.line)), QString::fromUtf8(c.code)) << c.line;
        EXPECT_EQ(AddressReply::pickedAddress(QString::fromUtf8(c.line)), QString::fromUtf8(c.address)) << c.line;
    }
}

TEST(AddressSearch, PostsTheQueryAsOneJsonMemberAndReturnsTheHits) {
    TempHome home;
    addresses::AddressService s(addresses::sampleAddresses());
    Attempts attempts;
    const QString reply = Gm::AddressSearch(QStringLiteral("역삼동"));
    EXPECT_EQ(reply, QStringLiteral("06236\t서울특별시 강남구 테헤란로 152\t(역삼동)\n"
                                    "06134\t서울특별시 강남구 역삼로 123\t(역삼동)\n"));
    // One search makes one request when the service answers; nothing is tried a second time.
    ASSERT_EQ(attempts.count(), 1u);
    EXPECT_EQ(Gm::AddressSearch(QStringLiteral("서울시 중구")),
              QStringLiteral("04524\t서울특별시 중구 세종대로 110\t(태평로1가)\n"));
    // A search without hits gives an empty text, which compares equal to what a service out of
    // reach gives.
    EXPECT_EQ(Gm::AddressSearch(QStringLiteral("없는동")), QString());
}

TEST(AddressSearch, AQueryWithQuotesAndBreaksStillSendsValidJson) {
    TempHome home;
    addresses::AddressService s(addresses::sampleAddresses());
    QList<http::Request> sent;
    int status = 0;
    // The hook holds references to the local variables here, so it has to be cleared before they
    // go out of scope.
    http::setAttemptHook([&](http::Client, const http::Request& r, const http::Reply& reply) {
        sent << r;
        status = reply.status;
    });
    Gm::AddressSearch(QStringLiteral("a\"b\\c\td\r\ne"));
    http::setAttemptHook({});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, QStringLiteral("POST"));
    EXPECT_EQ(sent[0].url, s.service->url(QStringLiteral("/api/admin/address/search")));
    EXPECT_EQ(sent[0].headerValue, QStringLiteral("application/json"));
    EXPECT_EQ(sent[0].timeoutMs, 8000);
    // The quote and the backslash are escaped, the tab becomes a blank, and the carriage return
    // with its line feed becomes a single \n.
    EXPECT_EQ(sent[0].body, QByteArray(R"({"query":"a\"b\\c d\ne"})"));
    const QJsonDocument doc = QJsonDocument::fromJson(sent[0].body);
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object().value(QStringLiteral("query")).toString(), QStringLiteral("a\"b\\c d\ne"));
    EXPECT_EQ(status, 200) << "the service read the body as JSON";
}

TEST(AddressSearch, NoServiceIsNoAnswer) {
    TempHome home;
    home.write(QStringLiteral("hoewon.ini"),
               QStringLiteral("[service]\nbaseUrl=http://127.0.0.1:%1\n").arg(closedPort()).toUtf8());
    EXPECT_EQ(Gm::AddressSearch(QStringLiteral("역삼동")), QString());
}

}  // namespace

namespace {

TEST(GetJBCode3, AsksOnlyForAFiveCharacterCodeWithTheExactBody) {
    TempHome home;
    ServedFiles files;
    // The nine digits are cut as 41, 730, 26 and 35. The 730 is also put in front of the bar, and
    // the two names follow the first two parts in parentheses.
    files.write(QStringLiteral("jbcodes.txt"), "12345\t417302635\t중앙\t동부\r\n");
    DevService service(QString(), files.path());
    service.useAsServiceBase();
    QList<QByteArray> bodies;
    http::setAttemptHook([&](http::Client, const http::Request& r, const http::Reply&) { bodies << r.body; });
    EXPECT_EQ(Api::GetJBCode3(QStringLiteral(" 12345 "), QStringLiteral(" 서울 \"중구\" ")),
              QStringLiteral("730|41(중앙) 730(동부) 26 35"));
    EXPECT_EQ(Api::GetJBCode3(QStringLiteral("123-45"), QStringLiteral("x")), QString());
    EXPECT_EQ(Api::GetJBCode3(QStringLiteral("54321"), QStringLiteral("x")), QString()) << "no such code: no text";
    http::setAttemptHook({});
    // Three calls make two requests. " 12345 " has five characters once trimmed, but "123-45" has
    // six and is turned away before anything is sent.
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0], QByteArray(R"({"zip":"12345","addr":"서울 \"중구\"","mailDivCd":"2"})"));
}

}  // namespace
