/*
 * Runs the cleanup jobs of Maintenance on a small member file and reads the columns back with
 * plain SQL. A test fills the tables, opens the list with the members the job may touch, runs the
 * job and looks at the result, often for members outside the list as well. The jobs return how
 * many members failed, and a trigger that aborts the update provides such a failure. The reopen
 * callback here only counts its calls, so a test that wants a second run, or has added members,
 * opens the list again itself.
 */
#include "maintenance/CleanupJobs.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// One member file per instance. The order of the fields matters: path is made from home, and since
// fields are destroyed in reverse, list and db are gone before home.
struct Members {
    TempHome home;
    QString path = home.file(QStringLiteral("m.mdb"));
    dao::Database db;
    dao::Recordset list;
    bool busy = false;
    int reopened = 0;
    Members() {
        {
            // The handle that creates the tables lives only in this block, so the file is opened
            // below, with its options, after that handle is gone.
            dao::Database made = dao::Database::Create(path);
            fixture::createMemberTables(made);
        }
        dao::OpenOptions o;
        // A short wait keeps ALockedFileChangesNothing quick, where the job meets a lock that is
        // not released while it runs.
        o.busyTimeoutMs = 100;
        db = dao::Database::Open(path, o);
    }
    // The condition lands between the table and ORDER BY, so it has to bring its own WHERE; left
    // out, the list holds every member.
    void open(const QString& where = {}) {
        list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 %1 ORDER BY codeman").arg(where));
    }
    // The lambda keeps a pointer to this object and must not be called once the object is gone.
    std::function<void()> reopen() {
        return [this] { ++reopened; };
    }
    // A column name cannot be bound as a parameter, so it is quoted into the statement, while
    // codeman is bound. Where two members share a codeman this query cannot tell them apart.
    QVariant at(qint64 codeman, const char* column) {
        return db.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(QString::fromUtf8(column))),
                         {codeman});
    }
};

}  // namespace

// ClearNulls does three things here: null text becomes empty text, a postal code of four digits
// gets a leading zero, and an unpaid month loses its payment date.
TEST(CleanupJobs, NullsPostalCodesAndUnpaidDates) {
    Members m;
    // 4567 and the same digits between blanks both end as 04567. Member 2 shows that a code of
    // five digits and the form 123-456 stay as they are.
    fixture::addMember(m.db, 1, {{"성명", QVariant()}, {"우편번호1", QStringLiteral("4567")}, {"우편번호2", QStringLiteral(" 4567 ")},
                                 {"메모1", QVariant()}});
    fixture::addMember(m.db, 2, {{"우편번호1", QStringLiteral("04567")}, {"우편번호2", QStringLiteral("123-456")}});
    // Month 0 is unpaid and dated, month 1 paid and dated, month 2 unpaid with a null date. The
    // job must empty the date of month 0 alone.
    fixture::addDues(m.db, 1, 2024, 0, 10000, 0, QStringLiteral("2019.05.10"));
    fixture::addDues(m.db, 1, 2024, 1, 10000, 1, QStringLiteral("2019.05.11"));
    m.db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (1, 2024, 2, 0, 0, NULL)"));
    m.open();
    EXPECT_EQ(Maintenance::ClearNulls(m.db, m.list, m.busy, false, m.reopen()), 0);
    EXPECT_EQ(m.at(1, "성명"), QVariant(QString()));
    // toString() gives the same empty text for a null, so the null itself is asked for.
    EXPECT_FALSE(m.at(1, "메모1").isNull());
    EXPECT_EQ(m.at(1, "우편번호1").toString(), QStringLiteral("04567"));
    EXPECT_EQ(m.at(1, "우편번호2").toString(), QStringLiteral("04567"));
    EXPECT_EQ(m.at(2, "우편번호1").toString(), QStringLiteral("04567"));
    EXPECT_EQ(m.at(2, "우편번호2").toString(), QStringLiteral("123-456"));
    const auto date = [&](int month) {
        return m.db.Scalar(QStringLiteral("SELECT 납입날짜 FROM 금액 WHERE 회원번호 = 1 AND 월 = ?"), {month});
    };
    EXPECT_EQ(date(0).toString(), QString());
    EXPECT_EQ(date(1).toString(), QStringLiteral("2019.05.11"));
    // A null date is no date to clear and stays null.
    EXPECT_TRUE(date(2).isNull());
    EXPECT_EQ(m.reopened, 1);
    EXPECT_FALSE(m.busy);
    // A second run changes nothing more.
    m.open();
    Maintenance::ClearNulls(m.db, m.list, m.busy, false, m.reopen());
    EXPECT_EQ(m.at(1, "우편번호1").toString(), QStringLiteral("04567"));
}

