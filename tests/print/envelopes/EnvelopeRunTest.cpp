/*
 * Draws single pages of envelopes into a recording surface and checks where texts, frames and bars
 * land, in millimetres. A test sets the kind, the layout and the print globals, then drawPage
 * empties the last recording, runs drawEnvelopes, and the lookup helpers read the recorded calls
 * back. Most expected places are one sum: the layout's origin, plus a box's distance from the
 * sample origin in twips divided by 56.7, plus the envelope's offset on the sheet and, for some
 * kinds, the top margin. The kind and gItemsPerPage are set separately, so a test that changes one
 * must keep the other in step. The card tests reuse the fixture with a second recorder in the
 * printer's place.
 */
#include "print/envelopes/EnvelopeRun.h"

#include "PdfReader.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

#include <map>

using printing::RecordedCall;
using printing::RecordingSurface;

namespace {

// Twips in a millimetre, 1440 / 25.4 rounded. Recorded coordinates are twips, so the helpers
// divide by this before a test compares them.
constexpr double kTw = 56.7;

// The layout mixes units: margins, origin and length are millimetres, while the boxes are twips on
// the settings window. The tests count these boxes from a sample origin of 5100, 3360, so box 0
// lies (5040 - 5100) / 56.7 = -1.06 mm across and (3720 - 3360) / 56.7 = 6.35 mm down from the
// origin.
EnvelopeLayout small() {
    EnvelopeLayout l;
    l.senderLeft = 10, l.senderTop = 10, l.originX = 90, l.originY = 50, l.length = 114, l.count = 2;
    l.sender = true, l.caption = true;
    for (int k = 0; k < 7; ++k) {
        l.senderLines[k] = QStringLiteral("보냄%1").arg(k);
        l.senderSizes[k] = 10;
    }
    l.postOffice = QStringLiteral("우체국"), l.markText = QStringLiteral("별납");
    l.boxLeft = {5040, 5040, 5040, 5040, 5700, 8040, 5430};
    l.boxTop = {3720, 4020, 4320, 4980, 4620, 5070, 5400};
    return l;
}

// Starts from the small layout, so the sender lines, their sizes, the caption and the mark texts
// are shared. A change to small() reaches this layout and the two others built on it.
EnvelopeLayout large() {
    EnvelopeLayout l = small();
    l.senderLeft = 25, l.senderTop = 25, l.originX = 180, l.originY = 150, l.length = 250;
    l.boxLeft = {5220, 5220, 5220, 5220, 5820, 8100, 5880};
    l.boxTop = {4560, 4920, 5280, 6060, 5640, 6150, 6630};
    // The sample origin differs from the small envelope's. Box 0 starts at the same 5220, so its
    // line prints exactly at originX.
    l.sampleX = 5220, l.sampleY = 4260;
    return l;
}

// Keeps the large layout's sample origin and length. Of the boxes, 3 and 6 differ from the large
// ones, which is why both sets are written out.
EnvelopeLayout medium() {
    EnvelopeLayout l = large();
    l.senderLeft = 17, l.senderTop = 17, l.originX = 100, l.originY = 85;
    l.boxLeft = {5220, 5220, 5220, 5220, 5820, 8100, 5790};
    l.boxTop = {4560, 4920, 5280, 6000, 5640, 6150, 6600};
    return l;
}

// The card window's first-opening values and design boxes.
EnvelopeLayout card() {
    EnvelopeLayout l = small();
    l.senderLeft = 12, l.senderTop = 12, l.originX = 90, l.originY = 50, l.length = 114.3, l.count = 2;
    l.boxLeft = {4980, 4980, 4980, 4980, 5640, 7920, 5280};
    l.boxTop = {3660, 3960, 4260, 5160, 4560, 5100, 5700};
    l.phrase = true, l.phraseText = QStringLiteral("문구"), l.phraseLeft = 10, l.phraseTop = 80, l.phraseSize = 10;
    l.mark = true;
    return l;
}

// Shared state for one drawing. The print settings are globals that outlive a test, so the
// constructor sets the ones used here again and no test inherits another's values.
struct EnvelopeRun : ::testing::Test {
    RecordingSurface picture{100000};
    DrawPrimitives draw;
    PageModel page;
    EnvelopeLayout layout = small();
    LabelServices services;
    long members = 2;
    short kind = dkEnvelopeTwoUp;
    std::vector<std::pair<QPointF, QString>> jb;
    std::map<QString, QString> zips;  // member → postal code

