/*
 * Builds sheets in memory, cell by cell, and checks the extent that SheetScan::scan derives from
 * them. Rows and columns follow separate rules, so a cell can widen the grid without adding to the
 * row count, or add a row without widening it. The last test covers the two text helpers for
 * column letters and grid cells.
 */
#include "transfer/SheetScan.h"

#include <gtest/gtest.h>

namespace {

xl::SheetReader sheetOf(std::initializer_list<std::pair<int, int>> cells) {
    xl::SheetReader s;
    for (auto [r, c] : cells) s.set(r, c, QStringLiteral("v"));
    return s;
}

void fill(xl::SheetReader& s, int firstRow, int lastRow, int columns) {
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 1; c <= columns; ++c) s.set(r, c, QStringLiteral("%1").arg(r));
}

}  // namespace

TEST(SheetScan, RowsAreCountedUpToTheLastFilledOneAndTenEmptyRowsEndTheSheet) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> blocks;  // filled row ranges
        int lastRow, rowCount;
    };
    // The length of the gap decides. Rows 6 to 14 are nine empty rows, so the scan goes on and
    // counts 5 + 2 = 7 with last row 16. Rows 6 to 15 are ten, so it ends at row 5 and rows 16 to
    // 20 do not count.
    const Case cases[] = {
        {"ten rows", {{1, 10}}, 10, 10},
        {"a short gap", {{1, 5}, {11, 15}}, 15, 10},
        {"ten empty rows", {{1, 5}, {16, 20}}, 5, 5},
        {"nine empty rows", {{1, 5}, {15, 16}}, 16, 7},
        {"empty sheet", {}, 0, 0},
        {"past row 65500", {{1, 70000}}, 70000, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xl::SheetReader s;
        for (auto [a, b] : c.blocks) fill(s, a, b, 1);
        const SheetScan::Extent e = SheetScan::scan(s);
        EXPECT_EQ(e.lastRow, c.lastRow);
        EXPECT_EQ(e.rowCount, c.rowCount);
    }
}

TEST(SheetScan, OnlyColumnsAToIMakeARowCount) {
    xl::SheetReader s = sheetOf({{1, 1}, {2, 10}, {3, 9}});
    const SheetScan::Extent e = SheetScan::scan(s);
    EXPECT_EQ(e.rowCount, 2);  // row 2's value lies in J
    EXPECT_EQ(e.lastRow, 3);
    EXPECT_EQ(e.columns, 10);  // but it still widens the grid
}

TEST(SheetScan, ColumnsComeFromTheFirstHundredRowsUpTo72) {
    xl::SheetReader s;
    fill(s, 1, 150, 3);
    s.set(101, 20, QStringLiteral("late"));
    EXPECT_EQ(SheetScan::scan(s).columns, 3);
    s.set(7, 52, QStringLiteral("x"));
    EXPECT_EQ(SheetScan::scan(s).columns, 52);
    // A column past the limit is ignored, not clamped: the width stays 52 and does not become 72.
    s.set(8, 80, QStringLiteral("x"));
    EXPECT_EQ(SheetScan::scan(s).columns, 52);
    EXPECT_EQ(SheetScan::scan(xl::SheetReader()).columns, 1);
}

TEST(SheetScan, AnErrorCellCountsAsFilled) {
    xl::SheetReader s;
    s.setError(1, 2);
    s.setError(2, 5);
    const SheetScan::Extent e = SheetScan::scan(s);
    EXPECT_EQ(e.rowCount, 2);
    EXPECT_EQ(e.columns, 5);
    // An error cell reads as empty text, so the text alone cannot tell whether a cell is filled.
    EXPECT_EQ(s.text(1, 2), QString());
}

TEST(SheetScan, ColumnLettersAndGridText) {
    const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {72, "BT"}};
    for (auto [n, l] : letters) EXPECT_EQ(SheetScan::columnLetters(n), QString::fromLatin1(l)) << n;
    // CR and LF are each replaced by a space, so a CRLF pair gives two.
    EXPECT_EQ(SheetScan::gridText(QStringLiteral("가\r\n나\n다")), QStringLiteral("가  나 다"));
}