// Few dates cleared take their entries out of the unpaid rows' index; most
// of them have the index made again. Either way the index is the one the
// file had, and it finds what a read of the whole table finds.
TEST(CleanupJobs, UnpaidDatesLeaveTheDatedRowsIndexesAsTheyWere) {
    // In the first round three unpaid rows carry a date, month 4 of each member; in the second all
    // 18 unpaid rows do. The list leaves out member 3, so the job clears two of the three, or 12
    // of the 18.
    for (bool most : {false, true}) {
        SCOPED_TRACE(most);
        Members m;
        for (int member = 1; member <= 3; ++member) {
            fixture::addMember(m.db, member, {{"성명", QStringLiteral("회원")}});
            for (int month = 0; month < 12; ++month) {
                // Odd months are paid and keep their date, even months are unpaid. stale puts a
                // date on an unpaid row, which is what the job has to clear.
                const bool paid = month % 2, stale = most || month == 4;
                fixture::addDues(m.db, member, 2024, month, 10000, paid,
                                 paid || stale ? QStringLiteral("2024.%1.05").arg(month + 1, 2, 10, QChar(u'0')) : QString());
            }
        }
        // Reads the definition from the file at each call, so that before and after are separate
        // readings. When no index has the name, the result is empty.
        const auto unpaidIndex = [&] {
            const dao::TableDef dues = *m.db.GetTableDef(QStringLiteral("금액"));
            for (const dao::IndexDef& ix : dues.indexes)
                if (ix.name == QStringLiteral("미납날짜")) return ix;
            return dao::IndexDef{};
        };
        const dao::IndexDef before = unpaidIndex();
        // Without this stop, an index missing both before and after would compare equal below and
        // pass.
        ASSERT_FALSE(before.fields.isEmpty());
        m.open(QStringLiteral("WHERE codeman <> 3"));
        EXPECT_EQ(Maintenance::ClearNulls(m.db, m.list, m.busy, false, m.reopen()), 0);
        const dao::IndexDef after = unpaidIndex();
        EXPECT_EQ(after.fields, before.fields);
        EXPECT_EQ(after.where, before.where);
        // integrity_check also compares index entries with the rows of the table, so an entry left
        // behind for a cleared date would show up here.
        EXPECT_EQ(m.db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // through says how SQLite must reach the rows, where says which rows count. An entry such
        // as 3/4 is member and month; the sorting is done on the numbers, so 3/10 comes after 3/8.
        const auto rows = [&](const char* through, const char* where) {
            QStringList out;
            m.db.ForEachRow(QStringLiteral("SELECT 회원번호, 월 FROM 금액 %1 WHERE %2 ORDER BY 1, 2").arg(through, where), {},
                            [&](const QVariantList& r) { out << r[0].toString() + u'/' + r[1].toString(); });
            return out;
        };
        // Only the member outside the list keeps an unpaid row with a date.
        const QStringList unpaid = rows("INDEXED BY \"금액.미납날짜\"", "납입날짜 <> '' AND +납입여부 = 0");
        EXPECT_EQ(unpaid, rows("NOT INDEXED", "납입날짜 <> '' AND 납입여부 = 0"));
        EXPECT_EQ(unpaid, most ? QStringList({"3/0", "3/2", "3/4", "3/6", "3/8", "3/10"}) : QStringList({"3/4"}));
        // Six odd months for each of three members make 18 paid rows, and their index must still
        // find them all.
        EXPECT_EQ(rows("INDEXED BY \"금액.납입날짜\"", "납입날짜 <> '' AND 납입여부 IS NOT 0").size(), 18);
    }
}

// In the second round a trigger refuses the update of member 2. The job has to count that member,
// still finish member 1, and leave member 3 alone, who is outside the list in both rounds.
TEST(CleanupJobs, NullsOfTheListedMembersOnlyAndAFailedMemberIsCounted) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        Members m;
        fixture::addMember(m.db, 1, {{"직책", QVariant()}, {"우편번호1", QStringLiteral("4567")}});
        fixture::addMember(m.db, 2, {{"성명", QStringLiteral("불량")}, {"직책", QVariant()}});
        fixture::addMember(m.db, 3, {{"성명", QVariant()}, {"직책", QVariant()}, {"우편번호1", QStringLiteral("4567")}});
        // The trigger looks at OLD, so an update of this member aborts whatever values it brings.
        // It is made after the members are added.
        if (refused)
            m.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 회원명부 WHEN OLD.성명 = '불량' "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        m.open(QStringLiteral("WHERE codeman <= 2"));
        EXPECT_EQ(Maintenance::ClearNulls(m.db, m.list, m.busy, false, m.reopen()), refused ? 1 : 0);
        EXPECT_EQ(m.at(1, "직책"), QVariant(QString()));
        EXPECT_EQ(m.at(1, "우편번호1").toString(), QStringLiteral("04567"));
        // The null is still there exactly when the trigger exists.
        EXPECT_EQ(m.at(2, "직책").isNull(), refused);
        EXPECT_TRUE(m.at(3, "직책").isNull());
        EXPECT_TRUE(m.at(3, "성명").isNull());
        EXPECT_EQ(m.at(3, "우편번호1").toString(), QStringLiteral("4567"));
    }
}