    EnvelopeRun() {
        draw.PicWorker = &picture;
        page.cboFontSize = {"10", "11", "12", "13", "9"};
        gZipGap = PrintEnvDefaults::zipGap;
        gStartNo = QStringLiteral("1");
        gMarkTextOnly = 0;
        gMarkTop = QStringLiteral("15"), gMarkLeft = QStringLiteral("160"), gMarkWidth = QStringLiteral("30");
        gMarkHeight = QStringLiteral("30"), gMarkGap1 = QStringLiteral("10"), gMarkGap2 = QStringLiteral("2.6");
        // The texts carry the member's number, so a test can tell from the text whose block was
        // drawn. The default postal code has no digit 1 or 3, which keeps its separate digits
        // apart from the running numbers 1 and 3.
        services.recipient = [this](long i) {
            const QString n = QString::number(i);
            // Looks with count() first because operator[] on the map would insert an empty code
            // for a member that has none.
            const QString zip = zips.count(n) ? zips[n] : QStringLiteral("246-890");
            return RecipientBlock{"주소" + n, "동" + n, "회사" + n, "부서" + n, "성명" + n, zip};
        };
        // Adds dy to y, so the tests compare the final height of the code and not its two parts.
        services.jbCode = [this](float x, float y, short dy, const QString& zip) { jb.push_back({{x, y + dy}, zip}); };
        gItemsPerPage = 2;
    }
    // Clears both records first, so what a test finds afterwards belongs to this page alone. The
    // pages are numbered from 1.
    void drawPage(long p) {
        page.CurPage = p;
        picture.calls.clear();
        jb.clear();
        RenderContext ctx{draw, page, nullptr};
        drawEnvelopes(ctx, kind, layout, services, members);
    }
    std::vector<RecordedCall> texts(const QString& t) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : picture.only(RecordedCall::Text))
            if (c.text == t) out.push_back(c);
        return out;
    }
    // The n-th drawing of exactly this text, in the order drawn. A text that was not drawn gives
    // (-1, -1), which lies off every expected place and so fails the comparison.
    QPointF at(const QString& t, size_t n = 0) const {
        const auto c = texts(t);
        return c.size() > n ? QPointF(c[n].at.left() / kTw, c[n].at.top() / kTw) : QPointF(-1, -1);
    }
    // Looks at the first drawing of the text, and gives -1 when there is none.
    double size(const QString& t) const {
        const auto c = texts(t);
        return c.empty() ? -1 : c[0].state.fontSize;
    }
};

TEST_F(EnvelopeRun, TwoUpPlacesBothEnvelopesAndCutLines) {
    drawPage(1);
    // Box 0: 90 - 60 / 56.7 = 88.94 across and 50 + 360 / 56.7 = 56.35 down. The second envelope
    // repeats it one length lower, 56.35 + 114 = 170.35.
    EXPECT_NEAR(at("주소1").x(), 88.94, 0.005);
    EXPECT_NEAR(at("주소1").y(), 56.35, 0.005);
    EXPECT_NEAR(at("주소2").y(), 170.35, 0.005);
    // The cut line is a single text of 81 box-drawing dashes, so the tests find it by its text as
    // they do an address.
    const QString cut(81, QChar(0x2501));
    ASSERT_EQ(texts(cut).size(), 2u);
    EXPECT_NEAR(at(cut, 0).y(), 114, 0.005);
    EXPECT_NEAR(at(cut, 1).y(), 228, 0.005);
    EXPECT_NEAR(at(cut, 0).x(), 3, 0.005);
    EXPECT_TRUE(texts("1").empty());  // kind 7 carries no number
    // An odd count: the last sheet's second position is not drawn at all.
    layout.count = 3;
    members = 3;
    // Page 2 holds positions 3 and 4. The fourth lies beyond the count of 3, so one sender and one
    // cut line remain.
    drawPage(2);
    EXPECT_EQ(texts(cut).size(), 1u);
    EXPECT_EQ(texts("보냄0").size(), 1u);
}

