/*
 * Checks how a document kind becomes a page: its size on the preview, the setup sent to the
 * printer or PDF, the items that fit, the number of pages and the renderer that draws it. The
 * kind, the items per page and the pointers to the settings windows are globals, which the fixture
 * fills and clears around each test. SizeChange takes the page size from those windows, psPaginate
 * works out items and pages, with the height as its basis for the list kinds, and DrawScreen then
 * runs the kind's renderer. Most tests are tables whose rows change a few settings and name the
 * result.
 */
#include "print/engine/PageModel.h"

#include "PagesOnPaper.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "platform/text/Cp949.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PrintHost.h"
#include "print/engine/Renderers.h"
#include "shared/AppTitle.h"

#include <gtest/gtest.h>

using printing::Orientation;
using printing::PageSetup;

namespace {

// Holds a plain object for each settings window and points the globals at them, so the page model
// reads its input from here. Its members are public because the tables' lambdas take the fixture
// as an argument.
class PageModelTest : public ::testing::Test {
public:
    PageModelTest() {
        // Cleared first, so that a window not set below is null and not a pointer left from
        // elsewhere.
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        gPrintWindows.frmPutSend = &putSend;
        gPrintWindows.frmBig = &big;
        gPrintWindows.frmJung = &jung;
        gPrintWindows.frmCard = &card;
        gPrintWindows.frmNews = &news;
        gPrintWindows.frmPCard4 = &pcard;
        gPrintWindows.frmPLabel80 = &label80;
        gPrintWindows.frmPLabelA4 = &labelA4;
        gPrintWindows.frmTak = &tak;
        gPrintWindows.frmPDiary = &diary;
        gPrintWindows.frmPrnOpt = &prnOpt;
        gPrintWindows.frmViri = &viri;
        page.host = &host;
        page.cboFontSize = {"10", "10", "10", "10", "10"};
        big.height = "250";
        jung.height = "177";
        pcard.height = "300";
        pcard.rows = "3";
        // psPaginate can leave the earlier count standing, so each test has to start from a known
        // one.
        gItemsPerPage = 0;
        draw.PicWorker = &pic;
    }
    // The windows are members and are destroyed right after this body, so the global pointers to
    // them have to go first.
    ~PageModelTest() override {
        gPrintWindows = {};
        gDocKind = 0;
    }

    // Sets the kind and returns the size in millimetres that SizeChange works out for the preview.
    QSizeF preview(int kind) {
        gDocKind = static_cast<short>(kind);
        page.SizeChange();
        return {page.PicWorkerWidth, page.PicWorkerHeight};
    }
    // Starts from a fresh setup each time, so fields that psPageSetup does not touch show their
    // defaults.
    PageSetup printer(int kind) {
        gDocKind = static_cast<short>(kind);
        PageSetup s;
        page.psPageSetup(s);
        return s;
    }
    // SizeChange has to come first: for the list kinds the rows are fitted to the height it sets.
    short items(int kind) {
        gDocKind = static_cast<short>(kind);
        page.SizeChange();
        page.psPaginate();
        return gItemsPerPage;
    }

    // A temporary home, where the tests put their PDFs and look for the log.
    TempHome home;
    PrintKindOptions options;
    PlainEnvelope putSend, big, jung, card;
    PlainNews news;
    PlainSheet pcard, label80;
    PlainLabelA4 labelA4;
    PlainTak tak;
    PlainDiary diary;
    PlainPrnOpt prnOpt;
    PlainViri viri;
    CountHost host;
    PageModel page;
    printing::RecordingSurface pic;
    DrawPrimitives draw;
};

// Millimetres to twips. nearbyint rounds halves to the even number under the default rounding
// mode, and 178 mm, or 10092.6, becomes 10093.
int tw(double mm) { return static_cast<int>(std::nearbyint(mm * 56.7)); }

}  // namespace

