/*
 * Drives the window that prints name badges, four to a sheet, from the selected members. The
 * fixture supplies the member list and a photo lookup keyed by member number; a test names the
 * members with a photo in withPhoto, opens the window, then pages, sets margins or prints.
 * printSheets() writes to a PDF, whose words, fonts and pixels are measured afterwards. Message
 * and input boxes are answered through ScriptedUi, which also records what was shown.
 */
#include "print/lists/frmPrintName.h"

#include "LayoutCheck.h"
#include "ListSupport.h"
#include "PdfReader.h"
#include "ScriptedFileDialog.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Printers.h"
#include "shared/Twips.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class frmPrintNameTest : public ::testing::Test, public ListFixture {
protected:
    frmPrintNameTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        photo = QImage(60, 80, QImage::Format_RGB32);
        // A plain red photo shows up as ink when a PDF page is turned into an image.
        photo.fill(Qt::red);
        photoPath = out.filePath(QStringLiteral("p.jpg"));
        photo.save(photoPath);
    }
    std::unique_ptr<frmPrintName> open() {
        // The lookup captures the fixture, so the window must not outlive it. An empty path stands
        // for a member without a photo.
        auto w = std::make_unique<frmPrintName>(&host, [this](qint64 codeman) {
            return withPhoto.contains(codeman) ? photoPath : QString();
        });
        layout::show(*w);
        return w;
    }
    QStringList texts(const frmPrintName& w) const {
        QStringList t;
        for (const QLabel* l : w.gLblSu) t << l->text();
        return t;
    }
    // The page picture is larger than its viewport on purpose: it scrolls.
    static QStringList problems(const frmPrintName& w) { return layout::problems(&w, {}, {w.PicWorker}); }
    QString pdfOf(frmPrintName& w, const char* name) {
        const QString pdf = out.filePath(QString::fromUtf8(name));
        // A PDF surface that hides the fixture's recording paper. The path is returned even when
        // no file was written.
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        w.printSheets(paper);
        return pdf;
    }
    QTemporaryDir out;
    QImage photo;
    QString photoPath;
    QSet<qint64> withPhoto;
};

// The pointer leads into words, so the caller keeps that vector in a variable while using the
// result.
const PdfWord* wordAt(const std::vector<PdfWord>& words, int page, const QString& text) {
    for (const PdfWord& w : words)
        if (w.page == page && w.text == text) return &w;
    return nullptr;
}

}  // namespace

TEST_F(frmPrintNameTest, NothingSelectedShowsBlankSlotsAndPrintsNothing) {
    fullMembers(0);
    auto w = open();
    EXPECT_THAT(problems(*w), IsEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("☎ Telephone"));
    EXPECT_EQ(w->pageCount(), 0);
    // The label reads page 1 even with a page count of 0.
    EXPECT_EQ(w->gLblPage->text(), QStringLiteral("Page : 1"));
    for (const QPushButton* b : w->cmdPage) EXPECT_FALSE(b->isEnabled());
    for (const QString& t : texts(*w)) EXPECT_TRUE(t.isEmpty());
    ScriptedUi boxes;
    for (const bool current : {false, true}) {
        w->xChkCurrent->setChecked(current);
        // Emptied on each turn, so the count below is of this print alone.
        boxes.shown.clear();
        EXPECT_FALSE(QFile::exists(pdfOf(*w, current ? "none1.pdf" : "none0.pdf")));
        ASSERT_EQ(boxes.shown.size(), 1u) << current;
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("인쇄할 페이지가 없어 PDF 파일을 만들지 않았습니다"));
    }
}

