/*
 * Exercises the drawing calls that page renderers make, on a preview surface and on a printer
 * surface. The fixture ties one DrawPrimitives to two recording surfaces, and its PreviewMode flag
 * picks the one that the next call reaches, so a test draws, flips the flag, draws again and
 * compares the recordings. Font size, colour and line width stay on the surface they were set on,
 * so the order of calls within a test matters. The PDF tests at the end draw on real surfaces
 * instead and compare the ink and words read back from the saved file.
 */
#include "print/engine/DrawPrimitives.h"

#include "PdfReader.h"
#include "platform/printing/PreviewSurface.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

class DrawPrimitivesTest : public ::testing::Test {
protected:
    // Hands over addresses, not copies, so both surfaces have to live as long as draw does.
    // PreviewMode is left at its default, which must mean the preview: several tests draw straight
    // away and then look there.
    DrawPrimitivesTest() {
        draw.PicWorker = &preview;
        draw.Printer = &printer;
    }
    RecordingSurface preview{100000};
    // The height is in twips, at 56.7 to the millimetre. It decides where the printer's bottom
    // margin begins: 16838 less the foot of 700 is 16138 twips, or about 284.6 mm.
    RecordingSurface printer{16838};  // A4 portrait
    DrawPrimitives draw;
};

// Leaves out lines and bars, so a test can compare the words alone, in the order they were drawn.
QStringList texts(const RecordingSurface& s) {
    QStringList out;
    for (const RecordedCall& c : s.only(RecordedCall::Text)) out << c.text;
    return out;
}

// One page of everything a renderer draws.
void testPage(DrawPrimitives& d) {
    // psFontSize takes its argument by reference and may change it, so a named variable is needed
    // here rather than a literal.
    short size = 12;
    d.setFontName(QStringLiteral("굴림체"));
    d.psFontSize(size);
    d.psFontBold(true);
    d.psPrintAt(10, 20, QStringLiteral("제목"));
    d.psFontBold(false);
    d.psPrintColor(20, 20, QStringLiteral("빨강"), 4);
    d.psLine(10, 30, 200, 30, 2);
    d.psZipBarcode(20, 40, QStringLiteral("302787"));
    d.psLine(10, 50, 200, 50, 1);
    // As low as a text can stand, to a tenth of a millimetre, and still reach the recording
    // printer: 284.6 mm is 16136.8 twips against a limit of 16138. Any lower and the two surfaces
    // would no longer record the same calls.
    d.psPrintAt(284.6f, 20, QStringLiteral("끝줄"));
}

}  // namespace

TEST_F(DrawPrimitivesTest, ThePrinterDropsTextsAtItsBottomMarginTheViewShowsThem) {
    // Inside the loop the name preview is the flag and hides the fixture's surface; after the loop
    // it means the surface again.
    for (bool preview : {true, false}) {
        draw.PreviewMode = preview;
        draw.psPrintAt(284.6f, 10, QStringLiteral("a"));
        // 284.7 mm is 16142.5 twips, just past the printer's limit of 16138, while 284.6 mm above
        // is just within it. The preview has no such limit here.
        draw.psPrintAt(284.7f, 10, QStringLiteral("b"));
    }
    EXPECT_EQ(texts(preview), (QStringList{"a", "b"}));
    EXPECT_EQ(texts(printer), QStringList{"a"});
    // A dropped text leaves no call behind at all, not even an empty one.
    ASSERT_EQ(printer.calls.size(), 1u);
    EXPECT_FLOAT_EQ(printer.calls[0].at.top(), 284.6f * 56.7f);
    // psPrintAt takes the distance from the top first and the distance from the left second, both
    // in millimetres; 10 mm from the left is 567 twips.
    EXPECT_FLOAT_EQ(printer.calls[0].at.left(), 567.0f);
}

TEST_F(DrawPrimitivesTest, APageMakesTheSameCallsOnEitherSurface) {
    testPage(draw);
    draw.PreviewMode = false;
    testPage(draw);
    EXPECT_EQ(preview.dump(), printer.dump());
    // Seven bar code symbols with four bars each. The two psLine calls are recorded as lines, so
    // they do not add to the rectangles.
    EXPECT_EQ(preview.only(RecordedCall::Rect).size(), 28u);
}

