#include "postal/BatchZipFill.h"

#include "AddressFixture.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Without rule two, a road followed by a 번길 loses its road name: "마바로 1275번길 38-10" is searched as
// "1275번길 38-10". A number ends at a parenthesis or comma, so "12(마바동)" and "12," both give 12. An
// address for which no rule fits gives an empty query.
TEST(BatchZipFill, QueryTextsFollowTheRulesWithoutRuleTwo) {
    struct Case {
        const char* address;
        const char* query;
    } cases[] = {
        {"서울특별시 가나구 다라로 12", "다라로 12"},
        {"서울특별시 가나구 다라로 12(마바동)", "다라로 12"},
        {"서울특별시 가나구 다라로 12, 3층", "다라로 12"},
        {"경기도 가나시 다라구 마바로 1275번길 38-10", "1275번길 38-10"},
        {"경기도 가나시 다라구 마바로 45-6", "마바로 45-6"},
        {"서울 가나구 다라 1로 23", "1로 23"},
        {"서울 가나구 다라로 7길 8", "다라로7길 8"},
        {"서울 가나구 다라 1로 23길", "다라1로 23"},
        {"경기 가나시 다라구 마바 2로 15길", "마바2로 15"},
        {"서울 가나구 다라로12", "다라로 12"},
        {"서울 가나구 다라동 마바로12", "마바로 12"},
        {"경기도 가나시 다라구 마바1동 123-4", "마바 1동 123-4"},
        {"서울 가나구 마바동 123-4", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BatchZipFill::queryOf(QString::fromUtf8(c.address), QString()), QString::fromUtf8(c.query)) << c.address;
    EXPECT_EQ(BatchZipFill::queryOf(QString(), QStringLiteral("서울 가나구 다라로 12")), QStringLiteral("다라로 12"))
        << "the blank between the lines is trimmed away";
}

// The field is trimmed first and must then be exactly five digits, so " 04524 " passes while four
// or six digits do not. Only the first hit counts, and an error page in HTML yields no code.
TEST(BatchZipFill, OnlyAFiveDigitFirstFieldIsACode) {
    struct Case {
        const char* reply;
        const char* code;
    } cases[] = {
        {" 04524 \t서울\t중구\r\n06236\t서울\t강남\n", "04524"}, {"\r\n \n", ""},
        {"<html>error</html>", ""},                             {"0452\tx\ty", ""},
        {"045245\tx\ty", ""},                                   {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BatchZipFill::codeOf(QString::fromUtf8(c.reply)), QString::fromUtf8(c.code)) << c.reply;
}

// A member file with the address columns at their positions.
struct Members {
    dao::Database db;
    explicit Members(const TempHome& home) {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (일자 TEXT, 성명 TEXT, 직책 TEXT, 주소11 TEXT, 주소12 TEXT, "
                                  "우편번호1 TEXT, 주소21 TEXT, 주소22 TEXT, 우편번호2 TEXT, codeman INTEGER)"));
    }
    // The values are variants so that a test can store Null as well as an empty text, which the
    // batch treats differently. The date, name and title columns are always left empty.
    void add(int codeman, QVariant a11, QVariant a12, QVariant z1, QVariant a21, QVariant a22, QVariant z2) {
        db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES ('', '', '', ?, ?, ?, ?, ?, ?, ?)"),
                   {a11, a12, z1, a21, a22, z2, codeman});
    }
    // Gives one "first/second" text for each member in codeman order. Null is written as <null> to
    // keep it apart from an empty code.
    QStringList codes() {
        QStringList out;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 우편번호1, 우편번호2 FROM 회원명부 ORDER BY codeman"),
                                             dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext())
            out << (rs.Value(0).isNull() ? QStringLiteral("<null>") : rs.Value(0).toString()) + u'/' +
                       (rs.Value(1).isNull() ? QStringLiteral("<null>") : rs.Value(1).toString());
        return out;
    }
};

// The callbacks no test looks at do nothing, and stopAsked never asks for a stop, so a run ends by
// itself. The list behind shown is kept by pointer and must outlive the run.
BatchZipFill::Progress quietProgress(bool countOnly, QStringList* shown = nullptr) {
    BatchZipFill::Progress p;
    p.countOnly = [countOnly] { return countOnly; };
    p.started = [](int, int) {};
    p.group = [](const QString&, const QStringList&) {};
    p.worked = [shown](const QString& t) {
        if (shown) *shown << t;
    };
    p.yield = [] {};
    p.stopAsked = [] { return false; };
    return p;
}

