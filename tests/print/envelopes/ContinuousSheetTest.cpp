/*
 * Draws pages of two-column postcards and labels onto a recording surface and compares each text's
 * place, font and order with the expected layout. The layouts give the sheet's margins and steps
 * in millimetres and the boxes in twips, and drawPage() renders one page from them after clearing
 * the earlier records. Member texts carry their item number, so places() can work back from a
 * drawn address to its row and column. The last tests send the same drawing code to a PDF and
 * check that the renderers can be found by name.
 */
#include "print/envelopes/ContinuousSheet.h"

#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

#include <map>

using printing::RecordedCall;
using printing::RecordingSurface;

namespace {

// Twips in a millimetre: 1440 to the inch, divided by 25.4.
constexpr double kTw = 56.7;

// Box positions count from (120, 240), so box 0 falls exactly on the card's corner at 50, 45. The
// name, box 4, is drawn at 50 + (780 - 120) / 56.7 = 61.64. Boxes 0 to 3 are the address lines, 4
// is the name and 5 the postal code.
ContinuousLayout postcards() {
    ContinuousLayout l;
    l.top = 45, l.pitch = 100, l.left = 50, l.offset = 220;
    l.boxLeft = {120, 120, 120, 180, 780, 2940};
    l.boxTop = {240, 540, 840, 1680, 1140, 1620};
    return l;
}

// Box 0 starts 120 twips to the right of the origin, so the first address is at 10 + 120 / 56.7 =
// 12.12 and not at the margin itself.
ContinuousLayout labels() {
    ContinuousLayout l;
    l.top = 13, l.pitch = 40, l.left = 10, l.offset = 100;
    l.boxLeft = {240, 240, 240, 240, 840, 3000};
    l.boxTop = {240, 510, 780, 1620, 1050, 1380};
    return l;
}

struct Continuous : ::testing::Test {
    RecordingSurface picture{100000};
    DrawPrimitives draw;
    PageModel page;
    ContinuousLayout layout = postcards();
    LabelServices services;
    long members = 0;
    std::vector<std::pair<QPointF, QString>> jb;

    Continuous() {
        draw.PicWorker = &picture;
        // Index 1 is the size of the company line, 2 of the name and 3 of the postal code, as the
        // postcard test shows.
        page.cboFontSize = {"10", "11", "12", "13", "9"};
        gZipGap = PrintEnvDefaults::zipGap;
        // The fields are the two address lines, company, department, name and postal code. The
        // code ends in item % 10 and so keeps its seven characters for higher item numbers.
        services.recipient = [](long item) {
            return RecipientBlock{QStringLiteral("주소%1").arg(item), QStringLiteral("동%1").arg(item),
                                  QStringLiteral("회사%1").arg(item), QStringLiteral("부서%1").arg(item),
                                  QStringLiteral("성명%1").arg(item), QStringLiteral("123-45%1").arg(item % 10)};
        };
        // Records the place with dy already added, so the tests compare the final height.
        services.jbCode = [this](float x, float y, short dy, const QString& zip) { jb.push_back({{x, y + dy}, zip}); };
        // Three rows of two; tests with other sheets set their own number before drawing.
        gItemsPerPage = 6;
    }
    void drawPage(long p) {
        page.CurPage = p;
        picture.calls.clear();
        jb.clear();
        RenderContext ctx{draw, page, nullptr};
        drawContinuous(ctx, layout, services, members);
    }
    // Gives the first exact match, or null. The pointer leads into picture.calls and is no longer
    // valid after the next drawPage().
    const RecordedCall* text(const QString& t) const {
        for (const RecordedCall& c : picture.calls)
            if (c.kind == RecordedCall::Text && c.text == t) return &c;
        return nullptr;
    }
    // (row, column) of each item's line 0 on the page.
    std::map<int, std::pair<int, int>> places() const {
        std::map<int, std::pair<int, int>> out;
        for (const RecordedCall& c : picture.only(RecordedCall::Text)) {
            if (!c.text.startsWith(QStringLiteral("주소"))) continue;
            const double x = c.at.left() / kTw - (layout.boxLeft[0] - 120) / kTw;
            const double y = c.at.top() / kTw - (layout.boxTop[0] - 240) / kTw;
            const int row = static_cast<int>(std::lround((y - layout.top) / layout.pitch)) + 1;
            const int col = std::abs(x - layout.left) < 1e-3 ? 1 : 2;
            out[c.text.mid(2).toInt()] = {row, col};
        }
        return out;
    }
};

// A failed ASSERT leaves only this helper, so the calling test goes on after a null call.
void expectAt(const RecordedCall* c, double x, double y) {
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->at.left() / kTw, x, 0.005) << c->text.toStdString();
    EXPECT_NEAR(c->at.top() / kTw, y, 0.005) << c->text.toStdString();
}