TEST_F(PageModelTest, PreviewPagesFollowTheKindsAndTheirWindows) {
    struct Case {
        int kind;
        // May be empty, which means the default settings. The loop tests for that, since calling
        // an empty std::function throws.
        std::function<void(PageModelTest&)> set;
        double w, h;
    };
    // Sizes are built from the windows' settings. Kind 8 shows one envelope of 114.3 mm, or 228.6
    // with the tick for two, yet at a height of 90 it shows two, 180 mm, without the tick. Kind 12
    // is 300 mm wide for two wrappers across and 450 for three, and its height is a whole number
    // of wrappers.
    const Case cases[] = {
        {0, {}, 210, 297},
        {6, [](auto& t) { t.options.OptPaper = 1; }, 380, 280},
        {4, [](auto& t) { t.options.OptOrient = 1; }, 297, 210},
        {4, [](auto& t) { t.options.OptPaper = 1; t.options.OptOrient = 1; }, 280, 380},
        {4, [](auto& t) { t.options.OptPaper = 1; }, 380, 280},
        {5, {}, 297, 210},
        {7, {}, 210, 297},
        {13, {}, 210, 297},
        {19, {}, 210, 297},
        {8, {}, 380, 114.3},
        {8, [](auto& t) { t.options.xChkTwo = true; }, 380, 228.6},
        {8, [](auto& t) { t.putSend.height = "90"; }, 380, 180},
        {9, {}, 380, 114.3},
        {10, {}, 380, 250},
        {11, {}, 380, 300},
        {12, {}, 300, 3 * 93.13},
        {12, [](auto& t) { t.news.two = false; t.options.xChkTwo = true; }, 450, 3 * 93.13},
        {12, [](auto& t) { t.news.height = "93.1"; }, 300, 2 * 93.1},
        {12, [](auto& t) { t.news.height = "100"; }, 300, 300},
        {12, [](auto& t) { t.news.height = "120"; t.options.xChkTwo = true; }, 300, 240},
        {12, [](auto& t) { t.news.height = "120"; }, 300, 120},
        {14, {}, 217, 280},
        {15, {}, 380, 178},
        {15, [](auto& t) { t.viri.height = "120"; }, 380, 120},
        {15, [](auto& t) { t.viri.paper = 1; }, 380, 267},
        {15, [](auto& t) { t.viri.paper = 7; }, 380, 267},
        {15, [](auto& t) { t.viri.paper = 2; }, 380, 89},
        {15, [](auto& t) { t.viri.paper = 6; }, 380, 178},
        {15, [](auto& t) { t.viri.paper = 3; }, 297, 210},
        {15, [](auto& t) { t.viri.paper = 5; }, 210, 297},
        {16, {}, 380, 297},
        {17, [](auto& t) { t.tak.height = "100"; }, 380, 200},
        {18, {}, 380, 177},
        {18, [](auto& t) { t.options.xChkTwo = true; }, 380, 354},
    };
    for (const Case& c : cases) {
        // The rows change shared windows, so whatever an earlier row may have set is put back
        // before the next one. A new row that changes another window needs its reset added here.
        options = {};
        putSend.height = "114.3";
        news = {};
        viri = {};
        tak = {};
        if (c.set) c.set(*this);
        const QSizeF s = preview(c.kind);
        EXPECT_DOUBLE_EQ(s.width(), c.w) << c.kind;
        // Heights such as 3 × 93.13 come from a multiplication, so a tiny difference is allowed.
        EXPECT_NEAR(s.height(), c.h, 1e-9) << c.kind;
    }
}

TEST_F(PageModelTest, ScrollStepsAreAHundredthOfTheSideRoundedHalfToEven) {
    gDocKind = dkEnvelopeLetter;  // 380 × 114.3
    page.SizeChange();
    // The unrounded values noted below grow by 0.005 a millimetre: 1.55 at 210 mm, 1.985 at 297 mm
    // and 2.0 at 300 mm. The steps are whole numbers, so the narrow range of sizes gives just 1 or
    // 2.
    EXPECT_EQ(page.HScroll1.SmallChange, 2);
    EXPECT_EQ(page.HScroll1.LargeChange, 2);
    EXPECT_EQ(page.VScroll1.SmallChange, 1);
    gDocKind = dkAddrCompact;  // 210 × 297
    page.SizeChange();
    EXPECT_EQ(page.HScroll1.SmallChange, 2);  // 1.55 → 2
    EXPECT_EQ(page.VScroll1.LargeChange, 2);  // 1.985 → 2
    // 300 mm: 2.0 exactly; 100 mm: 1.0
    news.height = "100";
    gDocKind = dkNewsWrapper;
    page.SizeChange();
    EXPECT_EQ(page.HScroll1.SmallChange, 2);
    EXPECT_EQ(page.VScroll1.SmallChange, 2);
}

