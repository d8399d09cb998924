/*
 * Draws pages of wrappers, two or three across, through drawWrappers and checks where text,
 * outlines and codes land and at what size. The fixture fills the layout, the services and the
 * page model; a test changes some of them, calls drawPage and reads the recorded calls back,
 * mostly in millimetres. Two tests also send the drawing to a PDF and read its words, to compare
 * paper with preview. Page size, zip gaps and mark measures are globals, so the constructor and
 * drawPage set them afresh.
 */
#include "print/envelopes/Print12.h"

#include "PdfReader.h"
#include "TestSupport.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using printing::RecordedCall;
using printing::RecordingSurface;

namespace {

// Twips per millimetre, rounded from 1440 / 25.4 = 56.693. Places recorded in twips are divided by
// it before they are compared.
constexpr double kTw = 56.7;

// t5 to t9 are millimetres, the boxes twips. Columns begin at t5 and t6 and go on at that pitch,
// rows begin at t7 and step by t8, and the sender's lines are counted from t9.
WrapperLayout defaults() {
    WrapperLayout l;
    l.t5 = 10, l.t6 = 130, l.t7 = 45, l.t8 = 93.13, l.t9 = 12;
    l.caption = true;
    for (int k = 0; k < 7; ++k) {
        l.senderLines[k] = QStringLiteral("보냄%1").arg(k);
        l.senderSizes[k] = 10;
    }
    l.postOffice = QStringLiteral("우체국"), l.markText = QStringLiteral("별납");
    // Boxes count from 1020 across and 3420 down, not from the wrapper's corner. Box 0 at 960,
    // 3660 therefore lands 60 twips left of its column and 240 below t7: 10 - 1.058 = 8.942 mm and
    // 45 + 4.233 = 49.233 mm, the place many checks below expect.
    l.boxLeft = {960, 960, 960, 960, 1560, 3900, 960, 960};
    l.boxTop = {3660, 3900, 4140, 5040, 4440, 4920, 5820, 6120};
    l.phraseText = {QStringLiteral("문구일"), QStringLiteral("문구이")};
    l.phraseSize = {QStringLiteral("10"), QStringLiteral("10")};
    return l;
}

// draw points at picture and the service lambdas capture this, so a test may change zips, members
// or layout after construction and the next drawPage works with the new values.
struct Wrappers : ::testing::Test {
    RecordingSurface picture{100000};
    DrawPrimitives draw;
    PageModel page;
    WrapperLayout layout = defaults();
    LabelServices services;
    long members = 0;
    int columns = 2;
    std::map<long, QString> zips;
    // Place and postal code of each delivery code requested for the last page drawn, in call
    // order; the y stored already includes dy.
    std::vector<std::pair<QPointF, QString>> jb;