TEST_F(DrawPrimitivesTest, SizeAndColourStayOnTheSurfaceTheyWereSetOn) {
    short size = 15;
    // Size 15 and colour 9 go to the preview alone. The printer, which has had no setting call,
    // still draws with its starting size of 10 in black.
    draw.psFontSize(size);
    draw.psPrintColor(10, 10, QStringLiteral("a"), 9);
    draw.PreviewMode = false;
    draw.psPrintAt(10, 10, QStringLiteral("b"));
    EXPECT_EQ(preview.calls.back().state.fontSize, 15);
    EXPECT_EQ(preview.calls.back().state.foreColor, QColor(0, 0, 255));
    EXPECT_EQ(printer.calls.back().state.fontSize, 10);
    EXPECT_EQ(printer.calls.back().state.foreColor, QColor(Qt::black));
}

// The correction is written back through the reference as well as set on the surface, so a caller
// that uses its variable again goes on with 10.
TEST_F(DrawPrimitivesTest, FontSizeBelowOneBecomesTenInTheCallersVariable) {
    const std::pair<short, short> cases[] = {{0, 10}, {-3, 10}, {1, 1}, {14, 14}};
    for (auto [in, out] : cases) {
        short size = in;
        draw.psFontSize(size);
        EXPECT_EQ(size, out) << in;
        EXPECT_EQ(preview.state().fontSize, out) << in;
    }
}

TEST_F(DrawPrimitivesTest, LineWidthsRoundHalvesToEven) {
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. A width of 0.4 would
    // round to 0, but 1 is the least width used.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {1.5f, 2}, {1.4f, 1}, {0.4f, 1}};
    for (auto [in, out] : cases) {
        draw.psLine(1, 2, 3, 2, in);
        EXPECT_EQ(preview.calls.back().state.lineWidth, out) << in;
    }
    const RecordedCall& line = preview.calls.back();
    EXPECT_EQ(line.kind, RecordedCall::Line);
    // psLine takes left, top, right, bottom, unlike psPrintAt with its top first. The call above
    // had 1, 2, 3, 2, so the left end is at 56.7 twips and the right end at 170.1.
    EXPECT_FLOAT_EQ(line.at.left(), 56.7f);
    EXPECT_FLOAT_EQ(line.at.right(), 3 * 56.7f);
    EXPECT_FLOAT_EQ(line.at.top(), 2 * 56.7f);
}

TEST_F(DrawPrimitivesTest, ABarIsOneFixedBlackPictureAndBlackensLaterLines) {
    draw.setForeColor(QColor(255, 0, 0));
    draw.psLine(0, 0, 10, 0, 1);
    // Until a bar is drawn, a line takes the colour set by setForeColor.
    EXPECT_EQ(preview.calls.back().state.inkColor(), QColor(255, 0, 0));
    // The last three arguments have no effect: 99, 99, 7 and -5, 0, 2.5 both give a bar 30 twips
    // wide and 240 high, with its corner at 10 mm and 20 mm.
    draw.psBar(10, 20, 99, 99, 7);
    draw.psBar(10, 20, -5, 0, 2.5f);
    const auto bars = preview.only(RecordedCall::Rect);
    ASSERT_EQ(bars.size(), 2u);
    for (const RecordedCall& bar : bars) {
        EXPECT_EQ(bar.at, QRectF(567, 1134, 30, 240));
        EXPECT_EQ(bar.state.inkColor(), QColor(Qt::black));
    }
    // The same line as before the bars, with no colour call in between, now comes out black. Code
    // that draws coloured lines after a bar has to allow for this.
    draw.psLine(0, 0, 10, 0, 1);
    EXPECT_EQ(preview.calls.back().state.inkColor(), QColor(Qt::black));
    // Text keeps its colour.
    draw.psPrintAt(5, 5, QStringLiteral("t"));
    EXPECT_EQ(preview.calls.back().state.foreColor, QColor(255, 0, 0));
}

TEST(MemoLineTest, PicksOneCarriageReturnLine) {
    struct Case {
        float n;
        QString text;
        QString line;
    };
    // Lines count from 1 and end at a carriage return; line feeds are dropped without starting a
    // line. A closing carriage return opens one more, empty line, so "a\rb\r" has a third line but
    // no fourth. A number past the last line gives the marker <--->, which tells a missing line
    // from an empty one.
    const Case cases[] = {
        {1, "", ""},
        {2, "abc", "<--->"},
        {2, "a\r\nbc\r\nd", "bc"},
        {3, "a\rb\r", ""},
        {4, "a\rb\r", "<--->"},
        {1, "a\nb", "ab"},
        {1.5f, "a\rb", ""},  // compared in single precision: no line is 1.5
    };
    for (const Case& c : cases) EXPECT_EQ(pfMemoLine(c.n, c.text), c.line) << c.n << " " << c.text.toStdString();
}

