/*
 * Fills gDbMember with members and dues, runs the two handlers that export payment history, and
 * reads the workbooks back. The steps have an order: data first, then openList(), then a position
 * in the list, then the handler, since xCmdKaeNae_Click reports on the current record and
 * xCmdAll_Click on the whole list. Signed sets the global user and organisation that choose the
 * layout of the second report. Cells are checked through SheetReader, and some tests go on to look
 * at the raw sheet or at what LibreOffice reads, if those programs are installed.
 */
#include "transfer/reports/PaymentHistory.h"

#include "ReportFixture.h"
#include "WorkbookCheck.h"
#include "shared/Account.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace reportfx;

namespace {

// Column letters to numbers: "A" 1, "AA" 27.
int col(const char* letters) {
    int n = 0;
    // Base 26 without a zero: for AA, n is 1 after the first letter and 1 × 26 + 1 after the
    // second. Capital letters are expected.
    for (const char* p = letters; *p; ++p) n = n * 26 + (*p - 'A' + 1);
    return n;
}
// Rows count from 1, as in the sheet.
QString cell(const xl::SheetReader& s, const char* letters, int row) { return s.text(row, col(letters)); }

// Sets the global account and organisation for one scope. The destructor clears them even when an
// ASSERT leaves the test early, so the next test does not inherit a layout.
struct Signed {
    Signed(const char* id, const char* org) {
        gUserId = u(id);
        gUserInfo[0] = u(org);
    }
    ~Signed() {
        gUserId.clear();
        gUserInfo[0].clear();
    }
};

TEST(PaymentHistory, OneMemberYearsFromTheWorkYearBackWithTotalsAndTheSheetsLook) {
    FakeHost host;
    fixture::addMember(gDbMember, 1, {{u("성명"), u("홍길동")}});
    fixture::addMember(gDbMember, 2, {{u("성명"), u("다른이")}});
    // Months are stored from 0, so this is January. The arguments after the month are the amount,
    // the paid flag and the date of payment.
    fixture::addDues(gDbMember, 1, 2024, 0, 10000, 1, u("2024.01.05"));
    fixture::addDues(gDbMember, 1, 2024, 1, 5000, 0);
    // Written as SQL to get a NULL into the paid flag.
    gDbMember.Execute(u("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (1, 2024, 2, 3000, NULL)"));
    fixture::addDues(gDbMember, 1, 2024, 4, 0, 0);
    fixture::addDues(gDbMember, 1, 2023, 11, -2000, 0);
    fixture::addDues(gDbMember, 1, 2025, 0, 99999, 0);  // after the work year
    fixture::addDues(gDbMember, 2, 2022, 0, 777, 0);     // another member's
    host.openList();
    // Makes 홍길동 the current record, the one the report is about.
    host.list.MoveFirst();

    xCmdKaeNae_Click(host);
    ASSERT_EQ(host.opened.size(), 1) << host.boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(host.boxes.shown.empty());
    EXPECT_FALSE(host.busy);
    const xl::SheetReader s = host.lastBook();
    EXPECT_EQ(cell(s, "A", 1), u("홍길동님 납입내역"));
    EXPECT_EQ(cell(s, "D", 1), u("홍길동님 납입내역"));
    EXPECT_EQ(cell(s, "A", 3), u("년도"));
    EXPECT_EQ(cell(s, "B", 3), u("1월"));
    EXPECT_EQ(cell(s, "X", 3), u("12월"));
    // A year takes two rows, amounts and marks above and payment dates below: 2024 has rows 4 and
    // 5, 2023 has 6 and 7. A month takes two columns, the amount and then its mark, so January is
    // B and C and December X and Y.
    EXPECT_EQ(cell(s, "A", 4), u("2024"));
    EXPECT_EQ(cell(s, "B", 4), u("10,000"));
    EXPECT_EQ(cell(s, "C", 4), u("○"));
    EXPECT_EQ(cell(s, "B", 5), u("2024.01.05"));
    EXPECT_EQ(cell(s, "D", 4), u("5,000"));
    EXPECT_EQ(cell(s, "E", 4), u("×"));
    EXPECT_EQ(cell(s, "D", 5), u(""));
    EXPECT_EQ(cell(s, "F", 4), u("3,000"));
    EXPECT_EQ(cell(s, "G", 4), u("○"));  // an empty paid flag counts as paid
    // An amount of zero is left blank but keeps its mark, which tells it apart from a month
    // without any dues.
    EXPECT_EQ(cell(s, "J", 4), u(""));   // amount 0
    EXPECT_EQ(cell(s, "K", 4), u("×"));
    EXPECT_EQ(cell(s, "H", 4), u(""));   // no row
    EXPECT_EQ(cell(s, "I", 4), u(""));
    EXPECT_EQ(cell(s, "A", 6), u("2023"));
    EXPECT_EQ(cell(s, "X", 6), u("-2,000"));
    EXPECT_EQ(cell(s, "A", 8), u("미납합계:"));
    EXPECT_EQ(cell(s, "A", 9), u("납입합계:"));
    // Each total stands in its month's amount column, unpaid dues in row 8 and paid ones in row 9.
    // A negative amount is summed like any other.
    EXPECT_EQ(cell(s, "D", 8), u("5,000"));
    EXPECT_EQ(cell(s, "X", 8), u("-2,000"));
    EXPECT_EQ(cell(s, "B", 9), u("10,000"));
    EXPECT_EQ(cell(s, "F", 9), u("3,000"));
    // January has no unpaid dues, and a total of zero is left blank.
    EXPECT_EQ(cell(s, "B", 8), u(""));
    EXPECT_EQ(s.lastRow(), 9);

    // Merged cells, column widths and page orientation are looked up in the sheet's own XML.
    const QString sheet = workbook::part(host.opened.last());
    // Comes after the cell checks, so those have run even where the tool is absent.
    SKIP_WITHOUT_TOOL(hasProgram("unzip"), "unzip");
    ASSERT_FALSE(sheet.isEmpty()) << "unzip found no sheet in the workbook";
    QStringList merges{u("A1:AA1"), u("A2:AA2")};
    // Thirteen pairs in row 3, from B3:C3 for c = 2 to Z3:AA3 for c = 26. The last needs AA
    // spelled out, since one letter ends at Z. With the two title rows that makes the 15 merges
    // counted below.
    for (int c = 2; c < 27; c += 2)
        merges << QStringLiteral("%1%3:%2%3").arg(QString(QChar('A' + c - 1)), c + 1 <= 26 ? QString(QChar('A' + c)) : u("AA")).arg(3);
    for (const QString& m : merges) EXPECT_TRUE(sheet.contains(u("<mergeCell ref=\"") + m + u("\"/>"))) << m.toStdString();
    EXPECT_TRUE(sheet.contains(u("<mergeCells count=\"15\">")));
    // Just the whole part of each width is compared.
    EXPECT_TRUE(sheet.contains(u("<col min=\"1\" max=\"1\" width=\"7.")));
    EXPECT_TRUE(sheet.contains(u("<col min=\"2\" max=\"2\" width=\"5.")));
    EXPECT_TRUE(sheet.contains(u("<col min=\"3\" max=\"3\" width=\"2.")));
    EXPECT_TRUE(sheet.contains(u("<col min=\"27\" max=\"27\" width=\"2.")));
    EXPECT_TRUE(sheet.contains(u("orientation=\"landscape\"")));
    // The year must be stored as a number; either way of writing a numeric cell will do.
    EXPECT_TRUE(sheet.contains(u("<c r=\"A4\" t=\"n\"")) || sheet.contains(u("<c r=\"A4\"><v>2024</v>")));

    const QList<QStringList> lo = workbook::libreOfficeRows(host.opened.last());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    ASSERT_GE(lo.size(), 9);
    // These rows and columns count from 0, so value(23) of row 2 is cell X3.
    EXPECT_EQ(lo[0].value(0), u("홍길동님 납입내역"));
    EXPECT_EQ(lo[2].value(23), u("12월"));
    EXPECT_EQ(lo[3].mid(0, 5), (QStringList{u("2024"), u("10,000"), u("○"), u("5,000"), u("×")}));
    EXPECT_EQ(lo[4].value(1), u("2024.01.05"));
    EXPECT_EQ(lo[8].value(0), u("납입합계:"));
}

TEST(PaymentHistory, OneMemberListsAtMost21YearsAndWithoutDuesOnlyTheTotals) {
    FakeHost host;
    fixture::addMember(gDbMember, 1, {{u("성명"), u("오래")}});
    fixture::addMember(gDbMember, 2, {{u("성명"), u("없음")}});
    // 25 years, four more than the report lists.
    for (int y = 2000; y <= 2024; ++y) fixture::addDues(gDbMember, 1, y, 0, 100, 0);
    host.openList();
    host.list.MoveFirst();
    xCmdKaeNae_Click(host);
    xl::SheetReader s = host.lastBook();
    EXPECT_EQ(cell(s, "A", 4), u("2024"));
    // The 21st year stands 20 × 2 rows below row 4, and it is 2004.
    EXPECT_EQ(cell(s, "A", 44), u("2004"));
    EXPECT_EQ(cell(s, "A", 46), u("미납합계:"));
    // 21 × 100: years that are not listed are not summed either.
    EXPECT_EQ(cell(s, "B", 46), u("2,100"));

    host.list.MoveNext();
    xCmdKaeNae_Click(host);
    s = host.lastBook();
    // Without dues the totals move up to the first row below the headings.
    EXPECT_EQ(cell(s, "A", 4), u("미납합계:"));
    EXPECT_EQ(cell(s, "A", 5), u("납입합계:"));
    EXPECT_EQ(s.lastRow(), 5);
}

TEST(PaymentHistory, SumsPastThirtyTwoBitsAreWhole) {
    FakeHost host;
    fixture::addMember(gDbMember, 1, {{u("성명"), u("큰돈")}});
    // 21 years of 1,000,000,000 add up to 21,000,000,000, far beyond 32 bits, though each amount
    // still fits.
    for (int y = 2004; y <= 2024; ++y) fixture::addDues(gDbMember, 1, y, 0, 1000000000, 0);
    // Stored past the month's range by an older file: shown as it stands.
    fixture::addDues(gDbMember, 1, 2024, 1, 2147483648LL, 1, u("2024.02.05"));
    // Eleven more members owe 200,000,000 each, so the sum over the members in the second report
    // passes 32 bits as well.
    for (qint64 c = 2; c <= 12; ++c) {
        fixture::addMember(gDbMember, c, {{u("성명"), u("회원")}});
        fixture::addDues(gDbMember, c, 2024, 0, 200000000, 0);
    }
    host.openList();
    host.list.MoveFirst();
    xCmdKaeNae_Click(host);
    xl::SheetReader one = host.lastBook();
    EXPECT_EQ(cell(one, "D", 4), u("2,147,483,648"));
    EXPECT_EQ(cell(one, "A", 46), u("미납합계:"));
    EXPECT_EQ(cell(one, "B", 46), u("21,000,000,000"));
    // The amount of 2,147,483,648, one more than a signed 32-bit number can hold, reaches the
    // total of paid dues unchanged.
    EXPECT_EQ(cell(one, "D", 47), u("2,147,483,648"));

    xCmdAll_Click(host);
    const xl::SheetReader all = host.lastBook();
    EXPECT_EQ(cell(all, "G", 4), u("○2,147,483,648"));
    // The year's total of a member is what was paid less what was charged. February is paid and
    // cancels out, which leaves the unpaid January.
    EXPECT_EQ(cell(all, "R", 4), u("-1,000,000,000"));
    // Totals two rows below the twelve members: January 1,000,000,000 + 11 × 200,000,000.
    EXPECT_EQ(cell(all, "A", 17), u("청구합계:"));
    EXPECT_EQ(cell(all, "F", 17), u("-3,200,000,000"));
    // The charged total includes dues that were paid: 3,200,000,000 + 2,147,483,648.
    EXPECT_EQ(cell(all, "R", 17), u("-5,347,483,648"));
    EXPECT_EQ(cell(all, "G", 18), u("2,147,483,648"));
    EXPECT_EQ(cell(all, "F", 19), u("-3,200,000,000"));
    // Paid less charged, 2,147,483,648 - 5,347,483,648.
    EXPECT_EQ(cell(all, "R", 19), u("-3,200,000,000"));
}

TEST(PaymentHistory, OneMemberWithoutACurrentRecordMakesNothing) {
    FakeHost host;
    host.openList();
    xCmdKaeNae_Click(host);
    EXPECT_TRUE(host.opened.isEmpty());
    // With no current record the handler returns before it even shows itself busy, and it creates
    // no output folder.
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_FALSE(QDir(host.home.file(u("Excel"))).exists());
}

// The worked example: January paid 10,000, February unpaid 10,000.
void workedExample(FakeHost& host) {
    // Each field has its own text, so a column filled from the wrong field shows up.
    fixture::addMember(gDbMember, 1, {{u("성명"), u("가")}, {u("참고14"), u("0012")}, {u("회사명"), u("가상사")},
                                      {u("전화1"), u("02-1")}, {u("직책"), u("대리")}, {u("일자"), u("2024.01.01")},
                                      {u("이메일"), u("a@b.c")}, {u("그룹"), u("1")}, {u("주소11"), u("서울")},
                                      {u("비고2"), u("비고")}, {u("전화5"), u("010-5")}, {u("전화2"), u("02-2")},
                                      {u("주소12"), u("상세")}});
    fixture::addDues(gDbMember, 1, 2024, 0, 10000, 1, u("2024.01.05"));
    fixture::addDues(gDbMember, 1, 2024, 1, 10000, 0);
    fixture::addDues(gDbMember, 1, 2023, 2, 500, 0);  // another year
    // Has no dues, so its line shows how a member with nothing to sum is written.
    fixture::addMember(gDbMember, 2, {{u("성명"), u("나")}});
    host.openList();
    // Chosen so that a test can see whether the report, which walks the whole list, comes back to
    // the same record.
    host.list.setAbsolutePosition(1);
}

TEST(PaymentHistory, AllMembersTheWorkedExample) {
    FakeHost host;
    Signed as("someone", "시험단체");
    workedExample(host);
    xCmdAll_Click(host);
    ASSERT_EQ(host.opened.size(), 1) << host.boxes.texts().join(u'|').toStdString();
    // The list is hidden while the report walks through it and is shown again before the host
    // turns idle.
    EXPECT_EQ(host.calls, (QStringList{u("busy"), u("hidden"), u("shown"), u("idle")}));
    EXPECT_EQ(host.list.AbsolutePosition(), 1);
    const xl::SheetReader s = host.lastBook();
    EXPECT_EQ(cell(s, "D", 1), u("2024년 납입내역"));
    const QStringList heads{u("항목33"), u("항목9"), u("항목1"), u("항목10"), u("항목2")};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.text(3, c), heads[c - 1]);
    EXPECT_EQ(cell(s, "F", 3), u("1월"));
    EXPECT_EQ(cell(s, "Q", 3), u("12월"));
    EXPECT_EQ(cell(s, "R", 3), u("2024년합계"));
    EXPECT_EQ(cell(s, "S", 3), u(""));
    EXPECT_EQ(cell(s, "A", 4), u("0012"));
    EXPECT_EQ(cell(s, "C", 4), u("가"));
    // Mark and amount share one cell here, and a month takes a single column.
    EXPECT_EQ(cell(s, "F", 4), u("○10,000"));
    EXPECT_EQ(cell(s, "G", 4), u("×10,000"));
    // A month without dues still gets the unpaid mark, with no amount behind it.
    for (int c = col("H"); c <= col("Q"); ++c) EXPECT_EQ(s.text(4, c), u("×"));
    EXPECT_EQ(cell(s, "R", 4), u("-10,000"));
    EXPECT_EQ(cell(s, "C", 5), u("나"));
    // No dues in the work year give a blank total, not a zero.
    EXPECT_EQ(cell(s, "R", 5), u(""));
    // Totals two rows below the last member.
    EXPECT_EQ(cell(s, "A", 7), u("청구합계:"));
    EXPECT_EQ(cell(s, "A", 8), u("납입합계:"));
    EXPECT_EQ(cell(s, "A", 9), u("총합계:"));
    // Charged amounts are negative, paid ones positive, and the third row is their sum. January
    // comes to -10,000 + 10,000 = 0, so F9 is blank and not listed.
    const std::map<QString, QString> filled{{u("F7"), u("-10,000")}, {u("G7"), u("-10,000")}, {u("R7"), u("-20,000")},
                                            {u("F8"), u("10,000")},  {u("R8"), u("10,000")},  {u("G9"), u("-10,000")},
                                            {u("R9"), u("-10,000")}};
    // Goes over the whole block, so a value in a cell that should be blank fails too.
    for (int r = 7; r <= 9; ++r)
        for (int c = col("F"); c <= col("R"); ++c) {
            // One letter is enough, as the block ends at column R.
            const QString ref = QString(QChar('A' + c - 1)) + QString::number(r);
            const auto it = filled.find(ref);
            EXPECT_EQ(s.text(r, c), it == filled.end() ? QString() : it->second) << ref.toStdString();
        }

