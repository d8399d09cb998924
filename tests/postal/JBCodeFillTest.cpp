/*
 * Runs the fill of empty delivery texts over three databases and a local service. PrintRun places
 * the open handles in the globals that psJBCodeFill reads, and member() adds a member together
 * with its print row. The fill walks the print rows without a text, tries JBCode, then the cache
 * and the service, and writes what it finds to the print row and the member. The tests compare
 * both tables, the counts, the cache and the log.
 */
#include "postal/JBCodeFill.h"

#include "MemberFixture.h"
// DevService.h's fixture() would clash with the member fixture's namespace.
#define fixture fixtureFile
#include "DevService.h"
#undef fixture
#include "TestSupport.h"
#include "platform/http/Http.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "postal/ZipDb.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"

#include <gtest/gtest.h>

namespace {

// A print run: JBCode with one row, the service knowing 23456 and 34567,
// the member table and the print work table.
struct PrintRun {
    TempHome home;
    ServedFiles files;
    std::unique_ptr<DevService> service;
    // Raised by the attempt hook, so it counts requests that were sent, not rows that were filled.
    int requests = 0;
    PrintRun() {
        Gm::GetDir();
        // The file and its JBCode table have to exist before the handle is opened and the rows go
        // in.
        ZipDb::ensureFile();
        TableDefJBCode();
        gDbZip = dao::Database::Open(ZipDb::path());
        gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('12345', '41', '중앙', '730', '동부', '26', '35')"));
        // The empty fourth column makes this row unusable: 99999 is found, yet its print row stays
        // empty and no request is sent for it.
        gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('99999', '41', '중앙', '', '동부', '26', '35')"));
        gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
        files.write(QStringLiteral("jbcodes.txt"), "23456\t417312635\t서부\t남부\n34567\t\t\t\n");
        service = std::make_unique<DevService>(QString(), files.path());
        service->useAsServiceBase();
        gDbMember = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        gDbMember.Execute(QStringLiteral("CREATE TABLE 회원명부 (참고12 TEXT, codeman INTEGER)"));
        gDbWork = dao::Database::Create(home.file(QStringLiteral("w.mdb")));
        // The name carries its own quotes and outer blanks, so it can be put into a statement as
        // it is.
        gWorkTable = QStringLiteral(" \"tmp_tb_t\" ");
        gDbWork.Execute(QStringLiteral("CREATE TABLE \"tmp_tb_t\" (배달장소 TEXT, 우편번호1 TEXT, 주소11 TEXT, 주소12 TEXT, "
                                       "우편번호2 TEXT, 주소21 TEXT, 주소22 TEXT, 참고12 TEXT, codeman TEXT, member_row INTEGER)"));
        // The hook holds this object's address, so it has to be taken off before the object goes.
        http::setAttemptHook([this](http::Client, const http::Request&, const http::Reply&) { ++requests; });
    }
    // The hook goes first because it points into this object. The recordset is closed ahead of the
    // database it reads, and the globals are left closed for the next test.
    ~PrintRun() {
        http::setAttemptHook({});
        gRsJbCode.Close();
        gDbZip.Close();
        gDbMember.Close();
        gDbWork.Close();
    }
    // A member left out of the print.
    qint64 unprinted(const char* codeman, const char* memberCode = "") {
        gDbMember.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (?, ?)"),
                          {QString::fromUtf8(memberCode), QString::fromUtf8(codeman).toLongLong()});
        // Rows are added here and not removed, so the highest rowid is the one just inserted.
        return gDbMember.Scalar(QStringLiteral("SELECT max(rowid) FROM 회원명부")).toLongLong();
    }
    void member(const char* place, const char* zip1, const char* zip2, const char* code, const char* codeman,
                const char* memberCode = "") {
        const qint64 row = unprinted(codeman, memberCode);
        // member_row ties the print row to one member by rowid. The place picks the code to use:
        // "0" takes the first postal code, "1" the second.
        gDbWork.Execute(QStringLiteral("INSERT INTO \"tmp_tb_t\" VALUES (?, ?, '주소 1', '', ?, '주소 2', '', ?, ?, ?)"),
                        {QString::fromUtf8(place), QString::fromUtf8(zip1), QString::fromUtf8(zip2),
                         QString::fromUtf8(code), QString::fromUtf8(codeman), row});
    }
    QStringList memberTexts() const {
        return fixture::columnTexts(gDbMember, QStringLiteral("SELECT 참고12 FROM 회원명부 ORDER BY rowid"));
    }
    QStringList work() const {
        return fixture::columnTexts(gDbWork, QStringLiteral("SELECT 참고12 FROM \"tmp_tb_t\" ORDER BY rowid"));
    }
    QString logText() const {
        return Cp949::decode(home.read(QStringLiteral("Log/") + sys::today().toString(QStringLiteral("yyyyMMdd")) + ".log"));
    }
};

