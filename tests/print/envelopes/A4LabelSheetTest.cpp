/*
 * Checks the table of A4 label sheets: the grid and font size of kinds 1 to 11, and the margins
 * that follow from them.
 */
#include "print/envelopes/A4LabelSheet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(A4LabelSheet, KindTableCentresTheRowsOnThePage) {
    const int rows[] = {4, 5, 4, 7, 8, 6, 7, 8, 9, 9, 10};
    const int columns[] = {2, 2, 3, 2, 2, 3, 3, 3, 2, 3, 4};
    const short sizes[] = {12, 12, 10, 12, 12, 10, 10, 10, 9, 10, 8};
    for (int i = 1; i <= 11; ++i) {
        const A4SheetKind* k = a4SheetKind(i);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->rows, rows[i - 1]) << i;
        EXPECT_EQ(k->columns, columns[i - 1]) << i;
        EXPECT_EQ(k->fontSize, sizes[i - 1]) << i;
        // The top margin is half of what the rows leave of 297 mm: kind 4 gives (297 - 7 * 38.1) /
        // 2 = 15.15.
        EXPECT_NEAR(k->top, (297 - k->rows * k->height) / 2, 1e-9) << i;
        EXPECT_FLOAT_EQ(k->left, 6) << i;
    }
    EXPECT_DOUBLE_EQ(a4SheetKind(1)->top, 13.1);
    EXPECT_DOUBLE_EQ(a4SheetKind(4)->top, 15.15);
    EXPECT_DOUBLE_EQ(a4SheetKind(3)->top, 8.5);
    EXPECT_FLOAT_EQ(a4SheetKind(11)->top, 14);
    // Kinds count from 1; numbers outside the table give null.
    EXPECT_EQ(a4SheetKind(0), nullptr);
    EXPECT_EQ(a4SheetKind(12), nullptr);
    EXPECT_STREQ(a4SheetKind(7)->entry, " 7줄 3칸  63.5mm * 38.1mm");
}

}  // namespace
