/*
 * Draws diary pages through Print5 and checks the recorded texts by row and x. A page has three
 * columns of six entries, and diaryColumns decides which members go in which column for
 * single-sided or double-sided printing. PlainDiary supplies the geometry and side settings
 * through gPrintWindows. The group text is cached in page.perPreview, so whether a test clears
 * that map decides whether it is worked out again.
 */
#include "print/lists/DiaryPages.h"

#include "ListSupport.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class DiaryPagesTest : public ::testing::Test, public ListFixture {
protected:
    DiaryPagesTest() {
        gPrintWindows = {};
        gPrintWindows.frmPDiary = &diary;
    }
    // gPrintWindows holds a pointer to the diary member, which is about to be destroyed.
    ~DiaryPagesTest() override { gPrintWindows = {}; }
    void side(bool single, bool odd = true) {
        diary.single = single;
        diary.odd = odd;
    }
    // Draws a page afresh, as a new preview would.
    void drawPage(long pageNo) {
        // Dropping the cached values makes Print5 work out the group again. Tests that need the
        // cache kept call draw1 directly.
        page.perPreview.clear();
        draw1(Print5, pageNo, 18);
    }
    // The names (or "" for a blank entry) of a column, top to bottom.
    std::vector<QString> names(double x) const {
        // A blank entry still prints the "Name " label, so it comes back as "" and can be counted.
        // Cutting five characters removes that label.
        std::vector<QString> out;
        for (const Text& t : texts())
            if (std::abs(t.x - x) < 0.01 && t.text.startsWith(QStringLiteral("Name "))) out.push_back(t.text.mid(5));
        return out;
    }
    PlainDiary diary;
};

const QString kRule = QString(47, u'-');

}  // namespace

TEST(DiaryColumns, RangesBySide) {
    struct Case {
        long page;
        bool single, odd;
        long from[3], to[3];
    };
    // Single-sided, page p starts at 18 * (p - 1) + 1, so page 2 starts at 19. Double-sided, a
    // page number covers 36 members: the odd side takes blocks 1, 3 and 5 of six, the other side
    // blocks 6, 4 and 2. The reversed order puts 7-12 behind 1-6 when the sheet is turned
    // sideways. Page 2 then starts at 37.
    const Case cases[] = {
        {1, true, true, {1, 7, 13}, {6, 12, 18}},
        {2, true, false, {19, 25, 31}, {24, 30, 36}},
        {1, false, true, {1, 13, 25}, {6, 18, 30}},
        {1, false, false, {31, 19, 7}, {36, 24, 12}},
        {2, false, true, {37, 49, 61}, {42, 54, 66}},
    };
    for (const Case& c : cases) {
        const DiaryColumns d = diaryColumns(c.page, c.single, c.odd, 18);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(d.from[i], c.from[i]) << c.page << c.single << c.odd << i;
            EXPECT_EQ(d.to[i], c.to[i]) << c.page << c.single << c.odd << i;
        }
    }
}

TEST_F(DiaryPagesTest, SevenMembersSingleSidedWithTheDefaultGeometry) {
    members(7, {{"그룹", QStringLiteral("동문회")}});
    side(true);
    drawPage(1);
    EXPECT_THAT(names(18), ElementsAre("m1", "m2", "m3", "m4", "m5", "m6"));
    // The seventh member opens the second column, and the remaining places are filled with blank
    // entries rather than left out.
    EXPECT_THAT(names(108), ElementsAre("m7", "", "", "", "", ""));
    EXPECT_THAT(names(198), ElementsAre("", "", "", "", "", ""));
    // Entry tops 20, 45 … 145; the page line at 169.
    std::vector<double> tops;
    for (const Text& t : texts())
        if (t.x == 18 && t.text.startsWith(QStringLiteral("Name "))) tops.push_back(t.y);
    EXPECT_THAT(tops, ElementsAre(20, 45, 70, 95, 120, 145));
    // Lines in an entry are 4 apart and the right-hand telephones stand 36 in from the column's
    // edge. In the sample data the last digit is the member's number, so "전화11" is 전화1 of member
    // 1.
    EXPECT_EQ(textAt(20, 54), QStringLiteral("Tel1.전화11"));
    EXPECT_EQ(textAt(24, 18), QStringLiteral("Tel2.전화21"));
    EXPECT_EQ(textAt(24, 54), QStringLiteral("Tel3.전화31"));
    EXPECT_EQ(textAt(28, 18), QStringLiteral("Tel4.전화41"));
    EXPECT_EQ(textAt(28, 54), QStringLiteral("Tel5.전화51"));
    EXPECT_EQ(textAt(32, 18), QStringLiteral("우편번호11"));
    EXPECT_EQ(textAt(32, 34), QStringLiteral("주소111"));
    EXPECT_EQ(textAt(36, 34), QStringLiteral("주소121"));
    // The top rule only above a column's first entry, the lower one under every entry.
    EXPECT_EQ(textAt(16, 18), kRule);
    // The second entry starts at 45, so a top rule of its own would be at 41. The first entry's
    // lower rule at 40 already divides the two.
    EXPECT_EQ(textAt(41, 18), QStringLiteral("<none>"));
    EXPECT_EQ(textAt(40, 18), kRule);
    // The last lower rule is at 145 + 20 = 165, and it is drawn here under a blank entry as well.
    EXPECT_EQ(textAt(165, 108), kRule);
    EXPECT_EQ(textAt(169, 18), QStringLiteral("PAGE 1"));
    EXPECT_EQ(textAt(169, 58), QStringLiteral("              동문회"));
    EXPECT_EQ(textAt(169, 108), QStringLiteral("PAGE 2"));
    EXPECT_EQ(textAt(169, 148), QStringLiteral("<none>"));  // its sixth entry is blank
    EXPECT_EQ(textAt(169, 198), QStringLiteral("PAGE 3"));
    // The second entry of the middle column starts at 45, and a postcode would stand 12 below it.
    EXPECT_EQ(textAt(57, 108), QStringLiteral("<none>"));  // a blank entry has no address
}

