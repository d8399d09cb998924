/*
 * Checks how the 32-entry column order is made, by default from the list's two columns or from
 * saved lines, and where the strip's combos stand.
 */
#include "transfer/reports/ListColumnOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace ListColumnOrder;

namespace {

// Both ends are included, so range(2, 9) holds eight entries.
QVector<int> range(int from, int to) {
    QVector<int> out;
    for (int i = from; i <= to; ++i) out << i;
    return out;
}

TEST(ListColumnOrder, TheDefaultOrderLeavesOutTheListsTwoColumns) {
    // 0, then 2 to 9, then 11 to 33 make 1 + 8 + 23 = 32 entries.
    EXPECT_EQ(defaultOrder(1, 10), QVector<int>{0} + range(2, 9) + range(11, 33));
    EXPECT_EQ(defaultOrder(5, 5), range(0, 4) + range(6, 32));  // 32 other entries, 33 falls off
    EXPECT_EQ(defaultOrder(34, 35), range(0, 31));               // nothing skipped for 34 and 35
    EXPECT_EQ(defaultOrder(0, 1), range(2, 33));
    EXPECT_EQ(defaultOrder(33, 34), range(0, 31));
}

TEST(ListColumnOrder, ASavedOrderFileAsItReads) {
    QVector<int> expected(32, 7);
    expected[0] = 5;
    EXPECT_EQ(savedOrder({" 5 ", "7"}), expected) << "a short file repeats its last value";
    EXPECT_EQ(savedOrder({}), QVector<int>(32, -1));
    EXPECT_EQ(savedOrder({""}), QVector<int>(32, -1));
    const QVector<int> odd = savedOrder({"36", "-1", "abc", "35", "0"});
    // 35 is still accepted; 36, a negative number and text that is no number read as -1.
    EXPECT_EQ(odd.mid(0, 5), (QVector<int>{-1, -1, -1, 35, 0}));
    QStringList full;
    for (int i = 0; i < 32; ++i) full << QString::number(33 - i);
    EXPECT_EQ(orderLines(savedOrder(full)), full);
}

TEST(ListColumnOrder, TheStripsGeometry) {
    EXPECT_EQ(comboLeft(0), 30);
    EXPECT_EQ(comboLeft(1), 1620);
    EXPECT_EQ(comboLeft(33), 30 + 1590 * 33);
    EXPECT_EQ(scrollStep(), 46);
    EXPECT_EQ(scrollMaximum(), 4921);
}

}  // namespace