TEST_F(EnvelopeRun, ALongLineShrinksToTheEnvelopeThenWraps) {
    page.PicWorkerWidth = 210;  // two-up A4: the envelope is the sheet's width
    const QString wide = QStringLiteral("경기도 고양시 덕양구 도로명주소 123번길 45-67 가나다라마바사빌딩 십층");
    const QString huge = QStringLiteral("가나다라마바사아자차카타파하");
    // Both lambdas hold the local strings by reference, so each drawPage that uses them has to run
    // inside this test.
    services.recipient = [&](long i) { return RecipientBlock{i == 1 ? wide : huge, "동", "", "", "성명", ""}; };
    // 88.94 mm in, 116.06 mm left before the margin: 6580 twips.
    services.width = [&](const QString&, double size, const QString& t) {
        // The limit is 210 - 88.94 - 5 = 116.06 mm, about 6580 twips. At 10 points the line takes
        // 7000, at 9.5 it would take 6650, and at 9 it takes 6300 and fits. A finer step would
        // have stopped near 9.4, so the expected 9.0 also fixes how coarse the shrinking is.
        if (t == wide) return 700.0 * size;           // 7000 at 10, fits at 9.0
        // The width leaves the font size out on purpose: one character takes 10000 twips at any
        // size, so shrinking cannot help and the line has to go down to the smallest size and then
        // wrap.
        if (!t.isEmpty() && huge.contains(t)) return 1e4 * t.size();  // not even one character fits
        return 100.0;
    };
    drawPage(1);
    EXPECT_DOUBLE_EQ(size(wide), 9.0);
    EXPECT_DOUBLE_EQ(size("동"), 10);  // the next line at the list's size again
    // Even at 2 points the second member's line is too wide: one character a line.
    EXPECT_EQ(texts(huge.left(1)).size(), 1u);
    EXPECT_DOUBLE_EQ(size(huge.left(1)), 2);
    // Joins the single characters in the order drawn. The fourteen characters all differ, so a
    // lost, doubled or swapped one would change the result, and the growing top proves that each
    // has a line of its own.
    QString joined;
    double lastY = 0;
    for (const RecordedCall& c : picture.only(RecordedCall::Text))
        if (huge.contains(c.text) && c.text.size() == 1) {
            EXPECT_GT(c.at.top(), lastY);
            lastY = c.at.top();
            joined += c.text;
        }
    EXPECT_EQ(joined, huge);
}

