/*
 * Checks three printed member lists by the positions, in millimetres, of their texts and rules:
 * the compact book (Print0), the full book (Print1) and the pocket list (Print3). Members are put
 * into the table, draw1 renders one page for a given number of members per page, and helpers read
 * back the recorded drawing calls. Most of the tests concern row pitch, group gaps and the rule
 * that closes the last page. The final test prints a real PDF to see whether the running numbers
 * line up.
 */
#include "print/lists/AddressBooks.h"

#include "ListSupport.h"
#include "PdfReader.h"
#include "platform/printing/PrinterSurface.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class AddressBooksTest : public ::testing::Test, public ListFixture {};

// Evenly spaced positions, each computed from the start so rounding errors do not add up: seq(23,
// 4, 10) runs from 23 to 59.
std::vector<double> seq(double from, double step, int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(from + step * i);
    return out;
}

}  // namespace

TEST_F(AddressBooksTest, CompactBookHeaderGroupsOfFiveAndClosingRule) {
    members(17);
    draw1(Print0, 1, 10);
    EXPECT_THAT(ruleRows(), ElementsAre(28, 38));  // ten members: no closing rule
    for (const auto& r : rules()) {
        EXPECT_EQ(r.x1, 3);
        EXPECT_EQ(r.x2, 204);
        EXPECT_EQ(r.width, 2);
    }
    EXPECT_EQ(textAt(30, 3), QStringLiteral("  No"));
    EXPECT_EQ(textAt(30, 13), QStringLiteral("칸1"));
    EXPECT_EQ(textAt(34, 13), QStringLiteral("칸2"));
    EXPECT_EQ(textAt(30, 42), QStringLiteral("칸10"));
    EXPECT_EQ(textAt(34, 42), QStringLiteral("칸11"));
    EXPECT_EQ(textAt(30, 71), QStringLiteral("칸3"));
    EXPECT_EQ(textAt(30, 155), QStringLiteral("칸9or칸19"));
    // The first value is the header. Members follow 8 mm apart with 4 mm more after the fifth, so
    // 72 is followed by 84.
    EXPECT_THAT(rowsAt(3), ElementsAre(30, 40, 48, 56, 64, 72, 84, 92, 100, 108, 116));
    EXPECT_EQ(textAt(40, 13), QStringLiteral("m1"));
    EXPECT_EQ(textAt(44, 13), QStringLiteral("직책1"));
    EXPECT_EQ(textAt(40, 42), QStringLiteral("전화11"));
    EXPECT_EQ(textAt(44, 42), QStringLiteral("전화21"));
    EXPECT_EQ(textAt(40, 71), QStringLiteral("주소111"));
    EXPECT_EQ(textAt(44, 71), QStringLiteral("주소121"));
    EXPECT_EQ(textAt(40, 155), QStringLiteral("회사명1"));
    // Page 2 ends with the 17th member, its seventh: closed one pitch below.
    draw1(Print0, 2, 10);
    EXPECT_THAT(ruleRows(), ElementsAre(28, 38, 100));
    EXPECT_EQ(textAt(40, 3), QStringLiteral("  11"));
    // Beyond the selection: title, header and its two rules only.
    draw1(Print0, 3, 10);
    EXPECT_THAT(ruleRows(), ElementsAre(28, 38));
    EXPECT_THAT(rowsAt(3), ElementsAre(30));
}

TEST_F(AddressBooksTest, CompactBookPagesOfFiveAndOfNoneHaveNoClosingRule) {
    members(5);
    draw1(Print0, 1, 10);
    // Five members complete a group, and then no closing rule is drawn, whether the page has room
    // left (10 a page) or is full (5 a page).
    EXPECT_THAT(ruleRows(), ElementsAre(28, 38));
    draw1(Print0, 1, 5);
    EXPECT_THAT(ruleRows(), ElementsAre(28, 38));
}

TEST_F(AddressBooksTest, CompactBookFollowsTheRecordScreensAddressGroup) {
    members(2);
    // The flag switches header and data together: column 6 and the second address replace column 3
    // and the first one.
    host.companyGroup = false;
    draw1(Print0, 1, 27);
    EXPECT_EQ(textAt(30, 71), QStringLiteral("칸6"));
    EXPECT_EQ(textAt(40, 71), QStringLiteral("주소211"));
    EXPECT_EQ(textAt(44, 71), QStringLiteral("주소221"));
    EXPECT_EQ(textAt(48, 71), QStringLiteral("주소212"));
}

TEST_F(AddressBooksTest, CompactBookPageThreeStartsWithThe55thMember) {
    members(60);
    draw1(Print0, 3, 27);
    // Two pages of 27 come first, so page 3 starts with 2 x 27 + 1 = 55.
    EXPECT_EQ(textAt(40, 3), QStringLiteral("  55"));
    EXPECT_EQ(textAt(40, 13), QStringLiteral("m55"));
    // The position counts from 0, so 59 is the 60th member.
    EXPECT_EQ(list.AbsolutePosition(), 59);  // left on the last member drawn
}