TEST_F(PageModelTest, PrinterSetupFollowsTheKindsAndTheirWindows) {
    struct Case {
        int kind;
        std::function<void(PageModelTest&)> set;
        PageSetup setup;
    };
    // A custom page has the A4 flag off and carries its size in twips, whereas the A4 setups leave
    // both sizes at 0.
    const auto custom = [](double w, double h, Orientation o) { return PageSetup{false, o, tw(w), tw(h)}; };
    const PageSetup a4Portrait{true, Orientation::Portrait, 0, 0};
    // The printer's page is not always the preview's. Kind 9 shows 114.3 mm but asks the printer
    // for 297, kind 12 always asks for a width of 380, and kind 16 asks for 250 where the preview
    // has 380. For kind 15 a printer name with Canon, in any case, and the digits 5500 gives 267
    // mm, three slips of 89, in place of two; the letters OO do not count as zeros.
    const Case cases[] = {
        {0, {}, a4Portrait},
        {3, [](auto& t) { t.options.OptPaper = 1; }, custom(380, 280, Orientation::Portrait)},
        {4, [](auto& t) { t.options.OptOrient = 1; }, {true, Orientation::Landscape, 0, 0}},
        {4, [](auto& t) { t.options.OptPaper = 1; t.options.OptOrient = 1; }, custom(280, 380, Orientation::Landscape)},
        {5, {}, {true, Orientation::Landscape, 0, 0}},
        {7, {}, a4Portrait},
        {13, {}, a4Portrait},
        {8, [](auto& t) { t.options.OptOrient = 1; }, custom(380, 114.3, Orientation::Landscape)},
        {8, [](auto& t) { t.putSend.height = "90"; }, custom(380, 180, Orientation::Portrait)},
        {9, {}, custom(380, 297, Orientation::Landscape)},
        {9, [](auto& t) { t.card.across = true; }, custom(380, 297, Orientation::Portrait)},
        {9, [](auto& t) { t.card.height = "200"; }, custom(380, 297, Orientation::Landscape)},
        {10, [](auto& t) { t.options.xChkTwo = true; }, custom(380, 250, Orientation::Portrait)},
        {11, {}, custom(380, 300, Orientation::Portrait)},
        {12, {}, custom(380, 3 * 93.13, Orientation::Portrait)},
        {12, [](auto& t) { t.options.xChkTwo = true; }, custom(380, 2 * 93.13, Orientation::Portrait)},
        {12, [](auto& t) { t.news.height = "93.1"; }, custom(380, 2 * 93.1, Orientation::Portrait)},
        // Two rows of tall wrappers: both rows on the page (mended).
        {12, [](auto& t) { t.news.height = "120"; t.options.xChkTwo = true; }, custom(380, 240, Orientation::Portrait)},
        {12, [](auto& t) { t.news.height = "120"; }, custom(380, 120, Orientation::Portrait)},
        {14, {}, custom(217, 280, Orientation::Portrait)},
        {15, {}, custom(349, 178, Orientation::Portrait)},
        {15, [](auto& t) { t.viri.height = "297"; }, a4Portrait},
        {15, [](auto& t) { t.page.xCboPrinter = "Canon LBP-5500"; }, custom(349, 267, Orientation::Portrait)},
        {15, [](auto& t) { t.page.xCboPrinter = "CANON 5500"; }, custom(349, 267, Orientation::Portrait)},
        {15, [](auto& t) { t.page.xCboPrinter = "Canon 55OO"; }, custom(349, 178, Orientation::Portrait)},
        {15, [](auto& t) { t.viri.paper = 1; }, custom(380, 380, Orientation::Landscape)},
        {15, [](auto& t) { t.viri.paper = 2; }, custom(380, 89, Orientation::Landscape)},
        {15, [](auto& t) { t.viri.paper = 3; }, {false, Orientation::Landscape, 0, 0}},
        {15, [](auto& t) { t.viri.paper = 4; }, custom(210, 297, Orientation::Portrait)},
        // 세로3단 on the A4 sheet it is printed on, as its PDF.
        {15, [](auto& t) { t.viri.paper = 5; }, a4Portrait},
        {15, [](auto& t) { t.viri.paper = 6; }, custom(380, 178, Orientation::Landscape)},
        {16, {}, custom(250, 297, Orientation::Portrait)},
        {17, [](auto& t) { t.tak.height = "90"; }, custom(250, 180, Orientation::Portrait)},
        {18, [](auto& t) { t.options.xChkTwo = true; t.options.OptOrient = 1; }, custom(380, 354, Orientation::Landscape)},
    };
    for (const Case& c : cases) {
        options = {};
        putSend.height = "114.3";
        card = {};
        news = {};
        viri = {};
        tak = {};
        // Some rows set a printer name, which would otherwise give the rows after them the taller
        // page.
        page.xCboPrinter.clear();
        if (c.set) c.set(*this);
        const PageSetup s = printer(c.kind);
        // The fields are compared one by one, so that a failure shows which part of the setup is
        // wrong.
        EXPECT_EQ(s.a4, c.setup.a4) << c.kind;
        EXPECT_EQ(s.orientation, c.setup.orientation) << c.kind;
        EXPECT_EQ(s.customWidth, c.setup.customWidth) << c.kind;
        EXPECT_EQ(s.customHeight, c.setup.customHeight) << c.kind;
    }
    // These two pin the helper itself, since the expected sizes above are made with it.
    EXPECT_EQ(tw(380), 21546);
    EXPECT_EQ(tw(178), 10093);  // 10092.6
}

// Every kind whose printer page is a custom size with the landscape feed:
// the page the printer is given is the form as laid out, as wide as the
// preview, never turned onto its side.
TEST_F(PageModelTest, ACustomLandscapePrinterPageIsTheFormAsLaidOut) {
    struct Case {
        int kind;
        std::function<void(PageModelTest&)> set;
        double w, h;  // the printer's page, mm
    };
    // The height of one giro slip; the sheet forms below are one, two or three of them.
    const double slip = 89;
    const Case cases[] = {
        {4, [](auto& t) { t.options.OptPaper = 1; t.options.OptOrient = 1; }, 280, 380},
        {8, [](auto& t) { t.options.OptOrient = 1; }, 380, 114.3},
        {9, {}, 380, 297},
        {10, [](auto& t) { t.options.OptOrient = 1; }, 380, 250},
        {11, [](auto& t) { t.options.OptOrient = 1; }, 380, 300},
        {12, [](auto& t) { t.options.OptOrient = 1; }, 380, 3 * 93.13},
        {15, [](auto& t) { t.viri.paper = 1; }, 380, 380},
        {15, [](auto& t) { t.viri.paper = 2; }, 380, slip},
        {15, [](auto& t) { t.viri.paper = 6; }, 380, 2 * slip},
        {15, [](auto& t) { t.viri.paper = 7; }, 380, 3 * slip},
        {18, [](auto& t) { t.options.OptOrient = 1; }, 380, 177},
    };
    for (const Case& c : cases) {
        options = {};
        card = {};
        news = {};
        viri = {};
        if (c.set) c.set(*this);
        const PageSetup s = printer(c.kind);
        // A row that is not landscape would not test what this table is for, so the test stops
        // there.
        ASSERT_EQ(s.orientation, Orientation::Landscape) << c.kind;
        printing::PrinterSurface paper;
        // With a PDF as its target the surface needs no printer. Nothing is drawn; the file name
        // only lets the page be set up and measured.
        paper.setPdfFile(home.file(QStringLiteral("unused.pdf")));
        paper.applyPageSetup(s);
        const QSizeF size = paper.paperSize();
        EXPECT_NEAR(size.width(), c.w, 0.5) << c.kind;
        EXPECT_NEAR(size.height(), c.h, 0.5) << c.kind;
        // pageHeight is in twips and must agree with the paper's height in millimetres, or texts
        // would be dropped at the wrong place.
        EXPECT_NEAR(paper.pageHeight() / 56.7, c.h, 0.5) << c.kind;
        // What the preview lays out stands on that page.
        const QSizeF shown = preview(c.kind);
        // The preview may be smaller than the page but not larger. Kind 9 shows 114.3 mm of a page
        // 297 mm high, and kind 12 shows 300 mm of a width of 380.
        EXPECT_LE(shown.width(), c.w + 0.5) << c.kind;
        EXPECT_LE(shown.height(), c.h + 0.5) << c.kind;
    }
}