TEST_F(EnvelopeRun, WindowEnvelopesFillThirdsAndStopAtTheFirstEmptyPlace) {
    kind = dkWindowEnvelope;
    // Three places to a sheet make 297 / 3 = 99 mm each, whatever layout.length says.
    gItemsPerPage = 3;
    members = 4;
    layout.count = 9;
    layout.phrase = true, layout.phraseText = QStringLiteral("문구"), layout.phraseTop = 80, layout.phraseSize = 10;
    drawPage(1);
    // The two-up height of 56.35 less 15 mm. The next thirds add 99 and 198.
    EXPECT_NEAR(at("주소1").y(), 41.35, 0.005);
    EXPECT_NEAR(at("주소2").y(), 140.35, 0.005);
    EXPECT_NEAR(at("주소3").y(), 239.35, 0.005);
    EXPECT_EQ(size("주소1"), 9);
    EXPECT_TRUE(texts("보냄0").empty());
    EXPECT_TRUE(texts("받는 사람").empty());
    const QString cut(81, QChar(0x2501));
    ASSERT_EQ(texts(cut).size(), 3u);
    EXPECT_NEAR(at(cut, 0).y(), 99, 0.005);
    EXPECT_NEAR(at(cut, 2).y(), 198, 0.005);
    // Member 4 fills the first place. The second place has no member, yet its phrase is drawn at
    // 99 - 15 + 80 = 164 mm before the page stops, so there are two phrases but one cut line.
    drawPage(2);
    EXPECT_NEAR(at("주소4").y(), 41.35, 0.005);
    ASSERT_EQ(texts("문구").size(), 2u);
    EXPECT_NEAR(at("문구", 1).y(), 84 + 80, 0.005);
    EXPECT_EQ(texts(cut).size(), 1u);
    // The page lies wholly past the members but within the count of 9, so its first place still
    // gets the phrase and nothing follows it.
    drawPage(3);
    ASSERT_EQ(texts("문구").size(), 1u);
    EXPECT_NEAR(at("문구").y(), -15 + 80, 0.005);
}

TEST_F(EnvelopeRun, SenderLinesStackByTheKindsPitch) {
    layout.senderSizes = {10, 0, 12, 10.5, 0, 0, 0};
    drawPage(1);
    EXPECT_NEAR(at("보냄0").y(), 10 + 3.5, 0.005);
    EXPECT_TRUE(texts("보냄1").empty());
    EXPECT_NEAR(at("보냄2").y(), 10 + 7, 0.005);
    EXPECT_EQ(size("보냄3"), 10);
    EXPECT_NEAR(at("보냄3").y(), 10 + 3.5 + 0.35 * 22, 0.005);
    layout.senderShown = false;  // the window's frame hidden: no sender
    drawPage(1);
    EXPECT_TRUE(texts("보냄0").empty());

    kind = dkEnvelopeLargeCont;
    gItemsPerPage = 1;
    layout = large();
    drawPage(1);
    // The large and medium kinds start 5 mm below the top margin and step by half a millimetre a
    // point, so 25 gives 30, 35 and 40 for lines of 10 points.
    EXPECT_NEAR(at("보냄0").y(), 30, 0.005);
    EXPECT_NEAR(at("보냄1").y(), 35, 0.005);
    EXPECT_NEAR(at("보냄2").y(), 40, 0.005);
    kind = dkEnvelopeMediumCont;
    layout = medium();
    layout.senderSizes[0] = 20;
    drawPage(1);
    // The step follows the size of the line above: 20 points make 10 mm.
    EXPECT_NEAR(at("보냄1").y() - at("보냄0").y(), 10, 0.005);
}

TEST_F(EnvelopeRun, RunningNumbersByKind) {
    struct Case { short kind; const char* start; long page; const char* shown; double x; };
    // The number is the start plus the envelope's position less one. With two to a page, page 2
    // begins at position 3, so 1001 becomes 1003, and "0007" loses its zeros. Across, it stands at
    // the mark's left plus its second gap plus 44, 48 or 50 mm by kind.
    const Case cases[] = {{dkEnvelopeSmallCont, "1001", 2, "1003", 160 + 2.6 + 44}, {dkEnvelopeSmallCont, "0007", 1, "7", 206.6},
                          {dkEnvelopeLargeCont, "1", 3, "3", 160 + 2.6 + 48}, {dkEnvelopeMediumCont, "1", 3, "3", 212.6}};
    // One member is enough: the numbers count envelopes up to layout.count, so they also appear on
    // places without a recipient.
    members = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        kind = c.kind;
        gItemsPerPage = kind == dkEnvelopeSmallCont ? 2 : 1;
        layout.count = 6;
        gStartNo = QString::fromUtf8(c.start);
        drawPage(c.page);
        EXPECT_NEAR(at(QString::fromUtf8(c.shown)).x(), c.x, 0.005);
        EXPECT_NEAR(at(QString::fromUtf8(c.shown)).y(), 10, 0.005);
        EXPECT_EQ(size(QString::fromUtf8(c.shown)), 9);
    }
    for (const char* none : {"0", ""}) {
        gStartNo = QString::fromUtf8(none);
        kind = dkEnvelopeSmallCont;
        gItemsPerPage = 2;
        drawPage(1);
        // Looks at the place instead of the text, so a number of any value printed there would
        // fail.
        for (const RecordedCall& c : picture.only(RecordedCall::Text)) EXPECT_GT(std::abs(c.at.left() / kTw - 206.6), 0.1);
    }
}