TEST(ZipBarcodeTest, SymbolsRunFromTheSixthCharacterToTheCheckDigit) {
    struct Case {
        const char* code;
        std::array<int, 7> symbols;
    };
    // The first six symbols are the characters read backwards, and the seventh brings their sum up
    // to a multiple of ten. For "302787" the sum is 27, so the check digit is 3; a sum of 0 gives
    // 0, not 10. "55555" has no sixth character, which counts as 0, and its sum of 25 gives 5.
    const Case cases[] = {
        {"302787", {7, 8, 7, 2, 0, 3, 3}},
        {"000000", {0, 0, 0, 0, 0, 0, 0}},
        {"55555", {0, 5, 5, 5, 5, 5, 5}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"30a787", {7, 8, 7, 0, 0, 3, 5}},  // a letter counts as 0
    };
    for (const Case& c : cases) EXPECT_EQ(zipBarcodeSymbols(QString::fromUtf8(c.code)), c.symbols) << c.code;
}

TEST_F(DrawPrimitivesTest, ABarCodeIsTwentyEightBarsOnFortyTwoPlaces) {
    for (const char* code : {"302787", "000000", "55555", "1"}) {
        // The recording keeps growing from call to call, so it is emptied before each code is
        // counted.
        preview.calls.clear();
        draw.psZipBarcode(20, 40, QString::fromUtf8(code));
        const auto bars = preview.only(RecordedCall::Rect);
        EXPECT_EQ(bars.size(), 28u) << code;
    }
    // "000000": all 0 symbols, whose places 1, 2, 3 and 6 hold bars; the
    // places are reached by adding 1.67 in single precision.
    preview.calls.clear();
    draw.psZipBarcode(20, 40, QStringLiteral("000000"));
    std::vector<float> places;
    // Starts one step early, because the loop adds before it stores; the first place is then at 20
    // mm.
    float p = 20 - 1.67f;
    for (int i = 0; i < 42; ++i) places.push_back(p += 1.67f);
    // The last place is 41 steps from the first, and 41 × 1.67 is 68.47.
    EXPECT_NEAR(places.back(), 20 + 68.47f, 1e-3);
    const auto bars = preview.only(RecordedCall::Rect);
    int b = 0;
    for (int i = 0; i < 42; ++i) {
        // Counted from 0, places 3 and 4 of each symbol are empty. The index b moves on only where
        // a bar was drawn, which keeps bars and places in step.
        if (i % 6 == 3 || i % 6 == 4) continue;
        EXPECT_FLOAT_EQ(bars[b].at.left(), places[i] * 56.7f) << i;
        EXPECT_FLOAT_EQ(bars[b].at.top(), 40 * 56.7f);
        EXPECT_EQ(bars[b].at.size(), QSizeF(30, 240));
        ++b;
    }
}

TEST_F(DrawPrimitivesTest, FitFontSizeShrinksUntilTheTrimmedTextFits) {
    // A ruler of 100 twips a point a character.
    std::vector<short> measured;
    draw.drawingFont = [] { return QStringLiteral("굴림"); };
    draw.measureWidth = [&](const QString& font, short size, const QString& text) {
        EXPECT_EQ(font, QStringLiteral("굴림"));
        measured.push_back(size);
        return 100.0 * size * text.size();
    };
    // "abcde" at size s is 500 s twips: 567 twips a centimetre.
    EXPECT_EQ(draw.pfFitFontSize(QStringLiteral("abcde"), 10, 9), 10);  // 5000 ≤ 5103
    EXPECT_EQ(measured, std::vector<short>{10});
    // Sizes 12 and 11 give 6000 and 5500 twips, too wide for 5103, and 10 gives 5000. With the
    // four blanks counted, 10 would measure 9000 and be refused.
    EXPECT_EQ(draw.pfFitFontSize(QStringLiteral("  abcde  "), 12, 9), 10);
    // Size 1 would fit, with 500 twips against 567, yet the result is 5. That is the answer when
    // no size down to 2 fits, so a result of 5 does not promise that the text fits.
    EXPECT_EQ(draw.pfFitFontSize(QStringLiteral("abcde"), 12, 1), 5);  // too wide at 2
    measured.clear();
    // A starting size of 1 or less gives 5 at once, without measuring, although 5 was not asked
    // for.
    for (short start : {1, 0, -2}) EXPECT_EQ(draw.pfFitFontSize(QStringLiteral("abcde"), start, 9), 5);
    EXPECT_TRUE(measured.empty());
    // Exactly the width fits: 567 twips a point at size 10 is 10 cm.
    draw.measureWidth = [](const QString&, short size, const QString&) { return 567.0 * size; };
    EXPECT_EQ(draw.pfFitFontSize(QStringLiteral("x"), 12, 10), 10);
}