TEST_F(AddressBooksTest, CompanyOrGroupAndEmptyFieldsPrintNothing) {
    members(1, {{"회사명", "   "}, {"그룹", "우리모임"}, {"전화2", QVariant()}});
    draw1(Print0, 1, 27);
    EXPECT_EQ(textAt(40, 155), QStringLiteral("우리모임"));
    EXPECT_EQ(textAt(44, 42), QStringLiteral("<none>"));
    db.Execute("UPDATE 회원명부 SET 그룹 = ''");
    // The open record list has to be queried again to see the update.
    list.Requery();
    draw1(Print0, 1, 27);
    EXPECT_EQ(textAt(40, 155), QStringLiteral("<none>"));
}

TEST_F(AddressBooksTest, WidePaperMovesOnlyTheRulesEnds) {
    members(3);
    // The rules end a fixed distance before the paper's edge: 6 mm in the two books (380 - 6 =
    // 374, as 204 on 210) and 2 mm in the pocket list. The text columns stay where they are.
    page.PicWorkerWidth = 380;
    for (auto render : {Print0, Print1}) {
        draw1(render, 1, 8);
        for (const auto& r : rules()) EXPECT_EQ(r.x2, 374);
        EXPECT_EQ(textAt(30, 155).isEmpty(), false);
    }
    draw1(Print3, 1, 59);
    for (const auto& r : rules()) EXPECT_EQ(r.x2, 378);
    EXPECT_EQ(textAt(23, 174.9), QStringLiteral("회사명1"));
}

TEST_F(AddressBooksTest, APageMakesTheSameCallsInPreviewAndOnPaper) {
    members(12);
    for (auto render : {Print0, Print1, Print3}) {
        draw.PreviewMode = true;
        draw1(render, 2, 8);
        draw.PreviewMode = false;
        // The paper recorder keeps its calls from the previous list, so it is emptied before the
        // next one is drawn.
        paper.calls.clear();
        RenderContext c{draw, page, nullptr};
        render(c);
        ASSERT_FALSE(screen.calls.empty());
        EXPECT_EQ(screen.calls.front().kind, printing::RecordedCall::Clear);
        QStringList shown = screen.dump();
        // The preview starts by clearing the screen, a call that paper does not get; without it
        // the two records must be identical.
        shown.removeFirst();
        EXPECT_EQ(shown, paper.dump());
    }
    draw.PreviewMode = true;
}

TEST_F(AddressBooksTest, FullBookBlocksAndTheirRules) {
    members(9, {{"주소21", ""}, {"주소22", ""}, {"우편번호2", ""}});
    draw1(Print1, 1, 8);
    const auto rs = rules();
    // Two header rules and one rule below each of the eight blocks. Blocks are 26 mm high, so the
    // last rule is at 80 + 7 x 26 = 262, and it alone is drawn with the closing width 2.
    ASSERT_EQ(rs.size(), 10u);
    EXPECT_EQ(rs[0].y, 28);
    EXPECT_EQ(rs[1].y, 54);
    for (int b = 0; b < 8; ++b) {
        EXPECT_NEAR(rs[2 + b].y, 80 + 26 * b, 0.01);
        EXPECT_EQ(rs[2 + b].width, b == 7 ? 2 : 1) << b;
    }
    EXPECT_NEAR(rs.back().y, 262, 0.01);
    EXPECT_THAT(rowsAt(13), ElementsAreArray(std::vector<double>{30, 56, 82, 108, 134, 160, 186, 212, 238}));
    // The header and a block: the table's columns.
    EXPECT_EQ(textAt(30, 42), QStringLiteral("칸19"));
    EXPECT_EQ(textAt(46, 71), QStringLiteral("칸6"));
    EXPECT_EQ(textAt(42, 155), QStringLiteral("칸18"));
    EXPECT_EQ(textAt(56, 42), QStringLiteral("그룹1"));
    EXPECT_EQ(textAt(60, 155), QStringLiteral("홈페이지1"));
    EXPECT_EQ(textAt(64, 42), QStringLiteral("우편번호11"));
    EXPECT_EQ(textAt(68, 42), QStringLiteral("일자1"));
    // No home address: rows 4 and 5 stay empty but the e-mail prints.
    EXPECT_EQ(textAt(72, 71), QStringLiteral("<none>"));
    EXPECT_EQ(textAt(76, 71), QStringLiteral("<none>"));
    EXPECT_EQ(textAt(72, 155), QStringLiteral("이메일1"));
    // Page 2: the ninth member alone, closed by width 2.
    draw1(Print1, 2, 8);
    EXPECT_EQ(textAt(56, 3), QStringLiteral("   9"));
    ASSERT_EQ(rules().size(), 3u);
    EXPECT_EQ(rules().back().width, 2);
}

