/*
 * Draws sheets of A4 labels through drawA4Labels and checks each label's cell, line sizes, line
 * breaks, barcode and phrase. The fixture takes a sheet kind's measures from the table and sets
 * the page size to match; a test then sets the member count or the one-person options, calls
 * drawPage and looks the recorded texts up. Full rows and a partly filled last row treat long
 * lines differently, so the member count often decides which of the two a test reaches. One test
 * prints two pages to a PDF and reads them back.
 */
#include "print/envelopes/Print13.h"

#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/PrintEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

using printing::RecordedCall;
using printing::RecordingSurface;

namespace {

// Twips per millimetre, rounded from 1440 / 25.4. The box value 170.1 used below is exactly 3 mm.
constexpr double kTw = 56.7;

// A recipient with nothing but a postal code, field 5, so that any rectangle drawn comes from the
// code.
RecipientBlock zipOnly(const QString& zip) {
    RecipientBlock b;
    b[5] = zip;
    return b;
}

struct Sheet : ::testing::Test {
    RecordingSurface picture{100000};
    DrawPrimitives draw;
    PageModel page;
    CountHost host;
    A4LabelLayout layout;
    LabelServices services;
    // Each value passed to setVScroll, in order. drawPage does not empty it, so values of earlier
    // pages stay in front.
    std::vector<int> scrolls;

    Sheet() {
        draw.PicWorker = &picture;
        page.host = &host;
        page.cboFontSize = {"10", "11", "12", "13", "9"};
        // Has to run before a page is drawn: it sets the measures and the global page size, which
        // another test may have left at a different kind's count.
        useKind(1);
        layout.boxLeft = {170.1, 170.1, 170.1, 170.1, 600, 2500, 3000};
        layout.boxTop = {170.1, 500, 800, 1100, 1400, 1700, 1900};
        services.recipient = [](long item) {
            return RecipientBlock{QStringLiteral("주소%1").arg(item), QStringLiteral("동%1").arg(item),
                                  QStringLiteral("회사"), QStringLiteral("부서"),
                                  QStringLiteral("성명%1").arg(item), QStringLiteral("123-456")};
        };
        services.width = [](const QString&, double, const QString&) { return 100.0; };
        services.setVScroll = [this](int v) { scrolls.push_back(v); };
    }
    // Measures and gItemsPerPage must change together, or pages would be cut at one kind's count
    // and placed by another's. The table row is read without a check, so kind has to be one the
    // table holds.
    void useKind(int kind) {
        const A4SheetKind* k = a4SheetKind(kind);
        layout.kind = kind;
        layout.A = float(k->top), layout.B = float(k->height), layout.C = float(k->left), layout.D = float(k->width);
        gItemsPerPage = static_cast<short>(k->rows * k->columns);
    }
    // Draws page p alone on the recording surface, with the earlier calls emptied. Kind, measures
    // and page size are those useKind or the test last set.
    void drawPage(long p) {
        page.CurPage = p;
        picture.calls.clear();
        RenderContext ctx{draw, page, nullptr};
        drawA4Labels(ctx, layout, services);
    }
    std::vector<RecordedCall> textsStarting(const QString& head) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : picture.only(RecordedCall::Text))
            if (c.text.startsWith(head)) out.push_back(c);
        return out;
    }
    // The first text equal to t, or null. The pointer leads into picture.calls and is good only
    // until the next drawPage empties that list.
    const RecordedCall* text(const QString& t) const {
        for (const RecordedCall& c : picture.calls)
            if (c.kind == RecordedCall::Text && c.text == t) return &c;
        return nullptr;
    }
    // Items on the page by the cell their line 0 stands in.
    std::map<int, int> cells() const {
        std::map<int, int> out;
        const A4SheetKind* k = a4SheetKind(layout.kind);
        for (const RecordedCall& c : textsStarting(QStringLiteral("주소"))) {
            const double x = c.at.left() / kTw - 3, y = c.at.top() / kTw - 3;
            const int col = static_cast<int>(std::lround((x - (layout.C - 4)) / layout.D));
            const int row = static_cast<int>(std::lround((y - (layout.A - 2)) / layout.B));
            out[row * k->columns + col] = c.text.mid(2).toInt();
        }
        return out;
    }
};