TEST_F(DrawPrimitivesTest, FitFontSizeMeasuresInTheDrawingFont) {
    draw.drawingFont = [] { return QStringLiteral("굴림체"); };
    // 20 Latin characters of a fixed-pitch face are 10 ems: at 14 points
    // about 4.9 cm, at 11 points 3.9 cm.
    EXPECT_EQ(draw.pfFitFontSize(QString(20, u'a'), 14, 4), 11);
    EXPECT_EQ(draw.pfFitFontSize(QString(20, u'a'), 14, 5), 14);
}

// Callers pass bare numbers, so the order is fixed: 4 is dark red, 9 blue and 12 red. An index
// outside 0 to 15 gives an invalid colour.
TEST(PaletteTest, SixteenStandardColours) {
    const QRgb expected[] = {qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
                             qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
                             qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
                             qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(paletteColor(i).rgb(), expected[i]) << i;
    EXPECT_FALSE(paletteColor(-1).isValid());
    EXPECT_FALSE(paletteColor(16).isValid());
}

TEST_F(DrawPrimitivesTest, AColourStaysForLaterTextsAndABadIndexKeepsIt) {
    draw.psPrintColor(10, 10, QStringLiteral("a"), 4);
    draw.psPrintAt(20, 10, QStringLiteral("b"));
    draw.psPrintColor(30, 10, QStringLiteral("c"), 16);
    draw.psPrintColor(40, 10, QStringLiteral("d"), -1);
    ASSERT_EQ(texts(preview), (QStringList{"a", "b", "c", "d"}));
    for (const RecordedCall& c : preview.calls) EXPECT_EQ(c.state.foreColor, QColor(128, 0, 0)) << c.dump().toStdString();

    draw.PreviewMode = false;
    // Below the bottom margin the colour is dropped along with the text: the next text is black,
    // not the red of index 12.
    draw.psPrintColor(284.7f, 10, QStringLiteral("dropped"), 12);
    draw.psPrintAt(100, 10, QStringLiteral("after"));
    ASSERT_EQ(texts(printer), QStringList{"after"});
    EXPECT_EQ(printer.calls.back().state.foreColor, QColor(Qt::black));
}

TEST_F(DrawPrimitivesTest, NothingHappensWithoutASurface) {
    draw.PreviewMode = false;
    draw.Printer = nullptr;
    short size = 0;
    draw.psFontSize(size);
    draw.psPrintAt(1, 1, QStringLiteral("x"));
    draw.psZipBarcode(1, 1, QStringLiteral("12345"));
    // The size is corrected even though there is no surface to set it on. The preview stays empty,
    // so a missing printer does not send the drawing there instead.
    EXPECT_EQ(size, 10);
    EXPECT_TRUE(preview.calls.empty());
}

// The same page on the preview picture and in a PDF read back at 96 dpi.
TEST(DrawPrimitivesPdfTest, PreviewAndPdfPutTheInkInTheSamePlaces) {
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("page.pdf"));
    PreviewSurface pic;
    pic.setPageSize(210, 297);
    PrinterSurface paper;
    paper.setPdfFile(file);
    paper.applyPageSetup({true, Orientation::Portrait, 0, 0});
    DrawPrimitives draw;
    draw.PicWorker = &pic;
    draw.Printer = &paper;
    for (bool preview : {true, false}) {
        draw.PreviewMode = preview;
        testPage(draw);
    }
    ASSERT_TRUE(paper.end());
    const QImage shown = pic.image();
    const QImage printed = pdfPageImage(file, 1, 96);
    // Positions are compared pixel by pixel below, so both images must have the same size; at 96
    // dpi an A4 page is 794 pixels wide.
    ASSERT_EQ(printed.size(), shown.size());
    // Each item in its own band of the page, in pixels.
    const auto band = [](float top, float bottom) {
        // 96 dots to 25.4 mm is 3.78 pixels a millimetre.
        return QRect(0, qRound(top * 3.78f), 794, qRound((bottom - top) * 3.78f));
    };
    const QRect bands[] = {band(8, 16), band(18, 26), band(28, 32), band(38, 46), band(48, 52), band(283, 294)};
    // The paper is drawn from the printable-area corner, the picture from its own.
    const int o = qRound(kNoPrinterOriginMm / 25.4 * 96);
    for (const QRect& b : bands) {
        // The PDF's band is moved by the origin before the search and the box found is moved back,
        // so that a and p can be compared directly.
        const QRect a = inkBox(shown, b), p = inkBox(printed, b.translated(o, o)).translated(-o, -o);
        // An empty box has no edges worth comparing, so an item missing from either image stops
        // the test here.
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(p.isEmpty());
        EXPECT_LE(std::abs(a.left() - p.left()), 2) << b.top();
        EXPECT_LE(std::abs(a.top() - p.top()), 2) << b.top();
        EXPECT_LE(std::abs(a.right() - p.right()), 2) << b.top();
        EXPECT_LE(std::abs(a.bottom() - p.bottom()), 2) << b.top();
    }
    // The words, in place, and a blank-free bar code read off the PDF.
    const auto words = pdfWords(file);
    ASSERT_EQ(pdfPageWords(file, 1), (QStringList{"제목", "빨강", "끝줄"}));
    EXPECT_NEAR(words[0].mm.left(), kNoPrinterOriginMm + 20, 0.5);
    EXPECT_NEAR(words[0].mm.top(), kNoPrinterOriginMm + 10, 0.5);
    EXPECT_NEAR(words[2].mm.top(), kNoPrinterOriginMm + 284.6, 0.5);
}