TEST(JBCodeFill, RowsWithoutATextGetOneFromTheTableOrTheServiceOncePerCode) {
    PrintRun run;
    run.member("0", "123-45", "", "", "1");        // the table
    run.member("1", "12345", "23456", "", "2");    // the home code, from the service
    run.member("0", "23456", "", "", "3");         // the same code: the cache
    run.member("0", "123-456", "", "", "4");       // six digits: never looked up
    run.member("0", "99999", "", "", "5");         // a row with an empty office: nothing
    run.member("0", "12345", "", "이미|있음", "6"); // has a text: not in the walk
    run.member("0", "12345", "", "", "0");         // no record number: the work row only
    run.member("0", "12345", "", "", "7", "사용자|값"); // the member's text was filled meanwhile
    JBCodeFill::Cache cache;
    // Eight rows are added and the sixth has a text, so n is 7. Rows 1, 2, 3, 7 and 8 get one, so
    // m is 5. Rows 2 and 3 take theirs from the service's answer, so k is 2 although the second of
    // them came out of the cache and one request was sent.
    const JBCodeFill::Counts c = JBCodeFill::psJBCodeFill(cache);
    EXPECT_EQ(c.n, 7);
    EXPECT_EQ(c.m, 5);
    EXPECT_EQ(c.k, 2);
    EXPECT_EQ(run.requests, 1) << "one request for the code asked twice";
    // The cache key is the letter Z and the five digits. The answer 417312635 is cut into 41, 731,
    // 26 and 35.
    EXPECT_EQ(cache.value(QStringLiteral("Z23456")), QStringLiteral("731|41(서부) 731(남부) 26 35"));
    const QString table = QStringLiteral("730|41(중앙) 730(동부) 26 35");
    // The last print row gets the table's text although its member keeps 사용자|값: a member is
    // written just where its own text is still empty.
    EXPECT_EQ(run.work(), (QStringList{table, "731|41(서부) 731(남부) 26 35", "731|41(서부) 731(남부) 26 35", "", "",
                                       "이미|있음", table, table}));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고12 FROM 회원명부 WHERE codeman = 1")).toString(), table);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 참고12 FROM 회원명부 WHERE codeman = 7")).toString(),
              QStringLiteral("사용자|값"));
    EXPECT_TRUE(run.logText().contains(QStringLiteral("\tPrintHw\tpsJBCodeFill\t집배코드 채움 대상 7건, 넣음 5건 (API 2건)\r\n")))
        << run.logText().toStdString();
}

TEST(JBCodeFill, AMemberSharingThePrintedMembersNumberKeepsItsEmptyText) {
    PrintRun run;
    // Three members share codeman 1 and the middle one alone has a print row. An update by codeman
    // would fill all three, so the write has to go by member_row.
    run.unprinted("1");
    run.member("0", "12345", "", "", "1");
    run.unprinted("1", "");
    JBCodeFill::Cache cache;
    EXPECT_EQ(JBCodeFill::psJBCodeFill(cache).m, 1);
    EXPECT_EQ(run.memberTexts(), (QStringList{"", "730|41(중앙) 730(동부) 26 35", ""}));
}

TEST(JBCodeFill, NothingToFillLeavesNoNoteNoLogAndAnEmptyCache) {
    PrintRun run;
    run.member("0", "12345", "", "있음|x", "1");
    // An entry is put in beforehand so that the check can tell a cache emptied by the run from one
    // that was empty all along.
    JBCodeFill::Cache cache{{QStringLiteral("Zold"), QStringLiteral("x")}};
    const JBCodeFill::Counts c = JBCodeFill::psJBCodeFill(cache);
    EXPECT_EQ(c.n, 0);
    EXPECT_TRUE(cache.isEmpty());
    EXPECT_TRUE(run.logText().isEmpty());
}

}  // namespace