TEST_F(EnvelopeRun, PostalCodesSpreadOrPrintWhole) {
    services.barcode = true;
    members = 1;
    layout.count = 1;
    // Start number 0 keeps the running number off. Otherwise its "1" could be what at() finds in
    // place of the first digit.
    gStartNo = QStringLiteral("0");
    struct Case { const char* zip; std::vector<std::pair<const char*, double>> pieces; bool barcode; };
    const double x5 = 90 + (8040 - 5100) / kTw;
    // A spread code steps 6 mm a character: in 135-790 the 7 is the fifth, so 4 × 6 = 24, with the
    // dash's place left empty. The extra space in front makes the second code print whole, yet its
    // bars still appear. The five-digit code spreads without bars, and the six-character one does
    // neither.
    const Case cases[] = {
        {"135-790", {{"1", x5}, {"3", x5 + 6}, {"5", x5 + 12}, {"7", x5 + 24}, {"0", x5 + 36}}, true},
        {" 135-790", {{" 135-790", x5}}, true},
        {" 12345 ", {{"1", x5}, {"5", x5 + 24}}, false},
        {"1357-9", {{"1357-9", x5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zip);
        gZipGap[2] = 0;
        zips["1"] = QString::fromUtf8(c.zip);
        drawPage(1);
        for (auto [piece, x] : c.pieces) EXPECT_NEAR(at(QString::fromUtf8(piece)).x(), x, 0.005) << piece;
        EXPECT_TRUE(texts("-").empty());
        EXPECT_EQ(!picture.only(RecordedCall::Rect).empty(), c.barcode) << picture.dump().join("\n").toStdString();
    }
    kind = dkEnvelopeLargeCont;
    gItemsPerPage = 1;
    layout = large();
    gZipGap = PrintEnvDefaults::zipGap;
    zips["1"] = QStringLiteral("135-790");
    drawPage(1);
    const double big5 = 180 + (8100 - 5220) / kTw;
    // The large envelope steps 10 mm a character and, with the default gaps, prints the dash in
    // its own place at 30.
    for (auto [piece, dx] : {std::pair{"1", 0}, {"3", 10}, {"5", 20}, {"-", 30}, {"7", 40}, {"9", 50}, {"0", 60}})
        EXPECT_NEAR(at(QString::fromUtf8(piece)).x(), big5 + dx, 0.005) << piece;
}

TEST_F(EnvelopeRun, LargeAndMediumEnvelopesAtTheirDesignPlaces) {
    kind = dkEnvelopeLargeCont;
    gItemsPerPage = 1;
    layout = large();
    layout.mark = true;
    gMarkTop = QStringLiteral("30"), gMarkLeft = QStringLiteral("260"), gMarkGap2 = QStringLiteral("3");
    drawPage(1);
    EXPECT_NEAR(at("주소1").x(), 180, 0.005);
    // The large kind adds the top margin: 25 + 150 + 300 / 56.7 = 180.29. The two-up kind leaves
    // it out.
    EXPECT_NEAR(at("주소1").y(), 180.29, 0.005);
    EXPECT_NEAR(at("성명1").x(), 190.58, 0.005);
    EXPECT_NEAR(at("성명1").y(), 199.34, 0.005);
    EXPECT_NEAR(at("2").x(), 230.79, 0.005);
    EXPECT_NEAR(at("2").y(), 208.33, 0.005);
    ASSERT_EQ(jb.size(), 1u);
    // The code takes its left edge from the name's box 4 and its height from the postal code,
    // 208.33 + 8.
    EXPECT_NEAR(jb[0].first.x(), 190.58, 0.005);
    EXPECT_NEAR(jb[0].first.y(), 216.33, 0.005);
    EXPECT_NEAR(at("받는 사람").y(), 175.29, 0.005);
    // 260 + 3 + 48 across, at the top margin of 25 and not at the mark's top of 30.
    EXPECT_NEAR(at("1").x(), 311, 0.005);  // the running number
    EXPECT_NEAR(at("1").y(), 25, 0.005);
    // The mark's top 30 plus its first gap 10, with the second text 7 mm lower.
    EXPECT_NEAR(at("우체국").y(), 40, 0.005);
    EXPECT_NEAR(at("별납").y(), 47, 0.005);
    EXPECT_NEAR(at("우체국").x(), 263, 0.005);
    EXPECT_EQ(size("우체국"), 9);
    EXPECT_EQ(size("별납"), 10);

    kind = dkEnvelopeMediumCont;
    layout = medium();
    services.barcode = true;
    members = 1;
    layout.count = 1;
    drawPage(1);
    EXPECT_NEAR(at("주소1").y(), 107.29, 0.005);
    EXPECT_NEAR(at("성명1").x(), 110.58, 0.005);
    EXPECT_NEAR(at("성명1").y(), 126.34, 0.005);
    EXPECT_NEAR(at("2").x(), 150.79, 0.005);
    EXPECT_NEAR(at("2").y(), 135.33, 0.005);
    const auto bars = picture.only(RecordedCall::Rect);
    ASSERT_FALSE(bars.empty());
    // The bars start at box 6: 100 + (5790 - 5220) / 56.7 = 110.05.
    EXPECT_NEAR(bars.front().at.left() / kTw, 110.05, 0.05);
    // Empty lines leave no hole: the company moves up to 480 twips (8.47 mm) below the address,
    // which is neither box 1's place at 113.64 nor box 2's at 119.99.
    services.recipient = [](long) { return RecipientBlock{"주소1", "", "회사1", "", "성명1", ""}; };
    drawPage(1);
    EXPECT_NEAR(at("회사1").y(), 115.76, 0.005);
    // With no envelopes the page is still cleared, so an earlier picture does not remain on the
    // preview.
    layout.count = 0;
    drawPage(1);
    ASSERT_EQ(picture.calls.size(), 1u);
    EXPECT_EQ(picture.calls[0].kind, RecordedCall::Clear);
}

TEST_F(EnvelopeRun, MarkAndLogoAndThePlacesBeyondTheSelection) {
    layout.mark = true;
    layout.count = 2;
    // One member on two places: the second envelope gets the sender, caption and mark but no
    // address.
    members = 1;
    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::black);
    services.logo = [&](QImage& p, QRectF& r) {
        p = logo;
        // In twips: 10 mm from the left and top, 20 mm wide and 10 high.
        r = QRectF(567, 567, 1134, 567);
        return true;
    };
    drawPage(1);
    const auto pictures = picture.only(RecordedCall::Picture);
    ASSERT_EQ(pictures.size(), 2u);  // the mark's outline on both envelopes, no logo on the preview
    EXPECT_NEAR(pictures[1].at.top() / kTw, 15 + 114, 0.005);
    EXPECT_NEAR(pictures[1].at.width() / kTw, 30, 0.005);
    EXPECT_NEAR(at("별납", 1).y() - at("우체국", 1).y(), 7, 0.005);
    EXPECT_EQ(texts("보냄0").size(), 2u);
    EXPECT_EQ(texts("받는 사람").size(), 2u);
    EXPECT_TRUE(texts("주소2").empty());
    // Drops the mark's outline and keeps its two texts.
    gMarkTextOnly = 1;
    drawPage(1);
    EXPECT_TRUE(picture.only(RecordedCall::Picture).empty());
    EXPECT_EQ(texts("우체국").size(), 2u);

    gMarkTextOnly = 0;
    TempHome home;
    const QString pdf = home.file(QStringLiteral("envelopes.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    // A4 upright, with the paper's sides turned from millimetres into twips.
    printer.applyPageSetup({false, printing::Orientation::Portrait, int(210 * kTw), int(297 * kTw)});
    printer.setFontName(QStringLiteral("굴림체"));
    draw.Printer = &printer;
    // Sends the drawing to the printer surface. It is set back after end(), so the fixture draws
    // on the preview again.
    draw.PreviewMode = false;
    page.CurPage = 1;
    RenderContext ctx{draw, page, nullptr};
    drawEnvelopes(ctx, kind, layout, services, members);
    ASSERT_TRUE(printer.end());
    draw.PreviewMode = true;
    std::map<QString, PdfWord> words;
    for (const PdfWord& w : pdfWords(pdf)) words[w.text] = w;
    ASSERT_TRUE(words.count(QStringLiteral("주소1")));
    // Without a real printer the surface shifts the page by kNoPrinterOriginMm. The wider
    // tolerances allow for reading word boxes back from a PDF.
    EXPECT_NEAR(words[QStringLiteral("주소1")].mm.left(), printing::kNoPrinterOriginMm + 88.94, 0.6);
    EXPECT_NEAR(words[QStringLiteral("주소1")].mm.top(), printing::kNoPrinterOriginMm + 56.35, 0.8);
    EXPECT_FALSE(words.count(QString(81, QChar(0x2501))));  // the cut line stays on the preview
    const QImage page1 = pdfPageImage(pdf, 1, 72);
    // The logo is painted on paper, one millimetre grid: 10..30 mm across, 10..20 down.
    EXPECT_LT(qGray(page1.pixel(int(20 / 25.4 * 72), int(15 / 25.4 * 72))), 60);
}

// The card kind prints one to a page. A separate recorder stands for the paper, so a test can
// compare the preview with the print of the same page.
struct CardRun : EnvelopeRun {
    RecordingSurface paper{100000};
    CardRun() {
        kind = dkEnvelopeLetter;
        layout = card();
        gItemsPerPage = 1;
    }
    // Page p on paper, as the print sends it.
    void printPage(long p) {
        draw.Printer = &paper;
        draw.PreviewMode = false;
        paper.calls.clear();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        drawEnvelopes(ctx, kind, layout, services, members);
        // Puts the preview back, because drawPage relies on it and would otherwise not draw into
        // picture.
        draw.PreviewMode = true;
        draw.Printer = nullptr;
    }
    // Height of the first matching text on paper, or -1 when it was not printed.
    double paperY(const QString& t) const {
        for (const RecordedCall& c : paper.only(RecordedCall::Text))
            if (c.text == t) return c.at.top() / kTw;
        return -1;
    }
};

TEST_F(CardRun, OneCardAPageMovedOnPaperByTheFeedPosition) {
    drawPage(1);
    EXPECT_NEAR(at("주소1").x(), 87.88, 0.005);
    // The card adds its top margin: 12 + 50 + 300 / 56.7 = 67.29.
    EXPECT_NEAR(at("주소1").y(), 67.29, 0.005);
    EXPECT_NEAR(at("성명1").x(), 99.52, 0.005);
    EXPECT_NEAR(at("성명1").y(), 83.16, 0.005);
    EXPECT_TRUE(texts("주소2").empty());
    struct Case {
        int feed;
        double y;
    } cases[] = {{0, 159.99}, {1, 113.64}, {2, 67.29}, {3, 67.29}};
    // On paper feed 0 adds 92.7 mm and feed 1 half of that, 46.35. Feeds 2 and 3 add nothing.
    for (const Case& c : cases) {
        layout.feed = c.feed;
        drawPage(1);  // the preview never moves
        EXPECT_NEAR(at("주소1").y(), 67.29, 0.005) << c.feed;
        printPage(1);
        EXPECT_NEAR(paperY("주소1"), c.y, 0.005) << c.feed;
    }
}

TEST_F(CardRun, SenderLinesTakeTheTopMarginAndHalfAMillimetreAPoint) {
    layout.senderSizes = {10, 10, 10, 0, 0, 0, 0};
    layout.feed = 1;
    printPage(1);
    const double p = 46.35;
    // 12 + 5 = 17 for the first line, then 0.5 × 10 = 5 mm for each line, all moved by the feed.
    EXPECT_NEAR(paperY("보냄0"), 17 + p, 0.005);
    EXPECT_NEAR(paperY("보냄1"), 22 + p, 0.005);
    EXPECT_NEAR(paperY("보냄2"), 27 + p, 0.005);
    EXPECT_EQ(paperY("보냄3"), -1);
    layout.senderSizes = {10, 0, 12, 0, 0, 0, 0};
    drawPage(1);
    EXPECT_NEAR(at("보냄0").y(), 17, 0.005);
    EXPECT_NEAR(at("보냄2").y(), 22, 0.005);
    EXPECT_DOUBLE_EQ(size("보냄2"), 12);
    EXPECT_NEAR(at("보냄0").x(), 12, 0.005);
}

TEST_F(CardRun, PhraseMarkAndCaptionMoveWithTheFeedButNotTheTopMargin) {
    page.cboFontSize[0] = "12";
    // A margin other than the card's own 12 shows which parts depend on it: the phrase and mark
    // keep their heights, while the address moves to 20 + 50 + 5.29 before the feed.
    layout.senderTop = 20;
    layout.feed = 0;
    printPage(1);
    const double p = 92.7;
    EXPECT_NEAR(paperY("문구"), 80 + p, 0.005);
    EXPECT_NEAR(paperY("우체국"), 15 + 10 + p, 0.005);
    EXPECT_NEAR(paperY("별납"), 15 + 10 + 7 + p, 0.005);
    // The caption stands half a millimetre a point above the address, so the 12 set above gives 6
    // mm, where the large envelope's 10 gives 5.
    EXPECT_NEAR(paperY("받는 사람"), paperY("주소1") - 6, 0.005);
    EXPECT_NEAR(paperY("주소1"), p + 20 + 50 + 300 / kTw, 0.005);
    drawPage(1);
    EXPECT_DOUBLE_EQ(size("우체국"), 8);
    EXPECT_DOUBLE_EQ(size("별납"), 9);
    EXPECT_EQ(picture.only(RecordedCall::Picture).size(), 1u);  // the mark's frame
    // No running number and no cut line.
    EXPECT_TRUE(texts("1").empty());
    EXPECT_TRUE(texts(QString(81, QChar(0x2501))).empty());
}

TEST_F(CardRun, CardsBeyondTheSelectionCarryOnlyTheFixedParts) {
    layout.count = 3;
    // Position 3 is within the count of 3 but past the two members, so no address or code is
    // drawn.
    drawPage(3);
    EXPECT_FALSE(texts("보냄0").empty());
    EXPECT_FALSE(texts("문구").empty());
    EXPECT_FALSE(texts("받는 사람").empty());
    EXPECT_TRUE(texts("주소3").empty());
    EXPECT_TRUE(jb.empty());
    drawPage(4);  // beyond txtMan: nothing
    EXPECT_TRUE(picture.only(RecordedCall::Text).empty());
}

TEST(EnvelopeRenderers, RegisterUnderTheKindsTableNames) {
    registerEnvelopeRenderers();
    for (const char* n : {"Print7", "Print9", "Print19", "Print10", "Print18"}) {
        EXPECT_NE(Renderers::find(QString::fromUtf8(n)), nullptr) << n;
        // The registry is global, so the test takes its entries out again for the tests that
        // follow.
        Renderers::remove(QString::fromUtf8(n));
    }
}

}  // namespace
