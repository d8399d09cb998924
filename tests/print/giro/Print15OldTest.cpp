/*
 * Draws carry-over giro slips with Print15Old and checks the texts, fonts, places and pictures
 * that reach a recording surface; the last test draws to a PDF and reads the line back by OCR. A
 * test first calls rows(), which sets the layout and fills and opens the table 임시, and then
 * drawPage(), which renders one page and returns its texts in millimetres. Between pages the tests
 * change settings, controls and the global user data, which the renderer picks up on the next
 * call. The shape test needs none of this and calls GiroCarryDraw directly.
 */
#include "print/giro/Print15Old.h"

#include "MemberFixture.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using printing::RecordedCall;

namespace {

// Recorded positions are in twips; dividing by this gives the millimetres used by the layout and
// the expectations.
constexpr double kTw = printing::kTwipsPerMm;

// Font, size and bold come from the state stored with the call, so they tell what was in force
// when that text was drawn, not at the end of the page.
struct Drawn {
    double x, y;
    QString text, font;
    double size;
    bool bold;
};

class Print15OldTest : public ::testing::Test {
protected:
    Print15OldTest() {
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("우리모임");
        gUserInfo[1].clear();
        work = dao::Database::Create(home.file(QStringLiteral("carry.mdb")));
        draw.PicWorker = &surface;
        // Three slips fill a page, and with a height of 89 their slots start 0, 89 and 178 mm
        // down.
        gItemsPerPage = 3;
        GiroSettings& s = giro.settings;
        // This kind draws no OCR line, so the texts counted are those of the layout rows alone.
        // Tests of the line switch to Ocr.
        s.kind = GiroKind::Micr;
        s.txtOcr0 = QStringLiteral("7654321");
        s.txtHeight = QStringLiteral("89");
        s.txtLeftOcr = QStringLiteral("30");
        s.txtTopOcr = QStringLiteral("70");
        s.txtAmtGap = QStringLiteral("3");
        s.txtCodeGap = QStringLiteral("4");
        controls.fontName = QStringLiteral("돋움체");
        controls.showText1 = [this] { text1Shown = true; };
        controls.setLastPageTip = [this](const QString& t) { tip = t; };
    }
    ~Print15OldTest() override {
        // The recordset reads from work, so it is let go before the database closes.
        table = dao::Recordset();
        work.Close();
        // These globals outlive the fixture and would otherwise carry one test's user and paths
        // into the next.
        gUserId.clear();
        gUserInfo[0].clear();
        gBasePath.clear();
        gDbName.clear();
    }
    // The layout and one carry-over row a slip: its column texts, code and amount.
    void rows(const QVector<GiroLayoutRow>& layout, const QVector<QStringList>& slips) {
        giro.settings.layout = layout;
        // The code and the amount for the OCR line follow the layout's columns. A layout of one
        // row gives 필드0 to 필드2, so {"x", "1001202403", "15000"} is text, code and amount.
        const int fields = int(layout.size()) + 2;
        QStringList cols, marks;
        for (int i = 0; i < fields; ++i) {
            cols << QStringLiteral("\"필드%1\" TEXT").arg(i);
            marks << QStringLiteral("?");
        }
        work.Execute(QStringLiteral("CREATE TABLE 임시 (%1, codeman INTEGER)").arg(cols.join(u',')));
        for (int k = 0; k < slips.size(); ++k) {
            QVariantList v;
            // value(i) gives an empty text past the end of the list, so a slip may leave out its
            // last columns.
            for (int i = 0; i < fields; ++i) v << slips[k].value(i);
            // Members are numbered from 1 in slip order; the photo test relies on this to pair
            // slips with picture files.
            v << k + 1;
            work.Execute(QStringLiteral("INSERT INTO 임시 VALUES (%1, ?)").arg(marks.join(u',')), v);
        }
        table = work.OpenRecordset(QStringLiteral("임시"), dao::RecordsetType::Dynaset);
    }
    std::vector<Drawn> drawPage(long p) {
        // Without this the result would still hold the texts of the page drawn before.
        surface.calls.clear();
        page.CurPage = p;
        RenderContext ctx{draw, page, nullptr};
        Print15Old(ctx, giro, controls, table);
        std::vector<Drawn> out;
        for (const RecordedCall& c : surface.only(RecordedCall::Text))
            out.push_back({c.at.x() / kTw, c.at.y() / kTw, c.text, c.state.fontName, c.state.fontSize, c.state.bold});
        return out;
    }
    static QString joined(const std::vector<Drawn>& d) {
        QString s;
        for (const Drawn& c : d) s += c.text;
        return s;
    }