// Each kind saved as a PDF, with a word at the top-left of its content and
// one at the far corner of what its preview shows: the page is the paper
// the office loads for the kind, and both words stand where the preview has
// them, counted from the printable-area corner.
TEST_F(PageModelTest, EveryKindsPdfIsTheOfficesPaperWithTheContentWhereThePreviewHasIt) {
    struct Case {
        int kind;
        std::function<void(PageModelTest&)> set;
        double w, h;  // the PDF page, mm
        double x, y;  // the far word on the preview, mm
    };
    // The heights in millimetres of one giro slip and one wrapper. The far word of a repeated form
    // is placed in its last copy, as in 2 × 89 + 60 for three slips.
    const double slip = 89, wrapper = 93.13;
    const Case cases[] = {
        {0, {}, 210, 297, 190, 277},
        {2, [](auto& t) { t.options.OptPaper = 1; }, 380, 280, 360, 260},
        {4, [](auto& t) { t.options.OptOrient = 1; }, 297, 210, 277, 190},
        {4, [](auto& t) { t.options.OptPaper = 1; t.options.OptOrient = 1; }, 280, 380, 260, 360},
        {4, [](auto& t) { t.options.OptPaper = 1; }, 380, 280, 360, 260},
        {5, {}, 297, 210, 277, 190},
        {6, {}, 210, 297, 190, 277},
        {7, {}, 210, 297, 190, 277},
        {8, [](auto& t) { t.options.OptOrient = 1; }, 380, 114.3, 360, 94},
        {9, {}, 380, 114.3, 360, 94},
        {10, [](auto& t) { t.options.OptOrient = 1; }, 380, 250, 360, 230},
        {11, [](auto& t) { t.options.OptOrient = 1; }, 380, 300, 360, 280},
        // Wrappers 120 mm apart, two or three across, rows a wrapper apart.
        {12, [](auto& t) { t.options.OptOrient = 1; }, 380, 3 * wrapper, 230, 2 * wrapper + 70},
        {12, [](auto& t) { t.news.two = false; }, 380, 3 * wrapper, 350, 2 * wrapper + 70},
        {12, [](auto& t) { t.news.height = "120"; t.options.xChkTwo = true; }, 380, 240, 230, 190},
        {13, {}, 210, 297, 190, 277},
        {14, {}, 217, 280, 200, 260},
        {15, {}, 349, 2 * slip, 330, slip + 60},
        {15, [](auto& t) { t.viri.height = "297"; }, 210, 297, 190, 277},
        // The sheet forms: the printer's page, the form as laid out; 낱장3단's
        // is square.
        {15, [](auto& t) { t.viri.paper = 1; }, 380, 380, 360, 2 * slip + 60},
        {15, [](auto& t) { t.viri.paper = 2; }, 380, slip, 360, 60},
        {15, [](auto& t) { t.viri.paper = 2; t.viri.height = "250"; }, 380, 250, 360, 230},
        {15, [](auto& t) { t.viri.paper = 6; }, 380, 2 * slip, 360, slip + 60},
        {15, [](auto& t) { t.viri.paper = 3; }, 297, 210, 277, 190},
        {15, [](auto& t) { t.viri.paper = 4; }, 210, 297, 190, 277},
        {15, [](auto& t) { t.viri.paper = 5; }, 210, 297, 190, 277},
        {15, [](auto& t) { t.viri.paper = 7; }, 380, 3 * slip, 360, 2 * slip + 60},
        {16, {}, 250, 297, 230, 277},
        {17, [](auto& t) { t.tak.height = "90"; }, 250, 180, 230, 160},
        {18, [](auto& t) { t.options.xChkTwo = true; t.options.OptOrient = 1; }, 380, 354, 360, 334},
        {19, {}, 210, 297, 190, 277},
    };
    // Set for the length of this test and taken back at its end.
    printing::testPrinters = printing::PrinterListHook{};
    // The renderers below read the current row through this pointer, so it has to be set before a
    // row's pages are drawn.
    const Case* now = nullptr;
    // The renderers of the kinds in the table. Some serve two kinds: Print7 draws 7 and 8, Print16
    // draws 16 and 17.
    const QStringList renderers{"Print0", "Print2", "Print4", "Print5", "Print6", "Print7", "Print9",
                                "Print10", "Print11", "Print12Two", "Print12Three", "Print13", "Print14",
                                "Print15", "Print16", "Print18", "Print19"};
    for (const QString& name : renderers)
        Renderers::add(name, [&](RenderContext& c) {
            // Both words go on the first page alone, so a kind with several pages still has one
            // place for each.
            if (c.page.CurPage != 1) return;
            c.draw.psPrintAt(10, 10, QStringLiteral("first"));
            c.draw.psPrintAt(float(now->y), float(now->x), QStringLiteral("far"));
        });
    // One selected item, so the kinds that count the selection have a page to draw.
    host.count = 1;
    const double o = printing::kNoPrinterOriginMm;
    int i = 0;
    for (const Case& c : cases) {
        now = &c;
        options = {};
        news = {};
        viri = {};
        tak = {};
        if (c.set) c.set(*this);
        gDocKind = static_cast<short>(c.kind);
        // The order matters: the size first, then the page count that drawAllPages goes by, then
        // the setup of the paper.
        page.SizeChange();
        page.psPaginate();
        printing::PageSetup setup;
        // The PDF has a setup of its own. Kind 9 gets a page of 114.3 mm here, while psPageSetup
        // asks the printer for 297.
        page.pdfPageSetup(setup);
        const QString pdf = home.file(QStringLiteral("kind%1.pdf").arg(i++));
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        paper.applyPageSetup(setup);
        drawAllPages(page, paper);
        // The file is read back only after end() has reported success.
        ASSERT_TRUE(paper.end()) << c.kind;
        // i was already raised when the file was named, so rows count from 1 in the messages while
        // the files count from 0.
        const QString row = QStringLiteral("kind %1, row %2").arg(c.kind).arg(i);
        const QSizeF size = pdfPageSize(pdf);
        EXPECT_NEAR(size.width(), c.w, 0.5) << row.toStdString();
        EXPECT_NEAR(size.height(), c.h, 0.5) << row.toStdString();
        // The far word lies within the preview's page.
        EXPECT_LT(c.x, page.PicWorkerWidth) << row.toStdString();
        EXPECT_LT(c.y, page.PicWorkerHeight) << row.toStdString();
        std::map<QString, QPointF> at;
        for (const PdfWord& w : pdfWords(pdf))
            if (w.page == 1) at[w.text] = w.mm.topLeft();
        // Reading a missing word with [] would quietly insert a point at 0, 0. The row is reported
        // instead and the loop goes on, so one bad kind does not hide the others.
        if (!at.count("first") || !at.count("far")) {
            ADD_FAILURE() << "a word is off the page: " << row.toStdString();
            continue;
        }
        // Positions in the PDF count from the paper's corner, so the origin is added to what the
        // renderer asked for.
        EXPECT_NEAR(at["first"].x(), o + 10, 0.5) << row.toStdString();
        EXPECT_NEAR(at["first"].y(), o + 10, 0.5) << row.toStdString();
        EXPECT_NEAR(at["far"].x(), o + c.x, 0.5) << row.toStdString();
        EXPECT_NEAR(at["far"].y(), o + c.y, 0.5) << row.toStdString();
    }
    // The renderers hold references to local variables of this test, so they are taken out before
    // it returns.
    for (const QString& name : renderers) Renderers::remove(name);
    printing::testPrinters.reset();
}

