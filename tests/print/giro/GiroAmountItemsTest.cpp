/*
 * Draws single giro rows for the month's amount, the amount received and the tax split, and checks
 * the text, the number of pieces and their x. Each fixture test puts dues into the database,
 * adjusts env where it needs to and draws through drawRow. A count of 10 means one piece per box,
 * a count of 1 a single text. The tax items leave the amount they split in env.running, so the
 * order of the draws matters there.
 */
#include "print/giro/GiroAmountItems.h"

#include "GiroItemFixture.h"
#include "print/giro/GiroTaxItems.h"

namespace {

class GiroAmountItemsTest : public giro_fixture::ItemTest {
protected:
    // What one row draws: the one piece, or the boxed characters joined.
    QString drawRow(const char* content, QVariant size = 9) {
        // Pieces of the draw before must go first, or the text and the counts taken from drawn()
        // would mix two rows.
        clear();
        EXPECT_TRUE(GiroAmountItems::draw(row(content, size), env)) << content;
        return inked();
    }
};

TEST_F(GiroAmountItemsTest, MonthAmountFollowsTheCommaFlagButUnderscoreAlwaysGroups) {
    // Months count from 0, so 2 is March.
    dues(2024, 2, 30000);
    EXPECT_EQ(drawRow("금액"), QStringLiteral("     30000"));
    EXPECT_EQ(drawn().size(), 10u);
    EXPECT_EQ(drawRow("_금액"), QStringLiteral("    30,000"));
    EXPECT_EQ(drawn().size(), 1u);
    env.comma = true;
    EXPECT_EQ(drawRow("금액"), QStringLiteral("    30,000"));
}

TEST_F(GiroAmountItemsTest, ReceivedAmountReadsTheMonthBefore) {
    // January has to step back over the year end: the row read is month 11 of 2023.
    env.month = 0;
    env.comma = true;
    dues(2023, 11, 30000, 1);
    EXPECT_EQ(drawRow("영수금액"), QStringLiteral("    30,000"));
    EXPECT_FLOAT_EQ(drawn().back().x, 38);
    // An unpaid row gives 0 but is still a row, so the "_" form keeps its single piece.
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0"));
    EXPECT_EQ(drawRow("영수금액"), QStringLiteral("         0"));
    EXPECT_EQ(drawn().size(), 10u);
    EXPECT_EQ(drawRow("_영수금액"), QStringLiteral("         0"));
    EXPECT_EQ(drawn().size(), 1u);
    // No row at all: per box, the "_" form too.
    db.Execute(QStringLiteral("DELETE FROM 금액"));
    EXPECT_EQ(drawRow("_영수금액"), QStringLiteral("         0"));
    EXPECT_EQ(drawn().size(), 10u);
}

TEST_F(GiroAmountItemsTest, MissingPrintMonthDrawsZeroPerBoxAndKeepsTheRunningAmount) {
    dues(2024, 0, 10000);  // earlier arrears, no March row
    dues(2024, 1, 10000);
    // An arbitrary marker. The tax items overwrite it when the month has a row, so 777 afterwards
    // shows that a missing month leaves it untouched.
    env.running = 777;
    for (const char* c : {"금액", "_금액", "금액(공급가액)", "_금액(세액)", "금액당월(공급가액)", "_금액당월(세액)"}) {
        EXPECT_EQ(drawRow(c), QStringLiteral("         0")) << c;
        EXPECT_EQ(drawn().size(), 10u) << c;
        EXPECT_FLOAT_EQ(drawn().back().x, 38) << c;
    }
    EXPECT_EQ(env.running, 777);
}

TEST_F(GiroAmountItemsTest, OnlyTheTwelveTextsBelongToTheGroup) {
    dues(2024, 2, 30000);
    for (const char* c : {"금액 ", "금액1", " 금액", "_미수금액", "영수금액 "}) {
        EXPECT_FALSE(GiroAmountItems::draw(row(c), env)) << c;
    }
    EXPECT_TRUE(drawn().empty());
}

TEST(GiroTaxItems, SharesAddUpToTheAmount) {
    struct Case {
        qint32 t;
        const char* supply;
        const char* tax;
    };
    // The supply share is the amount divided by 1.1 and rounded: 10,000 / 1.1 = 9,090.9, so 9,091,
    // which leaves 909 as tax.
    const Case cases[] = {{11000, "10,000", "1,000"}, {10000, "9,091", "909"}, {31000, "28,182", "2,818"}, {0, "0", "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GiroTaxItems::share(c.t, false), QString::fromUtf8(c.supply)) << c.t;
        EXPECT_EQ(GiroTaxItems::share(c.t, true), QString::fromUtf8(c.tax)) << c.t;
    }
}

TEST_F(GiroAmountItemsTest, TaxSplitOfArrearsAndPrintMonth) {
    dues(2024, 0, 10000);
    dues(2024, 1, 10000);
    // Paid or not, March counts with its 10,000. The two earlier months bring 10,500 each with
    // their 5% fee, which makes 31,000 to split.
    for (int paid : {0, 1}) {
        db.Execute(QStringLiteral("DELETE FROM 금액 WHERE 월 = 2"));
        dues(2024, 2, 10000, paid);
        EXPECT_EQ(drawRow("금액(공급가액)"), QStringLiteral("    28,182")) << paid;
        EXPECT_EQ(env.running, 31000);
        EXPECT_EQ(drawRow("_금액(세액)"), QStringLiteral("     2,818"));
        // The 당월 items split March alone, which also sets the running amount back to 10,000.
        EXPECT_EQ(drawRow("금액당월(공급가액)"), QStringLiteral("     9,091"));
        EXPECT_EQ(drawRow("금액당월(세액)"), QStringLiteral("       909"));
        EXPECT_EQ(env.running, 10000);
    }
    // "금액" leaves the running amount alone.
    drawRow("금액");
    EXPECT_EQ(env.running, 10000);
}

TEST_F(GiroAmountItemsTest, TaxDigitsAtTheAmountGap) {
    dues(2024, 0, 10000);
    dues(2024, 1, 10000);
    dues(2024, 2, 10000);
    drawRow("금액(세액)", 10);
    // The text is right-aligned over ten boxes, so the first digit of 2,818 is in box 5. At size
    // 10 the boxes stand 3 apart: 20 + 5 * 3 = 35.
    const auto d = drawn();
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[5].text, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(d[5].x, 35);
    EXPECT_EQ(d[6].text, QStringLiteral(","));
    EXPECT_FLOAT_EQ(d[6].x, 38);
    EXPECT_EQ(d[9].text, QStringLiteral("8"));
    EXPECT_FLOAT_EQ(d[9].x, 47);
    // At size 9 the step is 2, so the last box is at 20 + 9 * 2 = 38.
    drawRow("금액(세액)", 9);
    EXPECT_FLOAT_EQ(drawn().back().x, 38);
}

}  // namespace