    TempHome home;
    dao::Database work;
    dao::Recordset table;
    printing::RecordingSurface surface;
    DrawPrimitives draw;
    PageModel page;
    GiroPage giro;
    GiroPreviewControls controls;
    bool text1Shown = false;
    QString tip;
};

// Five slips at three a page leave two for page 2 and none for page 3. The layout row holds top 10
// and left 20, so slot 3 with a top margin of 2 lies at 10 + 2 * 89 + 2 = 190 mm.
TEST_F(Print15OldTest, SlipsOfAPageInTheirSlots) {
    controls.topMargin = QStringLiteral("2");
    rows({{"10", "20", QStringLiteral("인사말"), ""}},
         {{"하나"}, {"둘"}, {"셋"}, {"넷"}, {"다섯"}});
    auto d = drawPage(1);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[2].text, QStringLiteral("셋"));
    EXPECT_NEAR(d[2].y, 10 + 2 * 89 + 2, 1e-3);
    EXPECT_NEAR(d[0].x, 20, 1e-3);
    // The row's size is empty, and 10 is used instead.
    EXPECT_DOUBLE_EQ(d[0].size, 10);
    d = drawPage(2);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].text, QStringLiteral("다섯"));
    EXPECT_NEAR(d[1].y, 10 + 89 + 2, 1e-3);
    EXPECT_TRUE(drawPage(3).empty());
}

// Covers how an amount's column text is padded, given commas and split. 금액 is drawn a character at
// a time, 2 mm apart, while _금액 goes out as one text.
TEST_F(Print15OldTest, AmountsAreRedrawnFromTheirDigits) {
    rows({{"10", "20", QStringLiteral("금액"), "9"}, {"20", "20", QStringLiteral("_금액"), "9"},
          {"30", "20", QStringLiteral("전월까지미납액"), "9"}, {"40", "20", QStringLiteral("가산금"), "9"},
          {"50", "20", QStringLiteral("_납기후 금액"), "9"}, {"60", "20", QStringLiteral("_가산금"), "9"}},
         {{"    12,000", "12000", "0", "0", "15,000", "1500"}});
    giro.settings.chkComma = true;
    // Each layout row has its own top, so y alone picks out the texts that belong to it.
    const auto at = [](const std::vector<Drawn>& d, double y) {
        std::vector<Drawn> out;
        for (const Drawn& c : d)
            if (std::abs(c.y - y) < 1e-3) out.push_back(c);
        return out;
    };
    auto d = drawPage(1);
    auto amount = at(d, 10);
    // The amount is padded to ten characters, blanks included: four blanks and "12,000". The 1 is
    // therefore at index 4, at 20 + 4 * 2 = 28 mm.
    ASSERT_EQ(amount.size(), 10u);
    EXPECT_EQ(amount[4].text, QStringLiteral("1"));
    EXPECT_NEAR(amount[4].x, 28, 1e-3);
    EXPECT_NEAR(amount[9].x, 38, 1e-3);
    EXPECT_EQ(joined(at(d, 20)), QStringLiteral("    12,000"));
    EXPECT_EQ(at(d, 20).size(), 1u);
    // A zero is still printed for 전월까지미납액, but a zero 가산금 draws nothing.
    EXPECT_EQ(joined(at(d, 30)), QStringLiteral("         0"));
    EXPECT_TRUE(at(d, 40).empty());
    EXPECT_EQ(joined(at(d, 50)), QStringLiteral("15,000"));
    giro.settings.chkComma = false;
    d = drawPage(1);
    // Without the comma the text has five blanks, so the 1 moves on to index 5 and to 30 mm. _금액
    // below keeps its comma whatever the setting.
    EXPECT_EQ(at(d, 10)[5].text, QStringLiteral("1"));
    EXPECT_NEAR(at(d, 10)[5].x, 30, 1e-3);
    EXPECT_EQ(joined(at(d, 20)), QStringLiteral("    12,000"));
    EXPECT_EQ(joined(at(d, 60)), QStringLiteral("1500"));
}