TEST_F(PageModelTest, AnotherPlatformFamilySetsNoCustomSize) {
    // Only the paper size is left out. The orientation is still set to landscape, and this kind
    // would otherwise ask for 380 × 297 mm.
    page.OsFamily = "Window NT";
    const PageSetup s = printer(dkEnvelopeLetter);
    EXPECT_FALSE(s.a4);
    EXPECT_EQ(s.customWidth, 0);
    EXPECT_EQ(s.orientation, Orientation::Landscape);
}

TEST_F(PageModelTest, RowFittingOnTwoPageHeights) {
    struct Case {
        int kind;
        // One unit a row is the default, ticks[7] makes it two, and line added to that makes it
        // three. The rows shrink to match: 64, 32 and 21 on a page of 297 mm.
        int k;  // kind 4's line units a row
        short on297, on280;
    };
    const Case cases[] = {{0, 0, 27, 25}, {1, 0, 8, 7}, {3, 0, 59, 56}, {4, 1, 64, 59}, {4, 2, 32, 29}, {4, 3, 21, 19}};
    for (const Case& c : cases) {
        prnOpt = {};
        if (c.k >= 2) prnOpt.ticks[7] = true;
        if (c.k == 3) prnOpt.line = true;
        gDocKind = static_cast<short>(c.kind);
        for (auto [height, expected] : {std::pair{297.0, c.on297}, std::pair{280.0, c.on280}}) {
            // The height is set by hand and SizeChange is not called, so psPaginate is tested with
            // exactly these two values.
            page.PicWorkerHeight = height;
            // Set back to 0 so that a count left from the last round cannot pass for a new result.
            gItemsPerPage = 0;
            page.psPaginate();
            EXPECT_EQ(gItemsPerPage, expected) << c.kind << " k=" << c.k << " h=" << height;
        }
    }
    // Kind 3 takes list 0; kind 4 uses 0.37 × list 1.
    page.cboFontSize = {"10", "12", "10", "10", "10"};
    gDocKind = dkPocketPhone;
    page.psPaginate();
    // Kind 3 multiplies by 0.4 as well: 0.4 × 10 from list 0 is 4.
    EXPECT_FLOAT_EQ(page.LineUnit, 4);
    gDocKind = dkAddrColumns;
    page.psPaginate();
    EXPECT_FLOAT_EQ(page.LineUnit, 0.37f * 12);
    gDocKind = dkAddrCompact;
    page.psPaginate();
    // The same list 1 as kind 4 but a factor of 0.4, which gives 4.8 in place of 4.44.
    EXPECT_FLOAT_EQ(page.LineUnit, 0.4f * 12);
}

