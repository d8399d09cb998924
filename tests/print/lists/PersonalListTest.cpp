/*
 * Draws the personal member sheet with Print6 and checks where its lines fall, in the preview and
 * on paper. The fixture enters sheet in gPrintWindows, and a test asks for the memo lines through
 * its memo flag. Field lines run down from 30 mm in steps of the line unit, 4; captions stand at x
 * 6, values at 39 and memo lines at 42, which is how the tests find them.
 */
#include "print/lists/PersonalList.h"

#include "ListSupport.h"
#include "members/MemberDb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class PersonalListTest : public ::testing::Test, public ListFixture {
protected:
    PersonalListTest() {
        gPrintWindows = {};
        gPrintWindows.frmCustPrint = &sheet;
    }
    ~PersonalListTest() override { gPrintWindows = {}; }
    static QString column(int k) { return MemberDb::memberFields()[k].name; }
    // Texts drawn at x, top to bottom, on the surface given.
    static std::vector<QString> at(const printing::RecordingSurface& s, double x) {
        std::vector<QString> out;
        for (const auto& c : s.only(printing::RecordedCall::Text))
            if (std::abs(mm(c.at.left()) - x) < 0.01) out.push_back(c.text);
        return out;
    }
    PlainMemberSheet sheet;
};

// No line end follows the last line, so lines(1, 40) splits into exactly 40 lines.
QString lines(int from, int to) {
    QStringList l;
    for (int i = from; i <= to; ++i) l << QStringLiteral("L%1").arg(i);
    return l.join(QStringLiteral("\r\n"));
}

}  // namespace

TEST_F(PersonalListTest, FieldLinesSkipEmptyNotesAndKeepTheirCaptions) {
    QVariantMap set{{column(0), QStringLiteral("2026.01.01")}, {column(20), QStringLiteral("r1")},
                    {column(23), QStringLiteral("r4")}};
    fullMembers(2, set);
    // A caption of blanks takes away caption and colon but not the line: column 5 keeps its place
    // at 30 + 5 * 4 = 50 mm.
    host.captions[5] = QStringLiteral("  ");
    draw1(Print6, 2, 1);
    // Columns 0..19 always, then 20 and 23; 21 and 22 are empty.
    EXPECT_EQ(rowsAt(39).size(), 22u);
    EXPECT_EQ(textAt(30, 6), QStringLiteral("칸0"));
    EXPECT_EQ(textAt(30, 39), QStringLiteral(": 2026.01.01"));
    EXPECT_EQ(textAt(34, 39), QStringLiteral(": m2"));
    EXPECT_EQ(textAt(50, 6), QStringLiteral("<none>"));  // the caption of blanks
    EXPECT_EQ(textAt(50, 39), QStringLiteral("  "));
    EXPECT_EQ(textAt(46, 39), QStringLiteral(": "));  // an empty value still has its line
    EXPECT_EQ(textAt(110, 6), QStringLiteral("칸20"));
    EXPECT_EQ(textAt(110, 39), QStringLiteral(": r1"));
    // Columns 21 and 22 take no line, so column 23 follows column 20 directly, 4 mm below 110.
    EXPECT_EQ(textAt(114, 6), QStringLiteral("칸23"));
    EXPECT_EQ(textAt(114, 39), QStringLiteral(": r4"));
    // Beyond the selection: nothing but the sizes.
    draw1(Print6, 3, 1);
    EXPECT_TRUE(texts().empty());
}

TEST_F(PersonalListTest, MemoLinesStandOnTheirLabelsLine) {
    fullMembers(1, {{QStringLiteral("메모1"), QStringLiteral("x\r\n")}, {QStringLiteral("메모2"), QStringLiteral("a\r\nb\r\nc")}});
    draw1(Print6, 1, 1);
    EXPECT_TRUE(at(screen, 42).empty());  // memo lines not asked for
    sheet.memo = true;
    draw1(Print6, 1, 1);
    const double first = 30 + 20 * 4;  // after the twenty field lines
    EXPECT_EQ(textAt(first, 6), QStringLiteral("메모1"));
    EXPECT_EQ(textAt(first, 39), QStringLiteral(": "));
    EXPECT_EQ(textAt(first, 42), QStringLiteral("x"));
    // The closing CR LF makes one empty line.
    EXPECT_EQ(textAt(first + 8, 6), QStringLiteral("메모2"));
    EXPECT_EQ(textAt(first + 8, 39), QStringLiteral(": "));
    EXPECT_THAT(at(screen, 42), ElementsAre("x", "a", "b", "c"));
    // The rows leave out first + 4: the empty line after x takes up its place without a text being
    // drawn at 42.
    EXPECT_THAT(rowsAt(42), ElementsAre(first, first + 8, first + 12, first + 16));
}

TEST_F(PersonalListTest, ALongMemoGoesOnToAFurtherPrinterSheet) {
    QVariantMap set{{QStringLiteral("메모1"), lines(1, 40)}, {QStringLiteral("메모2"), QStringLiteral("end")}};
    // With columns 20 to 24 filled there are 25 field lines, so the memo starts at 30 + 25 * 4 =
    // 130 mm. L35 lands at 266, and L36, due at 270, opens the next sheet.
    for (int k = 20; k < 25; ++k) set.insert(column(k), QStringLiteral("v"));
    fullMembers(1, set);
    sheet.memo = true;
    gItemsPerPage = 1;
    page.CurPage = 1;
    // Turns the drawing from screen to paper, whose calls are read below.
    draw.PreviewMode = false;
    RenderContext c{draw, page, nullptr};
    Print6(c);
    std::vector<std::string> order;
    int sheets = 1;
    // Both start at 0, a height that fails the checks after the loop if the text never comes.
    double l36 = 0, end = 0;
    // The calls stand in drawing order, so counting NewPage on the way gives the sheet of each
    // text.
    for (const auto& call : paper.calls) {
        if (call.kind == printing::RecordedCall::NewPage) ++sheets;
        if (call.kind != printing::RecordedCall::Text) continue;
        if (call.text == u"L35") EXPECT_EQ(sheets, 1);
        if (call.text == u"L36") {
            EXPECT_EQ(sheets, 2);
            l36 = mm(call.at.top());
        }
        if (call.text == u"end") {
            EXPECT_EQ(sheets, 2);
            end = mm(call.at.top());
        }
    }
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(l36, 30);
    // L36 to L40 take the first five lines of sheet 2, and 메모2 follows on the sixth.
    EXPECT_EQ(end, 30 + 5 * 4);
    // The preview shows the first sheet only, without 메모2.
    draw.PreviewMode = true;
    draw1(Print6, 1, 1);
    const auto memo = at(screen, 42);
    ASSERT_EQ(memo.size(), 35u);
    EXPECT_EQ(memo.back(), QStringLiteral("L35"));
    EXPECT_EQ(textAt(30, 6), QStringLiteral("칸0"));
    for (const Text& t : texts()) EXPECT_NE(t.text, QStringLiteral("메모2"));
}