TEST(DrawPrimitivesPdfTest, TheBarCodeReadsBackAsItsBars) {
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("bars.pdf"));
    PrinterSurface paper;
    paper.setPdfFile(file);
    DrawPrimitives draw;
    draw.Printer = &paper;
    draw.PreviewMode = false;
    draw.psZipBarcode(20, 40, QStringLiteral("302787"));
    ASSERT_TRUE(paper.end());
    // At 300 dpi a place is 19.7 dots, a bar 6.3 dots wide and 50 high.
    const QImage page = pdfPageImage(file, 1, 300);
    const double o = kNoPrinterOriginMm;
    // The bars begin at 40 mm and are 4.23 mm high, so a row 2 mm further down crosses them all
    // near the middle.
    const int row = qRound((o + 40 + 2) / 25.4 * 300);
    std::vector<int> starts;
    bool ink = false;
    for (int x = 0; x < page.width(); ++x) {
        const bool dark = qGray(page.pixel(x, row)) < 128;
        // Notes the first dark pixel after a light one. This counts bars correctly because the gap
        // between neighbouring places is wider than a bar.
        if (dark && !ink) starts.push_back(x);
        ink = dark;
    }
    ASSERT_EQ(starts.size(), 28u);
    // Symbols 7 8 7 2 0 3 3 as places with a bar.
    const std::array<int, 7> symbols = {7, 8, 7, 2, 0, 3, 3};
    // The row is the symbol and the column the place. Four places in each row hold a bar.
    const bool table[10][6] = {{1, 1, 1, 0, 0, 1}, {0, 0, 1, 1, 1, 1}, {0, 1, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1},
                               {0, 1, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 1}, {1, 1, 0, 0, 1, 1}, {0, 1, 1, 1, 0, 1},
                               {1, 0, 1, 1, 0, 1}, {1, 1, 0, 1, 0, 1}};
    int b = 0;
    for (int s = 0; s < 7; ++s)
        for (int k = 0; k < 6; ++k)
            if (table[symbols[s]][k]) {
                // The middle of a bar's first dark pixel, turned from dots at 300 dpi into
                // millimetres.
                const double mm = (starts[b++] + 0.5) / 300 * 25.4;
                EXPECT_NEAR(mm, o + 20 + (s * 6 + k) * 1.67, 0.1) << s << " " << k;
            }
    // A window from 2 pixels before the first bar to 13 after its start holds that bar alone,
    // since the next place is 19.7 dots away.
    const QRect first = inkBox(page, QRect(starts[0] - 2, 0, 15, page.height()));
    EXPECT_NEAR(first.top() / 300.0 * 25.4, o + 40, 0.1);
    EXPECT_NEAR(first.height() / 300.0 * 25.4, 4.23, 0.1);
    EXPECT_NEAR(first.width() / 300.0 * 25.4, 0.53, 0.1);
}