TEST_F(frmPrintNameTest, SheetsOfFourPageAndTheLastIsFilledFromSlotZero) {
    fullMembers(5, {{QStringLiteral("직책"), QStringLiteral("회장")}, {QStringLiteral("그룹"), QStringLiteral("가나")}});
    // The fifth member is the first on sheet 2, so slot 0 has a photo on both sheets.
    withPhoto = {1000001, 1000005};
    auto w = open();
    EXPECT_THAT(problems(*w), IsEmpty());
    EXPECT_EQ(w->pageCount(), 2);
    for (const QPushButton* b : w->cmdPage) EXPECT_TRUE(b->isEnabled());
    // Slot k has its title at 2 * k, its name at 2 * k + 1 and its group at 8 + k: m4, in slot 3,
    // is found at 7.
    EXPECT_EQ(w->gLblSu[0]->text(), QStringLiteral("회장"));
    EXPECT_EQ(w->gLblSu[1]->text(), QStringLiteral("m1"));
    EXPECT_EQ(w->gLblSu[7]->text(), QStringLiteral("m4"));
    // Each character of the group gets two blanks in front of it.
    EXPECT_EQ(w->gLblSu[8]->text(), QStringLiteral("  가  나"));
    EXPECT_FALSE(w->xImgSaJ[0]->pixmap().isNull());
    EXPECT_TRUE(w->xImgSaJ[1]->pixmap().isNull());
    EXPECT_FALSE(gBusy);
    struct Step {
        int button;
        long page;
    };
    // Button 0 goes to the first sheet, 1 back, 2 on and 3 to the last. Going back from sheet 1 or
    // on from sheet 2 stays put.
    for (const Step s : {Step{1, 1}, Step{2, 2}, Step{2, 2}, Step{0, 1}, Step{3, 2}}) {
        w->cmdPage[s.button]->click();
        EXPECT_EQ(w->currentPage(), s.page) << s.button;
        EXPECT_EQ(w->gLblPage->text(), QStringLiteral("Page : %1").arg(s.page));
    }
    EXPECT_EQ(w->gLblSu[1]->text(), QStringLiteral("m5"));
    EXPECT_FALSE(w->xImgSaJ[0]->pixmap().isNull());
    // Labels 0, 1 and 8 belong to the one member here; the others must be emptied, or texts of
    // sheet 1 would stay on screen.
    for (int l : {2, 3, 4, 5, 6, 7, 9, 10, 11}) EXPECT_TRUE(w->gLblSu[l]->text().isEmpty()) << l;
    for (int k : {1, 2, 3}) EXPECT_TRUE(w->xImgSaJ[k]->pixmap().isNull()) << k;
    if (!qEnvironmentVariableIsEmpty("BADGE_LOOK")) {
        w->cmdPage[0]->click();
        QTest::qWait(4000);
    }
}

TEST_F(frmPrintNameTest, ScrollingMovesThePageByTenMillimetres) {
    fullMembers(1);
    auto w = open();
    EXPECT_EQ(w->HScroll1->singleStep(), 2);
    EXPECT_EQ(w->HScroll1->pageStep(), 2);
    EXPECT_EQ(w->VScroll1->singleStep(), 2);
    EXPECT_EQ(w->HScroll1->maximum(), 15);
    // A scroll value counts 10 mm: 1 moves the picture by 10 * 56.7 = 567 twips, 3 by 30 mm.
    EXPECT_EQ(w->HScroll1->value(), 1);
    EXPECT_EQ(w->PicWorker->x(), twipsToPx(-567));  // opened 10 mm to the left
    w->VScroll1->setValue(3);
    EXPECT_EQ(w->VScroll1->maximum(), 21);
    EXPECT_EQ(w->PicWorker->y(), twipsToPx(-30 * 56.7));
}

TEST_F(frmPrintNameTest, MarginsAskTwiceAndAreKeptWithTheFont) {
    fullMembers(1);
    {
        auto w = open();
        EXPECT_EQ(w->xTxtFont->text(), QStringLiteral("굴림체"));
        struct Case {
            const char* left;
            const char* top;
            const char* keptLeft;
            const char* keptTop;
        };
        // The two margins are taken together or not at all: a good 2.5 is dropped when the top is
        // abc. Outer blanks are trimmed and a negative margin is allowed.
        for (const Case& c : {Case{"", "9", "0", "0"}, Case{"2.5", "abc", "0", "0"}, Case{" 2.5 ", "-3", "2.5", "-3"}}) {
            ScriptedUi boxes;
            boxes.then(ui::Answer::Ok, QString::fromUtf8(c.left)).then(ui::Answer::Ok, QString::fromUtf8(c.top));
            QTest::mouseDClick(w->gLblPage, Qt::LeftButton);
            // At least one, as this test leaves open whether the second question follows a bad
            // first answer.
            ASSERT_GE(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("좌측여백을 적어주세요"));
            EXPECT_EQ(boxes.shown[0].title, QStringLiteral("좌측여백"));
            if (boxes.shown.size() > 1) {
                EXPECT_EQ(boxes.shown[1].text, QStringLiteral("상단여백을 적어주세요"));
                EXPECT_EQ(boxes.shown[1].title, QStringLiteral("상단여백"));
            }
            EXPECT_EQ(w->leftMargin(), QString::fromUtf8(c.keptLeft)) << c.left;
            EXPECT_EQ(w->topMargin(), QString::fromUtf8(c.keptTop)) << c.left;
        }
        w->xTxtFont->setText(QStringLiteral("바탕체"));
        // The click and the end of the block finish with the first window before the file is read
        // and a second window opens.
        w->xcmdexit->click();
    }
    EXPECT_EQ(Cp949::decode(home.read("옵션/명찰폰트.opt")).split(QStringLiteral("\r\n")).first(), QStringLiteral("바탕체"));
    auto again = open();
    EXPECT_EQ(again->leftMargin(), QStringLiteral("2.5"));
    EXPECT_EQ(again->topMargin(), QStringLiteral("-3"));
    EXPECT_EQ(again->xTxtFont->text(), QStringLiteral("바탕체"));
}