TEST_F(Sheet, CellOriginsFollowTheMeasures) {
    host.count = 8;
    drawPage(1);
    const RecordedCall* first = text(QStringLiteral("주소1"));
    const RecordedCall* eighth = text(QStringLiteral("주소8"));
    ASSERT_TRUE(first && eighth);
    // The sheet's origin lies 4 mm left of C and 2 mm above A. Kind 1 therefore starts at 2, 11.1,
    // and box 0 adds 3 mm each way: 5 and 14.1.
    EXPECT_NEAR(first->at.left() / kTw, 5, 1e-3);
    EXPECT_NEAR(first->at.top() / kTw, 14.1, 1e-3);
    EXPECT_NEAR(eighth->at.left() / kTw, 107, 1e-3);
    EXPECT_NEAR(eighth->at.top() / kTw, 217.2, 1e-3);

    useKind(11);
    host.count = 40;
    // With box 0 at zero the text stands on the cell's own corner.
    layout.boxLeft[0] = layout.boxTop[0] = 0;
    drawPage(1);
    const RecordedCall* last = text(QStringLiteral("주소40"));
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->at.left() / kTw, 152, 1e-3);
    EXPECT_NEAR(last->at.top() / kTw, 254.1, 1e-3);
}

TEST_F(Sheet, FirstCellShiftsThePlacesOfEveryPage) {
    host.count = 12;
    // first counts from zero: cells 0 to 2 stay empty and page 1 holds 8 - 3 = 5 members. Page 2
    // must begin with member 8 - 3 + 1 = 6, worked out from the page number, since a page may be
    // drawn without the one before.
    layout.first = 3;
    drawPage(1);
    EXPECT_EQ(cells(), (std::map<int, int>{{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}}));
    EXPECT_EQ(scrolls, std::vector<int>{4});
    drawPage(2);  // drawn alone, without page 1 before it
    EXPECT_EQ(cells(), (std::map<int, int>{{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}));
    EXPECT_EQ(scrolls.back(), 0);
    // Three skipped cells and twelve members take 15 places, which two sheets of eight hold.
    drawPage(3);
    EXPECT_TRUE(picture.only(RecordedCall::Text).empty());
}

TEST_F(Sheet, OnePersonFillsWholeSheetsFromTheFirstCell) {
    layout.onePerson = true;
    layout.sheets = 2;
    // One person is repeated over the sheets, so the number of labels comes from layout.sheets:
    // eight on a full page, five on the first when it starts at cell 3, and eight again on page 2.
    host.count = 50;  // the selection plays no part
    std::vector<long> items;
    services.recipient = [&items](long item) {
        items.push_back(item);
        return RecipientBlock{QStringLiteral("주소0")};
    };
    drawPage(1);
    EXPECT_EQ(textsStarting(QStringLiteral("주소")).size(), 8u);
    layout.first = 3;
    drawPage(1);
    EXPECT_EQ(textsStarting(QStringLiteral("주소")).size(), 5u);
    drawPage(2);
    EXPECT_EQ(textsStarting(QStringLiteral("주소")).size(), 8u);
}

TEST_F(Sheet, AFractionalSheetCountFillsThePlacesThePagesCount) {
    layout.onePerson = true;
    layout.sheets = 1.5;  // "1.5" typed: a sheet and a half of kind 1's eight
    services.recipient = [](long) { return RecipientBlock{QStringLiteral("주소0")}; };
    // 1.5 * 8 = 12 places: page 1 takes eight and page 2 the remaining four.
    EXPECT_EQ(onePersonPlaces(layout.sheets, gItemsPerPage), 12);
    drawPage(1);
    EXPECT_EQ(textsStarting(QStringLiteral("주소")).size(), 8u);
    drawPage(2);
    EXPECT_EQ(textsStarting(QStringLiteral("주소")).size(), 4u);
}

TEST_F(Sheet, KindOutsideTheTableDrawsNothing) {
    host.count = 5;
    for (int kind : {0, 12, -1}) {
        // Only the kind is changed: useKind would read through the table row, and these numbers
        // have none. The measures of kind 1 stay in place, so the empty page is due to the kind
        // alone.
        layout.kind = kind;
        drawPage(1);
        EXPECT_TRUE(picture.only(RecordedCall::Text).empty()) << kind;
    }
}

TEST_F(Sheet, LongLinesOfAFullRowAreFittedInHalfPoints) {
    // Fitting to the label's width applies to rows that are full; a single member would be drawn
    // by the last row's rules.
    host.count = 2;  // one full row of kind 1
    const QString wide = QStringLiteral("넓은주소");
    const QString huge = QStringLiteral("아주넓은동");
    services.recipient = [&](long item) {
        return item == 1 ? RecipientBlock{wide, wide} : RecipientBlock{huge, huge};
    };
    services.width = [&](const QString&, double size, const QString& t) {
        // This text is too wide at any size, which takes the fitting down to its lower limit.
        if (t == huge) return 1e9;
        // The room: the 99.1 mm label less the box's 3 mm, 5448.87 twips;
        // 5510 at 9.5 is too wide, 5220 at 9 fits.
        return t == wide ? 580.0 * size : 100.0;
    };
    drawPage(1);
    const auto calls = picture.only(RecordedCall::Text);
    std::vector<double> sizes;
    for (const RecordedCall& c : calls)
        if (c.text == wide || c.text == huge) sizes.push_back(c.state.fontSize);
    // Line 0 and 1 of the first label fitted; a line that fits at no size
    // goes down to 2 points, line 0 as well as line 1.
    EXPECT_EQ(sizes, (std::vector<double>{9, 9, 2, 2}));
}

// Every line of every label, in a full row and in a partly filled last row,
// on every kind and column, starts and ends inside its own label.
TEST_F(Sheet, EveryLineOfEveryLabelStaysInsideIt) {
    services.width = [](const QString& font, double points, const QString& t) {
        return printing::textWidthTwips(font, points, false, t);
    };
    const QString company = QStringLiteral("주식회사 가나다라마바사아자차카타파하 회원관리본부");
    const QString street = QStringLiteral("경기도 고양시 덕양구 화정동 가나다라마바사아자차카타파하가나다라마바사아자차 101동");
    // The name's box lies 48 twips, about 0.85 mm, left of the label, so the name is inside only
    // if the drawing brings it in.
    layout.boxLeft = {170.1, 170.1, 170.1, 170.1, -48, 170.1, 3000};
    // gZipGap outlives a test and affects how the postal code is cut into pieces, so it is set
    // before their places are checked.
    gZipGap = PrintEnvDefaults::zipGap;
    // The labels' own widths, as the sheets' makers give them.
    const double widths[] = {99.1, 88.9, 63.5, 99.1, 99.1, 63.5, 63.5, 64, 63.5, 63.5, 47};
    for (int kind = 1; kind <= kA4SheetKinds; ++kind) {
        useKind(kind);
        // One member short gives both kinds of row on one sheet, fitted full rows and a last row
        // that breaks its long line.
        host.count = gItemsPerPage - 1;  // the last row one label short
        services.recipient = [&](long) {
            return RecipientBlock{street, street, company, company, QStringLiteral("홍길동 귀하"), "123-456"};
        };
        drawPage(1);
        for (const RecordedCall& c : picture.only(RecordedCall::Text)) {
            const double x = c.at.left() / kTw;
            const double w = printing::textWidthTwips(c.state.fontName, c.state.fontSize, c.state.bold, c.text) / kTw;
            // The label is found from the text's own start. A line starting left of its label is
            // counted to the one before, and the right-edge check then catches it running over.
            // The 1e-6 keeps a start lying on an edge from falling into the wrong column by
            // rounding.
            const int col = static_cast<int>(std::floor((x - (layout.C - 4)) / layout.D + 1e-6));
            const double left = (layout.C - 4) + layout.D * col;
            EXPECT_GE(x, left - 1e-3) << "kind " << kind << ": " << c.text.toStdString();
            EXPECT_LE(x + w, left + widths[kind - 1] + 1e-3) << "kind " << kind << ", column " << col + 1 << ": "
                                                      << c.text.toStdString();
        }
    }
}

// A printer whose printable corner lies 6 mm in moves the drawing, not the
// labels: on its paper every line still starts and ends inside its label.
TEST_F(Sheet, APrinterCornerElsewhereKeepsTheLinesInTheirLabels) {
    // A recording surface that reports its printable corner at 6, 6 mm, so the printer's path runs
    // and its calls can still be read.
    struct Corner : RecordingSurface {
        Corner() : RecordingSurface(100000) {}
        std::optional<QPointF> paperOrigin() const override { return QPointF(6, 6); }
    } printer;
    draw.Printer = &printer;
    draw.PreviewMode = false;
    services.width = [](const QString& font, double points, const QString& t) {
        return printing::textWidthTwips(font, points, false, t);
    };
    const QString street = QStringLiteral("가나다라마바사아자차카타파하가나다라마");  // 18 syllables
    services.recipient = [&](long) { return RecipientBlock{street, street, street, street, street, ""}; };
    useKind(7);
    // 21 labels fill kind 7's sheet, so every row is full and its lines are fitted.
    host.count = 21;
    page.CurPage = 1;
    RenderContext ctx{draw, page, nullptr};
    drawA4Labels(ctx, layout, services);
    ASSERT_FALSE(printer.only(RecordedCall::Text).empty());
    for (const RecordedCall& c : printer.only(RecordedCall::Text)) {
        // Recorded places count from the printable corner, so 6 mm are added to get the place on
        // paper. The label's left edge there is C plus whole pitches, without the 4 mm taken off
        // elsewhere.
        const double x = c.at.left() / kTw + 6;  // on the paper
        const double w = printing::textWidthTwips(c.state.fontName, c.state.fontSize, c.state.bold, c.text) / kTw;
        const int col = static_cast<int>(std::floor((x - layout.C) / layout.D));
        const double left = layout.C + layout.D * col;
        EXPECT_GE(x, left - 1e-3) << c.text.toStdString();
        EXPECT_LE(x + w, left + 63.5 + 1e-3) << "column " << col + 1 << ": " << c.text.toStdString();
    }
    // The printer is local to this test and is destroyed before the fixture's draw, so draw must
    // not keep pointing at it.
    draw.Printer = nullptr;
    draw.PreviewMode = true;
}

TEST_F(Sheet, LastRowBreaksALongFirstLineAndShiftsTheRest) {
    host.count = 3;  // row 0 full, row 1 holds one label
    const QString longLine = QStringLiteral("가나다라마바사아자차카타파하가나다라마바");
    // Member 3 is alone in row 1, which makes that the partly filled last row. Its first line
    // measures 6000 twips, wider than the label, so it is broken in two.
    services.recipient = [&](long item) {
        return item == 3 ? RecipientBlock{longLine, QStringLiteral("둘째줄")} : RecipientBlock{QStringLiteral("짧은")};
    };
    std::vector<QString> fonts;
    services.width = [&](const QString& font, double, const QString& t) {
        if (t == longLine) fonts.push_back(font);
        return t == longLine ? 6000.0 : 100.0;
    };
    drawPage(1);
    // The break comes after byte 25. At two bytes a syllable, twelve syllables take 24 and the
    // thirteenth would be cut in half, so the first part ends with a blank and the whole syllable
    // opens the second.
    const RecordedCall* head = text(QStringLiteral("가나다라마바사아자차카타 "));
    const RecordedCall* tail = text(QStringLiteral("파하가나다라마바"));
    const RecordedCall* second = text(QStringLiteral("둘째줄"));
    ASSERT_TRUE(head && tail && second);
    // The second part stands one text height lower, measured at 9 points, and the line after it
    // moves down by the same amount so that the two do not overlap.
    const double s = printing::textHeightTwips(QStringLiteral("굴림"), 9, false) / kTw;
    const double y0 = (layout.A - 2) + layout.B + 3;
    EXPECT_NEAR(head->at.top() / kTw, y0, 1e-3);
    EXPECT_NEAR(tail->at.top() / kTw, y0 + s, 1e-3);
    EXPECT_NEAR(second->at.top() / kTw, y0 - 3 + 500 / kTw + s, 1e-3);
    EXPECT_DOUBLE_EQ(second->state.fontSize, 10);  // no fitting in the last row
    // The long line is measured exactly once.
    EXPECT_EQ(fonts, std::vector<QString>{QStringLiteral("굴림")});  // measured in the window's own font
}

TEST_F(Sheet, LastRowSplitKeepsTheWholeRestOfTheLine) {
    host.count = 1;
    // Byte 25 is the trail byte of 가: the first part ends with it, the second
    // begins with a blank and holds everything after it.
    const QString line = QStringLiteral("a가나다라마바사아자차카타파하가나다라마바사아자차카 123번길 45-67 빌딩 십층");
    const QString rest = QStringLiteral(" 파하가나다라마바사아자차카 123번길 45-67 빌딩 십층");
    services.recipient = [&](long) { return RecipientBlock{line}; };
    // The rest is 6000 twips wide at 10 points against a label of 5670: it is
    // fitted in half points, as a full row's line is.
    services.width = [&](const QString&, double size, const QString& t) {
        return t == line ? 9000.0 : t == rest ? 600.0 * size : 1.0;
    };
    drawPage(1);
    ASSERT_TRUE(text(QStringLiteral("a가나다라마바사아자차카타")));
    const RecordedCall* second = text(rest);
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->state.fontSize, 9.0);
}

