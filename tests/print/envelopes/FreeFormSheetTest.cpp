/*
 * Renders free-form sheets through drawFreeForm and checks which text lands where, mostly against
 * a RecordingSurface that logs calls in place of a printer. The fixture joins a layout, a member
 * source, a member count and the global gItemsPerPage; drawPage picks a page number, clears the
 * log and draws, and texts() then returns that page's text calls. The PDF test swaps in a real
 * PrinterSurface and reads the finished file back. Further tests call freeFormText directly for
 * the rules of a row's content, and look up the renderer by its registered name.
 */
#include "print/envelopes/FreeFormSheet.h"

#include "PdfReader.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"

#include <gtest/gtest.h>

#include <map>

using printing::RecordedCall;
using printing::RecordingSurface;

namespace {

// Twips per millimetre (1440 / 25.4, rounded). Recorded positions are in twips while the layout's
// strings are in millimetres, so the checks divide by this.
constexpr double kTw = 56.7;

// The number goes into the name, so a printed text tells which member it came from. The blanks
// around the first address parts are deliberate: the address cases expect them trimmed away. A
// where of "0" selects columns 3 and 4, the other values tried here select 6 and 7.
FreeFormMember member(int i, const QString& where = QStringLiteral("0")) {
    FreeFormMember m;
    m.columns[1] = QStringLiteral("성명%1").arg(i);
    m.columns[3] = QStringLiteral("회사주소  ");
    m.columns[4] = QStringLiteral("회사동");
    m.columns[6] = QStringLiteral(" 자택주소 ");
    m.columns[7] = QStringLiteral("자택동");
    m.where = where;
    return m;
}

struct FreeForm : ::testing::Test {
    RecordingSurface picture{100000};
    DrawPrimitives draw;
    PageModel page;
    FreeFormLayout layout;
    // Answers for whatever number it is asked, so it is count, and not a failing fetch, that ends
    // the printing on the last page.
    FreeFormMembers members = [](long i) { return std::optional<FreeFormMember>(member(int(i))); };
    long count = 3;

    FreeForm() {
        draw.PicWorker = &picture;
        layout.items = 36;
        layout.height = QStringLiteral("99");
        // A row is top, left, content, font size, in that order and all as strings: here 20 mm
        // down, 30 mm across, column 1, 12 point.
        layout.rows = {{"20", "30", "001 성명", "12"}};
        // This is a global and not part of the layout, so a test that wants another number sets it
        // again after the fixture is built.
        gItemsPerPage = 2;
    }
    void drawPage(long p) {
        page.CurPage = p;
        // Without the clear, texts() would also return the calls of pages drawn earlier in the
        // same test.
        picture.calls.clear();
        RenderContext ctx{draw, page, nullptr};
        drawFreeForm(ctx, layout, members, count);
    }
    std::vector<RecordedCall> texts() const { return picture.only(RecordedCall::Text); }
};

// Page p starts at member (p - 1) * 2 + 1. With three members, page 1 holds 1 and 2, page 2 holds
// 3, and page 3 would start at 5 and stays empty. The second form is shifted down by the layout's
// height: 20 + 99 = 119 mm.
TEST_F(FreeForm, TwoShortFormsAPageTheSecondOneFormLengthLower) {
    drawPage(1);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("성명1"));
    EXPECT_NEAR(t[0].at.left() / kTw, 30, 1e-3);
    EXPECT_NEAR(t[0].at.top() / kTw, 20, 1e-3);
    EXPECT_EQ(t[1].text, QStringLiteral("성명2"));
    EXPECT_NEAR(t[1].at.top() / kTw, 119, 1e-3);
    EXPECT_DOUBLE_EQ(t[1].state.fontSize, 12);
    drawPage(2);  // the third member alone, at the rows' own places
    t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("성명3"));
    EXPECT_NEAR(t[0].at.top() / kTw, 20, 1e-3);
    drawPage(3);
    EXPECT_TRUE(texts().empty());
}

