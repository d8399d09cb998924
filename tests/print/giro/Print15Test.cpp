/*
 * Draws giro slips for selected members with Print15Main and checks rows, OCR lines, slot shifts,
 * cached totals and failure handling on a recording surface, then the OCR line on a real PDF. The
 * fixture opens a member database with four members and their dues, and shares the list recordset
 * with the renderer through the selection host and gRsWork. drawPage() renders one page, and
 * named() and ocrLines() sort its texts into layout rows and OCR characters. Expected lines come
 * from GiroOcrLine::pfOCR, so most tests check which member, amount and place are used rather than
 * how the line is composed.
 */
#include "print/giro/Print15.h"

#include "MemberFixture.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/giro/GiroTotalItems.h"
#include "shared/Account.h"
#include "shared/MemberState.h"
#include "shared/UserInfo.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

using printing::RecordedCall;

namespace {

// Converts the recorded twips to the millimetres of the settings.
constexpr double kTw = printing::kTwipsPerMm;

// A drawn text: position in mm, its text and font.
struct Drawn {
    double x, y;
    QString text, font;
    double size;
    bool bold;
};

class Print15Test : public ::testing::Test {
protected:
    Print15Test() {
        fixture::openMemberFolder(home.path());
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("우리모임");
        gUserInfo[1].clear();
        for (int m = 1; m <= 4; ++m) {
            // Member m gets the code 10m in 참고14, so 101 to 104, which expectedLine() builds
            // again.
            fixture::addMember(gDbMember, m, {{QStringLiteral("참고14"), QStringLiteral("10%1").arg(m)}});
            // The dues for February 2024 differ by member, 10000 to 40000, so a line drawn for the
            // wrong member shows up in its amount.
            fixture::addDues(gDbMember, m, 2024, 2, 10000 * m, 0);
        }
        // The order by codeman makes slip k belong to member k, which the expectations count on.
        list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
        host.list = &list;
        gRsWork = &list;
        draw.PicWorker = &surface;
        page.host = &host;
        gItemsPerPage = 3;
        GiroSettings& s = giro.settings;
        s.kind = GiroKind::Ocr;
        s.txtOcr0 = QStringLiteral("6029158");
        s.cboMonth = 2;
        s.txtHeight = QStringLiteral("89");
        s.txtLeftOcr = QStringLiteral("30");
        s.txtTopOcr = QStringLiteral("70");
        s.txtPersent = QStringLiteral("0");
        s.layout = {{"10", "20", QStringLiteral("  인사말  "), "10"}, {"40", "150", QStringLiteral("금액"), "10"}};
        // The number and month repeat the settings above. A test that changes only one of the two
        // would compare lines built from different inputs.
        giro.ocr = {s.txtOcr0, 2, QStringLiteral("2024"), gUserInfo[0], gUserId};
        controls.fontName = QStringLiteral("돋움체");
        controls.showText1 = [this] { text1Shown = true; };
        controls.setLastPageTip = [this](const QString& t) { tip = t; };
    }
    ~Print15Test() override {
        // gRsWork points at the fixture's list, so it is cleared before the list goes, and the
        // list is let go before its database closes.
        gRsWork = nullptr;
        list = dao::Recordset();
        gDbMember.Close();
        gUserId.clear();
        gUserInfo[0].clear();
        gUserInfo[1].clear();
    }

    std::vector<Drawn> drawPage(long p) {
        // Only the calls of this page may remain, since tests also count Clear calls after
        // drawing.
        surface.calls.clear();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        Print15Main(ctx, giro, controls);
        std::vector<Drawn> out;
        for (const RecordedCall& c : surface.only(RecordedCall::Text))
            out.push_back({c.at.x() / kTw, c.at.y() / kTw, c.text, c.state.fontName, c.state.fontSize, c.state.bold});
        return out;
    }
    static std::vector<Drawn> named(const std::vector<Drawn>& all, const QString& text) {
        std::vector<Drawn> out;
        for (const Drawn& d : all)
            if (d.text == text) out.push_back(d);
        return out;
    }
    // The OCR lines by their y, each the characters joined in drawing order.
    static std::map<int, std::vector<Drawn>> ocrLines(const std::vector<Drawn>& all) {
        // The key is y in hundredths of a millimetre, so the characters of one line share a key
        // despite rounding: 71.5 mm becomes 7150. The map is ordered, so walking it goes down the
        // page slot by slot.
        std::map<int, std::vector<Drawn>> out;
        for (const Drawn& d : all)
            if (d.font == QLatin1String("OCR-B-1")) out[int(std::lround(d.y * 100))].push_back(d);
        return out;
    }
    static QString joined(const std::vector<Drawn>& chars) {
        QString s;
        for (const Drawn& d : chars) s += d.text;
        return s;
    }
    // The member number only selects the code; the amount is given by the caller as plain digits.
    QString expectedLine(int member, const QString& amount) const {
        return GiroOcrLine::pfOCR(QStringLiteral("10%1").arg(member), amount, giro.ocr);
    }