TEST_F(Sheet, EmptySecondLineMovesTheCompanyLineUp) {
    host.count = 2;
    services.recipient = [](long item) {
        return RecipientBlock{QStringLiteral("주소"), item == 1 ? QString() : QStringLiteral("동"),
                              QStringLiteral("회사%1").arg(item)};
    };
    drawPage(1);
    const double top = (layout.A - 2);
    EXPECT_NEAR(text(QStringLiteral("회사1"))->at.top() / kTw, top + (500 + 300 / 3.0) / kTw, 1e-3);
    EXPECT_NEAR(text(QStringLiteral("회사2"))->at.top() / kTw, top + 800 / kTw, 1e-3);
}

// With this list the company takes 11 points, the name 12 and the postal code 13. Only the postal
// code is bold; the name's check makes sure the bold setting does not reach other lines.
TEST_F(Sheet, LinesTakeTheirListSizesAndThePostalCodeIsBold) {
    host.count = 1;
    drawPage(1);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("회사"))->state.fontSize, 11);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("성명1"))->state.fontSize, 12);
    // The code is drawn in pieces, so its first digit is a text of its own, standing at box 5: 2 +
    // 2500 / 56.7 mm.
    const RecordedCall* one = text(QStringLiteral("1"));
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->state.bold);
    EXPECT_DOUBLE_EQ(one->state.fontSize, 13);
    EXPECT_NEAR(one->at.left() / kTw, 2 + 2500 / kTw, 1e-3);
    EXPECT_FALSE(text(QStringLiteral("성명1"))->state.bold);
}

