/*
 * Runs cms::markUnpaid against a scratch member database and reads the dues rows back to see which
 * were booked paid, reopened or left alone. The fixture seeds two transfer members before a test
 * body starts; a test may add members or a trigger, makes one markUnpaid call, then checks both
 * the returned counts and the rows. The dues table stores months from zero, so the request text
 * 202412 meets month 11 in the rows.
 */
#include "cms/UnpaidMarking.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class UnpaidMarkingTest : public ::testing::Test {
protected:
    TempHome home;
    // home is a data member, so it exists before this body asks for the program folder. Member 1
    // starts with December paid and April open, member 2 with no dues row at all; the tests below
    // rely on that difference.
    UnpaidMarkingTest() {
        fixture::openMemberFolder(sys::programFolder());
        fixture::addMember(gDbMember, 1, {{QStringLiteral("참고14"), QStringLiteral("1001")},
                                          {QStringLiteral("그룹"), QStringLiteral("자동이체")}});
        fixture::addMember(gDbMember, 2, {{QStringLiteral("참고14"), QStringLiteral("1002")},
                                          {QStringLiteral("그룹"), QStringLiteral("자동이체")}});
        fixture::addDues(gDbMember, 1, 2024, 11, 10000, 1, QStringLiteral("2024.11.01"));
        fixture::addDues(gDbMember, 1, 2024, 3, 10000, 0);
    }
    // gDbMember is a global that outlives the fixture. This body runs before home is destroyed, so
    // the database is closed first.
    ~UnpaidMarkingTest() override { gDbMember.Close(); }
    // Gives paid flag, paid date and amount in that order, or an empty list when the member has no
    // row for the month. A test can so tell a missing row from an unpaid one.
    QVariantList row(qint64 c, int year, int month) {
        dao::Recordset rs = gDbMember.OpenRecordset(
            QStringLiteral("SELECT 납입여부, 납입날짜, 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
            dao::RecordsetType::Snapshot, {c, year, month});
        return rs.isEOF() ? QVariantList{} : rs.Values();
    }
};

TEST_F(UnpaidMarkingTest, TheTransferTwinTakesTheListAmountCountsUnmatchedRowsAndSettlesNothing) {
    const cms::MarkOutcome out = cms::markUnpaid(
        gDbMember, QStringLiteral("202412"), QStringLiteral("2024.12.25"),
        {{QStringLiteral("미입금"), QStringLiteral("1001"), QStringLiteral("12,500")},
         {QStringLiteral("미입금"), QStringLiteral("7777"), QStringLiteral("1")},
         {QStringLiteral("입금"), QStringLiteral("1002"), QStringLiteral("1")}},
        cms::MarkScreen::Transfer, 0, false, "xfrmCMS", "xCmdIPCheck_Click");
    EXPECT_EQ(out.count, 2);  // the unmatched row counts here
    // The row started as paid on 2024.11.01 with 10000. Marking clears flag and date and replaces
    // the amount with the list's "12,500", read without its comma.
    EXPECT_EQ(row(1, 2024, 11), (QVariantList{0, QString(), 12500}));  // December is month 11
    EXPECT_EQ(row(1, 2024, 3).value(0), 0);  // no third pass
    EXPECT_TRUE(row(2, 2024, 11).isEmpty());  // not "미입금": passed over
}