TEST_F(frmPrintNameTest, EverySheetPrintsAtItsPlacesAndTheWindowReturnsToItsSheet) {
    // Nine members make three sheets, the last with a single badge.
    fullMembers(9, {{QStringLiteral("직책"), QStringLiteral("회장")}});
    withPhoto = {1000001};
    auto w = open();
    w->cmdPage[1]->click();
    w->cmdPage[2]->click();  // sheet 2 on screen
    const QString pdf = pdfOf(*w, "all.pdf");
    EXPECT_EQ(pdfPageCount(pdf), 3);
    // All three sheets were printed, yet the window is back on sheet 2 with m5 as its first name.
    EXPECT_EQ(w->currentPage(), 2);
    EXPECT_EQ(w->gLblSu[1]->text(), QStringLiteral("m5"));
    const QSizeF size = pdfPageSize(pdf);
    EXPECT_NEAR(size.width(), 297, 1);
    EXPECT_NEAR(size.height(), 210, 1);
    const auto words = pdfWords(pdf);
    const PdfWord* name = wordAt(words, 1, QStringLiteral("m1"));
    ASSERT_NE(name, nullptr);
    // 4890 twips are 86.2 mm, measured from the printer's origin.
    EXPECT_NEAR(name->mm.left(), printing::kNoPrinterOriginMm + 4890 / 56.7, 0.5);
    EXPECT_NE(wordAt(words, 3, QStringLiteral("m9")), nullptr);
    EXPECT_EQ(wordAt(words, 3, QStringLiteral("m10")), nullptr);
    EXPECT_TRUE(pdfFonts(pdf).join(u' ').contains(QStringLiteral("Bold")));
    // The photo stretched to its box at 23.0, 17.2 mm, 43.9 × 55.0 mm.
    const QImage page = pdfPageImage(pdf, 1, 72);
    QRect area(0, 0, page.width() / 2, page.height() / 2);
    // At 72 dots an inch, mm / 25.4 * 72 gives pixels. The search ends 70 mm across, past the
    // photo's right edge at 23.0 + 43.9 = 66.9 and short of the name at 86.2, both before the
    // origin is added.
    const QRect ink = inkBox(page, QRect(0, 0, qRound(70 / 25.4 * 72), qRound(80 / 25.4 * 72)));
    EXPECT_NEAR(ink.left() * 25.4 / 72, printing::kNoPrinterOriginMm + 23.0, 1);
    EXPECT_NEAR(ink.top() * 25.4 / 72, printing::kNoPrinterOriginMm + 17.2, 1);
    EXPECT_NEAR(ink.width() * 25.4 / 72, 43.9, 1.5);
    EXPECT_NEAR(ink.height() * 25.4 / 72, 55.0, 1.5);
}

TEST_F(frmPrintNameTest, TextsPushedPastTheLimitsAreDroppedButPhotosPrint) {
    fullMembers(2);
    withPhoto = {1000002};
    auto w = open();
    ScriptedUi boxes;
    // 61 mm are about 3459 twips, which takes m1 to 8349 and m2 to 16479. The answers are queued
    // before the handler is called, because it asks while it runs.
    boxes.then(ui::Answer::Ok, QStringLiteral("61")).then(ui::Answer::Ok, QStringLiteral("0"));
    w->gLblPage_DblClick();
    w->xChkCurrent->setChecked(true);
    const QString pdf = pdfOf(*w, "edge.pdf");
    const auto words = pdfWords(pdf);
    EXPECT_NE(wordAt(words, 1, QStringLiteral("m1")), nullptr);  // 4890 + 61 mm stays inside
    EXPECT_EQ(wordAt(words, 1, QStringLiteral("m2")), nullptr);  // 13020 + 3459 twips is past 15620
    const QImage page = pdfPageImage(pdf, 1, 72);
    // Only the strip from 200 mm to the right edge, 80 mm deep, is searched. Member 1 has no
    // photo, so ink here does not come from the first badge's picture.
    const QRect ink = inkBox(page, QRect(qRound(200 / 25.4 * 72), 0, page.width() - qRound(200 / 25.4 * 72), qRound(80 / 25.4 * 72)));
    EXPECT_FALSE(ink.isEmpty());  // the second badge's photo, moved 61 mm right
}

TEST_F(frmPrintNameTest, WithoutAPrinterTheUserIsSentToThePdf) {
    // The message below is expected only where no printer is installed, so elsewhere the test is
    // skipped.
    if (!printing::installedPrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    fullMembers(1);
    auto w = open();
    ScriptedUi boxes;
    w->xCmdPrint->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("설치된 프린터가 없습니다. PDF 저장을 이용해 주세요"));
    ScriptedFileDialog files;
    // The file is chosen ahead of the click, since the dialog is answered while the click is
    // handled.
    files.choose(out.filePath(QStringLiteral("chosen.pdf")));
    w->xCmdPdf->click();
    EXPECT_EQ(pdfPageCount(out.filePath(QStringLiteral("chosen.pdf"))), 1);
}