TEST(BatchZipFill, EmptyCodesAreFilledAndEverythingElseIsLeft) {
    TempHome home;
    // The third entry has "xx" where the code should stand, so member 6 gets an answer from which
    // no code can be taken.
    addresses::AddressService s(addresses::addressLines(
        {"04524\t서울 가나구 다라로 12\t(가동)", "06236\t서울 가나구 마바로 7\t(나동)", "xx\t서울 가나구 사아로 9\t"}));
    Members m(home);
    m.add(1, "서울 가나구 다라로 12", "", "", "서울 가나구 마바로 7", "", "");   // both groups
    m.add(2, "서울 가나구 다라로 12", "", "12345", "", "", "");                 // a code already
    m.add(3, "서울 가나구 다라로 12", "", QVariant(), "", "", "");              // Null is passed over
    m.add(4, "", "서울 가나구 다라로 12", "", "서울 가나구 마바동 1-2", "", ""); // group 3 from 주소12 alone
    m.add(5, QVariant(), "서울 가나구 다라로 12", "", QVariant(), "", "");      // not in the list
    m.add(6, "서울 가나구 사아로 9", "", "", "", "", "");                       // the answer holds no code
    QStringList shown;
    const BatchZipFill::Outcome out = BatchZipFill::run(m.db, quietProgress(false, &shown));
    // Five of the six rows count as members, since row 5 with its Null 주소11 is left out. Three
    // codes are filled: two for member 1 and one for member 4, whose second address gives no
    // query.
    EXPECT_EQ(out.members, 5);
    EXPECT_EQ(out.converted, 3);
    EXPECT_FALSE(out.serviceDown);
    EXPECT_EQ(m.codes(), (QStringList{"04524/06236", "12345/", "<null>/", "04524/", "/", "/"}));
    // The text holds the codes filled so far, then the member's place and the total: one success
    // at member 1 of 5.
    EXPECT_EQ(shown.first(), QStringLiteral("성공1  1/5"));
}

TEST(BatchZipFill, CountOnlySendsNothingAndCountsHomesApart) {
    TempHome home;
    addresses::AddressService s(addresses::addressLines({"04524\t서울 가나구 다라로 12\t"}));
    Members m(home);
    m.add(1, "서울 가나구 다라로 12", "", "", "서울 가나구 마바로 7", "", "");
    m.add(2, "서울 가나구 다라로 12", "", "", "", "", "");
    int requests = 0;
    http::setAttemptHook([&](http::Client, const http::Request&, const http::Reply&) { ++requests; });
    QStringList shown;
    const BatchZipFill::Outcome out = BatchZipFill::run(m.db, quietProgress(true, &shown));
    http::setAttemptHook({});
    EXPECT_EQ(requests, 0);
    // In a counting run converted holds only the first address group, here one for each member,
    // and homeCount holds the second, which only member 1 has. A filling run adds both groups to
    // converted.
    EXPECT_EQ(out.converted, 2);
    EXPECT_EQ(out.homeCount, 1);
    // The numbers are the first group's count, the home count, and the member's place out of the
    // total.
    EXPECT_EQ(shown.last(), QStringLiteral("성공2  1  2/2"));
    EXPECT_EQ(m.codes(), (QStringList{"/", "/"}));
}

// Both members have an address that makes a query, so a walk that went on would send up to four
// requests with the fallback. The first search without an answer must end it and set serviceDown,
// which sets this apart from a search with no hits.
TEST(BatchZipFill, AServiceThatDoesNotAnswerStopsTheWalk) {
    TempHome home;
    home.write(QStringLiteral("hoewon.ini"), "[service]\nbaseUrl=http://127.0.0.1:9\n");
    Members m(home);
    m.add(1, "서울 가나구 다라로 12", "", "", "", "", "");
    m.add(2, "서울 가나구 다라로 13", "", "", "", "", "");
    int requests = 0;
    http::setAttemptHook([&](http::Client, const http::Request&, const http::Reply&) { ++requests; });
    const BatchZipFill::Outcome out = BatchZipFill::run(m.db, quietProgress(false));
    http::setAttemptHook({});
    EXPECT_TRUE(out.serviceDown);
    EXPECT_EQ(out.converted, 0);
    EXPECT_LE(requests, 2) << "one search (and its fallback), not one per member";
}

TEST(BatchZipFill, ARowThatCannotBeUpdatedIsLoggedAndNotCounted) {
    TempHome home;
    addresses::AddressService s(addresses::addressLines({"04524\t서울 가나구 다라로 12\t"}));
    Members m(home);
    m.add(1, "서울 가나구 다라로 12", "", "", "", "", "");
    // The trigger refuses UPDATE only, and it is created after the member was added. The service
    // still finds a code, so the failure comes from writing the row and not from the search.
    m.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 회원명부 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const BatchZipFill::Outcome out = BatchZipFill::run(m.db, quietProgress(false));
    EXPECT_EQ(out.converted, 0);
    EXPECT_EQ(out.failed, 1);
    // The log is named after the day, as in Log/20240131.log for 31 January 2024, and the entry
    // names the form and the procedure.
    const QByteArray log = home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) + ".log");
    EXPECT_TRUE(log.contains("frmChangeZip\tFillRoadZipAll"));
}

}  // namespace