TEST_F(PageModelTest, RowsThatNeverReachTheLimitKeepThePreviousCount) {
    gDocKind = dkAddrCompact;
    page.PicWorkerHeight = 297;
    // The row height follows the font size, so at 0.1 the rows are so low that the search for the
    // last fitting one ends before the page is full.
    page.cboFontSize[1] = "0.1";
    gItemsPerPage = 13;
    page.psPaginate();
    EXPECT_EQ(gItemsPerPage, 13);
    // With no earlier count to keep, the result is 1, so the count does not stay at 0.
    gItemsPerPage = 0;
    page.psPaginate();
    EXPECT_EQ(gItemsPerPage, 1);
}

TEST_F(PageModelTest, ItemsPerPageByKind) {
    struct Case {
        int kind;
        std::function<void(PageModelTest&)> set;
        short items;
    };
    // Most counts are rows times columns. Kind 12 has three rows of two, or 6, three of three with
    // two switched off, or 9, and two rows of two with the tick, or 4. A zero in a window still
    // gives 1 item a page. Kind 11 doubles its rows and rounds the result, so 2.25 rows give 4.5
    // and then 4.
    const Case cases[] = {
        {2, {}, 18},
        {2, [](auto& t) { t.options.OptPaper = 1; }, 16},
        {5, {}, 18},
        {6, {}, 1},
        {7, {}, 2},
        {8, {}, 1},
        {8, [](auto& t) { t.options.xChkTwo = true; }, 2},
        {8, [](auto& t) { t.putSend.height = "100"; }, 2},
        {9, {}, 1},
        {10, {}, 1},
        {10, [](auto& t) { t.options.xChkTwo = true; }, 1},  // mended
        {11, {}, 6},
        {11, [](auto& t) { t.pcard.rows = "0"; }, 1},
        {11, [](auto& t) { t.pcard.rows = "2.25"; }, 4},  // 4.5 → 4
        {12, {}, 6},
        {12, [](auto& t) { t.news.two = false; }, 9},
        {12, [](auto& t) { t.options.xChkTwo = true; }, 4},
        {12, [](auto& t) { t.news.height = "93.1"; t.news.two = false; }, 6},
        {12, [](auto& t) { t.news.height = "100.5"; }, 2},
        {12, [](auto& t) { t.news.height = "100.5"; t.options.xChkTwo = true; }, 4},
        {13, {}, 8},
        {13, [](auto& t) { t.labelA4.sheet = 0; }, 1},
        {13, [](auto& t) { t.labelA4.sheet = 11; }, 40},
        {13, [](auto& t) { t.labelA4.sheet = 8; }, 24},
        {14, {}, 12},
        {14, [](auto& t) { t.label80.rows = "0"; }, 1},
        {15, {}, 2},
        {15, [](auto& t) { t.viri.height = "297"; }, 1},
        {15, [](auto& t) { t.page.xCboPrinter = "Canon 5500"; }, 3},
        {15, [](auto& t) { t.viri.paper = 2; }, 1},
        {15, [](auto& t) { t.viri.paper = 5; }, 3},
        {15, [](auto& t) { t.viri.paper = 4; }, 2},
        {16, {}, 1},
        {17, [](auto& t) { t.tak.height = "100"; }, 2},
        {18, [](auto& t) { t.options.xChkTwo = true; }, 1},
        {19, {}, 3},
    };
    for (const Case& c : cases) {
        options = {};
        putSend.height = "114.3";
        pcard.rows = "3";
        label80.rows = "6";
        labelA4.sheet = 1;
        news = {};
        viri = {};
        tak = {};
        // A name with Canon 5500 raises kind 15 from two slips to three, so it must not stay for
        // later rows.
        page.xCboPrinter.clear();
        if (c.set) c.set(*this);
        EXPECT_EQ(items(c.kind), c.items) << c.kind;
    }
}