    TempHome home;
    dao::Recordset list;
    SelectionHost host;
    printing::RecordingSurface surface;
    DrawPrimitives draw;
    PageModel page;
    GiroPage giro;
    GiroPreviewControls controls;
    bool text1Shown = false;
    QString tip;
};

// Both margins apply to rows and OCR lines alike: rows start at 20 + 2 = 22 mm, and their tops are
// 11.5, 100.5 and 189.5 mm.
TEST_F(Print15Test, SlotsPlaceRowsAndOcrLinesAndTheLastPageEndsEarly) {
    controls.leftMargin = QStringLiteral("2");
    controls.topMargin = QStringLiteral("1.5");
    const auto first = drawPage(1);
    // The layout holds the text with blanks around it; finding it without them shows that it is
    // drawn trimmed.
    const auto rows = named(first, QStringLiteral("인사말"));
    ASSERT_EQ(rows.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(rows[k].x, 22, 0.01);
        EXPECT_NEAR(rows[k].y, 10 + k * 89 + 1.5, 0.01) << k;
        EXPECT_EQ(rows[k].font, QStringLiteral("돋움체"));
    }
    const auto lines = ocrLines(first);
    ASSERT_EQ(lines.size(), 3u);
    int k = 0;
    for (const auto& [y100, chars] : lines) {
        EXPECT_NEAR(y100 / 100.0, 70 + k * 89 + 1.5, 0.01);
        ASSERT_EQ(chars.size(), 50u);
        // Blanks take a cell too, so character j is always j * 2.55 mm from the first, and the
        // fiftieth starts at 156.95 mm.
        for (int j = 0; j < 50; ++j) EXPECT_NEAR(chars[j].x, 32 + j * 2.55, 0.01) << j;
        EXPECT_DOUBLE_EQ(chars[0].size, 12);
        EXPECT_FALSE(chars[0].bold);
        // Each slip's own member: its code and its month's dues.
        EXPECT_EQ(joined(chars), expectedLine(k + 1, QString::number(10000 * (k + 1))));
        ++k;
    }
    EXPECT_EQ(surface.state().fontName, QStringLiteral("돋움체"));

    // Page 2 of 4 members: slip 4 in slot 1, nothing after it.
    const auto second = drawPage(2);
    ASSERT_EQ(named(second, QStringLiteral("인사말")).size(), 1u);
    EXPECT_NEAR(named(second, QStringLiteral("인사말"))[0].y, 11.5, 0.01);
    const auto last = ocrLines(second);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(joined(last.begin()->second), expectedLine(4, QStringLiteral("40000")));

    EXPECT_TRUE(drawPage(3).empty());
    // A page past the last slip is still cleared, though nothing is written on it. The count
    // covers page 3 alone.
    EXPECT_EQ(surface.only(RecordedCall::Clear).size(), 1u);
}

// Totals are kept in the page model after the first page that needs them, so a whole preview shows
// the same figures.
TEST_F(Print15Test, DuesTotalsAreWorkedOutOnceAPreview) {
    giro.settings.layout = {{"10", "20", QStringLiteral("전월누계액"), "10"}, {"15", "20", QStringLiteral("년누계액"), "10"}};
    // Month 0 counts toward the year but not the previous month: 1,000,000 twice gives 2,000,000,
    // and 580,000 more gives 2,580,000. The fixture's February dues are in neither figure.
    fixture::addDues(gDbMember, 1, 2024, 0, 580000, 1);
    fixture::addDues(gDbMember, 2, 2024, 1, 1000000, 1);
    fixture::addDues(gDbMember, 3, 2024, 1, 1000000, 1);
    const auto shown = [](const std::vector<Drawn>& all) {
        QStringList out;
        // The kind is Ocr, so the characters of the line are left out to keep just the totals.
        for (const Drawn& d : all)
            if (d.font != QLatin1String("OCR-B-1")) out << d.text;
        return out;
    };
    const auto queried = [] {
        const GiroPageTotals t = GiroTotalItems::totals(gDbMember, 2024, 2);
        return QStringList{GiroTotalItems::numberText(**t.previousMonth, 15),
                           GiroTotalItems::numberText(**t.yearToDate, 15)};
    };
    const QStringList before = queried();
    EXPECT_EQ(before, QStringList({QStringLiteral("      2,000,000"), QStringLiteral("      2,580,000")}));
    EXPECT_EQ(shown(drawPage(1)), before + before + before);
    // Nothing changes the dues under the modal preview; a change here proves page 2 reads no new figures.
    fixture::addDues(gDbMember, 4, 2024, 1, 9000, 1);
    EXPECT_EQ(shown(drawPage(2)), before);

    // The next preview works them out again.
    page = PageModel();
    // The fresh model has lost its host along with the kept totals, so the host is set again
    // before drawing.
    page.host = &host;
    const QStringList after = queried();
    EXPECT_EQ(after, QStringList({QStringLiteral("      2,009,000"), QStringLiteral("      2,589,000")}));
    EXPECT_EQ(shown(drawPage(2)), after);
    EXPECT_EQ(shown(drawPage(1)), after + after + after);
}

// A size exactly halfway goes to the even neighbour: 10.5 becomes 10 but 11.5 becomes 12. Zero,
// empty and non-numeric sizes all give 10.
TEST_F(Print15Test, SizeRoundsHalfToEvenAndNoneGivesTen) {
    gItemsPerPage = 1;
    giro.settings.kind = GiroKind::Micr;
    struct Case { const char* size; double drawn; };
    const Case cases[] = {{"10.5", 10}, {"11.5", 12}, {"9", 9}, {"0", 10}, {"", 10}, {"크게", 10}};
    for (const Case& c : cases) {
        giro.settings.layout = {{"10", "20", QStringLiteral("인사말"), QString::fromUtf8(c.size)}};
        const auto rows = drawPage(1);
        ASSERT_EQ(rows.size(), 1u) << c.size;
        EXPECT_DOUBLE_EQ(rows[0].size, c.drawn) << c.size;
    }
}

// The box holds a number of slots to move by, each 89 mm high. With 2 the row goes from 10 to 188
// mm and the line from 70 to 248.
TEST_F(Print15Test, ShiftCountsOnlyWhileItsBoxShows) {
    gItemsPerPage = 1;
    struct Case { bool shown; const char* text; double shift; };
    // Hidden, the box is ignored even with a number in it. A text that is no number counts as 0,
    // and a negative one moves the slip up, here beyond the top edge.
    const Case cases[] = {{true, "2", 2 * 89}, {false, "2", 0}, {true, "없음", 0}, {true, "-1", -89}};
    for (const Case& c : cases) {
        controls.twoDanShown = c.shown;
        controls.twoDan = QString::fromUtf8(c.text);
        const auto all = drawPage(1);
        EXPECT_NEAR(named(all, QStringLiteral("인사말"))[0].y, 10 + c.shift, 0.01) << c.text;
        EXPECT_NEAR(ocrLines(all).begin()->first / 100.0, 70 + c.shift, 0.01) << c.text;
    }
}

// Some organisations have slot 2 nudged, either in its rows or in its OCR line, and text1 set to 2
// changes the amount.
TEST_F(Print15Test, SlotTwoVariantsOfTheOrganisations) {
    struct Case {
        const char* org;
        const char* text1;
        double row, ocr;  // offsets from the base slot-2 place
        const char* tip;
    };
    const Case cases[] = {
        {"한마루일보 두메지사", "", -1.5, 0, "127.5"},  // the tip of the last row, 세로 40
        {"한마루일보 두메지사", "2", 2, 0, "131"},
        {"한마루일보 너울지사", "2", 0, 0, ""},
        {"바른시선", "", 0, -1.5, "157.5"},
        {"바른시선", "2", 2, 2, "161"},
        {"우리모임", "2", 0, 0, ""},
    };
    controls.topMargin = QStringLiteral("3");
    for (const Case& c : cases) {
        gUserInfo[0] = QString::fromUtf8(c.org);
        controls.text1 = QString::fromUtf8(c.text1);
        // Both are reset for each case, because a case without a nudge leaves them untouched and
        // would show the values of the one before.
        text1Shown = false;
        tip.clear();
        const auto all = drawPage(1);
        const auto rows = named(all, QStringLiteral("인사말"));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(rows[1].y, 10 + 89 + 3 + c.row, 0.01) << c.org << c.text1;
        // Slot 3 keeps its base place in every case, so the nudge must not carry over from slot 2.
        EXPECT_NEAR(rows[2].y, 10 + 2 * 89 + 3, 0.01);
        const auto lines = ocrLines(all);
        EXPECT_NEAR(std::next(lines.begin())->first / 100.0, 70 + 89 + 3 + c.ocr, 0.01) << c.org << c.text1;
        EXPECT_EQ(tip, QString::fromUtf8(c.tip)) << c.org << c.text1;
        EXPECT_EQ(text1Shown, *c.tip != 0 || QString::fromUtf8(c.org) == QStringLiteral("바른시선")) << c.org;
    }
    // The contact 너울지사 keeps the base place.
    gUserInfo[0] = QStringLiteral("한마루일보 두메지사");
    gUserInfo[1] = QStringLiteral("너울지사");
    controls.text1.clear();
    EXPECT_NEAR(named(drawPage(1), QStringLiteral("인사말"))[1].y, 10 + 89 + 3, 0.01);
}

// One user id forces the row font whatever the controls say; the font of the controls is back in
// force after the page. The other two kinds draw their rows but no OCR line.
TEST_F(Print15Test, FixedFontAccountAndKindsWithoutALine) {
    gItemsPerPage = 1;
    gUserId = QStringLiteral("pqr1842");
    auto all = drawPage(1);
    EXPECT_EQ(named(all, QStringLiteral("인사말"))[0].font, QStringLiteral("굴림체"));
    EXPECT_EQ(ocrLines(all).size(), 1u);
    EXPECT_EQ(surface.state().fontName, QStringLiteral("돋움체"));
    gUserId = QStringLiteral("tester");
    for (GiroKind kind : {GiroKind::Micr, GiroKind::Fixed}) {
        giro.settings.kind = kind;
        all = drawPage(1);
        EXPECT_EQ(named(all, QStringLiteral("인사말")).size(), 1u);
        EXPECT_TRUE(ocrLines(all).empty());
    }
}

// Member 1 has dues of 10000 for the month, yet without layout rows the amount in the line stays
// 0. The 50 texts are exactly the characters of that line.
TEST_F(Print15Test, EmptyLayoutDrawsTheLineAloneWithAmountZero) {
    gItemsPerPage = 1;
    giro.settings.layout.clear();
    const auto all = drawPage(1);
    const auto lines = ocrLines(all);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(all.size(), 50u);
    EXPECT_TRUE(joined(lines.begin()->second).endsWith(QStringLiteral("+         +00< <11<")));
}

// A left value that is no number leaves x where the last good step put it, and drawing goes on.
// Both the second row and the OCR line therefore start at 20 mm, taken from the first row.
TEST_F(Print15Test, FailedStepsKeepThePlaceBeforeAndALongCodeGivesNoLine) {
    gItemsPerPage = 1;
    giro.settings.layout = {{"10", "20", QStringLiteral("첫줄"), "10"}, {"30", "스물", QStringLiteral("둘째"), "10"}};
    giro.settings.txtLeftOcr = QStringLiteral("왼쪽");
    auto all = drawPage(1);
    EXPECT_NEAR(named(all, QStringLiteral("둘째"))[0].x, 20, 0.01);
    EXPECT_NEAR(ocrLines(all).begin()->second[0].x, 20, 0.01);
    // A code too long for its field: that slip goes without a line.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = '1234567890123456' WHERE codeman = 1"));
    // The list must be read again to see the new code, and the bookmarks are then collected anew
    // from the refreshed recordset.
    list.Requery();
    host.selected.clear();
    for (int i = 0; i < list.RecordCount(); ++i) host.selected << list.BookmarkAt(i);
    all = drawPage(1);
    EXPECT_TRUE(ocrLines(all).empty());
    // The layout rows are drawn even though the line is missing, and the next member's slip gets
    // its line as usual.
    EXPECT_EQ(named(all, QStringLiteral("첫줄")).size(), 1u);
    EXPECT_EQ(ocrLines(drawPage(2)).size(), 1u);
}

TEST_F(Print15Test, AnAmountPastTheWholeNumberRangeGivesNoLineAndALogLine) {
    // The log file is named after the day, so the clock is fixed before drawing; the file read
    // below is then 20240307.log.
    FixedClock clock{QDateTime(QDate(2024, 3, 7), QTime(9, 0))};
    // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit number.
    gDbMember.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 3000000000 WHERE 회원번호 = 1"));
    const auto lines = ocrLines(drawPage(1));
    ASSERT_EQ(lines.size(), 2u);  // slots 2 and 3 only
    // With slot 1 missing, the topmost line is that of member 2. One failed slip does not stop
    // those after it.
    EXPECT_EQ(joined(lines.begin()->second), expectedLine(2, QStringLiteral("20000")));
    EXPECT_TRUE(home.read(QStringLiteral("Log/20240307.log")).contains("Bomprn\tPrint15\t6"));
}

// The registered renderer looks up the preview window through gPrintWindows: without one it throws
// AppError, and with its old flag set it hands the page to the renderer named Print15Old.
TEST_F(Print15Test, DispatchLogsAndPassesOnWithoutTheWindow) {
    registerGiroRenderer();
    const Renderer* r = Renderers::find(QStringLiteral("Print15"));
    ASSERT_NE(r, nullptr);
    gPrintWindows.frmViri = nullptr;
    RenderContext ctx{draw, page, nullptr};
    EXPECT_THROW((*r)(ctx), AppError);
    // A carry-over print goes to its own renderer.
    PlainViri old;
    old.old = true;
    gPrintWindows.frmViri = &old;
    int oldPages = 0;
    Renderers::add(QStringLiteral("Print15Old"), [&](RenderContext&) { ++oldPages; });
    (*r)(ctx);
    EXPECT_EQ(oldPages, 1);
    // The registry outlives the test, and this entry refers to the local counter, so it must go
    // before the test returns. The window pointer below is cleared for the same reason.
    Renderers::remove(QStringLiteral("Print15Old"));
    Renderers::remove(QStringLiteral("Print15"));
    gPrintWindows.frmViri = nullptr;
}

// The line is drawn on paper as the bank's reader needs it: in the OCR-B
// face, at its place and size, and read back by an OCR engine as computed.
TEST_F(Print15Test, OcrLineOnThePdfReadsBackAsComputed) {
    // The margins put the line at x = 30 + 1 = 31 mm and y = 70 mm from the corner of the
    // printable area.
    controls.leftMargin = QStringLiteral("1");
    controls.topMargin = QStringLiteral("0");
    const QString pdf = home.file(QStringLiteral("giro.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    draw.Printer = &printer;
    // Output goes to the printer in this mode, so the page is drawn directly and not through
    // drawPage(), which returns recorded texts.
    draw.PreviewMode = false;
    page.CurPage = 1;
    RenderContext ctx{draw, page, nullptr};
    Print15Main(ctx, giro, controls);
    // Ending the job completes the file; everything below reads it from disk.
    ASSERT_TRUE(printer.end());
    // The printer is local while draw belongs to the fixture, so no pointer to it may stay behind.
    draw.Printer = nullptr;
    draw.PreviewMode = true;

    // Exactly one embedded font may match; none would mean that another face was used in its
    // place.
    EXPECT_TRUE(pdfFonts(pdf).filter(QStringLiteral("OCRB")).size() == 1) << pdfFonts(pdf).join(u' ').toStdString();
    const QString line = expectedLine(1, QStringLiteral("10000"));
    // The first word of the line: '<' and the giro number, at the OCR x.
    const auto words = pdfWords(pdf);
    const auto first = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text.startsWith(u'<'); });
    ASSERT_NE(first, words.end());
    // The slip is drawn from the printable-area corner.
    const double o = printing::kNoPrinterOriginMm;
    EXPECT_NEAR(first->mm.left(), o + 31, 0.1);

    const int dpi = 300;
    const QImage image = pdfPageImage(pdf, 1, dpi);
    ASSERT_FALSE(image.isNull());
    const auto px = [&](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    // The giro number's first digit (character 2) alone.
    const QRect digit = inkBox(image, QRect(px(o + 31 + 2.55), px(o + 69), px(2.55), px(8)));
    // At 300 dpi a pixel is about 0.085 mm, so the tolerance allows an error of roughly one pixel
    // in the height.
    EXPECT_NEAR(digit.height() * 25.4 / dpi, 2.77, 0.1);

    // The band leaves 2 mm on the left and above the line, and its width is the 127.5 mm of 50
    // cells plus 4.
    const QRect band(px(o + 29), px(o + 68), px(50 * 2.55 + 4), px(8));
    const std::optional<QString> read = ocrLine(image.copy(band), QStringLiteral("0123456789+< "));
    ASSERT_TRUE(read.has_value()) << "tesseract did not run";
    // Recognition cannot tell how many blanks a gap held, so each run is reduced to one, as
    // simplified() does with the text read.
    const QString blanksAsOne = QString(line).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    EXPECT_EQ(read->simplified(), blanksAsOne);
}

}  // namespace