// With totals on, 전화1 receives the sum of 전화5 and 전화3, and 전화2 ends as 0. With totals off both
// keep their numbers.
TEST(CleanupJobs, CustomerTotalsOnlyInTheCustomersFiles) {
    struct Case {
        const char* tel5;
        const char* tel3;
        const char* tel1;
    };
    // 10000 and 5000원 give 15000, so a unit after the digits is accepted. An empty text adds
    // nothing, hence -300 for the second case and 0 for the third.
    const Case cases[] = {{"10000", "5000원", "15000"}, {"-300", "", "-300"}, {"", "", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tel1);
        for (bool totals : {true, false}) {
            Members m;
            fixture::addMember(m.db, 1, {{"전화5", QString::fromUtf8(c.tel5)}, {"전화3", QString::fromUtf8(c.tel3)},
                                         {"전화1", QStringLiteral("02")}, {"전화2", QStringLiteral("03")}});
            m.open();
            Maintenance::ClearNulls(m.db, m.list, m.busy, totals, m.reopen());
            EXPECT_EQ(m.at(1, "전화1").toString(), totals ? QString::fromUtf8(c.tel1) : QStringLiteral("02"));
            EXPECT_EQ(m.at(1, "전화2").toString(), totals ? QStringLiteral("0") : QStringLiteral("03"));
        }
    }
    // A column that is no amount fails its member, who keeps both totals; a sum past 2^53 stays whole.
    for (const auto& [tel5, tel1, failed] : {std::tuple{"1O,000", "02", 1}, std::tuple{"-", "02", 1},
                                              std::tuple{"9007199254740993원", "9007199254740993", 0}}) {
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a sum made in
        // doubles would come back as 9007199254740992. The O in 1O,000 is a letter, and a lone
        // minus sign has no digits.
        Members m;
        fixture::addMember(m.db, 1, {{"전화5", QString::fromUtf8(tel5)}, {"전화3", QString()},
                                     {"전화1", QStringLiteral("02")}, {"전화2", QStringLiteral("03")}});
        m.open();
        EXPECT_EQ(Maintenance::ClearNulls(m.db, m.list, m.busy, true, m.reopen()), failed) << tel5;
        EXPECT_EQ(m.at(1, "전화1").toString(), QString::fromUtf8(tel1)) << tel5;
    }
}