TEST_F(Sheet, BarcodeOnlyForAHyphenatedSixDigitCode) {
    services.barcode = true;
    struct Case {
        const char* zip;
        bool bars;
    } cases[] = {{"123-456", true}, {" 123-456 ", true}, {"12345", false}, {"1234567", false}, {"12-3456", false}};
    // Blanks around the code are ignored, but the hyphen must come after the third digit:
    // "12-3456" has six digits and a hyphen and still gets no bars.
    host.count = 1;
    for (const Case& c : cases) {
        services.recipient = [&](long) { return zipOnly(QString::fromUtf8(c.zip)); };
        drawPage(1);
        EXPECT_EQ(!picture.only(RecordedCall::Rect).empty(), c.bars) << c.zip;
    }
    services.barcode = false;
    services.recipient = [](long) { return zipOnly(QStringLiteral("123-456")); };
    drawPage(1);
    EXPECT_TRUE(picture.only(RecordedCall::Rect).empty());
}

// The colour must be set for the phrase and put back, since the second label is drawn after the
// first one's phrase and its lines have to be black.
TEST_F(Sheet, PhraseAloneTakesItsColour) {
    host.count = 2;
    layout.phrase = true;
    layout.phraseText = QStringLiteral("안내문구");
    layout.phraseColor = 4;
    layout.phraseLeft = 1;
    layout.phraseTop = 1;
    layout.phraseSize = 0;
    drawPage(1);
    int phrases = 0;
    for (const RecordedCall& c : picture.only(RecordedCall::Text)) {
        if (c.text == layout.phraseText) {
            ++phrases;
            EXPECT_EQ(c.state.foreColor, paletteColor(4));
            EXPECT_DOUBLE_EQ(c.state.fontSize, 10);
        } else {
            EXPECT_EQ(c.state.foreColor, QColor(Qt::black)) << c.text.toStdString();
        }
    }
    EXPECT_EQ(phrases, 2);
    // phraseLeft is in millimetres from the label's corner: 2 + 1 = 3.
    EXPECT_NEAR(text(layout.phraseText)->at.left() / kTw, 3, 1e-3);
}