TEST_F(DiaryPagesTest, TenMembersDoubleSidedFaceEachOther) {
    members(10, {{"그룹", QStringLiteral("동문회")}});
    side(false, true);
    drawPage(1);
    EXPECT_THAT(names(18), ElementsAre("m1", "m2", "m3", "m4", "m5", "m6"));
    // The middle column of this side is for members 13 to 18, so with ten members it is blank.
    // Members 7 to 10 are on the other side.
    EXPECT_THAT(names(108), ElementsAre("", "", "", "", "", ""));
    EXPECT_THAT(names(198), ElementsAre("", "", "", "", "", ""));
    EXPECT_EQ(textAt(169, 18), QStringLiteral("PAGE 1"));
    EXPECT_EQ(textAt(169, 58), QStringLiteral("              동문회"));
    EXPECT_EQ(textAt(169, 108), QStringLiteral("PAGE 3"));
    EXPECT_EQ(textAt(169, 198), QStringLiteral("PAGE 5"));
    side(false, false);
    drawPage(1);
    EXPECT_THAT(names(18), ElementsAre("", "", "", "", "", ""));
    EXPECT_THAT(names(108), ElementsAre("", "", "", "", "", ""));
    // Members 7 to 12 belong in the last column of this side, behind the first column of the
    // other.
    EXPECT_THAT(names(198), ElementsAre("m7", "m8", "m9", "m10", "", ""));
    EXPECT_EQ(textAt(169, 18), QStringLiteral("PAGE 6"));
    EXPECT_EQ(textAt(169, 108), QStringLiteral("PAGE 4"));
    EXPECT_EQ(textAt(169, 198), QStringLiteral("PAGE 2"));
    // The column holds entries 7 to 12 and ends in two blanks, so the group text at 198 + 40 is
    // left out.
    EXPECT_EQ(textAt(169, 238), QStringLiteral("<none>"));
}

TEST_F(DiaryPagesTest, ThirtySixMembersDoubleSidedHaveNoBlankEntry) {
    members(36);
    for (const bool odd : {true, false}) {
        side(false, odd);
        drawPage(1);
        int blanks = 0, entries = 0;
        for (const double x : {18.0, 108.0, 198.0})
            for (const QString& n : names(x)) {
                ++entries;
                if (n.isEmpty()) ++blanks;
            }
        // 36 members fill both sides exactly, 18 entries each.
        EXPECT_EQ(entries, 18) << odd;
        EXPECT_EQ(blanks, 0) << odd;
    }
    // No group text when the groups differ.
    EXPECT_EQ(textAt(169, 58), QStringLiteral("<none>"));
}

TEST_F(DiaryPagesTest, HomeAddressesAndSettingsAsNumbers) {
    members(2, {{"그룹", QStringLiteral("가")}});
    host.companyGroup = false;
    // The four texts are top, entry pitch, left edge and column pitch. "10x" reads as 10, and
    // "abc" has no leading number and reads as 0.
    diary.pos = {"30", "25", "10x", "abc"};  // texts read by their leading number
    side(true);
    drawPage(1);
    EXPECT_EQ(textAt(30, 10), QStringLiteral("Name m1"));
    // With companyGroup off, the address comes from the second set of fields: 우편번호2, 주소21 and 주소22
    // of member 1. The postcode stands at 30 + 12 and the address 16 to the right of the edge, as
    // in the default geometry.
    EXPECT_EQ(textAt(42, 10), QStringLiteral("우편번호21"));
    EXPECT_EQ(textAt(42, 26), QStringLiteral("주소211"));
    EXPECT_EQ(textAt(46, 26), QStringLiteral("주소221"));
    // The second entry is one pitch further down: 30 + 25 = 55.
    EXPECT_EQ(textAt(55, 10), QStringLiteral("Name m2"));
    // Column pitch 0: the three columns stand on one another; the second
    // starts again at the top.
    EXPECT_EQ(texts().front().x, 10);
}

TEST_F(DiaryPagesTest, AFailureIsLoggedAndPassedOn) {
    Gm::GetDir();
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    members(1);
    gPrintWindows.frmPDiary = nullptr;
    // Print5 is called directly here, so the items per page and the render context are set by
    // hand.
    gItemsPerPage = 18;
    RenderContext c{draw, page, nullptr};
    // The missing diary window makes Print5 fail. The exception must still reach the caller after
    // being logged, and the fixed clock determines the log's file name.
    EXPECT_THROW(Print5(c), std::exception);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tBomprn\tPrint5\t"));
}

TEST_F(DiaryPagesTest, TheGroupIsWorkedOutOncePerPreview) {
    members(3, {{"그룹", QStringLiteral("동문회")}});
    side(true);
    drawPage(1);
    EXPECT_EQ(textAt(169, 58), QStringLiteral("<none>"));  // entry 6 is blank: no group text
    // The group is worked out and cached even though this page has no place to show it.
    EXPECT_EQ(page.perPreview.value(QStringLiteral("diaryGroup")), QStringLiteral("동문회"));
    // The page drawn again within the same preview keeps it.
    db.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = '다른'"));
    // draw1 leaves perPreview alone, unlike drawPage, so the cached name must survive the change
    // in the table.
    draw1(Print5, 1, 18);
    EXPECT_EQ(page.perPreview.value(QStringLiteral("diaryGroup")), QStringLiteral("동문회"));
}