TEST_F(AddressBooksTest, FullBookSelectionEndAndPageTwo) {
    members(12);
    draw1(Print1, 2, 9);
    EXPECT_EQ(textAt(56, 3), QStringLiteral("  10"));
    const auto rs = rules();
    // Members 10 to 12 leave the page partly empty; the last of them still gets the thick rule, so
    // the end of the selection closes the list just as a full page does.
    ASSERT_EQ(rs.size(), 5u);  // two header rules and three blocks
    EXPECT_EQ(rs[2].width, 1);
    EXPECT_EQ(rs[3].width, 1);
    EXPECT_EQ(rs[4].width, 2);
    draw1(Print1, 3, 9);
    EXPECT_THAT(ruleRows(), ElementsAre(28, 54));
}

TEST_F(AddressBooksTest, PocketListLinesTensAndClosingRule) {
    members(130);
    page.cboFontSize = {"10", "", "", "", ""};
    draw1(Print3, 1, 59);
    const auto rs = rules();
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_EQ(rs[0].y, 12);
    EXPECT_EQ(rs[1].y, 20);
    EXPECT_EQ(rs[0].x1, 1);
    EXPECT_EQ(rs[0].x2, 208);
    // The closing rule lies at 23 + 42 for each full ten + 4 for each further member + 4. For 59
    // members that is 23 + 210 + 36 + 4 = 273.
    EXPECT_NEAR(rs[2].y, 273, 0.01);
    auto rows = rowsAt(1);
    // One header line and 59 members.
    ASSERT_EQ(rows.size(), 60u);
    const auto first = std::vector<double>(rows.begin() + 1, rows.begin() + 12);
    std::vector<double> want = seq(23, 4, 10);
    want.push_back(65);
    EXPECT_THAT(first, ElementsAreArray(want));
    EXPECT_NEAR(rows[21], 107, 0.01);
    EXPECT_EQ(textAt(14, 151.2), QStringLiteral("칸2"));
    EXPECT_EQ(textAt(14, 174.9), QStringLiteral("칸9or칸19"));
    EXPECT_EQ(textAt(23, 9), QStringLiteral("m1"));
    EXPECT_EQ(textAt(23, 127.5), QStringLiteral("전화51"));
    EXPECT_EQ(textAt(23, 151.2), QStringLiteral("직책1"));
    // Page 2 starts at 60, grouped into tens afresh.
    draw1(Print3, 2, 59);
    EXPECT_EQ(textAt(23, 1), QStringLiteral("  60"));
    EXPECT_EQ(textAt(65, 1), QStringLiteral("  70"));
}

TEST_F(AddressBooksTest, PocketListClosingRuleOnShortPages) {
    // Seven members give 23 + 28 + 4 = 55; a full ten includes its gap and gives 23 + 42 + 4 = 69.
    const std::pair<int, double> cases[] = {{7, 55}, {10, 69}};
    for (const auto& [count, closing] : cases) {
        members(count);
        draw1(Print3, 1, 59);
        EXPECT_NEAR(rules().back().y, closing, 0.01) << count;
        db.Execute("DELETE FROM 회원명부");
    }
    members(3);
    draw1(Print3, 2, 59);  // beyond the selection
    // Unlike the compact book, the pocket list draws a closing rule even on a page without
    // members, at 23 + 4 = 27.
    EXPECT_THAT(ruleRows(), ElementsAre(12, 20, 27));
    EXPECT_THAT(rowsAt(1), ElementsAre(14));
}

// The running numbers' right edges on a printed page, in both default faces.
TEST_F(AddressBooksTest, RunningNumbersLineUpInThePdf) {
    members(4711);
    QTemporaryDir out;
    for (const QString face : {QStringLiteral("돋움체"), QStringLiteral("바탕체")}) {
        const QString pdf = out.filePath(face + ".pdf");
        printing::PrinterSurface printer;
        printer.setPdfFile(pdf);
        draw.Printer = &printer;
        draw.PreviewMode = false;
        printer.setFontName(face);
        // Numbers of one to four digits are needed. At 27 a page, page 37 ends with 37 x 27 = 999,
        // and page 175 covers 4699 to 4725.
        const long pages[] = {1, 2, 37, 175};  // 7, 42, 999 and 4711 at 27 a page
        for (long p : pages) {
            if (p != 1) printer.newPage();
            draw1(Print0, p, 27);
        }
        ASSERT_TRUE(printer.end());
        std::vector<double> rights;
        for (const PdfWord& w : pdfWords(pdf))
            if ((w.text == "7" || w.text == "42" || w.text == "999" || w.text == "4711") && w.mm.left() < printing::kNoPrinterOriginMm + 12)
                rights.push_back(w.mm.right());
        // The limit on the left edge above keeps only the number column, so equal digits elsewhere
        // on the page are not counted. Exactly one hit per number must remain.
        ASSERT_EQ(rights.size(), 4u) << face.toStdString();
        // The numbers are padded with leading blanks, so their right edges meet only if blanks and
        // digits are equally wide in the face used.
        for (double r : rights) EXPECT_NEAR(r, rights[0], 0.3) << face.toStdString();
    }
    // draw still points to the printer of the last round, which no longer exists, so it is set
    // back to the recorder.
    draw.Printer = &paper;
    draw.PreviewMode = true;
}
