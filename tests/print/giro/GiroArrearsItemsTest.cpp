/*
 * Checks the arrears figures of a giro row: the total with the print month, the arrears with fees,
 * their principal, and the total of the work year. Tests add dues for several months and draw
 * different items over the same rows, so a difference in the result comes from the item. A draw
 * also leaves its figure in env.running, which is why that is read straight after the draw it
 * belongs to.
 */
#include "print/giro/GiroArrearsItems.h"

#include "GiroItemFixture.h"
#include "print/giro/GiroArrears.h"

namespace {

class GiroArrearsItemsTest : public giro_fixture::ItemTest {
protected:
    QString drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroArrearsItems::draw(row(content), env)) << content;
        return inked();
    }
    // The earlier months lie on both sides of the year end, so the full figure and the year figure
    // differ.
    void twoEarlierAndMarch(int marchPaid = 0) {
        dues(2023, 11, 10000);
        dues(2024, 1, 10000);
        dues(2024, 2, 10000, marchPaid);
    }
};

TEST(GiroArrears, RoundToTensOnTheDecimalText) {
    // The last digit decides and 5 goes up: 20305 gives 20310, 20304 gives 20300, and 95 carries
    // over to 100.
    const std::pair<qint32, qint32> cases[] = {{7, 10}, {3, 0}, {20305, 20310}, {20304, 20300}, {0, 0}, {95, 100}};
    for (auto [in, out] : cases) EXPECT_EQ(GiroArrears::roundToTens(in), out) << in;
}

TEST_F(GiroArrearsItemsTest, ThreeFiguresOverTheSameRows) {
    twoEarlierAndMarch();
    dues(2023, 12, 90000);      // not a month
    dues(2024, 3, 10000);       // later
    dues(2023, 5, 10000, 1);    // paid
    nullDues(2023, 6);
    env.comma = true;
    // Two months at 10,500 make 21,000, and March adds 10,000 without a fee.
    EXPECT_EQ(drawRow("미수포함금액"), QStringLiteral("    31,000"));
    EXPECT_EQ(env.running, 31000);
    EXPECT_EQ(drawRow("미수금액"), QStringLiteral("    21,000"));
    EXPECT_EQ(drawRow("미수금액원금"), QStringLiteral("    20,000"));
    EXPECT_EQ(env.running, 20000);
    EXPECT_EQ(drawn().size(), 10u);
    // The work year's months only: February with its fee, and March.
    EXPECT_EQ(drawRow("미수포함금액년"), QStringLiteral("    20,500"));
}

TEST_F(GiroArrearsItemsTest, ZeroFigures) {
    for (bool comma : {false, true}) {
        env.comma = comma;
        EXPECT_EQ(drawRow("미수포함금액"), QStringLiteral("         0"));
        EXPECT_EQ(drawn().size(), 10u);
        // Zero arrears leave the ten boxes blank, while a total of zero prints its 0.
        EXPECT_EQ(drawRow("미수금액"), QStringLiteral("          "));
        EXPECT_EQ(drawRow("_미수금액원금"), QStringLiteral("          "));
    }
}

TEST_F(GiroArrearsItemsTest, JanuaryYearFigureCountsNoArrears) {
    env.month = 0;
    dues(2023, 10, 10000);
    dues(2024, 0, 7000);
    // No month of the work year comes before January, so November 2023 is left out. The full
    // figure adds it with its fee: 10,500 + 7,000 = 17,500.
    EXPECT_EQ(drawRow("미수포함금액년"), QStringLiteral("      7000"));
    EXPECT_EQ(drawRow("미수포함금액"), QStringLiteral("     17500"));
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 년도 = 2024"));
    EXPECT_EQ(drawRow("_미수포함금액년"), QStringLiteral("         0"));
}

TEST_F(GiroArrearsItemsTest, VariantFixedFeesAndTensAfterEveryRow) {
    env.variant = true;
    dues(2024, 0, 19800);
    dues(2024, 1, 100);
    // Fees and rounding add 410 to the principal of 19,900, where a plain 5% would add 995.
    EXPECT_EQ(drawRow("미수금액"), QStringLiteral("     20310"));
    EXPECT_EQ(drawRow("미수금액원금"), QStringLiteral("     19900"));
}

TEST_F(GiroArrearsItemsTest, UnderscoreGroupsAndDrawsOnePiece) {
    dues(2024, 2, 2000000);
    EXPECT_EQ(drawRow("_미수포함금액"), QStringLiteral(" 2,000,000"));
    EXPECT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawRow("미수포함금액"), QStringLiteral("   2000000"));
    EXPECT_EQ(drawn().size(), 10u);
    // The item text must match exactly; a trailing blank makes it another text.
    EXPECT_FALSE(GiroArrearsItems::draw(row("미수금액 "), env));
}

}  // namespace