TEST_F(Continuous, PostcardPlacesFromTheDesignBoxes) {
    members = 4;
    drawPage(1);
    expectAt(text(QStringLiteral("주소1")), 50, 45);
    expectAt(text(QStringLiteral("성명1")), 61.64, 60.87);
    // Item 4 is in row 2, column 2: 61.64 + 220 across and 60.87 + 100 down.
    expectAt(text(QStringLiteral("성명4")), 281.64, 160.87);
    const RecordedCall* name = text(QStringLiteral("성명1"));
    EXPECT_DOUBLE_EQ(name->state.fontSize, 12);
    EXPECT_FALSE(name->state.bold);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("회사1"))->state.fontSize, 11);
    // The postal code spaced from (99.74, 69.34), bold in the list's size.
    std::vector<const RecordedCall*> digits;
    // The limits keep only the first card's code, whose characters, hyphen included, are drawn one
    // by one.
    for (const RecordedCall& c : picture.calls)
        if (c.kind == RecordedCall::Text && c.text.size() == 1 && c.at.top() / kTw < 70 && c.at.left() / kTw < 150)
            digits.push_back(&c);
    ASSERT_EQ(digits.size(), 7u);
    EXPECT_EQ(digits[0]->text, QStringLiteral("1"));
    EXPECT_NEAR(digits[0]->at.left() / kTw, 99.74, 0.005);
    EXPECT_NEAR(digits[0]->at.top() / kTw, 69.34, 0.005);
    EXPECT_NEAR(digits[1]->at.left() / kTw, 105.74, 0.005);
    EXPECT_TRUE(digits[0]->state.bold);
    EXPECT_DOUBLE_EQ(digits[0]->state.fontSize, 13);
    // Each card's own delivery code, 5 mm below its postal code at its name's left.
    ASSERT_EQ(jb.size(), 4u);
    EXPECT_NEAR(jb[0].first.x(), 61.64, 0.005);
    // 69.34 for the code's top plus the 5 added through dy.
    EXPECT_NEAR(jb[0].first.y(), 74.34, 0.005);
    EXPECT_EQ(jb[0].second, QStringLiteral("123-451"));
    EXPECT_EQ(jb[1].second, QStringLiteral("123-452"));
    EXPECT_NEAR(jb[1].first.x(), 281.64, 0.005);
}

// A long line is shrunk to its card: the first column's to where the second
// begins, the second's to its card's width or the sheet's edge (less the
// margin a printer cannot print on), whichever comes first.
TEST_F(Continuous, ALongLineEndsInsideItsCardAndOnTheSheetInBothColumns) {
    const QString wide = QStringLiteral("경기도 고양시 덕양구 도로명주소 123번길 45-67 가나다라마바사빌딩 십층 천구백호");
    // A made-up measure in twips that grows evenly with the size, so the fitting size can be
    // worked out by hand.
    services.width = [&](const QString&, double size, const QString& t) { return t == wide ? 1500.0 * size : 100.0; };
    services.recipient = [&](long) { return RecipientBlock{wide, wide, wide, wide, wide, ""}; };
    members = 2;
    const struct {
        const char* name;
        ContinuousLayout layout;
        double sheet;
    } kinds[] = {{"postcards", postcards(), 380}, {"labels", labels(), 217}, {"narrow labels", labels(), 190}};
    for (const auto& kind : kinds) {
        layout = kind.layout;
        page.PicWorkerWidth = kind.sheet;
        drawPage(1);
        int lines = 0;
        for (const RecordedCall& c : picture.only(RecordedCall::Text)) {
            if (c.text != wide) continue;
            ++lines;
            const double x = c.at.left() / kTw;
            const double card = x < layout.left + layout.offset ? layout.left : layout.left + layout.offset;
            const double right = std::min(card + layout.offset, kind.sheet - 5);
            const std::string what = std::string(kind.name) + " at " + std::to_string(x);
            EXPECT_LE(c.state.fontSize * 1500 / kTw, right - x) << what;
            // Half a point more would no longer fit, so the line is not shrunk further than
            // needed.
            EXPECT_GT((c.state.fontSize + 0.5) * 1500 / kTw, right - x) << what;
        }
        // Five long lines for each of two members; the empty postal code draws none.
        EXPECT_EQ(lines, 10) << kind.name;
    }
}