    Wrappers() {
        draw.PicWorker = &picture;
        page.cboFontSize = {"10", "11", "12", "13", "9"};
        // These globals outlive a test, and the tests below change gZipGap and gMarkTextOnly.
        // Without setting them here a test's result would depend on which one ran before it.
        gZipGap = PrintEnvDefaults::zipGap;
        gMarkTextOnly = 0;
        gMarkTop = QStringLiteral("15"), gMarkLeft = QStringLiteral("80"), gMarkWidth = QStringLiteral("30");
        gMarkHeight = QStringLiteral("30"), gMarkGap1 = QStringLiteral("10"), gMarkGap2 = QStringLiteral("2.6");
        // The item number ends each field but the postal code, so the text alone tells which
        // member landed in a place. A code comes from zips only where a test has put one there.
        services.recipient = [this](long i) {
            const QString n = QString::number(i);
            return RecipientBlock{"주소" + n, "동" + n, "회사" + n, "부서" + n, "성명" + n,
                                  zips.count(i) ? zips[i] : QStringLiteral("246-890")};
        };
        services.jbCode = [this](float x, float y, short dy, const QString& zip) { jb.push_back({{x, y + dy}, zip}); };
    }
    // Draws page p alone. The recorded calls and codes are emptied first, so checks see this page
    // and no earlier one. gItemsPerPage, CurPage and the sheet width stay set after the return,
    // and the fitted-line PDF test depends on that to print the same page again.
    void drawPage(long p, long perPage) {
        gItemsPerPage = static_cast<short>(perPage);
        page.PicWorkerWidth = columns == 2 ? 300 : 450;  // the preview's sheet
        page.CurPage = p;
        picture.calls.clear();
        jb.clear();
        RenderContext ctx{draw, page, nullptr};
        drawWrappers(ctx, columns, layout, services, members);
    }
    // Places of the texts equal to t, in drawing order, in millimetres. The match is exact, blanks
    // included, so index 0 is the first such text drawn on the page.
    std::vector<QPointF> at(const QString& t) const {
        std::vector<QPointF> out;
        for (const RecordedCall& c : picture.only(RecordedCall::Text))
            if (c.text == t) out.push_back({c.at.left() / kTw, c.at.top() / kTw});
        return out;
    }
    // Font size of the first text equal to t, or -1 if none was drawn, which no expected size can
    // match.
    double size(const QString& t) const {
        for (const RecordedCall& c : picture.only(RecordedCall::Text))
            if (c.text == t) return c.state.fontSize;
        return -1;
    }
};

// The size check comes first and, being an ASSERT, leaves the test before a missing point is
// indexed. The do-while makes the whole one statement, so it can stand in an unbraced else. The
// points expression is evaluated three times and must not have side effects.
#define EXPECT_AT(points, i, ex, ey)                 \
    do {                                             \
        ASSERT_GT((points).size(), size_t(i));       \
        EXPECT_NEAR((points)[i].x(), ex, 0.005);     \
        EXPECT_NEAR((points)[i].y(), ey, 0.005);     \
    } while (0)

TEST_F(Wrappers, RowsAndColumnsOfThePage) {
    members = 5;
    // Page 2 of four a page starts at item 5, which takes the first wrapper's place again. The
    // sender's lines stay out as long as layout.sender is not set.
    drawPage(2, 4);
    EXPECT_AT(at("주소5"), 0, 8.942, 49.233);
    EXPECT_EQ(at("보냄0").size(), 0u);

    columns = 3;
    members = 8;
    drawPage(2, 6);
    EXPECT_AT(at("주소7"), 0, 8.942, 49.233);
    EXPECT_AT(at("주소8"), 0, 128.942, 49.233);
    EXPECT_EQ(at("받는 사람").size(), 2u);  // a row draws only the columns it holds
    members = 7;
    drawPage(2, 6);
    EXPECT_EQ(at("받는 사람").size(), 1u);

    members = 9;
    drawPage(1, 9);
    EXPECT_AT(at("주소1"), 0, 8.942, 49.233);
    EXPECT_AT(at("주소3"), 0, 248.942, 49.233);
    // Item 4 opens the second row, one t8 (93.13) lower; item 9 closes the third, two of them
    // (186.26) lower.
    EXPECT_AT(at("주소4"), 0, 8.942, 49.233 + 93.13);
    EXPECT_AT(at("주소9"), 0, 248.942, 49.233 + 186.26);
    // Nine members fill page 1 exactly, so page 2 has none. It must still clear the surface, or
    // the preview would go on showing the page before.
    drawPage(2, 9);
    ASSERT_EQ(picture.calls.size(), 1u);
    EXPECT_EQ(picture.calls[0].kind, RecordedCall::Clear);
    // With no row pitch the rows lie on top of one another: item 7, first of the third row, lands
    // where item 1 does.
    layout.t8 = 0;
    drawPage(1, 9);
    EXPECT_AT(at("주소7"), 0, 8.942, 49.233);
}

// The first line stands half its own size below t9: 12 + 10 / 2 = 17. Each next line steps down by
// half the size of the line before it, in millimetres.
TEST_F(Wrappers, SenderLinesStepByHalfTheirSize) {
    layout.sender = true;
    members = 2;
    drawPage(1, 2);
    for (int k = 0; k < 7; ++k) {
        const auto p = at(QStringLiteral("보냄%1").arg(k));
        EXPECT_AT(p, 0, 10, 17 + 5 * k);
        EXPECT_AT(p, 1, 130, 17 + 5 * k);
    }
    layout.senderSizes = {12, 10, 0, 9, 9, 9, 9};
    drawPage(1, 2);
    const double ys[7] = {18, 24, -1, 29, 33.5, 38, 42.5};
    for (int k = 0; k < 7; ++k) {
        if (ys[k] < 0) EXPECT_TRUE(at("보냄2").empty());
        else EXPECT_AT(at(QStringLiteral("보냄%1").arg(k)), 0, 10, ys[k]);
    }
    // Half sizes are drawn at the even whole size, 10.5 as 10 and 11.5 as 12, but the step uses
    // the size as given: 10.5 / 2 = 5.25.
    layout.senderSizes = {10.5, 11.5, 10, 0, 0, 0, 0};
    drawPage(1, 2);
    EXPECT_EQ(size("보냄0"), 10);
    EXPECT_EQ(size("보냄1"), 12);
    EXPECT_NEAR(at("보냄1")[0].y() - at("보냄0")[0].y(), 5.25, 0.005);
}

TEST_F(Wrappers, AddressLinesAndTheCaption) {
    columns = 3;
    members = 3;
    services.recipient = [](long i) {
        return RecipientBlock{QStringLiteral("주소%1").arg(i), "", "회사", "", QStringLiteral("성명%1").arg(i), ""};
    };
    drawPage(1, 3);
    EXPECT_AT(at("주소2"), 0, 128.942, 49.233);
    EXPECT_AT(at("성명1"), 0, 19.524, 62.989);
    // The caption stands 5 mm above the first address line.
    EXPECT_AT(at("받는 사람"), 0, 8.942, 49.233 - 5);
    EXPECT_AT(at("회사"), 0, 8.942, 45 + 720 / kTw);  // line 1 empty: line 2 keeps its box
    // The name takes the third size of the list, 12.
    EXPECT_EQ(size("성명1"), 12);
}

TEST_F(Wrappers, ALongLineStopsAtTheNextWrapper) {
    columns = 3;
    members = 3;
    const QString wide = QStringLiteral("경기도 고양시 덕양구 도로명주소 123번길 45-67 가나다라마바사빌딩 십층");
    services.recipient = [&](long i) {
        return RecipientBlock{i == 2 ? wide : QStringLiteral("주소%1").arg(i), "", "", "", "", ""};
    };
    // Column 1's line starts at 128.942 mm, 121.058 mm before column 2 (6864 twips).
    services.width = [&](const QString&, double size, const QString& t) { return t == wide ? 700.0 * size : 100.0; };
    drawPage(1, 3);
    EXPECT_DOUBLE_EQ(size(wide), 9.5);  // 7000 at 10, 6650 at 9.5
    EXPECT_EQ(size("주소1"), 10);

    // The same line in every column of two and three across: each wrapper,
    // the last one too, gives it one pitch less its box's offset.
    for (int across : {2, 3}) {
        columns = across;
        for (int col = 1; col <= across; ++col) {
            members = across;
            services.recipient = [&](long i) {
                return RecipientBlock{i == col ? wide : QStringLiteral("주소%1").arg(i), "", "", "", "", ""};
            };
            drawPage(1, across);
            // On the 300 and 450 mm sheets the last wrapper's line would end at 250 or 370 mm,
            // well before the sheet's edge, so the pitch is the limit in every column.
            EXPECT_DOUBLE_EQ(size(wide), 9.5) << across << " across, column " << col;
            EXPECT_EQ(at(wide).size(), 1u) << across << " across, column " << col;
        }
    }
}

// The last wrapper's lines end at the sheet's edge, less the margin a
// printer cannot print on, where its pitch would take them past it.
TEST_F(Wrappers, TheLastWrappersLineEndsAtTheSheetsEdge) {
    const QString wide = QStringLiteral("경기도 고양시 덕양구 도로명주소 123번길 45-67 가나다라마바사빌딩 십층");
    services.width = [&](const QString&, double size, const QString& t) { return t == wide ? 700.0 * size : 100.0; };
    // A pitch of 200 mm puts the last wrapper's next neighbour beyond the sheet, so the edge
    // becomes the limit. Two across, the line starts at 208.942 and has 86.058 mm, about 4880
    // twips: 4900 at 7 points is too wide, 4550 at 6.5 fits.
    layout.t6 = layout.t5 + 200;
    for (int across : {2, 3}) {
        columns = across;
        members = across;
        services.recipient = [&](long i) {
            return RecipientBlock{i == across ? wide : QStringLiteral("주소%1").arg(i), "", "", "", "", ""};
        };
        drawPage(1, across);
        const double x = at(wide).at(0).x(), right = (across == 2 ? 300 : 450) - 5;
        // The two checks together pin the size: it fits, and half a point more would not.
        EXPECT_LE(size(wide) * 700 / kTw, right - x) << across << " across";
        EXPECT_GT((size(wide) + 0.5) * 700 / kTw, right - x) << across << " across";
    }
}

// A seven-character code with its hyphen is drawn piece by piece, 6 mm apart, starting at box 5:
// 10 + 2880 / 56.7 = 60.794.
TEST_F(Wrappers, PostalLineAndDeliveryCode) {
    columns = 3;
    members = 9;
    services.barcode = true;
    zips[1] = QStringLiteral("135-790");
    // The trailing blank makes eight characters, so this code is drawn as one text and not cut
    // into pieces.
    zips[2] = QStringLiteral("123-456 ");
    drawPage(1, 9);
    const double x5 = 60.794;
    const std::pair<const char*, double> pieces[] = {{"1", x5}, {"3", x5 + 6}, {"5", x5 + 12}, {"-", x5 + 18},
                                                     {"7", x5 + 24}, {"9", x5 + 30}, {"0", x5 + 36}};
    for (auto [t, x] : pieces) EXPECT_AT(at(QString::fromUtf8(t)), 0, x, 71.455);
    EXPECT_AT(at("123-456 "), 0, 180.794, 71.455);
    // Items 1 and 2 have codes of their own, so the first lone "2" belongs to item 3, in column 3.
    // Index 1 is then item 4 and index 4 item 7.
    EXPECT_AT(at("2"), 0, 300.794, 71.455);
    EXPECT_AT(at("2"), 1, x5, 164.585);
    EXPECT_AT(at("2"), 4, x5, 257.715);  // row 3, column 1
    ASSERT_GE(jb.size(), 1u);
    // The delivery code starts at the name's box, 10 + 540 / 56.7, and lies 5 mm below the postal
    // code's line.
    EXPECT_NEAR(jb[0].first.x(), 19.524, 0.005);
    EXPECT_NEAR(jb[0].first.y(), 76.455, 0.005);
    EXPECT_TRUE(picture.only(RecordedCall::Rect).empty());  // no barcode on wrappers
    // For either value of this entry no hyphen is drawn as a text of its own.
    for (double flag : {2.0, 0.5}) {
        gZipGap[2] = flag;
        drawPage(1, 9);
        EXPECT_TRUE(at("-").empty());
    }
}

TEST_F(Wrappers, MarkOutlinesThenNamesThenTexts) {
    layout.mark = true;
    members = 2;
    drawPage(1, 2);
    const auto pictures = picture.only(RecordedCall::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    // The outline's left is t5 plus the mark's left, 10 + 80 = 90 mm or 5103 twips; the second
    // wrapper's is 130 + 80 = 210. The names and texts start 2.6 mm further in.
    EXPECT_NEAR(pictures[0].at.left(), 5103, 0.1);
    EXPECT_NEAR(pictures[0].at.top(), 170.1, 0.1);
    EXPECT_NEAR(pictures[0].at.width(), 1701, 0.1);
    EXPECT_NEAR(pictures[1].at.left() / kTw, 210, 0.005);
    EXPECT_AT(at("우체국"), 0, 92.6, 13);
    EXPECT_AT(at("별납"), 0, 92.6, 20);
    EXPECT_AT(at("별납"), 1, 212.6, 20);
    EXPECT_EQ(size("우체국"), 7);
    EXPECT_EQ(size("별납"), 8);
    // Outlines, names, texts: in that order within the row.
    std::vector<int> order;
    for (const RecordedCall& c : picture.calls)
        if (c.kind == RecordedCall::Picture) order.push_back(0);
        else if (c.text == QStringLiteral("우체국")) order.push_back(1);
        else if (c.text == QStringLiteral("별납")) order.push_back(2);
    // Each kind is finished for the whole row before the next begins, so a neighbour's outline
    // cannot cover a name or text already drawn.
    EXPECT_EQ(order, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    gMarkTextOnly = 1;
    drawPage(1, 2);
    EXPECT_TRUE(picture.only(RecordedCall::Picture).empty());
}

TEST_F(Wrappers, PhraseLinesAtBoxesSixAndSeven) {
    columns = 3;
    members = 9;
    layout.phrase = {true, true};
    // A size is read from its leading digits, so "12abc" gives 12; a text without digits falls
    // back to 10.
    layout.phraseSize = {QStringLiteral("12abc"), QStringLiteral("x")};
    drawPage(1, 9);
    EXPECT_AT(at("문구일"), 0, 8.942, 87.328);
    EXPECT_AT(at("문구일"), 1, 128.942, 87.328);
    EXPECT_AT(at("문구일"), 2, 248.942, 87.328);
    EXPECT_AT(at("문구이"), 0, 8.942, 92.619);
    EXPECT_EQ(size("문구일"), 12);
    EXPECT_EQ(size("문구이"), 10);
    // Leaving out the first phrase does not move the second up: it keeps its own box.
    layout.phrase = {false, true};
    drawPage(1, 9);
    EXPECT_TRUE(at("문구일").empty());
    EXPECT_AT(at("문구이"), 0, 8.942, 92.619);

    // On paper 279.39 mm long the lowest row's phrases fall into the dropped margin.
    layout.phrase = {true, true};
    TempHome home;
    const QString pdf = home.file(QStringLiteral("wrappers.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    // The third row's phrases lie at 87.328 + 186.26 = 273.588 mm before the printer's origin is
    // added, too near the paper's end to be printed. Its addresses, near 235.5, still are.
    printer.applyPageSetup({false, printing::Orientation::Portrait, int(380 * kTw), int(279.39 * kTw)});
    printer.setFontName(QStringLiteral("굴림체"));
    draw.Printer = &printer;
    draw.PreviewMode = false;
    gItemsPerPage = 9;
    page.CurPage = 1;
    RenderContext ctx{draw, page, nullptr};
    drawWrappers(ctx, columns, layout, services, members);
    ASSERT_TRUE(printer.end());
    draw.PreviewMode = true;
    std::multiset<QString> words;
    std::map<QString, PdfWord> first;
    for (const PdfWord& w : pdfWords(pdf)) {
        words.insert(w.text);
        // emplace keeps the first word of each text, while the multiset counts every one.
        first.emplace(w.text, w);
    }
    EXPECT_EQ(words.count(QStringLiteral("문구일")), 6u);
    EXPECT_EQ(words.count(QStringLiteral("주소9")), 1u);
    EXPECT_NEAR(first[QStringLiteral("주소1")].mm.left(), printing::kNoPrinterOriginMm + 8.942, 0.6);
    EXPECT_NEAR(first[QStringLiteral("주소1")].mm.top(), printing::kNoPrinterOriginMm + 49.233, 0.8);
    // The preview has no such margin and still shows all nine phrases.
    drawPage(1, 9);
    EXPECT_EQ(at("문구일").size(), 9u);
}

// A line fitted to exactly its room, in each wrapper of three across, ends
// in the PDF where the next wrapper's lines begin. These lines carry
// characters the face draws through Qt's own layout (hanja the face lacks, a
// katakana dot, accented Latin), at sizes whose pixels at 1200 dots an inch
// are fractions.
TEST_F(Wrappers, AFittedLineEndsInThePdfWhereItWasMeasuredToEnd) {
    struct Case {
        const char* font;
        const char* text;
        double size;
    } cases[] = {
        {"바탕", "서울特別市 종로구 世宗大路 209 정부서울청사별관1001호", 8.5},
        {"굴림", "서울특별시・종로구・세종대로・209・정부서울청사・별관", 10},
        {"굴림체", "Café Résidence 서울특별시종로구세종대로209정부서울청사", 7},
    };
    // Real font measures replace the stub here, since the test compares a measured width with the
    // one found in the PDF.
    services.width = [](const QString& font, double points, const QString& t) {
        return printing::textWidthTwips(font, points, false, t);
    };
    // Without the caption, and with the other fields and members empty, the line under test is the
    // only text on the page, so the extent of all the PDF's words is its own.
    layout.caption = false;
    columns = 3;
    members = 3;
    TempHome home;
    const QString pdf = home.file(QStringLiteral("fitted.pdf"));
    for (const Case& c : cases) {
        const QString font = QString::fromUtf8(c.font), text = QString::fromUtf8(c.text);
        const double width = services.width(font, c.size, text);
        // Every box stands as far left of its column, so a line's room is one pitch.
        layout.t6 = layout.t5 + width / kTw + 0.002;  // the float rounding of the room
        for (long col = 1; col <= 3; ++col) {
            const std::string what = std::string(c.font) + ", column " + std::to_string(col);
            services.recipient = [&](long i) { return RecipientBlock{i == col ? text : "", "", "", "", "", ""}; };
            picture.setFontName(font);
            drawPage(1, 3);
            // Address lines start at 10 points, so 8.5 and 7 come from fitting, while the 10 point
            // line must stay as it is.
            ASSERT_EQ(size(text), c.size) << what;

            printing::PrinterSurface printer;
            printer.setPdfFile(pdf);
            printer.applyPageSetup({false, printing::Orientation::Portrait, int(450 * kTw), int(100 * kTw)});
            printer.setFontName(font);
            draw.Printer = &printer;
            draw.PreviewMode = false;
            RenderContext ctx{draw, page, nullptr};
            // Draws the page drawPage has just set up, this time on the printer, so preview and
            // paper share one layout.
            drawWrappers(ctx, columns, layout, services, members);
            ASSERT_TRUE(printer.end());
            draw.PreviewMode = true;
            // From the first glyph's start to the last glyph's end.
            double left = 1e9, right = -1e9;
            for (const PdfWord& w : pdfWords(pdf)) left = std::min(left, w.mm.left()), right = std::max(right, w.mm.right());
            // Converted with the exact 1440 / 25.4 and not kTw, whose rounding would use up part
            // of the 0.05 percent allowed.
            const double measured = width * 25.4 / 1440;
            EXPECT_NEAR(right - left, measured, 0.0005 * measured) << what;
        }
    }
}

// The registry outlives the test, so both names are taken out again for the tests that follow.
TEST(Print12, RegistersBothRenderers) {
    registerPrint12();
    EXPECT_NE(Renderers::find(QStringLiteral("Print12Two")), nullptr);
    EXPECT_NE(Renderers::find(QStringLiteral("Print12Three")), nullptr);
    Renderers::remove(QStringLiteral("Print12Two"));
    Renderers::remove(QStringLiteral("Print12Three"));
}

}  // namespace