// 성명 and 그룹 lie among the columns that are trimmed, 참고1 does not. Only the ends are cut: the blank
// inside 홍 길동 stays.
TEST(CleanupJobs, TrimmingTakesTheFirstTwentyColumnsOfTheListedMembers) {
    Members m;
    fixture::addMember(m.db, 1, {{"성명", QStringLiteral(" 홍 길동 ")}, {"그룹", QStringLiteral(" 가족")},
                                 {"참고1", QStringLiteral(" 그대로 ")}, {"직책", QVariant()}});
    fixture::addMember(m.db, 2, {{"성명", QStringLiteral(" 다른이 ")}});
    m.open(QStringLiteral("WHERE codeman = 1"));
    EXPECT_EQ(Maintenance::TrimFields(m.db, m.list, m.busy, m.reopen()), 0);
    EXPECT_EQ(m.at(1, "성명").toString(), QStringLiteral("홍 길동"));
    EXPECT_EQ(m.at(1, "그룹").toString(), QStringLiteral("가족"));
    EXPECT_EQ(m.at(1, "참고1").toString(), QStringLiteral(" 그대로 "));
    // Trimming must not turn a null into an empty text.
    EXPECT_TRUE(m.at(1, "직책").isNull());
    EXPECT_EQ(m.at(2, "성명").toString(), QStringLiteral(" 다른이 "));
    EXPECT_EQ(m.reopened, 1);
}

// Two members carry codeman 1 and only 안 is listed. An update addressed by codeman alone would
// change 밖 as well, so the jobs have to hit the listed row itself.
TEST(CleanupJobs, AMemberOutsideTheListKeepsItsValuesWhenItSharesTheRecordNumber) {
    using Job = std::function<int(Members&)>;
    // ClearNulls runs twice, without and with totals, so that both of its ways through the list
    // are covered.
    const std::pair<const char*, Job> jobs[] = {
        {"nulls", [](Members& m) { return Maintenance::ClearNulls(m.db, m.list, m.busy, false, m.reopen()); }},
        {"nulls, one by one", [](Members& m) { return Maintenance::ClearNulls(m.db, m.list, m.busy, true, m.reopen()); }},
        {"trim", [](Members& m) { return Maintenance::TrimFields(m.db, m.list, m.busy, m.reopen()); }},
        {"area codes", [](Members& m) { return Maintenance::UpgradeAreaCodes(m.db, m.list, m.busy, m.reopen()); }},
    };
    for (const auto& [name, job] : jobs) {
        SCOPED_TRACE(name);
        Members m;
        // Each job finds something to change in both members: the null 직책 for the nulls, the blank
        // before 가족 for the trim, 0331 under a 경기 address for the area codes.
        for (const char* who : {"안", "밖"})
            fixture::addMember(m.db, 1, {{"성명", QString::fromUtf8(who)}, {"직책", QVariant()}, {"그룹", QStringLiteral(" 가족")},
                                         {"주소11", QStringLiteral("경기 수원시")}, {"전화1", QStringLiteral("0331-234-5678")}});
        m.open(QStringLiteral("WHERE 성명 = '안'"));
        EXPECT_EQ(job(m), 0);
        // The outside member is fetched by name, as codeman fits both rows.
        const QVariantList outside =
            m.db.OpenRecordset(QStringLiteral("SELECT 직책, 그룹, 전화1 FROM 회원명부 WHERE 성명 = '밖'"),
                               dao::RecordsetType::Snapshot).Values();
        EXPECT_TRUE(outside.value(0).isNull());
        EXPECT_EQ(outside.value(1).toString(), QStringLiteral(" 가족"));
        EXPECT_EQ(outside.value(2).toString(), QStringLiteral("0331-234-5678"));
    }
}

TEST(CleanupJobs, AnEmptyListDoesNothingAndAFailedMemberIsCounted) {
    Members m;
    m.open();
    EXPECT_EQ(Maintenance::TrimFields(m.db, m.list, m.busy, m.reopen()), 0);
    // With no member to work on, the job returns without the callback, unlike a run over a list
    // that has members.
    EXPECT_EQ(m.reopened, 0);
    fixture::addMember(m.db, 1, {{"성명", QStringLiteral(" 가 ")}});
    fixture::addMember(m.db, 2, {{"성명", QStringLiteral(" 불량 ")}});
    // The trigger looks at NEW, where the name is already trimmed, so it is the writing of 불량
    // without its blanks that is refused.
    m.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 회원명부 WHEN NEW.성명 = '불량' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The list was opened while the table was empty, so it is opened again to take in the two
    // members.
    m.open();
    EXPECT_EQ(Maintenance::TrimFields(m.db, m.list, m.busy, m.reopen()), 1);
    EXPECT_EQ(m.at(1, "성명").toString(), QStringLiteral("가"));
    EXPECT_EQ(m.at(2, "성명").toString(), QStringLiteral(" 불량 "));
}

