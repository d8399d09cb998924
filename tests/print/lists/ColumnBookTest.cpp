/*
 * Draws pages of the column book through Print4 and checks the recorded texts by their position,
 * given as row first and then x. The fixture supplies a table with numbered columns and points the
 * globals gColumnChoice and gPrintWindows at its own members. A test calls rows() to fill the
 * table and the selection, set() to choose columns, and then draw1().
 */
#include "print/lists/ColumnBook.h"

#include "ListSupport.h"
#include "platform/sys/Sys.h"
#include "print/engine/PrintKindOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Stands in for the choice window with plain data: rows[0] is the upper line, rows[1] the lower.
// chkPrint2 reads the same printed flag that row(1, i) returns, so the two cannot disagree.
struct PlainChoice : ColumnChoiceWindow {
    ColumnRow rows[2][20];
    bool line = false;
    ColumnRow row(int l, int i) const override { return rows[l][i]; }
    bool chkPrint2(int i) const override { return rows[1][i].printed; }
    bool chkLine() const override { return line; }
};

// A member list whose columns stand by position (c0..c33, 배달장소).
class ColumnBookTest : public ::testing::Test, public ListFixture {
protected:
    ColumnBookTest() {
        // The fixture's own member table has to go first, since the new one takes the same name.
        // Numbered columns let a printed value show which field it came from: "v3-1" is column 3
        // of member 1.
        db.Execute("DROP TABLE 회원명부");
        QStringList defs;
        for (int k = 0; k < 34; ++k) defs << QStringLiteral("c%1 TEXT").arg(k);
        defs << QStringLiteral("배달장소 TEXT");
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (%1)").arg(defs.join(u',')));
        gColumnChoice = &choice;
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        page.LineUnit = 3.7f;
        page.cboFontSize = {"12", "10", "9", "", ""};
    }
    // The globals point at members of this fixture, which die with it, so they are cleared here
    // and do not dangle into the next test.
    ~ColumnBookTest() override {
        gColumnChoice = nullptr;
        gPrintWindows = {};
    }
    void rows(int n) {
        // One transaction encloses the inserts. The recordset is opened after the commit, and the
        // selection is rebuilt from its bookmarks, so members print in table order.
        db.BeginTrans();
        for (int i = 1; i <= n; ++i) {
            QVariantList v;
            QStringList marks;
            for (int k = 0; k < 34; ++k) {
                v << QStringLiteral("v%1-%2").arg(k).arg(i);
                marks << "?";
            }
            v << "0";
            marks << "?";
            db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (%1)").arg(marks.join(u',')), v);
        }
        db.CommitTrans();
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        host.selected.clear();
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    }
    void set(int line, int i, int item, const QString& text, bool printed, const QString& width) {
        choice.rows[line][i] = {item, text, printed, width};
    }
    PlainChoice choice;
    PrintKindOptions options;
};

}  // namespace

TEST_F(ColumnBookTest, PageHeaderAtSizeTen) {
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    rows(1);
    draw1(Print4, 1, 32);
    // Rows are 3.7 apart, following LineUnit: date and page number at 21.4, rule at 25.1, headings
    // at 28.8, a second heading row at 32.5, rule at 36.2, and the first member at 39.9.
    EXPECT_EQ(textAt(21.4, 3), QStringLiteral("2026.05.01"));
    EXPECT_EQ(textAt(21.4, 175), QStringLiteral("Page : 1"));
    EXPECT_EQ(textAt(25.1, 3), QString(456, u'-'));
    EXPECT_EQ(textAt(28.8, 3), QStringLiteral("  No"));
    EXPECT_EQ(textAt(36.2, 3), QString(456, u'-'));
    EXPECT_EQ(textAt(39.9, 3), QStringLiteral("   1"));
    // With OptOrient at 1 the page number moves from x 175 to 178.
    options.OptOrient = 1;
    draw1(Print4, 1, 32);
    EXPECT_EQ(textAt(21.4, 178), QStringLiteral("Page : 1"));
}