TEST_F(Continuous, EmptySecondLinePullsTheThirdUp) {
    members = 2;
    services.recipient = [](long item) {
        return RecipientBlock{QStringLiteral("주소%1").arg(item), item == 1 ? QString() : QStringLiteral("동"),
                              QStringLiteral("셋째%1").arg(item)};
    };
    drawPage(1);
    // The pulled-up line does not take the second box's own place, (540 - 240) / 56.7 = 5.29, but
    // stands at 7.05. Item 2 has its second line and keeps the third at 600 / 56.7 = 10.58.
    EXPECT_NEAR(text(QStringLiteral("셋째1"))->at.top() / kTw - 45, 7.05, 0.005);
    EXPECT_NEAR(text(QStringLiteral("셋째2"))->at.top() / kTw - 45, 10.58, 0.005);
}

TEST_F(Continuous, RowsFillLeftFirstAndAnOddPageEndsInColumnOne) {
    members = 5;
    drawPage(1);
    using P = std::pair<int, int>;
    EXPECT_EQ(places(), (std::map<int, P>{{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 1}}}));
    // Rows "2.5": five a page, every page from column 1.
    gItemsPerPage = 5;
    members = 12;
    drawPage(1);
    EXPECT_EQ(places(), (std::map<int, P>{{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 1}}}));
    drawPage(2);
    EXPECT_EQ(places(), (std::map<int, P>{{6, {1, 1}}, {7, {1, 2}}, {8, {2, 1}}, {9, {2, 2}}, {10, {3, 1}}}));
    // Twelve members at five a page fill three pages, so the fourth has only the call that clears
    // it.
    drawPage(4);  // beyond the selection: a cleared, empty page
    EXPECT_TRUE(picture.only(RecordedCall::Text).empty());
    EXPECT_EQ(picture.calls.size(), 1u);
    EXPECT_EQ(picture.calls[0].kind, RecordedCall::Clear);
}

TEST_F(Continuous, LabelPlacesFromTheDesignBoxes) {
    layout = labels();
    gItemsPerPage = 12;
    members = 6;
    drawPage(1);
    expectAt(text(QStringLiteral("주소1")), 12.12, 13);
    expectAt(text(QStringLiteral("부서1")), 12.12, 37.34);
    expectAt(text(QStringLiteral("성명1")), 22.70, 27.29);
    expectAt(text(QStringLiteral("주소6")), 112.12, 93);
    expectAt(text(QStringLiteral("성명6")), 122.70, 107.29);
    ASSERT_FALSE(jb.empty());
    EXPECT_NEAR(jb[0].first.x(), 22.70, 0.005);
    EXPECT_NEAR(jb[0].first.y(), 38.11, 0.005);
}

TEST_F(Continuous, StartRowLeavesThePlacesAboveEmptyAndCountsOn) {
    layout = labels();
    layout.startRow = 3;
    gItemsPerPage = 12;
    members = 20;
    using P = std::pair<int, int>;
    // Start row 3 skips two rows of two places, so page 1 takes 12 - 4 = 8 members and page 2
    // begins with the ninth. The start row applies to the first page alone.
    drawPage(2);  // drawn alone: members are counted on from page 1
    auto p2 = places();
    EXPECT_EQ(p2.size(), 12u);
    EXPECT_EQ(p2.begin()->first, 9);
    EXPECT_EQ(p2.begin()->second, (P{1, 1}));
    EXPECT_EQ(p2[20], (P{6, 2}));
    drawPage(1);
    auto p1 = places();
    EXPECT_EQ(p1.size(), 8u);
    EXPECT_EQ(p1[1], (P{3, 1}));
    EXPECT_EQ(p1[8], (P{6, 2}));
    members = 7;
    drawPage(1);
    p1 = places();
    EXPECT_EQ(p1.size(), 7u);
    // Four skipped places and seven members end at place 11, which is row 6, column 1.
    EXPECT_EQ(p1[7], (P{6, 1}));
}