TEST_F(PageModelTest, PageCounts) {
    struct Case {
        int kind;
        // The number of selected rows that the host reports. Kinds that take their quantity from a
        // window ignore it: kind 9 with 99 selected and a man of 3 makes 3 pages.
        long selected;
        std::function<void(PageModelTest&)> set;
        long pages;
    };
    // Labels can start partway down a sheet. For kind 13 first is added as it stands: 5 + 3 fills
    // a sheet of 8, and 6 + 3 needs a second. For kind 14 start is a row of two labels, so 3
    // leaves out 4. With one switched on, jang is the page count whatever is selected. Kinds
    // outside the table give 1 page.
    const Case cases[] = {
        {7, 0, [](auto& t) { t.putSend.man = "10"; }, 5},
        {13, 10, [](auto& t) { t.labelA4.sheet = 3; t.labelA4.first = "2"; }, 1},  // 12 of 12
        {13, 5, [](auto& t) { t.labelA4.first = "3"; }, 1},
        {13, 6, [](auto& t) { t.labelA4.first = "3"; }, 2},
        {13, 0, [](auto& t) { t.labelA4.sheet = 0; }, 0},
        {13, 3, [](auto& t) { t.labelA4.one = true; t.labelA4.jang = "2"; }, 2},
        {14, 8, [](auto& t) { t.label80.start = "3"; }, 1},  // 8 + 4 = 12 of 12
        {14, 9, [](auto& t) { t.label80.start = "3"; }, 2},
        {14, 50, [](auto& t) { t.label80.one = true; t.label80.jang = "3"; }, 3},
        {5, 37, {}, 3},
        {5, 37, [](auto& t) { t.diary.single = false; }, 2},
        {0, 0, {}, 0},
        {9, 99, [](auto& t) { t.card.man = "3"; }, 3},
        {10, 99, [](auto& t) { t.big.man = "4"; }, 4},
        {18, 99, [](auto& t) { t.jung.man = "2"; }, 2},
        {19, 0, [](auto& t) { t.putSend.man = "7"; }, 3},
        // 2 a page: 2.5 rounds to 2, a multiple of 2, so the whole part of 1.25.
        {8, 0, [](auto& t) { t.putSend.height = "90"; t.putSend.man = "2.5"; }, 1},
        {8, 0, [](auto& t) { t.putSend.height = "90"; t.putSend.man = "3.4"; }, 2},
        {15, 5, {}, 3},
        {15, 5, [](auto& t) { t.viri.old = true; }, 5},  // the carry-over table's 9 rows
        {20, 5, {}, 1},
        {-1, 5, {}, 1},
    };
    // Stands in for the carry-over table. With old set, kind 15 counts these 9 rows instead of the
    // 5 selected, and at 2 a page that makes 5 pages.
    page.carryOverRows = [] { return 9L; };
    for (const Case& c : cases) {
        putSend = {};
        card = {};
        big = {};
        jung = {};
        labelA4 = {};
        label80 = {};
        diary = {};
        viri = {};
        // Set before the row's own settings and before paging, which asks the host for the
        // selection.
        host.count = c.selected;
        if (c.set) c.set(*this);
        // Called for its effect: it runs SizeChange and psPaginate, and the latter sets
        // TotalPages. The count it returns is not needed here.
        items(c.kind);
        EXPECT_EQ(page.TotalPages, c.pages) << c.kind << " " << c.selected;
    }
}

TEST_F(PageModelTest, PagesRoundUpByTheCountsWholeNumber) {
    // A list kind at a known count a page.
    gDocKind = dkAddrTable;  // 18 a page
    struct Case {
        long selected;
        long pages;
    };
    // The steps on either side of a full page: 18 items fill one page and 19 begin a second.
    // Nothing selected gives 0 pages, not 1.
    for (const Case& c : {Case{0, 0}, Case{18, 1}, Case{19, 2}, Case{36, 2}, Case{37, 3}}) {
        host.count = c.selected;
        page.psPaginate();
        EXPECT_EQ(page.TotalPages, c.pages) << c.selected;
    }
    // 10 items at 4 a page: 3 pages; 8 give 2 (11 rows of postcards: 2 a row).
    gDocKind = dkPostcardCont;
    pcard.rows = "2";
    // 10 over 4 is 2.5 and goes up to 3, where rounding halves to even would give 2 and lose the
    // last items.
    for (auto [n, pages] : {std::pair{10L, 3L}, std::pair{8L, 2L}, std::pair{0L, 0L}}) {
        host.count = n;
        page.psPaginate();
        EXPECT_EQ(gItemsPerPage, 4);
        EXPECT_EQ(page.TotalPages, pages) << n;
    }
}

TEST_F(PageModelTest, AWindowThatIsNotLoadedLeavesWhatItWouldHaveSet) {
    gDocKind = dkEnvelopeLetter;
    // Run once with the window present, so that what follows differs only in the missing window.
    page.SizeChange();
    gPrintWindows.frmCard = nullptr;
    // Values that no kind would give, so any write by SizeChange would show.
    page.PicWorkerWidth = 1;
    page.PicWorkerHeight = 2;
    page.SizeChange();
    EXPECT_EQ(page.PicWorkerWidth, 1);
    EXPECT_EQ(page.PicWorkerHeight, 2);
    // Filled with odd values for the same reason: the width and the orientation must come back as
    // they went in.
    PageSetup s{false, Orientation::Landscape, 123, 456};
    page.psPageSetup(s);
    EXPECT_EQ(s.customWidth, 123);
    EXPECT_EQ(s.orientation, Orientation::Landscape);
    // The count falls back to the selected rows when txtMan cannot be read.
    gItemsPerPage = 0;
    host.count = 4;
    page.psPaginate();
    // The kind's fixed count of 1 does not depend on the window, so it is still set.
    EXPECT_EQ(gItemsPerPage, 1);
    EXPECT_EQ(page.TotalPages, 4);
}

