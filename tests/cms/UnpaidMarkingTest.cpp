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
    UnpaidMarkingTest() {
        fixture::openMemberFolder(sys::programFolder());
        fixture::addMember(gDbMember, 1, {{QStringLiteral("참고14"), QStringLiteral("1001")},
                                          {QStringLiteral("그룹"), QStringLiteral("자동이체")}});
        fixture::addMember(gDbMember, 2, {{QStringLiteral("참고14"), QStringLiteral("1002")},
                                          {QStringLiteral("그룹"), QStringLiteral("자동이체")}});
        fixture::addDues(gDbMember, 1, 2024, 11, 10000, 1, QStringLiteral("2024.11.01"));
        fixture::addDues(gDbMember, 1, 2024, 3, 10000, 0);
    }
    ~UnpaidMarkingTest() override { gDbMember.Close(); }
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
        cms::MarkScreen::Transfer, "xfrmCMS", "xCmdIPCheck_Click");
    EXPECT_EQ(out.count, 2);  // the unmatched row counts here
    EXPECT_EQ(row(1, 2024, 11), (QVariantList{0, QString(), 12500}));  // December is month 11
    EXPECT_EQ(row(1, 2024, 3).value(0), 0);  // no third pass
    EXPECT_TRUE(row(2, 2024, 11).isEmpty());  // not "미입금": passed over
}

TEST_F(UnpaidMarkingTest, ARowWhoseChangeFailsIsLoggedPassedOverAndCounted) {
    gDbMember.Execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON 금액 WHEN NEW.회원번호 = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const cms::MarkOutcome out = cms::markUnpaid(
        gDbMember, QStringLiteral("202412"), QStringLiteral("2024.12.05"),
        {{QStringLiteral("미입금"), QStringLiteral("1002"), QStringLiteral("3,000")}}, cms::MarkScreen::Results,
        "xfrmCMSViri", "xCmdIPCheck_Click");
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(row(2, 2024, 11).isEmpty());
    EXPECT_EQ(row(1, 2024, 11).value(1), QStringLiteral("2024.12.05"));  // the others went on
    EXPECT_EQ(row(1, 2024, 3).value(0), 1);
    const QDir log(home.file(QStringLiteral("Log")));
    ASSERT_EQ(log.entryList(QDir::Files).size(), 1);
    QFile f(log.filePath(log.entryList(QDir::Files).first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLocal8Bit(f.readAll()).contains(QStringLiteral("xCmdIPCheck_Click")));
}

}  // namespace