TEST_F(ColumnBookTest, ColumnsAdvanceByTheirWidthsAndWidenShortOnes) {
    rows(1);
    host.captions[3] = QStringLiteral("회사 주소");  // 8 bytes trimmed
    set(0, 0, 1, "성명", true, "4");
    set(0, 1, 34, "고객코드", true, "3");
    set(0, 2, 35, "주소연결-회사", true, "5");
    set(0, 3, 2, "직책", false, "12");
    set(0, 4, 5, "칸5", true, "2");
    draw1(Print4, 1, 32);
    // The first column starts five cells after the left edge: 3 + 5 * 2.1 = 13.5.
    const double o = 13.5, cell = 2.1;
    // Heading row: 4, 8, max(5, 8) = 8, then 12 blank cells.
    EXPECT_EQ(textAt(28.8, o), QStringLiteral("성명"));
    EXPECT_EQ(textAt(28.8, o + 4 * cell), QStringLiteral("고객코드"));
    // The products are rounded to two decimals to drop binary noise: 13.5 + 12 * 2.1 is looked up
    // as 38.7.
    EXPECT_EQ(textAt(28.8, std::round((o + 12 * cell) * 100) / 100), QStringLiteral("회사주소"));
    EXPECT_EQ(textAt(28.8, std::round((o + 32 * cell) * 100) / 100), QStringLiteral("칸5"));
    // Member row: the address widens to the item text's 13 cells; texts cut by LeftH.
    EXPECT_EQ(textAt(39.9, o), QStringLiteral("v1-1"));
    // Column 33 holds "v33-1", cut to the chosen width of 3. The column still advances by the 8
    // cells of its heading, which puts the next text at cell 12.
    EXPECT_EQ(textAt(39.9, std::round((o + 4 * cell) * 100) / 100), QStringLiteral("v33"));
    EXPECT_EQ(textAt(39.9, std::round((o + 12 * cell) * 100) / 100), QStringLiteral("v3-1 "));
    // The member row adds up to 4 + 8 + 13 + 12 = 37 cells, against 4 + 8 + 8 + 12 = 32 in the
    // heading row. The unprinted column keeps its 12 cells in both.
    EXPECT_EQ(textAt(39.9, std::round((o + 37 * cell) * 100) / 100), QStringLiteral("v5"));
}

TEST_F(ColumnBookTest, AColumnReachingThePageEdgeIsDroppedWithTheRestOfItsLine) {
    rows(2);
    set(0, 0, 1, "성명", true, "80");   // 13.5 + 80 cells = 181.5; + 15 cells passes 210
    set(0, 1, 2, "직책", true, "4");
    draw1(Print4, 1, 32);
    EXPECT_THAT(rowsAt(13.5), ElementsAre(28.8, 39.9, 43.6));
    // Nothing stands at 181.5, neither the second heading nor a member's value, while the first
    // column still prints in the heading and both member rows.
    EXPECT_THAT(rowsAt(181.5), ElementsAre());
}

TEST_F(ColumnBookTest, LowerLineSeparatorAndFooter) {
    rows(2);
    choice.line = true;
    set(0, 0, 1, "성명", true, "10");
    set(1, 0, 2, "직책", true, "10");
    draw1(Print4, 1, 32);
    EXPECT_EQ(textAt(32.5, 13.5), QStringLiteral("직책"));
    EXPECT_EQ(textAt(39.9, 13.5), QStringLiteral("v1-1"));
    EXPECT_EQ(textAt(43.6, 13.5), QStringLiteral("v2-1"));
    // A member now takes three rows: upper line, lower line and rule. The second member's number
    // therefore stands at 39.9 + 3 * 3.7 = 51.0.
    EXPECT_EQ(textAt(47.3, 3), QString(456, u'-'));
    EXPECT_EQ(textAt(51.0, 3), QStringLiteral("   2"));
}