// A second connection holds a transaction open, and the job must throw AppError rather than return
// a count of failed members.
TEST(CleanupJobs, ALockedFileChangesNothing) {
    Members m;
    fixture::addMember(m.db, 1, {{"성명", QStringLiteral(" 가 ")}});
    m.open();
    dao::Database other = dao::Database::Open(m.path);
    other.BeginTrans();  // another computer writing
    EXPECT_THROW(Maintenance::TrimFields(m.db, m.list, m.busy, m.reopen()), AppError);
    other.Rollback();
    EXPECT_EQ(m.at(1, "성명").toString(), QStringLiteral(" 가 "));
    // The exception must not leave the flag raised.
    EXPECT_FALSE(m.busy);
}

// provinceCode turns the start of an address into an area code, and upgradedNumber puts it in
// place of the old one. For 경기 수원시 the code is 031, so 0331-234-5678 becomes 031-234-5678.
TEST(CleanupJobs, AreaCodesFollowTheProvinceOfTheAddress) {
    struct Case {
        const char* address;
        const char* number;
        const char* out;
    };
    // A code in brackets is rewritten with a hyphen even when it is already 031. Numbers stay when
    // they begin with 02, 011 or 0505, have no area code, or have no separator after it. 충청남도 and
    // an address that starts with a blank bring no change either.
    const Case cases[] = {
        {"경기 수원시", "0331-234-5678", "031-234-5678"}, {"경기 수원시", "(0331)234-5678", "031-234-5678"},
        {"경기 수원시", "(031)234-5678", "031-234-5678"}, {"경기도 수원시", "0331-234-5678", "031-234-5678"},
        {"경기 수원시", "02-123-4567", "02-123-4567"},    {"경기 수원시", "031-123-4567", "031-123-4567"},
        {"경기 수원시", "011-123-4567", "011-123-4567"},  {"경기 수원시", "234-5678", "234-5678"},
        {"경기 수원시", "0505-123-4567", "0505-123-4567"}, {"경기 수원시", "03312345678", "03312345678"},
        {"충청남도 천안시", "0417-123-4567", "0417-123-4567"}, {" 경기", "0331-1", "0331-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QString code = Maintenance::provinceCode(QString::fromUtf8(c.address));
        // An empty code means that the address names no province to go by, and the number is left
        // alone.
        const QString out = code.isEmpty() ? QString::fromUtf8(c.number) : Maintenance::upgradedNumber(QString::fromUtf8(c.number), code);
        EXPECT_EQ(out, QString::fromUtf8(c.out));
    }
    Members m;
    // 주소11 governs 전화1 and 전화3, 주소21 governs 전화2. 전화4 and 전화5 follow neither address and keep
    // their 0331.
    fixture::addMember(m.db, 1, {{"주소11", QStringLiteral("경기 수원시")}, {"전화1", QStringLiteral("0331-234-5678")},
                                 {"전화3", QStringLiteral("(0331)222-3333")}, {"주소21", QStringLiteral("전북 전주시")},
                                 {"전화2", QStringLiteral("0652-123-4567")}, {"전화4", QStringLiteral("0331-1-1")},
                                 {"전화5", QStringLiteral("0331-1-2")}});
    // The empty first address leaves 전화1 alone, while 강원 in the second still gives 033 for 전화2:
    // the two groups are judged apart.
    fixture::addMember(m.db, 2, {{"주소11", QString()}, {"전화1", QStringLiteral("0331-234-5678")},
                                 {"주소21", QStringLiteral("강원 춘천시")}, {"전화2", QStringLiteral("0361-123-4567")}});
    m.open();
    EXPECT_EQ(Maintenance::UpgradeAreaCodes(m.db, m.list, m.busy, m.reopen()), 0);
    EXPECT_EQ(m.at(1, "전화1").toString(), QStringLiteral("031-234-5678"));
    EXPECT_EQ(m.at(1, "전화3").toString(), QStringLiteral("031-222-3333"));
    EXPECT_EQ(m.at(1, "전화2").toString(), QStringLiteral("063-123-4567"));
    EXPECT_EQ(m.at(1, "전화4").toString(), QStringLiteral("0331-1-1"));
    EXPECT_EQ(m.at(1, "전화5").toString(), QStringLiteral("0331-1-2"));
    EXPECT_EQ(m.at(2, "전화1").toString(), QStringLiteral("0331-234-5678"));
    EXPECT_EQ(m.at(2, "전화2").toString(), QStringLiteral("033-123-4567"));
    EXPECT_EQ(m.reopened, 1);
    // A second run changes nothing more.
    m.open();
    Maintenance::UpgradeAreaCodes(m.db, m.list, m.busy, m.reopen());
    EXPECT_EQ(m.at(1, "전화1").toString(), QStringLiteral("031-234-5678"));
}

// Puts the same numbers through 전화1 and 전화2, each under its own copy of the address, and expects
// one result from both ways the job can write.
TEST(CleanupJobs, AreaCodesOfAWholeListAsOfOneMemberAtATime) {
    struct Case {
        const char* address;
        const char* number;
        const char* out;
    };
    // 0431) without an opening bracket still counts as an area code, 1331 does not, and (0505)
    // keeps its brackets. In 0361-12)3-4 the first separator ends the code, so the later bracket
    // stays: 033-12)3-4.
    const Case cases[] = {
        {"경기 수원시", "0331-234-5678", "031-234-5678"}, {"경북 안동시", "(0571)234-5678", "054-234-5678"},
        {"전남 목포시", "(061)234-5678", "061-234-5678"},  {"충북 청주시", "0431)234-5678", "043-234-5678"},
        {"경기 수원시", "02-123-4567", "02-123-4567"},     {"경기 수원시", "0505-123-4567", "0505-123-4567"},
        {"경기 수원시", "(0505)123-4567", "(0505)123-4567"}, {"경기 수원시", "03312345678", "03312345678"},
        {"경기 수원시", "1331-234-5678", "1331-234-5678"}, {"경기 수원시", "", ""},
        {"서울 중구", "0331-234-5678", "0331-234-5678"},   {"", "0331-234-5678", "0331-234-5678"},
        {"경", "0331-234-5678", "0331-234-5678"},           {"강원 춘천시", "0361-12)3-4", "033-12)3-4"},
    };
    // The job over the whole list, and again where one member refuses its
    // write, which sends the job member by member: the same numbers.
    for (bool oneByOne : {false, true}) {
        SCOPED_TRACE(oneByOne);
        Members m;
        // The cases take codeman 1 upwards in their order, which lets the check below walk them
        // with the same counter. Member 99 is the one the trigger refuses, member 100 lies outside
        // the list.
        qint64 codeman = 1;
        for (const Case& c : cases)
            fixture::addMember(m.db, codeman++, {{"주소11", QString::fromUtf8(c.address)}, {"전화1", QString::fromUtf8(c.number)},
                                                 {"전화3", QVariant()}, {"주소21", QString::fromUtf8(c.address)},
                                                 {"전화2", QString::fromUtf8(c.number)}});
        fixture::addMember(m.db, 99, {{"성명", QStringLiteral("불량")}, {"주소11", QStringLiteral("경기 수원시")},
                                      {"전화1", QStringLiteral("0331-1-1")}});
        fixture::addMember(m.db, 100, {{"주소11", QStringLiteral("경기 수원시")}, {"전화1", QStringLiteral("0331-1-2")}});
        if (oneByOne)
            m.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 회원명부 WHEN OLD.성명 = '불량' "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        m.open(QStringLiteral("WHERE codeman < 100"));
        EXPECT_EQ(Maintenance::UpgradeAreaCodes(m.db, m.list, m.busy, m.reopen()), oneByOne ? 1 : 0);
        codeman = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            EXPECT_EQ(m.at(codeman, "전화1").toString(), QString::fromUtf8(c.out));
            EXPECT_EQ(m.at(codeman, "전화2").toString(), QString::fromUtf8(c.out));
            // The counter moves on in this last check, so other checks on the same member have to
            // stand above it.
            EXPECT_TRUE(m.at(codeman++, "전화3").isNull());
        }
        EXPECT_EQ(m.at(99, "전화1").toString(), oneByOne ? QStringLiteral("0331-1-1") : QStringLiteral("031-1-1"));
        EXPECT_EQ(m.at(100, "전화1").toString(), QStringLiteral("0331-1-2"));
    }
}

