/*
 * Tests how an amount is spread over the boxes of a giro form: the step between characters, the
 * padding to ten places and the underscore items that are drawn as one text.
 */
#include "print/giro/GiroAmountDrawing.h"

#include "GiroItemFixture.h"

using namespace GiroAmountDrawing;

namespace {

TEST(GiroAmountDrawing, StepBySize) {
    struct Case {
        QVariant size;
        float step;
    };
    // Sizes below 10, empty text and text that is no number step by 2; from 10 on the given gap is
    // used.
    const Case cases[] = {
        {9, 2}, {QStringLiteral("9.9"), 2}, {QString(), 2}, {QStringLiteral("큼"), 2},
        {10, 3}, {QStringLiteral("12"), 3}, {QVariant(), 3},  // Null takes the gap
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(spacedStep(c.size, 3), c.step) << c.size.toString().toStdString();
}

class GiroAmountDrawingTest : public giro_fixture::ItemTest {};

TEST_F(GiroAmountDrawingTest, LastDigitOnTheTenthBox) {
    drawAmount(row("금액", 10), env, QStringLiteral("30,000"));
    const auto d = drawn();
    // Six characters are padded with four spaces to ten, so the 3 is at 20 + 4 * 3 = 32 and the
    // last 0 at 20 + 9 * 3 = 47.
    ASSERT_EQ(d.size(), 10u);
    EXPECT_FLOAT_EQ(d[0].x, 20);
    EXPECT_EQ(d[4].text, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(d[4].x, 32);
    EXPECT_EQ(d[9].text, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(d[9].x, 47);
    EXPECT_FLOAT_EQ(d[9].y, 40);
}

TEST_F(GiroAmountDrawingTest, LongTextStartsAtXAndUnderscoreDrawsWhole) {
    drawAmount(row("금액", 9), env, QStringLiteral("1,000,000,000"));
    auto d = drawn();
    // Thirteen characters get no padding and run past the tenth box: at size 9 the last is at 20 +
    // 12 * 2 = 44.
    ASSERT_EQ(d.size(), 13u);
    EXPECT_EQ(d[0].text, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(d[0].x, 20);
    EXPECT_FLOAT_EQ(d[12].x, 44);
    clear();
    drawAmount(row("_금액", 9), env, QStringLiteral("30,000"));
    d = drawn();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].text, QStringLiteral("    30,000"));
    EXPECT_FLOAT_EQ(d[0].x, 20);
}

TEST_F(GiroAmountDrawingTest, GapThatIsNoNumberDrawsEveryCharacterAtX) {
    // The gap counts only from size 10 on, so the row has size 10; a step of 0 keeps x at 20.
    env.amountGap = 0;
    drawMissing(row("_금액", 10), env);
    for (const auto& d : drawn()) EXPECT_FLOAT_EQ(d.x, 20);
    EXPECT_EQ(inked().trimmed(), QStringLiteral("0"));
}

}  // namespace