// shape() picks the text and the form without drawing, so its rules can be checked on plain
// strings. The two callbacks answer by item number: whether the item is marked, and what its
// caption is.
TEST(GiroCarryDraw, MemberFieldsCodesAndZeros) {
    const auto numeric = [](int n) { return n == 20; };
    const auto caption = [](int n) { return n == 21 ? QStringLiteral("대금구분") : QStringLiteral("참고"); };
    const auto shaped = [&](const char* item, const char* column, bool comma, std::function<bool(int)> marks = {}) {
        return GiroCarryDraw::shape(QString::fromUtf8(item), QString::fromUtf8(column), comma, 35, marks, caption);
    };
    auto s = shaped("020 참고1_", "5000", true);
    EXPECT_EQ(s->text, QStringLiteral("     5,000"));
    EXPECT_EQ(s->form, GiroCarryDraw::Form::Boxes);
    // The same item and column, now marked by the callback: the text stays the same but is drawn
    // whole instead of in boxes.
    s = shaped("020 참고1_", "5000", true, numeric);
    EXPECT_EQ(s->form, GiroCarryDraw::Form::Whole);
    EXPECT_EQ(s->text, QStringLiteral("     5,000"));
    EXPECT_EQ(shaped("021 참고2_", "3~5월분", true)->text, QStringLiteral("3~5월분"));
    EXPECT_EQ(shaped("003 주소11", " 서울 ", true)->text, QStringLiteral(" 서울 "));
    s = shaped("_고객코드", "100012", true);
    EXPECT_EQ(s->form, GiroCarryDraw::Form::Code);
    EXPECT_EQ(s->text, QStringLiteral("    100012"));
    EXPECT_EQ(shaped("고객코드(년월포함)", "1000122403", true)->form, GiroCarryDraw::Form::Whole);
    // A zero 금액 becomes ten blanks, whereas an empty 납기후 금액 has the form Nothing.
    EXPECT_EQ(shaped("금액", "0", true)->text, QString(10, u' '));
    EXPECT_EQ(shaped("납기후 금액", "", true)->form, GiroCarryDraw::Form::Nothing);
    // Blanks and commas already in the column make no difference: both inputs end as the same ten
    // characters.
    EXPECT_EQ(shaped("미수포함금액", "     3,500,000", true)->text, QStringLiteral(" 3,500,000"));
    EXPECT_EQ(shaped("미수포함금액", "3500000", true)->text, QStringLiteral(" 3,500,000"));
    // No shape at all comes back here; the slot test below shows this row drawn from txtOcr0.
    EXPECT_FALSE(shaped("지로번호", "", true).has_value());
}

TEST_F(Print15OldTest, OcrLineFromTheRowsCodeAndAmount) {
    giro.settings.kind = GiroKind::Ocr;
    rows({{"10", "20", QStringLiteral("인사말"), "10"}}, {{"x", "1001202403", "15000"}, {"x", "1001202404", ""}});
    const auto d = drawPage(1);
    QString first, second;
    for (const Drawn& c : d) {
        if (c.font != QLatin1String("OCR-B-1")) continue;
        EXPECT_DOUBLE_EQ(c.size, 12);
        EXPECT_FALSE(c.bold);
        (std::abs(c.y - 70) < 1e-3 ? first : second) += c.text;
    }
    // The code 1001202403 is followed by one more digit, 9, and the amount 15000 by a 2. An empty
    // amount, as in the second slip, is written as 0.
    EXPECT_EQ(first, QStringLiteral("<7654321+          +10012024039+     +150002< <11<"));
    EXPECT_TRUE(second.endsWith(QStringLiteral("+         +00< <11<"))) << second.toStdString();
    // The OCR face must not stay set after the page, or later texts would be drawn in it.
    EXPECT_EQ(surface.state().fontName, QStringLiteral("돋움체"));
    // A part too long for its field: no line at all, and the error is logged.
    giro.settings.txtOcr0 = QStringLiteral("76543210");
    int lines = 0;
    for (const Drawn& c : drawPage(1)) lines += c.font == QLatin1String("OCR-B-1");
    EXPECT_EQ(lines, 0);
}