// FillAddresses looks up the postal code of an empty address in a separate register file and
// writes the parts of the row found there as one line.
TEST(CleanupJobs, AddressesFromTheRegisterForGroupsWithACodeOnly) {
    Members m;
    const QString zip = m.home.file(QStringLiteral("zipcode.mdb"));
    {
        // The register handle goes out of scope with this block, before the job is given the path.
        dao::Database z = dao::Database::Create(zip);
        z.Execute(QStringLiteral("CREATE TABLE addr (zipcode TEXT(7), Address TEXT(100), ddd TEXT(4), Addressorgorg TEXT(100))"));
        z.Execute(QStringLiteral("CREATE INDEX zipcode ON addr (zipcode)"));
        // 110-011 stands twice to show that the first row wins. 123-345 is what the first three
        // and the last three digits of 12345 would make, so a careless key would find it. 123-456
        // has an empty middle part.
        for (const auto& [code, a, b, c] : {std::tuple{"110-011", "서울", "종로구", "청운동"}, std::tuple{"110-011", "다른", "행", "뒤"},
                                            std::tuple{"123-345", "틀린", "지역", "행"}, std::tuple{"123-456", "경기", "", "앞"}})
            z.Execute(QStringLiteral("INSERT INTO addr VALUES (?, ?, ?, ?)"),
                      {QString::fromUtf8(code), QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)});
    }
    // 110011 has no hyphen and is looked up as 110-011. The address goes into 주소11; 주소12 keeps its
    // 1번지.
    fixture::addMember(m.db, 1, {{"주소11", QString()}, {"우편번호1", QStringLiteral("110011")},
                                 {"주소12", QStringLiteral("1번지")}, {"주소21", QString()}, {"우편번호2", QStringLiteral("123-456")}});
    // A blank or a null is not the empty text the job looks for, so this member keeps both
    // although its codes are in the register.
    fixture::addMember(m.db, 2, {{"주소11", QStringLiteral(" ")}, {"우편번호1", QStringLiteral("110-011")},
                                 {"주소21", QVariant()}, {"우편번호2", QStringLiteral("123-456")}});
    fixture::addMember(m.db, 3, {{"주소11", QString()}, {"우편번호1", QStringLiteral("12345")},
                                 {"주소21", QString()}, {"우편번호2", QStringLiteral("999-999")}});
    m.open();
    EXPECT_EQ(Maintenance::FillAddresses(m.db, m.list, m.busy, zip, m.reopen()), 0);
    EXPECT_EQ(m.at(1, "주소11").toString(), QStringLiteral("서울 종로구 청운동"));  // the first row of the code
    EXPECT_EQ(m.at(1, "주소12").toString(), QStringLiteral("1번지"));
    // The three parts are joined by blanks, and the empty middle one leaves two in a row.
    EXPECT_EQ(m.at(1, "주소21").toString(), QStringLiteral("경기  앞"));           // untrimmed
    EXPECT_EQ(m.at(2, "주소11").toString(), QStringLiteral(" "));
    EXPECT_TRUE(m.at(2, "주소21").isNull());
    EXPECT_EQ(m.at(3, "주소11").toString(), QString());  // a five-digit code finds no other area's row
    // 999-999 is in no row of the register. The address stays empty, and the member does not count
    // as failed.
    EXPECT_EQ(m.at(3, "주소21").toString(), QString());
    EXPECT_EQ(m.reopened, 1);
    EXPECT_EQ(Maintenance::postalKey(QStringLiteral("12345")), QString());
    EXPECT_EQ(Maintenance::postalKey(QStringLiteral("123456")), QStringLiteral("123-456"));
}
