/*
 * Checks the amount printed on a slip, worked out from a member's dues rows and the item names in
 * the layout. Each run is for member 1 and print month March 2024 (index 2), with the late fee
 * rate and the variant flag as options. The result holds the amount as text and a running number.
 * Arrears are unpaid earlier months plus a late fee, while the print month itself carries none.
 */
#include "print/giro/GiroSlipAmount.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace GiroSlipAmount;

namespace {

class GiroSlipAmountTest : public ::testing::Test {
protected:
    GiroSlipAmountTest() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
    }
    Result run(const QStringList& items, double rate = 5, bool variant = false) {
        return compute(items, db, 1, {2024, 2, rate, variant});
    }
    // Leaves December 2023 and February 2024 unpaid, with March, the print month, paid or not as
    // asked.
    void threeMonths(qint64 amount, int marchPaid) {
        fixture::addDues(db, 1, 2023, 11, amount, 0);
        fixture::addDues(db, 1, 2024, 1, amount, 0);
        fixture::addDues(db, 1, 2024, 2, amount, marchPaid);
    }
    TempHome home;
    // Declared after home, so it's destroyed first and the database is released before its folder
    // object.
    dao::Database db;
};

TEST_F(GiroSlipAmountTest, PrintMonthAmount) {
    // Without a dues row the text stays empty instead of becoming "0", though the number is 0.
    EXPECT_EQ(run({QStringLiteral("금액")}).slipAmount, QString());
    EXPECT_EQ(run({QStringLiteral("금액")}).running, 0);
    fixture::addDues(db, 1, 2024, 2, 30000, 0);
    const Result r = run({QStringLiteral("금액")});
    EXPECT_EQ(r.slipAmount, QStringLiteral("30000"));
    EXPECT_EQ(r.running, 30000);
    // A leading underscore doesn't change which amount is meant, and unrelated items are ignored.
    EXPECT_EQ(run({QStringLiteral("_금액"), QStringLiteral("감사합니다")}).slipAmount, QStringLiteral("30000"));
}

TEST_F(GiroSlipAmountTest, ArrearsWithLateFee) {
    threeMonths(10000, 0);
    // Two earlier months of 10000 with 5% make 21000, and March adds 10000 without a fee. 미수금액
    // leaves March out.
    EXPECT_EQ(run({QStringLiteral("미수포함금액")}).slipAmount, QStringLiteral("31000"));
    EXPECT_EQ(run({QStringLiteral("_미수금액")}).slipAmount, QStringLiteral("21000"));
    EXPECT_EQ(run({QStringLiteral("미수포함금액")}, 0).slipAmount, QStringLiteral("30000"));
    // Only the work year's earlier months: 2024-02 with its fee, and March.
    EXPECT_EQ(run({QStringLiteral("미수포함금액년")}).slipAmount, QStringLiteral("20500"));
}

TEST_F(GiroSlipAmountTest, PaidPrintMonthIsNotAdded) {
    threeMonths(10000, 1);
    EXPECT_EQ(run({QStringLiteral("미수포함금액")}).slipAmount, QStringLiteral("21000"));
}

TEST_F(GiroSlipAmountTest, VariantAccountFixedFeesAndTens) {
    threeMonths(19800, 0);
    // The variant charges 400 on each late month of 19800, not 5% (990): 2 x 20200 + 19800 =
    // 60200.
    EXPECT_EQ(run({QStringLiteral("미수포함금액")}, 5, true).slipAmount, QStringLiteral("60200"));
}

TEST_F(GiroSlipAmountTest, HalvesToEvenThenTensForTheVariant) {
    threeMonths(12330, 0);
    // 5% of 12330 is 616.5, rounded to the even 616, so a late month is 12946 and two make 25892.
    // The variant rounds each month to tens before adding: 2 x 12950 = 25900, and March brings it
    // to 38230.
    EXPECT_EQ(run({QStringLiteral("미수포함금액")}, 5, true).slipAmount, QStringLiteral("38230"));
    EXPECT_EQ(run({QStringLiteral("미수금액")}, 5, true).slipAmount, QStringLiteral("25900"));
    EXPECT_EQ(run({QStringLiteral("미수금액")}, 5, false).slipAmount, QStringLiteral("25892"));
}

TEST_F(GiroSlipAmountTest, LargestFigureWinsAndOddMonthsNeverCount) {
    fixture::addDues(db, 1, 2024, 2, 30000, 0);
    fixture::addDues(db, 1, 2023, 11, 20000, 0);
    // Month 12 is outside 0 to 11; if it counted, its 90000 would outweigh everything else.
    fixture::addDues(db, 1, 2023, 12, 90000, 0);  // not a month
    const Result r = run({QStringLiteral("미수금액"), QStringLiteral("금액")});
    EXPECT_EQ(r.slipAmount, QStringLiteral("30000"));
    EXPECT_EQ(r.running, 30000);
    // Arrears are now 21000 + 31500 = 52500, which beats the 30000 of March. The item order is
    // swapped as well, so the larger figure wins from either position.
    fixture::addDues(db, 1, 2024, 0, 30000, 0);
    EXPECT_EQ(run({QStringLiteral("금액"), QStringLiteral("미수금액")}).slipAmount, QStringLiteral("52500"));
}

}  // namespace