    const QList<QStringList> lo = workbook::libreOfficeRows(host.opened.last());
    SKIP_WITHOUT_TOOL(workbook::hasLibreOffice(), "LibreOffice");
    ASSERT_FALSE(lo.isEmpty()) << "LibreOffice ran but wrote nothing";
    ASSERT_GE(lo.size(), 9);
    EXPECT_EQ(lo[3].value(5), u("○10,000"));
    EXPECT_EQ(lo[3].value(17), u("-10,000"));
    EXPECT_EQ(lo[6].value(0), u("청구합계:"));
    EXPECT_EQ(lo[6].value(17), u("-20,000"));
}

TEST(PaymentHistory, AllMembersLayoutsByOrganisationAndAccount) {
    {
        FakeHost host;
        Signed as("hoewon", "물빛소식 회보");  // the organisation's layout wins
        workedExample(host);
        xCmdAll_Click(host);
        const xl::SheetReader s = host.lastBook();
        EXPECT_EQ(host.calls, (QStringList{u("busy"), u("idle")})) << "the list stays visible";
        const QStringList heads{u("항목18"), u("항목1"), u("항목14"), u("항목10"), u("항목11"),
                                u("항목16"), u("항목3"), u("상세주소"), u("항목0")};
        // Nine columns come before the months here instead of five, which moves January from F to
        // J and the year's total from R to V.
        for (int c = 1; c <= 9; ++c) EXPECT_EQ(s.text(3, c), heads[c - 1]);
        EXPECT_EQ(cell(s, "H", 4), u("상세"));
        EXPECT_EQ(cell(s, "J", 3), u("1월"));
        EXPECT_EQ(cell(s, "J", 4), u("○10,000"));
        EXPECT_EQ(cell(s, "U", 3), u("12월"));
        EXPECT_EQ(cell(s, "V", 3), u("년합계"));
        EXPECT_EQ(cell(s, "V", 4), u("-10,000"));
        EXPECT_EQ(cell(s, "W", 3), u(""));
        EXPECT_EQ(cell(s, "V", 7), u("-20,000"));
    }
    struct Case { const char* id; const char* org; bool more; };
    // The second organisation shares a word with the one above but does not get its layout, so the
    // account decides. The third account differs from hoewon in one capital letter and gets no
    // extra columns: the comparison is case-sensitive.
    for (const Case& c : {Case{"kgh3920416", "시험", true}, Case{"hoewon", "주간 물빛소식", true},
                          Case{"Hoewon", "시험", false}}) {
        FakeHost host;
        Signed as(c.id, c.org);
        workedExample(host);
        xCmdAll_Click(host);
        const xl::SheetReader s = host.lastBook();
        EXPECT_EQ(cell(s, "R", 3), u("2024년합계")) << c.id;
        // The extra columns follow the year's total, so the months stay where they are in the
        // plain layout.
        EXPECT_EQ(cell(s, "S", 3), c.more ? u("항목0") : QString()) << c.id;
        EXPECT_EQ(cell(s, "V", 3), c.more ? u("항목3") : QString()) << c.id;
        EXPECT_EQ(cell(s, "T", 4), c.more ? u("a@b.c") : QString()) << c.id;
        EXPECT_EQ(cell(s, "U", 4), c.more ? u("1") : QString()) << c.id;
    }
}

TEST(PaymentHistory, AllMembersOfAnEmptyListGiveTheTotalsAlone) {
    FakeHost host;
    Signed as("someone", "시험단체");
    host.openList();
    xCmdAll_Click(host);
    const xl::SheetReader s = host.lastBook();
    // Totals start two rows below the last line written. With no members that is the heading in
    // row 3, hence row 5.
    EXPECT_EQ(cell(s, "A", 5), u("청구합계:"));
    EXPECT_EQ(cell(s, "A", 6), u("납입합계:"));
    EXPECT_EQ(cell(s, "A", 7), u("총합계:"));
    // Joining the three texts checks three cells at once: the result is empty just when each of
    // them is.
    for (int c = 2; c <= 18; ++c) EXPECT_EQ(s.text(5, c) + s.text(6, c) + s.text(7, c), QString());
    EXPECT_FALSE(host.busy);
}

}  // namespace