TEST_F(PageModelTest, DrawScreenSetsTheFontAndCallsTheKindsRenderer) {
    // Catches message boxes, so the test can show that a kind without a renderer raises none.
    ScriptedUi boxes;
    QStringList calls;
    // The recorded text includes the font, which shows that DrawScreen has set it before the
    // renderer runs.
    Renderers::add("Print7", [&](RenderContext& c) {
        calls << QStringLiteral("Print7 page %1 font %2").arg(c.page.CurPage).arg(c.draw.PicWorker->state().fontName);
    });
    Renderers::add("Print12Two", [&](RenderContext&) { calls << "two"; });
    Renderers::add("Print12Three", [&](RenderContext&) { calls << "three"; });
    page.cboFontName = "굴림체";
    page.CurPage = 2;
    // Kinds 8 and 7 share Print7, and 12 goes to Print12Two. Kind 9 has no renderer added here,
    // and 20 and -1 are no kinds at all; these three draw nothing and show no message.
    for (int kind : {8, 7, 12, 9, 20, -1}) {
        gDocKind = static_cast<short>(kind);
        page.DrawScreen(draw);
    }
    // For kind 12 the renderer depends on this setting at the time of drawing, not on the kind
    // alone.
    news.two = false;
    gDocKind = dkNewsWrapper;
    page.DrawScreen(draw);
    EXPECT_EQ(calls, (QStringList{"Print7 page 2 font 굴림체", "Print7 page 2 font 굴림체", "two", "three"}));
    EXPECT_TRUE(boxes.shown.empty());
    Renderers::remove("Print7");
    Renderers::remove("Print12Two");
    Renderers::remove("Print12Three");
}

TEST_F(PageModelTest, AMissingFontSwitchesToBatangcheAndStillDraws) {
    // The log file is named after the day, so a fixed clock makes its name known: 20260501.log.
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    ScriptedUi boxes;
    QString drawnIn;
    Renderers::add("Print0", [&](RenderContext& c) { drawnIn = c.draw.PicWorker->state().fontName; });
    // The test relies on this font not being installed where it runs.
    page.cboFontName = "HY견명조";
    gDocKind = dkAddrCompact;
    page.DrawScreen(draw);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("HY견명조 폰트가 없습니다. 바탕체로 재조정 합니다"));
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    // The chosen font itself is replaced, not just the font of this one drawing, so later pages
    // use the new one as well.
    EXPECT_EQ(page.cboFontName, QStringLiteral("바탕체"));
    EXPECT_EQ(drawnIn, QStringLiteral("바탕체"));
    // The log is stored in code page 949 and has to be decoded before it can be searched.
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tBomprn\tDrawScreen\t380\t"));
    Renderers::remove("Print0");
}

TEST_F(PageModelTest, ARenderersErrorIsLoggedShownAndThePageKeepsWhatWasDrawn) {
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    ScriptedUi boxes;
    Renderers::add("Print1", [&](RenderContext& c) {
        c.draw.psPrintAt(10, 10, "first");
        // Thrown after the first text, so the test can tell whether earlier drawing survives.
        // DrawScreen has to catch it: if it came through, the test would end here.
        throw AppError(9, "Subscript out of range");
    });
    page.cboFontName = "굴림";
    gDocKind = dkAddrFull;
    page.DrawScreen(draw);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Subscript out of range"));
    EXPECT_EQ(boxes.shown[0].icon, ui::Icon::Information);
    // The page is not wiped after the error; the text drawn before it is still there.
    EXPECT_EQ(pic.only(printing::RecordedCall::Text).size(), 1u);
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tBomprn\tDrawScreen\t9\tSubscript out of range"));
    Renderers::remove("Print1");
}

TEST(DocKindsTest, TheTableNamesEachKindsRenderer) {
    // The index is the kind, so the order is part of the check. A new kind needs its entry here
    // too, or the loop would read past the end of this array. Kind 12 is listed with Print12Two,
    // although DrawScreen takes Print12Three when the window asks for three across.
    const char* renderers[] = {"Print0",  "Print1",  "Print2",     "Print3",  "Print4",  "Print5",  "Print6",
                               "Print7",  "Print7",  "Print9",     "Print10", "Print11", "Print12Two",
                               "Print13", "Print14", "Print15",    "Print16", "Print16", "Print18", "Print19"};
    for (int k = 0; k < kDocKinds; ++k) {
        // Stops the test on a null entry, which the next two checks would otherwise dereference.
        ASSERT_NE(docKindInfo(k), nullptr);
        EXPECT_EQ(docKindInfo(k)->kind, k);
        EXPECT_STREQ(docKindInfo(k)->renderer, renderers[k]);
    }
    // Numbers on either side of the table give null, so callers have to test the result before
    // using it.
    EXPECT_EQ(docKindInfo(20), nullptr);
    EXPECT_EQ(docKindInfo(-1), nullptr);
    EXPECT_STREQ(docKindInfo(dkGiro)->settingsWindow, "frmViri");
}