// Three digits and a blank at the start name a column, provided the number is below the item
// count: "001" gives the name, while "040" is not below 36 and "01" has two digits, so both print
// as they stand. The address content becomes two trimmed columns joined by a blank, company for
// "0" and home for "1" or empty. Other text loses its outer blanks and keeps its inner ones.
TEST_F(FreeForm, ContentRules) {
    struct Case {
        const char* content;
        const char* where;
        const char* printed;
    } cases[] = {
        {"001 성명", "0", "성명1"},        {"040 아무거나", "0", "040 아무거나"}, {"01 x", "0", "01 x"},
        {"주소1 & 주소2", "0", "회사주소 회사동"}, {"주소1 & 주소2", "1", "자택주소 자택동"},
        {"주소1 & 주소2", "", "자택주소 자택동"},  {"  성 명 :  ", "0", "성 명 :"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(freeFormText(QString::fromUtf8(c.content), 36, member(1, QString::fromUtf8(c.where))),
                  QString::fromUtf8(c.printed))
            << c.content;
    // A reference beyond the list is text; within it, the column.
    EXPECT_EQ(freeFormText(QStringLiteral("035 x"), 36, member(1)), QString());
    // The count itself is already out of range: 35 is a column when there are 36 items, empty for
    // this member, but plain text when there are 35.
    EXPECT_EQ(freeFormText(QStringLiteral("035 x"), 35, member(1)), QStringLiteral("035 x"));
}

TEST_F(FreeForm, SizesAndPositionsThatAreNoNumbers) {
    count = 1;
    // Each row spoils a different field. Sizes "0" and "" both fall back to 10 point. The third
    // row's top "x" reuses 25 from the second, and the fourth row's left "abc" reuses 40 from the
    // third, so a position carries over from row to row within a form.
    layout.rows = {{"20", "30", "가", "0"}, {"25", "", "나", ""}, {"x", "40", "다", "14.5"}, {"50", "abc", "라", "15"}};
    drawPage(1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_DOUBLE_EQ(t[0].state.fontSize, 10);
    EXPECT_DOUBLE_EQ(t[1].state.fontSize, 10);
    EXPECT_DOUBLE_EQ(t[2].state.fontSize, 14);  // halves to even
    // An empty 가로 keeps the x of the row before; a 세로 that is no number keeps its y.
    EXPECT_NEAR(t[1].at.left() / kTw, 30, 1e-3);
    EXPECT_NEAR(t[1].at.top() / kTw, 25, 1e-3);
    EXPECT_NEAR(t[2].at.top() / kTw, 25, 1e-3);
    EXPECT_NEAR(t[3].at.left() / kTw, 40, 1e-3);
}

TEST_F(FreeForm, UnfetchedMemberLeavesItsFormEmpty) {
    // The missing member still uses up its place: member 2 is drawn at 119 mm and does not slide
    // up to 20 mm.
    members = [](long i) { return i == 1 ? std::nullopt : std::optional<FreeFormMember>(member(int(i))); };
    drawPage(1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("성명2"));
    EXPECT_NEAR(t[0].at.top() / kTw, 119, 1e-3);
}

TEST_F(FreeForm, PagesIntoAPdf) {
    layout.height = QStringLiteral("150");
    layout.rows = {{"30", "20", "    성    명 :", "13"}, {"30", "60", "001 성명", "17"}};
    // One form fills the sheet, so the form's height of 150 mm is also the paper height set below,
    // and the second member must come out on a page of its own.
    gItemsPerPage = 1;
    count = 2;
    TempHome home;
    const QString pdf = home.file(QStringLiteral("forms.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    printer.applyPageSetup({false, printing::Orientation::Portrait, int(250 * kTw), int(150 * kTw)});
    printer.setFontName(QStringLiteral("굴림체"));
    draw.Printer = &printer;
    draw.PreviewMode = false;
    for (long p = 1; p <= 2; ++p) {
        // Called between pages and not before the first one; the file is expected to hold exactly
        // two pages.
        if (p > 1) printer.newPage();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        drawFreeForm(ctx, layout, members, count);
    }
    // The document has to be finished before the PDF helpers open the file.
    ASSERT_TRUE(printer.end());
    // The printer is local to this test while draw belongs to the fixture and outlives it, so the
    // pointer is taken back before it would dangle.
    draw.Printer = nullptr;
    draw.PreviewMode = true;
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_NEAR(pdfPageSize(pdf).height(), 150, 1);
    std::map<QString, PdfWord> words;
    // Keyed by text, so a word that occurs twice would keep its last place. The member's name is
    // unique, which makes its lookup exact.
    for (const PdfWord& w : pdfWords(pdf)) words[w.text] = w;
    ASSERT_TRUE(words.count(QStringLiteral("성명2")));
    EXPECT_EQ(words[QStringLiteral("성명2")].page, 2);
    // Left comes from the row's second field and top from its first, each moved by the surface's
    // origin offset. The tolerances leave room for the difference between the drawing position and
    // the measured box of the glyphs.
    EXPECT_NEAR(words[QStringLiteral("성명2")].mm.left(), printing::kNoPrinterOriginMm + 60, 0.6);
    EXPECT_NEAR(words[QStringLiteral("성명2")].mm.top(), printing::kNoPrinterOriginMm + 30, 1.2);
}

TEST(FreeFormSheet, RegistersUnderItsKindsTableName) {
    registerPrint16();
    EXPECT_NE(Renderers::find(QStringLiteral("Print16")), nullptr);
    // The registry is shared by the whole process, so the entry is removed again for the tests
    // that follow.
    Renderers::remove(QStringLiteral("Print16"));
}

}  // namespace