TEST_F(Sheet, MemberThatCannotBeFetchedLeavesItsLabelBlank) {
    host.count = 3;
    // An empty block stands for a member that could not be fetched. Its cell is still used up, so
    // member 3 stays in cell 2 and does not move up into the gap.
    services.recipient = [](long item) {
        return item == 2 ? RecipientBlock{} : RecipientBlock{QStringLiteral("주소%1").arg(item)};
    };
    drawPage(1);
    EXPECT_EQ(cells(), (std::map<int, int>{{0, 1}, {2, 3}}));
}

TEST_F(Sheet, PagesOfKindSevenIntoAPdf) {
    TempHome home;
    const QString pdf = home.file(QStringLiteral("labels.pdf"));
    useKind(7);
    // Four more than kind 7's 21 a sheet, so page 2 holds labels 22 to 25.
    host.count = 25;
    services.width = [](const QString& font, double points, const QString& t) {
        return printing::textWidthTwips(font, points, false, t);
    };
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    printer.setFontName(QStringLiteral("굴림체"));
    draw.Printer = &printer;
    draw.PreviewMode = false;
    for (long p = 1; p <= 2; ++p) {
        // The first page is already open; asking for a new one before it would put an empty page
        // in front and make the count 3.
        if (p > 1) printer.newPage();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        drawA4Labels(ctx, layout, services);
    }
    ASSERT_TRUE(printer.end());
    EXPECT_EQ(pdfPageCount(pdf), 2);
    std::map<QString, PdfWord> words;
    // The last word of a text wins here, which does no harm to the numbered texts looked up, as
    // each is drawn once.
    for (const PdfWord& w : pdfWords(pdf)) words[w.text] = w;
    ASSERT_TRUE(words.count(QStringLiteral("주소21")) && words.count(QStringLiteral("주소22")));
    // Label 21 ends page 1 in row 6, column 3; label 22 begins page 2.
    const PdfWord& last = words[QStringLiteral("주소21")];
    EXPECT_EQ(last.page, 1);
    // Third column and seventh row: two pitches of 66.7 mm across and six of 38.1 mm down from the
    // sheet's origin, plus the box's 3 mm. The tolerance leaves room for the gap between a text's
    // corner and its visible glyphs.
    EXPECT_NEAR(last.mm.left(), printing::kNoPrinterOriginMm + 2 + 2 * 66.7 + 3, 0.6);
    EXPECT_NEAR(last.mm.top(), printing::kNoPrinterOriginMm + 13.15 + 6 * 38.1 + 3, 0.6);
    const PdfWord& next = words[QStringLiteral("주소22")];
    EXPECT_EQ(next.page, 2);
    EXPECT_NEAR(next.mm.left(), printing::kNoPrinterOriginMm + 5, 0.6);
    EXPECT_NEAR(next.mm.top(), printing::kNoPrinterOriginMm + 16.15, 0.6);
    EXPECT_EQ(words[QStringLiteral("성명25")].page, 2);
    draw.Printer = nullptr;
    draw.PreviewMode = true;
}

// The name is taken out of the registry again, so tests run later do not find it there.
TEST(Print13, RegistersUnderItsKindsTableName) {
    registerPrint13();
    EXPECT_NE(Renderers::find(QStringLiteral("Print13")), nullptr);
    Renderers::remove(QStringLiteral("Print13"));
}

}  // namespace