TEST_F(Continuous, OnePersonFillsWholeSheetsFromTheStartRow) {
    layout = labels();
    layout.onePerson = true;
    layout.sheets = 2;
    layout.startRow = 2;
    gItemsPerPage = 12;
    members = 3;  // not used in this mode
    // The item number is ignored, so each drawn label is the same person.
    services.recipient = [](long) { return RecipientBlock{QStringLiteral("주소0")}; };
    auto count = [&] {
        int n = 0;
        for (const RecordedCall& c : picture.only(RecordedCall::Text)) n += c.text == QStringLiteral("주소0");
        return n;
    };
    drawPage(1);
    // One row is skipped on the first sheet, 12 - 2 = 10; the second is full, and nothing is drawn
    // past the two sheets asked for.
    EXPECT_EQ(count(), 10);
    drawPage(2);
    EXPECT_EQ(count(), 12);
    drawPage(3);
    EXPECT_EQ(count(), 0);
}

TEST_F(Continuous, UnfetchedMemberLeavesItsPlaceBlank) {
    members = 3;
    services.recipient = [](long item) {
        return item == 2 ? RecipientBlock{} : RecipientBlock{QStringLiteral("주소%1").arg(item)};
    };
    drawPage(1);
    using P = std::pair<int, int>;
    // Item 3 does not move up into the gap.
    EXPECT_EQ(places(), (std::map<int, P>{{1, {1, 1}}, {3, {2, 1}}}));
}

TEST_F(Continuous, LabelPagesIntoAPdf) {
    layout = labels();
    gItemsPerPage = 12;
    members = 14;
    TempHome home;
    const QString pdf = home.file(QStringLiteral("labels.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    printer.applyPageSetup({false, printing::Orientation::Portrait, int(217 * kTw), int(280 * kTw)});
    printer.setFontName(QStringLiteral("굴림체"));
    draw.Printer = &printer;
    // With the preview off, drawing goes to the printer instead of the recording surface.
    draw.PreviewMode = false;
    for (long p = 1; p <= 2; ++p) {
        // The printer starts on its first page, so a new one is begun only from the second on.
        if (p > 1) printer.newPage();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        drawContinuous(ctx, layout, services, members);
    }
    ASSERT_TRUE(printer.end());
    // The printer is a local of this test while draw belongs to the fixture and lives longer, so
    // the pointer is taken back.
    draw.Printer = nullptr;
    draw.PreviewMode = true;
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_NEAR(pdfPageSize(pdf).width(), 217, 1);
    EXPECT_NEAR(pdfPageSize(pdf).height(), 280, 1);
    std::map<QString, PdfWord> words;
    // Keyed by text, so a repeated word keeps only its last place; the words looked up below carry
    // an item number and occur once.
    for (const PdfWord& w : pdfWords(pdf)) words[w.text] = w;
    ASSERT_TRUE(words.count(QStringLiteral("성명12")) && words.count(QStringLiteral("주소13")));
    EXPECT_EQ(words[QStringLiteral("성명12")].page, 1);
    EXPECT_NEAR(words[QStringLiteral("성명12")].mm.left(), printing::kNoPrinterOriginMm + 122.7, 0.6);
    // Item 12 is the last on page 1: five pitches below the top margin, plus the name box's 14.29.
    EXPECT_NEAR(words[QStringLiteral("성명12")].mm.top(), printing::kNoPrinterOriginMm + 13 + 5 * 40 + 14.29, 0.8);
    EXPECT_EQ(words[QStringLiteral("주소13")].page, 2);
    EXPECT_NEAR(words[QStringLiteral("주소13")].mm.left(), printing::kNoPrinterOriginMm + 12.12, 0.6);
}

TEST(ContinuousSheet, RenderersRegisterUnderTheirKindsTableNames) {
    registerPrint11();
    registerPrint14();
    EXPECT_NE(Renderers::find(QStringLiteral("Print11")), nullptr);
    EXPECT_NE(Renderers::find(QStringLiteral("Print14")), nullptr);
    // The registry outlives the test, so both names are taken out again.
    Renderers::remove(QStringLiteral("Print11"));
    Renderers::remove(QStringLiteral("Print14"));
}

}  // namespace