TEST_F(UnpaidMarkingTest, ARowWhoseChangeFailsIsLoggedPassedOverAndCounted) {
    // Member 2 has no December row, so marking it unpaid needs an insert, which this trigger
    // aborts. Member 1 already has its rows; changing them is an update, which the trigger does
    // not see.
    gDbMember.Execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON 금액 WHEN NEW.회원번호 = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const cms::MarkOutcome out = cms::markUnpaid(
        gDbMember, QStringLiteral("202412"), QStringLiteral("2024.12.05"),
        {{QStringLiteral("미입금"), QStringLiteral("1002"), QStringLiteral("3,000")}}, cms::MarkScreen::Results, 0,
        false, "xfrmCMSViri", "xCmdIPCheck_Click");
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(row(2, 2024, 11).isEmpty());
    // Member 1 is not in the unpaid list, so the Results screen books it paid: the old date
    // 2024.11.01 is replaced, and the open April row is settled too.
    EXPECT_EQ(row(1, 2024, 11).value(1), QStringLiteral("2024.12.05"));  // the others went on
    EXPECT_EQ(row(1, 2024, 3).value(0), 1);
    const QDir log(home.file(QStringLiteral("Log")));
    ASSERT_EQ(log.entryList(QDir::Files).size(), 1);
    QFile f(log.filePath(log.entryList(QDir::Files).first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(f.readAll()).contains(QStringLiteral("xCmdIPCheck_Click")));
}

TEST_F(UnpaidMarkingTest, OnlyTheMembersTheMonthsRequestWithdrewFromAreBookedPaid) {
    struct Case {
        qint64 codeman;
        const char* column;  // a mark that keeps the member out of the request
        const char* value;
        qint64 owed;  // in the month and in an earlier month
        bool paid;  // booked paid with the result file's date
    };
    const Case cases[] = {
        {3, "입력일시", "1", 10000, false},
        {4, "납입유무", "2", 10000, false},
        {5, "비고1", "", 0, false},  // owes nothing
        {6, "비고1", "", 10000, true},
    };
    for (const Case& c : cases) {
        fixture::addMember(gDbMember, c.codeman, {{QStringLiteral("그룹"), QStringLiteral("자동이체")},
                                                  {QString::fromUtf8(c.column), QString::fromUtf8(c.value)}});
        // Month 8 is the month of "202409"; month 5 is the earlier one. Both carry the same
        // amount, so a case that owes 0 owes nothing in either.
        fixture::addDues(gDbMember, c.codeman, 2024, 8, c.owed, 0);
        fixture::addDues(gDbMember, c.codeman, 2024, 5, c.owed, 0);
    }
    // Paid by giro but left out of the request: its earlier months stay open too.
    fixture::addMember(gDbMember, 7, {{QStringLiteral("그룹"), QStringLiteral("자동이체")},
                                      {QStringLiteral("입력일시"), QStringLiteral("1")}});
    fixture::addDues(gDbMember, 7, 2024, 8, 10000, 1, QStringLiteral("2024.09.01"));
    fixture::addDues(gDbMember, 7, 2024, 5, 10000, 0);

    // The result list is empty, so no member is reported as refused and the outcome depends on who
    // was in the request. Member 6, with 10000 open in both months, is the one case booked paid.
    const cms::MarkOutcome out = cms::markUnpaid(gDbMember, QStringLiteral("202409"), QStringLiteral("2024.09.25"), {},
                                                 cms::MarkScreen::Results, 5, false, "xfrmCMSViri", "xCmdIPCheck_Click");
    for (const Case& c : cases) {
        const QVariantList month = row(c.codeman, 2024, 8), earlier = row(c.codeman, 2024, 5);
        EXPECT_EQ(month.value(0), c.paid ? 1 : 0) << c.codeman;
        EXPECT_EQ(month.value(1), c.paid ? QStringLiteral("2024.09.25") : QString()) << c.codeman;
        EXPECT_EQ(earlier.value(0), c.paid ? 1 : 0) << c.codeman;
    }
    // The giro payment keeps its own date; the result file's 2024.09.25 must not overwrite it.
    EXPECT_EQ(row(7, 2024, 8).value(1), QStringLiteral("2024.09.01"));
    EXPECT_EQ(row(7, 2024, 5).value(0), 0);
    EXPECT_EQ(out.notRequested, 3);
    EXPECT_EQ(cms::markedText(out),
              QStringLiteral("0건 미입금체크 하였습니다\r\n출금 요청에 없는 자동이체 회원 3명은 입금처리하지 않았습니다"));
}

}  // namespace