// Slot 2 normally starts at 10 + 89 = 99 mm. The first organisation moves it up by 1.5 to 97.5,
// the second, with text1 at 2, down by 2 to 101.
TEST_F(Print15OldTest, SlotTwoVariantsFontsAndLiveTexts) {
    rows({{"10", "20", QStringLiteral("인사말"), "10"}}, {{"a"}, {"b"}});
    gUserInfo[0] = QStringLiteral("한마루일보 두메지사");
    auto d = drawPage(1);
    EXPECT_NEAR(d[1].y, 97.5, 1e-3);
    EXPECT_EQ(tip, QStringLiteral("97.5"));
    EXPECT_TRUE(text1Shown);
    gUserInfo[0] = QStringLiteral("바른시선");
    controls.text1 = QStringLiteral("2");
    EXPECT_NEAR(drawPage(1)[1].y, 101, 1e-3);
    gUserId = QStringLiteral("pqr1842");
    EXPECT_EQ(drawPage(1)[0].font, QStringLiteral("굴림체"));
    gUserId = QStringLiteral("tester");

    // rows() creates 임시 again, which fails while the table exists, so the old one is dropped,
    // after the recordset on it is let go.
    table = dao::Recordset();
    work.Execute(QStringLiteral("DROP TABLE 임시"));
    rows({{"10", "20", QStringLiteral("지로번호"), "10"}, {"20", "20", QStringLiteral("전체알림마당"), "9"}}, {{"", ""}});
    giro.settings.txtOcr0 = QStringLiteral("12345");
    for (int i = 0; i < 12; ++i) giro.settings.xTxtJun[size_t(i)] = QStringLiteral("알림%1").arg(i);
    d = drawPage(1);
    // Seven characters of the giro number, though only five were set, then the twelve notice
    // lines. The columns are empty, so these texts come from the settings.
    ASSERT_EQ(d.size(), 7u + 12u);
    EXPECT_NEAR(d[6].x, 20 + 6 * 5.2, 1e-3);
    EXPECT_TRUE(d[6].bold);
    EXPECT_EQ(d[6].font, QStringLiteral("굴림체"));
    EXPECT_NEAR(d[18].y - d[7].y, 11 * 5, 1e-3);
}

TEST_F(Print15OldTest, EachSlipShowsItsOwnMembersPhoto) {
    gUserInfo[0] = QStringLiteral("///모임");
    gBasePath = home.file(QString());
    gDbName = QStringLiteral("Member.mdb");
    QDir().mkpath(home.file(QStringLiteral("사진")));
    for (int m = 1; m <= 2; ++m) {
        // The width tells the members apart: 10 pixels for member 1 and 20 for member 2.
        QImage picture(10 * m, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // PNG data is stored under a .jpg name, so loading depends on the contents, not on the
        // suffix.
        ASSERT_TRUE(picture.save(home.file(QStringLiteral("사진/Member%1_0.jpg").arg(m)), "PNG"));
    }
    rows({{"10", "20", QStringLiteral("그림"), "10"}}, {{""}, {""}});
    drawPage(1);
    const auto pictures = surface.only(RecordedCall::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].text, QStringLiteral("10x10"));
    EXPECT_EQ(pictures[1].text, QStringLiteral("20x10"));
    // Picture places are compared in raw twips, with a tolerance of one.
    EXPECT_NEAR(pictures[1].at.top(), (10 + 89) * kTw, 1);
}

TEST_F(Print15OldTest, OcrLineOnThePdfReadsBackAsComputed) {
    giro.settings.kind = GiroKind::Ocr;
    rows({{"10", "20", QStringLiteral("인사말"), "10"}}, {{"x", "1001202403", "15000"}});
    const QString pdf = home.file(QStringLiteral("carry.pdf"));
    printing::PrinterSurface printer;
    printer.setPdfFile(pdf);
    draw.Printer = &printer;
    draw.PreviewMode = false;
    drawPage(1);
    // The PDF can be read only once the print job has been ended.
    ASSERT_TRUE(printer.end());
    // draw outlives the local printer, so the pointer is taken back before the test ends.
    draw.Printer = nullptr;
    draw.PreviewMode = true;

    const QString line = GiroCarryDraw::ocrLine(giro.settings.txtOcr0, QStringLiteral("1001202403"), QStringLiteral("15000"));
    const int dpi = 300;
    const QImage image = pdfPageImage(pdf, 1, dpi);
    ASSERT_FALSE(image.isNull());
    const auto px = [&](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    // The slip is drawn from the printable-area corner.
    const double o = printing::kNoPrinterOriginMm;
    // The 50 characters take 2.55 mm each, 127.5 mm from x 30. The band starts 2 mm to the left
    // and above and adds 4 mm to the width, so no edge character is cut.
    const QRect band(px(o + 28), px(o + 68), px(50 * 2.55 + 4), px(8));
    const std::optional<QString> read = ocrLine(image.copy(band), QStringLiteral("0123456789+< "));
    ASSERT_TRUE(read.has_value()) << "tesseract did not run";
    // The width of a gap does not survive recognition, so runs of blanks count as one on both
    // sides.
    EXPECT_EQ(read->simplified(), QString(line).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" ")));
}

}  // namespace
