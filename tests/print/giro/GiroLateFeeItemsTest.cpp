/*
 * Checks the rows that print arrears, late fees and the amount after the due date. Each test fills
 * the dues table, sets rate and variant in env and draws rows by their exact text. Besides the
 * printed text, env.running is read, since a drawn row leaves its figure there.
 */
#include "print/giro/GiroLateFeeItems.h"

#include "GiroItemFixture.h"

namespace {

class GiroLateFeeItemsTest : public giro_fixture::ItemTest {
protected:
    QString drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroLateFeeItems::draw(row(content), env)) << content;
        return inked();
    }
};

TEST_F(GiroLateFeeItemsTest, FourFiguresOverOneEarlierAndThePrintMonth) {
    // Only months 1 and 2 count. The surcharge is 5% of 20,000 = 1,000, the arrears with their fee
    // are 10,500, and 10,000 + 10,500 + 1,000 gives 21,500.
    dues(2024, 1, 10000);
    dues(2024, 2, 10000);
    dues(2024, 3, 10000);      // later
    dues(2024, 0, 10000, 1);   // paid
    dues(2023, 12, 10000);     // not a month
    nullDues(2023, 5);
    EXPECT_EQ(drawRow("납기후 금액"), QStringLiteral("     21500"));
    EXPECT_EQ(drawRow("가산금"), QStringLiteral("      1000"));
    EXPECT_EQ(drawRow("전월까지미납액"), QStringLiteral("     10000"));
    EXPECT_EQ(drawRow("전월까지연체료"), QStringLiteral("     10500"));
    EXPECT_EQ(env.running, 10500);
    env.variant = true;
    // With the variant this row prints the fee alone, without the 10,000 it is charged on.
    EXPECT_EQ(drawRow("전월까지연체료"), QStringLiteral("       500"));
    env.comma = true;
    // The leading underscore draws one unpadded text instead of one character per box.
    EXPECT_EQ(drawRow("_납기후 금액"), QStringLiteral("21,500"));
    EXPECT_EQ(drawn().size(), 1u);
    env.comma = false;
    EXPECT_EQ(drawRow("_가산금"), QStringLiteral("1000"));
}

TEST_F(GiroLateFeeItemsTest, ZeroDrawsNothingOrZero) {
    env.running = 123;
    EXPECT_EQ(drawRow("납기후 금액"), QString());
    // The old 123 is overwritten although nothing was drawn.
    EXPECT_EQ(env.running, 0);
    EXPECT_EQ(drawRow("_가산금"), QString());
    EXPECT_EQ(drawRow("전월까지미납액"), QStringLiteral("         0"));
    EXPECT_FLOAT_EQ(drawn().back().x, 38);
    EXPECT_EQ(drawRow("_전월까지연체료"), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(drawn().back().x, 20);
}

TEST_F(GiroLateFeeItemsTest, HalvesGoToTheEvenWon) {
    struct Case {
        qint64 amount;
        double rate;
        bool variant;
        const char* item;
        qint32 figure;
    };
    // 5% of 50 is 2.5 and goes to 2, 5% of 70 is 3.5 and goes to 4. The variant's figures come in
    // tens, and not from env.rate alone: a rate of 0 still gives 400.
    const Case cases[] = {
        {50, 5, false, "가산금", 2},          {70, 5, false, "가산금", 4},
        {12250, 2, true, "전월까지연체료", 250}, {12200, 2, true, "전월까지연체료", 240},
        {19800, 0, true, "전월까지연체료", 400}, {17600, 5, true, "전월까지연체료", 350},
    };
    for (const Case& c : cases) {
        // One row per case, so amounts do not add up across cases.
        db.Execute(QStringLiteral("DELETE FROM 금액"));
        dues(2024, 1, c.amount);
        env.rate = c.rate;
        env.variant = c.variant;
        drawRow(c.item);
        EXPECT_EQ(env.running, c.figure) << c.amount << " " << c.item;
    }
}

TEST_F(GiroLateFeeItemsTest, OtherTextsPassOn) {
    // The match is exact: a missing blank, an added one or a shortened word is left for others.
    for (const char* c : {"납기후금액", "가산금 ", "전월까지미납"}) EXPECT_FALSE(GiroLateFeeItems::draw(row(c), env)) << c;
}

}  // namespace
