#include "print/lists/ColumnLayoutFile.h"

#include <gtest/gtest.h>

TEST(ColumnLayoutFileTest, TheDefaultLayoutRoundTripsAsOneHundredTwentyLines) {
    const ColumnLayout d = defaultColumnLayout();
    const QStringList lines = columnLayoutLines(d);
    ASSERT_EQ(lines.size(), 120);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"0", "1", "15", "0", "0", "15"}));
    EXPECT_EQ(lines.mid(18, 6), (QStringList{"3", "1", "45", "39", "1", "45"}));
    EXPECT_EQ(lines.mid(24, 6), (QStringList{"4", "0", "0", "4", "1", "45"}));
    EXPECT_EQ(lines.mid(30, 6), (QStringList{"5", "0", "15", "5", "0", "15"}));
    ColumnLayout back;
    readWholeLayout(lines, back);
    EXPECT_EQ(columnLayoutLines(back), lines);
}

TEST(ColumnLayoutFileTest, TheSettingsFileFailsWhenShortOrOnAnItemOutOfRange) {
    ColumnLayout l;
    QStringList lines = columnLayoutLines(defaultColumnLayout());
    EXPECT_THROW(readWholeLayout(lines.mid(0, 119), l), std::exception);
    // The length is checked before anything is stored, so the fresh layout keeps its -1.
    EXPECT_EQ(l[0][0].item, -1);  // nothing taken
    lines[12] = "40";  // row 2's upper item
    EXPECT_THROW(readWholeLayout(lines, l), std::exception);
    EXPECT_EQ(l[1][1].item, 1);  // the rows before it are taken
    EXPECT_EQ(l[0][2].item, -1);
}

TEST(ColumnLayoutFileTest, ANamedLayoutTakesWhatReadsAndKeepsTheRest) {
    ColumnLayout l = defaultColumnLayout();
    ColumnLayout other;
    // Width 9 does not occur in the default rows checked here, so values from the file can be told
    // from kept ones.
    for (int r = 0; r < 20; ++r) other[0][r] = other[1][r] = {7, true, QStringLiteral("9")};
    QStringList lines = columnLayoutLines(other).mid(0, 60);  // rows 0..9
    lines[0] = " 40 ";
    readNamedLayout(lines, l);
    EXPECT_EQ(l[0][0].item, 0);  // item 40 leaves the box alone
    EXPECT_TRUE(l[0][0].printed);
    EXPECT_EQ(l[0][0].width, QStringLiteral("9"));
    EXPECT_EQ(l[1][9].item, 7);
    EXPECT_EQ(l[0][10].item, 10);  // beyond the file: as read last
    EXPECT_EQ(l[0][10].width, QStringLiteral("15"));
}
