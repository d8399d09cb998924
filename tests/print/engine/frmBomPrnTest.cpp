/*
 * Drives the print preview window through its buttons, boxes and lists, and checks what it draws,
 * asks, stores and writes to PDF. The fixture supplies a temporary home, scripted message boxes, a
 * fixed clock and a host with a set number of selected members. Renderers are registered by name,
 * Print2 for kind 2, and the window runs the one of its kind both for the screen and for a print.
 * The kind, the open option windows and the renderers are global, so a test sets them before it
 * opens a preview and they are withdrawn afterwards. Results are read from the pages drawn, the
 * boxes shown, the option files and the words of the PDF.
 */
#include "print/engine/frmBomPrn.h"

#include "LayoutCheck.h"
#include "PdfReader.h"
#include "PlainPrintWindows.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "platform/printing/RecordingSurface.h"
#include "postal/ZipDb.h"
#include "print/engine/Renderers.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/GiroCarryOver.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A list renderer: the items of the page, one line each.
void listRenderer(RenderContext& c) {
    // The screen draws page after page onto the same picture, so the former page has to go first.
    if (c.draw.PreviewMode) c.draw.PicWorker->clear();
    const long n = gItemsPerPage;
    const long total = c.page.host ? c.page.host->selectedCount() : 0;
    // Page p holds items (p − 1)n + 1 to pn, cut at the number selected: with 18 a page and 45
    // selected, page 3 runs from 37 to 45. The item numbers let a test tell from a PDF's words
    // which page was printed.
    for (long i = (c.page.CurPage - 1) * n + 1; i <= qMin(total, c.page.CurPage * n); ++i)
        c.draw.psPrintAt(20 + 10 * float((i - 1) % n), 20, QStringLiteral("item%1").arg(i));
}

class frmBomPrnTest : public ::testing::Test {
protected:
    frmBomPrnTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        QDir(gAppPath).mkpath(QStringLiteral("사진"));
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        gItemsPerPage = 0;
        // An empty hook is a machine without printers, so the tests do not depend on those
        // installed where they run.
        printing::testPrinters = printing::PrinterListHook{};
        // Besides drawing, this one notes the page number, so that a test can count redraws as
        // well as see where they landed. It holds a pointer to the fixture, which is why the
        // destructor must take it out again.
        Renderers::add("Print2", [this](RenderContext& c) {
            drawn << c.page.CurPage;
            listRenderer(c);
        });
    }
    // Runs after the test body, when the preview windows local to it are already destroyed, so
    // nothing still draws through the renderer removed here. The hooks and globals are reset
    // because the next test may run in the same process.
    ~frmBomPrnTest() override {
        Renderers::remove("Print2");
        gPrintWindows = {};
        gDocKind = 0;
        printing::testPrinters.reset();
        printing::testMissingFonts.clear();
    }
    // The preview of a kind over count selected members, shown and laid out.
    std::unique_ptr<frmBomPrn> open(int kind, long count) {
        // The kind and the count go in before the window is built, and the events are processed
        // after show(), so that a test finds the first page laid out and drawn.
        gDocKind = static_cast<short>(kind);
        host.count = count;
        auto w = std::make_unique<frmBomPrn>(&host);
        w->show();
        QApplication::processEvents();
        return w;
    }
    QString option(const char* name) const { return home.file(QStringLiteral("옵션/") + QString::fromUtf8(name)); }
    // Splits an option file, which is CP949 text with CRLF line ends. Empty lines are dropped, so
    // an index into the result is the line's place in the file only where no line before it is
    // empty; tests that count places in font52.opt split the text themselves.
    QStringList lines(const char* name) const {
        return Cp949::decode(home.read(QStringLiteral("옵션/") + QString::fromUtf8(name)))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TempHome home;
    ScriptedUi boxes;
    // The log file is named after this date: a test below reads Log/20260501.log.
    FixedClock clock{QDateTime(QDate(2026, 5, 1), QTime(9, 0))};
    QTemporaryDir out;
    PrintKindOptions options;
    CountHost host;
    QList<long> drawn;
};

bool enabled(const frmBomPrn& w, int i) { return w.cmdPage[i]->isEnabled(); }

}  // namespace

TEST_F(frmBomPrnTest, OpensOnPageOneAndThePageButtonsFollowThePage) {
    auto w = open(dkAddrTable, 45);  // 18 a page
    EXPECT_EQ(w->windowTitle(), QStringLiteral("인쇄 화면"));
    // 45 members at 18 a page fill two pages and leave 9 for a third.
    EXPECT_EQ(w->page.TotalPages, 3);
    EXPECT_EQ(w->txtPg[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtPage->text(), QStringLiteral("1"));
    // Buttons 0 to 3 go to the first, previous, next and last page. On page 1 the first two have
    // nowhere to go.
    EXPECT_FALSE(enabled(*w, 0));
    EXPECT_FALSE(enabled(*w, 1));
    EXPECT_TRUE(enabled(*w, 2));
    QTest::mouseClick(w->cmdPage[3], Qt::LeftButton);
    EXPECT_EQ(w->page.CurPage, 3);
    EXPECT_TRUE(enabled(*w, 0));
    EXPECT_FALSE(enabled(*w, 2));
    EXPECT_FALSE(enabled(*w, 3));
    w->cmdPage_Click(2);  // stops at the last page
    EXPECT_EQ(w->page.CurPage, 3);
    w->cmdPage_Click(1);
    EXPECT_EQ(w->txtPage->text(), QStringLiteral("2"));
    // Opening drew page 1, the last-page button 3, the next button 3 again and the previous button
    // 2: a click that cannot move still redraws.
    EXPECT_EQ(drawn, (QList<long>{1, 3, 3, 2}));
    // A to-box narrowed to 2 is the end of the navigation.
    w->txtPg[1]->setText(QStringLiteral("2"));
    // Going to page 1 first makes the next click mean something: it has to travel, and it stops at
    // 2 although the document has three pages.
    w->cmdPage_Click(0);
    w->cmdPage_Click(3);
    EXPECT_EQ(w->page.CurPage, 2);
    EXPECT_FALSE(enabled(*w, 3));
    // Typed above the pages, the to-box gives the page count; a negative from-box 0.
    w->txtPg[1]->setText(QStringLiteral("9"));
    // The text is corrected while it is being set; the box need not lose the focus first.
    EXPECT_EQ(w->txtPg[1]->text(), QStringLiteral("3"));
    w->txtPg[0]->setText(QStringLiteral("-1"));
    EXPECT_EQ(w->txtPg[0]->text(), QStringLiteral("0"));
}

TEST_F(frmBomPrnTest, OnePageDisablesEveryPageButton) {
    auto w = open(dkAddrTable, 5);
    EXPECT_EQ(w->page.TotalPages, 1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(enabled(*w, i)) << i;
}

TEST_F(frmBomPrnTest, PrintRangesIntoAPdfHoldExactlyTheirItems) {
    auto w = open(dkAddrTable, 45);
    // printRun hands the surface to the callback for setting up, and here that is where the output
    // is turned to a PDF file. The path is returned even when nothing was written, so a test can
    // check that no file exists.
    const auto print = [&](const QString& name) {
        const QString pdf = out.filePath(name);
        w->printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
        return pdf;
    };
    EXPECT_EQ(w->Option1[2]->text(), QStringLiteral("일부분"));
    EXPECT_TRUE(w->txtPg[0]->isHidden());

    // The whole document: three pages, the screen still on page 1.
    const QString all = print("all.pdf");
    ASSERT_EQ(pdfPageCount(all), 3);
    // Two full pages take items 1 to 36, which leaves 37 to 45, nine words, for page 3.
    EXPECT_EQ(pdfPageWords(all, 3).first(), QStringLiteral("item37"));
    EXPECT_EQ(pdfPageWords(all, 3).size(), 9);
    EXPECT_EQ(w->txtPage->text(), QStringLiteral("1"));
    // Printing draws through the same context as the screen. Were PreviewMode still off after it,
    // the renderer would no longer clear the picture before the next page.
    EXPECT_TRUE(w->draw.PreviewMode);
    w->cmdPage_Click(1);
    EXPECT_EQ(w->page.CurPage, 2);

    // The page shown.
    w->Option1[1]->setChecked(true);
    const QString current = print("current.pdf");
    ASSERT_EQ(pdfPageCount(current), 1);
    EXPECT_EQ(pdfPageWords(current, 1).first(), QStringLiteral("item19"));

    // From 2 to 3; 3 to 2 prints nothing; from 0 starts at 1.
    w->Option1[2]->click();
    // Once chosen, the option's caption becomes "from" and "to" with gaps before them, and the two
    // page boxes appear in those gaps.
    EXPECT_EQ(w->Option1[2]->text(), QStringLiteral("        부터         까지"));
    EXPECT_TRUE(w->txtPg[0]->isVisible());
    w->txtPg[0]->setText(QStringLiteral("2"));
    w->txtPg[1]->setText(QStringLiteral("3"));
    const QString range = print("range.pdf");
    ASSERT_EQ(pdfPageCount(range), 2);
    // Pages of the PDF are counted from the start of the range: its page 1 is page 2 of the
    // document, which starts at item 19.
    EXPECT_EQ(pdfPageWords(range, 1).first(), QStringLiteral("item19"));
    EXPECT_EQ(pdfPageWords(range, 2).last(), QStringLiteral("item45"));
    w->txtPg[0]->setText(QStringLiteral("3"));
    w->txtPg[1]->setText(QStringLiteral("2"));
    // A range that runs backwards gives no page, so there is no file and one box that says why.
    EXPECT_FALSE(QFile::exists(print("none.pdf")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("인쇄할 페이지가 없어 PDF 파일을 만들지 않았습니다"));
    boxes.shown.clear();
    // There is no page 0: the range 0 to 1 prints one page, without a message.
    w->txtPg[0]->setText(QStringLiteral("0"));
    w->txtPg[1]->setText(QStringLiteral("1"));
    EXPECT_EQ(pdfPageCount(print("first.pdf")), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(frmBomPrnTest, PdfSaveAsksForTheFileAndPrintsWithoutAPrinter) {
    ScriptedFileDialog files;
    auto w = open(dkAddrTable, 20);
    const QString pdf = out.filePath(QStringLiteral("saved.pdf"));
    files.choose(pdf);
    QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].kind, ui::FileDialogRequest::Kind::Save);
    // 20 members at 18 a page need a second page.
    EXPECT_EQ(pdfPageCount(pdf), 2);
    ASSERT_EQ(boxes.shown.size(), 1u);  // where it went
    boxes.shown.clear();
    // No printer installed: the print button points to the PDF.
    QTest::mouseClick(w->CmdPrint, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("설치된 프린터가 없습니다. PDF 저장을 이용해 주세요"));
    // A cancelled dialog adds no box, so the count stays at the one from the print button.
    files.cancel();
    QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // A file that cannot be written (its folder is a file) is named, not called a printer error.
    QFile blocker(out.filePath(QStringLiteral("blocker")));
    // A plain file where the path needs a folder makes the save fail whatever rights the user has,
    // which a write-protected folder would not do for an administrator.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = out.filePath(QStringLiteral("blocker/saved.pdf"));
    files.choose(unwritable);
    QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("PDF 파일을 저장하지 못했습니다.\r\n") + QDir::toNativeSeparators(unwritable));
    // A full disk is named as such, and the PDF saved before stays whole.
    files.choose(pdf);
    {
        // The limit lasts for this block, so that the checks after it work with files as usual.
        // 4096 bytes are too few for the two-page PDF.
        FileSizeLimit full(4096);
        QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    }
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text,
              QStringLiteral("디스크 공간이 부족하여 PDF 파일을 저장하지 못했습니다.\r\n") + QDir::toNativeSeparators(pdf));
    // The file still has its two pages after the failed save under the same name, so the new PDF
    // must not touch the old one before it is complete.
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(frmBomPrnTest, APdfOfNoPagesIsNotWrittenAndSaysSo) {
    struct Case {
        long members;
        QString from, to;  // a range, or the whole document when empty
    };
    // No members make no page at all; 20 members make two pages, and a range that starts at 5 lies
    // behind them.
    const Case cases[] = {{0, {}, {}}, {20, QStringLiteral("5"), QStringLiteral("9")}};
    int n = 0;
    for (const Case& c : cases) {
        ScriptedFileDialog files;
        auto w = open(dkAddrTable, c.members);
        if (!c.from.isEmpty()) {
            w->Option1[2]->click();
            w->txtPg[0]->setText(c.from);
            w->txtPg[1]->setText(c.to);
        }
        // n is raised here, before the checks print it, so a failure that names 1 belongs to
        // empty0.pdf.
        const QString pdf = out.filePath(QStringLiteral("empty%1.pdf").arg(n++));
        files.choose(pdf);
        boxes.shown.clear();
        QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(pdf)) << n;
        ASSERT_EQ(boxes.shown.size(), 1u) << n;
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("인쇄할 페이지가 없어 PDF 파일을 만들지 않았습니다")) << n;
    }
}

// A sheet form's PDF is the form the preview lays out, so that the third copy
// and the OCR line are on it; a form whose paper is smaller than its slips
// is not printed, and the user is told what runs off.
TEST_F(frmBomPrnTest, AGiroPdfHoldsItsWholeSlipsOrSaysWhatRunsOffThePaper) {
    PlainViri viri;
    // The window reads its giro settings through this pointer, so viri is declared ahead of the
    // windows and outlives them.
    gPrintWindows.frmViri = &viri;
    // The slips of page 1 down the page, each with its third copy at 290 mm and the
    // 51 characters of its OCR line from 210 mm, 2.55 mm apart.
    Renderers::add("Print15", [](RenderContext& c) {
        if (c.page.CurPage != 1) return;
        // The number of slips comes from the height of the form, not from the paper chosen: 89
        // gives 1, 178 gives 2. Rounding keeps a height a hair under 178 at 2 slips, where cutting
        // would lose one.
        const int slips = int(std::lround(c.page.PicWorkerHeight / 89));
        for (int slip = 0; slip < slips; ++slip) {
            const float top = 10 + 89 * float(slip);
            c.draw.psPrintAt(top, 20, QStringLiteral("slip%1").arg(slip + 1));
            c.draw.psPrintAt(top + 5, 290, QStringLiteral("third%1").arg(slip + 1));
            c.draw.surface()->setFontName(QStringLiteral("OCR-B-1"));
            // The last of the 51 characters starts at 210 + 50 × 2.55 = 337.5 mm, which fits a
            // form 380 mm wide but neither side of A4.
            for (int j = 0; j < 51; ++j) c.draw.psPrintAt(top + 50, 210 + 2.55f * float(j), QStringLiteral("8"));
            c.draw.surface()->setFontName(QStringLiteral("굴림"));
        }
    });
    struct Case {
        int paper;
        double w, h;
        // The message names the first item that runs off. slip1 at 20 mm fits on both A4 sheets;
        // third1, drawn next at 290 mm, does not fit into 297 mm and lies wholly outside 210 mm.
        const char* off;  // the start of the message, "" when it prints
    } cases[] = {
        {1, 380, 380, ""},      // 낱장3단, on the printer's square page
        {2, 380, 89, ""},       // 낱장1단
        {6, 380, 2 * 89, ""},   // 낱장2단
        {3, 297, 210, "지로 항목 \"third1\""},  // A4 가로2단
        {4, 210, 297, "지로 항목 \"third1\""},  // A4 세로2단
    };
    int n = 0;
    for (const Case& c : cases) {
        // The window is opened anew for each paper, after the paper is set, since the size of its
        // form follows from it.
        viri.paper = c.paper;
        auto w = open(dkGiro, 3);
        ScriptedFileDialog files;
        const QString pdf = out.filePath(QStringLiteral("giro%1.pdf").arg(n++));
        files.choose(pdf);
        boxes.shown.clear();
        QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
        const std::string row = "paper " + std::to_string(c.paper);
        if (*c.off) {
            EXPECT_FALSE(QFile::exists(pdf)) << row;
            ASSERT_FALSE(boxes.shown.empty()) << row;
            EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8(c.off))) << boxes.shown[0].text.toStdString();
            continue;
        }
        ASSERT_TRUE(QFile::exists(pdf)) << row;
        const QSizeF paper = pdfPageSize(pdf);
        EXPECT_NEAR(paper.width(), c.w, 0.5) << row;
        EXPECT_NEAR(paper.height(), c.h, 0.5) << row;
        int slips = 0, ocr = 0;
        for (const PdfWord& word : pdfWords(pdf)) {
            EXPECT_LE(word.mm.right(), paper.width()) << row << " " << word.text.toStdString();
            EXPECT_LE(word.mm.bottom(), paper.height()) << row << " " << word.text.toStdString();
            if (word.text.startsWith(QStringLiteral("slip"))) {
                // Without a printer the whole form is moved right and down by a fixed origin, so
                // the expected places are those the renderer gave plus kNoPrinterOriginMm.
                EXPECT_NEAR(word.mm.left(), printing::kNoPrinterOriginMm + 20, 0.5) << row;
                // The count serves as the index of the slip expected next, which relies on the
                // words coming in order down the page: slip 2 is looked for at 10 + 89 mm plus the
                // origin.
                EXPECT_NEAR(word.mm.top(), printing::kNoPrinterOriginMm + 10 + 89 * slips++, 0.5) << row;
            }
            // Characters are counted rather than words, because the line may be read back as one
            // word or as many. The slip and third labels hold no 8.
            ocr += int(word.text.count(u'8'));
        }
        // The page of paper 1 is 380 mm high, but its form has three slips; dividing 380 by 89
        // would give 4. The other two divide evenly, 89 into 1 and 178 into 2.
        EXPECT_EQ(slips, c.paper == 1 ? 3 : int(c.h / 89)) << row;
        EXPECT_EQ(ocr, 51 * slips) << row;  // every OCR character on the page
    }
    // The OCR line alone running off says so in its own words.
    float ocrTop = 0;
    // Takes the place of the renderer above under the same name. It reads ocrTop through a
    // reference, so one registration serves both rows of the loop below.
    Renderers::add("Print15", [&ocrTop](RenderContext& c) {
        c.draw.surface()->setFontName(QStringLiteral("OCR-B-1"));
        for (int j = 0; j < 51; ++j) c.draw.psPrintAt(ocrTop, 210 + 2.55f * float(j), QStringLiteral("8"));
    });
    // Off the right edge of A4 landscape, and on 낱장1단 so near the foot
    // that a printer leaves it out.
    for (const auto& [paper, y] : {std::pair{3, 80}, std::pair{2, 80}}) {
        viri.paper = paper;
        ocrTop = y;
        auto w = open(dkGiro, 1);
        ScriptedFileDialog files;
        files.choose(out.filePath(QStringLiteral("ocr.pdf")));
        boxes.shown.clear();
        QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u) << paper;
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("OCR 줄이 용지 밖으로 나갑니다")))
            << boxes.shown[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("ocr.pdf")))) << paper;
    }
    Renderers::remove("Print15");
}

// A slip row near the foot of 낱장1단, which the printer leaves out: the row
// is named by its place in the giro settings before anything prints, and
// the clerk may stop or print without it, in the PDF as on the printer.
TEST_F(frmBomPrnTest, AGiroRowThePrinterLeavesOutAtItsFootIsNamedAndTheClerkMayGoOn) {
    PlainViri viri;
    gPrintWindows.frmViri = &viri;
    viri.paper = 2;
    Renderers::add("Print15", [](RenderContext& c) {
        // The item set before a text says which giro setting the text comes from: its name, its
        // distance across and its distance down, as typed. The warning is built from it.
        c.draw.item = {QStringLiteral("감사합니다"), QStringLiteral("20"), QStringLiteral("60")};
        c.draw.psPrintAt(60, 20, QStringLiteral("thanks"));
        // At 80 mm on a form 89 mm high this text is too near the foot, while the one at 60 mm is
        // not. The blanks around 20 and 80 must be gone from the message, which reads (가로 20, 세로
        // 80).
        c.draw.item = {QStringLiteral("납기후 금액"), QStringLiteral(" 20"), QStringLiteral("80 ")};
        c.draw.psPrintAt(80, 20, QStringLiteral("after"));
        // Emptied, so that text drawn later is not charged to this setting.
        c.draw.item = {};
    });
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        auto w = open(dkGiro, 1);
        const QString pdf = out.filePath(QStringLiteral("foot%1.pdf").arg(int(answer)));
        ScriptedFileDialog files;
        files.choose(pdf);
        boxes.shown.clear();
        // The answer is queued ahead of the click, because the question comes up and is answered
        // while the click is being handled.
        boxes.then(answer);
        QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
        // At least one, because after a yes a further box may tell where the file went; after a no
        // the question must remain the last.
        ASSERT_GE(boxes.shown.size(), 1u);
        const ui::Box& asked = boxes.shown[0];
        EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
        EXPECT_TRUE(asked.text.startsWith(QStringLiteral("다음 지로 항목은 용지 아래 끝에 너무 가까워 프린터가 인쇄하지 않습니다.\r\n"
                                                         "\"납기후 금액\" (가로 20, 세로 80): ")))
            << asked.text.toStdString();
        EXPECT_FALSE(asked.text.contains(QStringLiteral("감사합니다"))) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.endsWith(QStringLiteral("이 항목 없이 인쇄하시겠습니까?"))) << asked.text.toStdString();
        if (answer == ui::Answer::No) {
            EXPECT_EQ(boxes.shown.size(), 1u);
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        ASSERT_TRUE(QFile::exists(pdf));
        // After a yes the row near the foot is missing from the PDF too, though a PDF could hold
        // it, so that both ways of printing give the same slip.
        EXPECT_EQ(pdfPageWords(pdf, 1), QStringList{QStringLiteral("thanks")});
    }
    Renderers::remove("Print15");
}

TEST_F(frmBomPrnTest, PdfSaveOpensInTheFolderLastUsedAndSaysWhereTheFileWent) {
    // The documents folder, or the home where it has none.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The same fallback as the window's, so that the expectation holds on machines with and
    // without a documents folder.
    if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
    QDir(out.path()).mkpath(QStringLiteral("보관"));
    const QString first = out.filePath(QStringLiteral("보관/first.pdf"));
    auto w = open(dkAddrTable, 1);
    ScriptedFileDialog files;
    // Two answers are queued at once: the first dialog takes the file, the one after reopening
    // takes the cancel.
    files.choose(first).cancel();
    boxes.shown.clear();
    QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_EQ(files.shown[0].initialDir, documents);  // the first time
    ASSERT_TRUE(QFile::exists(first));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("PDF 파일을 저장했습니다.\r\n") + QDir::toNativeSeparators(first));
    // Reopened, the preview starts where the last PDF went; a cancel tells nothing.
    w = open(dkAddrTable, 1);
    boxes.shown.clear();
    QTest::mouseClick(w->CmdPdf, Qt::LeftButton);
    ASSERT_EQ(files.shown.size(), 2u);
    // Compared as folders, not as text, so that a different spelling of the same path does not
    // matter.
    EXPECT_EQ(QDir(files.shown[1].initialDir), QDir(out.filePath(QStringLiteral("보관"))));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(frmBomPrnTest, ThePrinterListHoldsTheInstalledPrinters) {
    // The default printer is the second name, so the list has to select it rather than stay on its
    // first entry.
    printing::testPrinters = printing::PrinterListHook{{"Office", "Canon 5500"}, "Canon 5500"};
    auto w = open(dkAddrTable, 1);
    ASSERT_EQ(w->xCboPrinter->count(), 2);
    EXPECT_EQ(w->xCboPrinter->itemText(0), QStringLiteral("Office"));
    EXPECT_EQ(w->xCboPrinter->currentText(), QStringLiteral("Canon 5500"));
    printing::testPrinters = printing::PrinterListHook{};
    auto none = open(dkAddrTable, 1);
    EXPECT_EQ(none->xCboPrinter->count(), 0);
}

TEST_F(frmBomPrnTest, GiroWithTheOcrLineNeedsTheOcrFont) {
    PlainViri viri;
    viri.ocr = true;
    gPrintWindows.frmViri = &viri;
    Renderers::add("Print15", [this](RenderContext& c) { listRenderer(c); });
    auto w = open(dkGiro, 2);
    // The font is withdrawn after the preview is open, so the box counted below comes from the
    // print run, which checks before it creates the file.
    printing::testMissingFonts = {"OCR-B-1"};
    const QString pdf = out.filePath(QStringLiteral("giro.pdf"));
    w->printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("OCR 폰트가 없습니다. OCR폰트를 설치하신 후 프린트 하세요."));
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_FALSE(QFile::exists(pdf));
    // MICR and 정액 are not checked.
    viri.ocr = false;
    w->printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(QFile::exists(pdf));
    Renderers::remove("Print15");
}

TEST_F(frmBomPrnTest, AMissingChosenFontPrintsInBatangche) {
    // The first name in the list is the one chosen at first, and it is a font the system lacks.
    SettingsFile::writeLines(option("프린터폰트.opt"), {"HY견명조", "굴림체"});
    auto w = open(dkAddrTable, 3);
    // The page picture already switched at the first page.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("HY견명조 폰트가 없습니다. 바탕체로 재조정 합니다"));
    // 바탕체 is not among the two names in the file, yet the list has to show it after the switch.
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("바탕체"));
    // Back to the missing font, so that the print run meets it as well; without this it would
    // print in 바탕체 and have nothing to report.
    w->cboFontName->setCurrentIndex(0);
    const QString pdf = out.filePath(QStringLiteral("font.pdf"));
    w->printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("HY견명조 폰트가 없습니다. 바탕체로 재조정 합니다"));
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("바탕체"));
    // In the PDF, text set in 바탕체 carries the font NanumGothicCoding, so that is the name to look
    // for.
    EXPECT_THAT(pdfFonts(pdf), ::testing::Contains(QStringLiteral("NanumGothicCoding")));
    EXPECT_EQ(pdfPageWords(pdf, 1), (QStringList{"item1", "item2", "item3"}));
}

TEST_F(frmBomPrnTest, FirstOpeningCreatesTheSettingsFilesWithTheirDefaults) {
    // Kind 0 draws through Print0; an empty one is enough where the settings are tested and not
    // the page.
    Renderers::add("Print0", [](RenderContext&) {});
    auto w = open(dkAddrCompact, 1);
    EXPECT_EQ(lines("프린터폰트.opt"), (QStringList{"돋움체", "굴림체", "바탕체", "궁서체", "OCR-B-1"}));
    EXPECT_EQ(w->txtTitle->text(), QStringLiteral("   주     소      록"));
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("돋움체"));
    EXPECT_EQ(w->lblFontSize[0]->text(), QStringLiteral("제목"));
    EXPECT_EQ(w->cboFontSize[0]->currentText(), QStringLiteral("15"));
    EXPECT_EQ(w->lblFontSize[1]->text(), QStringLiteral("명단"));
    EXPECT_EQ(w->cboFontSize[1]->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(w->cboFontSize[2]->isHidden());
    EXPECT_TRUE(w->xPicLogo->isHidden());
    // font52.opt keeps six lines for each of 19 kinds, 19 × 6 = 114. lines() drops the empty ones,
    // so 100 remain.
    EXPECT_EQ(lines("font52.opt").size(), 114 - 14);  // the 14 empty titles are empty lines
    const QStringList all = Cp949::decode(home.read("옵션/font52.opt")).split("\r\n");
    EXPECT_EQ(all.size(), 115);  // 114 lines and the end of the last
    const QStringList jb = lines("font53.opt");
    // font53.opt has one line for a kind, so the index is the kind itself.
    ASSERT_EQ(jb.size(), 19);
    EXPECT_EQ(SettingsFile::number(jb[10]), 13);  // kind 10's list 2
    EXPECT_EQ(SettingsFile::number(jb[2]), 4);
    EXPECT_EQ(lines("GP2800.opt"), QStringList{"0"});
    EXPECT_EQ(lines("Margine.opt"), (QStringList{"0", "0"}));
    // The preview holds gBusy as long as it is open and gives it back at the close, not at its
    // destruction.
    EXPECT_TRUE(gBusy);
    w->close();
    EXPECT_FALSE(gBusy);
    Renderers::remove("Print0");
}

TEST_F(frmBomPrnTest, APreviewClosedBeforeItWasShownSavesNothing) {
    Renderers::add("Print0", [](RenderContext&) {});
    gDocKind = dkAddrCompact;
    // Never shown: no settings file comes of it.
    std::make_unique<frmBomPrn>(&host).reset();
    EXPECT_FALSE(QFile::exists(option("font52.opt")));
    EXPECT_FALSE(QFile::exists(option("GP2800.opt")));
    // Nor does it spoil what a shown one stored.
    auto shown = open(dkAddrCompact, 1);
    // The size lists start at 5 points, so position p is p + 5: position 7 comes back as 12 below.
    shown->cboFontSize[1]->setCurrentIndex(7);
    shown->close();
    const QByteArray stored = home.read("옵션/font52.opt");
    // This window has not loaded the stored sizes. If its close wrote them, the file would lose
    // the 12 points, which is why the bytes are compared and then a shown preview is read.
    auto hidden = std::make_unique<frmBomPrn>(&host);
    hidden->close();
    hidden.reset();
    EXPECT_EQ(home.read("옵션/font52.opt"), stored);
    EXPECT_EQ(open(dkAddrCompact, 1)->cboFontSize[1]->currentText(), QStringLiteral("12"));
    Renderers::remove("Print0");
}

TEST_F(frmBomPrnTest, KindNineteenShowsAndKeepsKindSevensEntries) {
    auto first = open(dkEnvelopeTwoUp, 1);
    // Position 3 is 8 points, not the stored default, so finding it under the other kind shows
    // that the entry is shared.
    first->cboFontSize[2]->setCurrentIndex(3);
    first->close();
    const QByteArray stored = home.read("옵션/font52.opt");
    auto w = open(dkWindowEnvelope, 1);
    EXPECT_EQ(w->cboFontSize[2]->currentText(), QStringLiteral("8"));
    EXPECT_EQ(w->lblFontSize[3]->text(), QStringLiteral("우편"));
    // A different size, which must not reach the file. Its 114 lines serve kinds 0 to 18 and have
    // no place for kind 19, so kind 19 borrows kind 7's entries for reading and leaves them as
    // they were.
    w->cboFontSize[2]->setCurrentIndex(10);
    w->close();
    EXPECT_EQ(home.read("옵션/font52.opt"), stored);
}

TEST_F(frmBomPrnTest, StoredPositionsOutsideTheListsAreRepaired) {
    // Opened and closed once to get complete settings files, which are then spoilt in chosen
    // places.
    open(dkAddrCompact, 1)->close();
    SettingsFile::writeLines(option("프린터폰트.opt"), {"바탕체", "굴림체", "돋움체"});
    QStringList f52 = Cp949::decode(home.read("옵션/font52.opt")).split("\r\n");
    // Entry e of kind k stands at 6k + e; entry 1 is the position of the font, entries 2 and 3
    // those of the first two size lists.
    f52[0 * 6 + 1] = " 3 ";   // kind 0: index 3 of three names
    f52[2 * 6 + 1] = " 4 ";   // kind 2: index 4
    f52[2 * 6 + 2] = "-1 ";   // kind 2, list 0: nothing chosen
    f52[2 * 6 + 3] = " 21 ";  // list 1 too
    // Splitting leaves an empty piece after the last line end. Written back, it would become a
    // line more than the file should have.
    f52.removeLast();
    SettingsFile::writeLines(option("font52.opt"), f52);
    {
        auto w = open(dkAddrCompact, 1);
        // With three names, the stored 3 comes out as position 0 and the 4 of kind 2 as position
        // 1, as if counted round the list.
        EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("바탕체"));
    }
    auto w = open(dkAddrTable, 1);
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("굴림체"));
    // A size position outside its list is not wrapped: −1 and 21 both leave the list with nothing
    // chosen.
    EXPECT_EQ(w->cboFontSize[0]->currentIndex(), -1);
    EXPECT_EQ(w->cboFontSize[1]->currentIndex(), -1);
    w->close();
    const QStringList again = Cp949::decode(home.read("옵션/font52.opt")).split("\r\n");
    // The close stores what the lists show, so the −1 stays, the 21 turns into −1 and the font
    // position is now the repaired 1.
    EXPECT_EQ(SettingsFile::number(again[2 * 6 + 2]), -1);
    EXPECT_EQ(SettingsFile::number(again[2 * 6 + 3]), -1);
    EXPECT_EQ(SettingsFile::number(again[2 * 6 + 1]), 1);
}

TEST_F(frmBomPrnTest, TheListSizePagesAgainTheTitleSizeOnlyRedraws) {
    Renderers::add("Print0", [this](RenderContext& c) {
        drawn << c.page.CurPage;
        listRenderer(c);
    });
    auto w = open(dkAddrCompact, 100);
    EXPECT_EQ(gItemsPerPage, 27);
    const long pages = w->page.TotalPages;
    drawn.clear();
    w->cboFontSize[1]->setCurrentIndex(15);  // 20 points
    // Setting the position in code does not redraw by itself, so the handler is called as a user's
    // choice would. The two draws counted below are these two calls.
    w->cboFontSize_Click(1);
    // Larger type leaves room for fewer items, so the same 100 members need more pages than the
    // four they took at 27.
    EXPECT_LT(gItemsPerPage, 27);
    EXPECT_GT(w->page.TotalPages, pages);
    // No layout gives 99, so if the number is still there after the title's size changed, the
    // pages were not counted again.
    gItemsPerPage = 99;
    w->cboFontSize[0]->setCurrentIndex(3);
    w->cboFontSize_Click(0);
    EXPECT_EQ(gItemsPerPage, 99);
    EXPECT_EQ(drawn.size(), 2);
    // While the settings are not ready, the lists neither page nor redraw.
    w->SettingsReady = false;
    w->cboFontSize_Click(1);
    w->cboFontName_Click();
    EXPECT_EQ(drawn.size(), 2);
    Renderers::remove("Print0");
}

TEST_F(frmBomPrnTest, GoingToATypedPage) {
    auto w = open(dkAddrTable, 45);
    // One below the first page, one that is no number and one above the three pages there are: all
    // take the same way out.
    for (const char* bad : {"0", "abc", "4"}) {
        boxes.shown.clear();
        w->txtPage->setText(QString::fromUtf8(bad));
        w->txtPage_Enter();
        ASSERT_EQ(boxes.shown.size(), 1u) << bad;
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("페이지의 최대/최소 범위가 넘었습니다\r\n총 페이지는 3Page 입니다."));
        // The box goes back to the page still shown, so it does not name a page that was refused.
        EXPECT_EQ(w->txtPage->text(), QStringLiteral("1"));
    }
    boxes.shown.clear();
    // The fraction is cut off, not rounded: 2.9 goes to page 2, where rounding would go to 3.
    w->txtPage->setText(QStringLiteral("2.9"));
    w->txtPage_Enter();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w->page.CurPage, 2);
    EXPECT_EQ(drawn.last(), 2);
    EXPECT_TRUE(enabled(*w, 0));
    EXPECT_TRUE(enabled(*w, 3));
}

TEST_F(frmBomPrnTest, GiroMarginsAreAskedOnlyForGiroAndStoredAsTyped) {
    {
        auto w = open(dkAddrTable, 1);
        w->txtPage_DblClick();
        EXPECT_TRUE(boxes.shown.empty());
    }
    PlainViri viri;
    gPrintWindows.frmViri = &viri;
    auto w = open(dkGiro, 1);
    // A cancel at the left margin ends the dialogue: the top margin is not asked for, so there is
    // one box.
    boxes.then(ui::Answer::Cancel);
    w->txtPage_DblClick();
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The two answers are taken together or not at all. "cm" is no number, so the valid 5 before
    // it is dropped too and the margin stays 0, without a further box.
    boxes.then(ui::Answer::Ok, "5").then(ui::Answer::Ok, "cm");
    w->txtPage_DblClick();
    EXPECT_EQ(w->GiroLeftMargin, QStringLiteral("0"));
    boxes.then(ui::Answer::Ok, " 12.5").then(ui::Answer::Ok, "7");
    w->txtPage_DblClick();
    ASSERT_GE(boxes.shown.size(), 5u);
    // Index 3 skips the cancelled question and the two answered with 5 and cm.
    EXPECT_EQ(boxes.shown[3].text, QStringLiteral("좌측여백을 적어주세요"));
    EXPECT_EQ(boxes.shown[3].title, QStringLiteral("좌측여백"));
    EXPECT_EQ(boxes.shown[4].title, QStringLiteral("상단여백"));
    // The blank before 12.5 is gone, but the text is kept as a text and written to the file at the
    // close.
    EXPECT_EQ(w->GiroLeftMargin, QStringLiteral("12.5"));
    EXPECT_EQ(w->GiroTopMargin, QStringLiteral("7"));
    w->close();
    EXPECT_EQ(lines("Margine.opt"), (QStringList{"12.5", "7"}));
}

TEST_F(frmBomPrnTest, ScrollingMovesThePageInTenMillimetreSteps) {
    PlainEnvelope card;
    gPrintWindows.frmCard = &card;
    auto w = open(dkAddrTable, 1);  // 210 × 297
    w->VScroll1->setValue(5);
    EXPECT_EQ(w->VScroll1->maximum(), 30);
    // A step moves the page 10 mm against the bar, so 5 gives −50. The 30 steps cover the 297 mm
    // of the page.
    EXPECT_DOUBLE_EQ(w->PicWorker->pageAt.y(), -50);
    auto wide = open(dkEnvelopeLetter, 1);  // 380 wide
    wide->HScroll1->setValue(3);
    EXPECT_EQ(wide->HScroll1->maximum(), 19);
    EXPECT_DOUBLE_EQ(wide->PicWorker->pageAt.x(), -30);
    // On the wide form a click on the arrow moves two steps, 20 mm; the value itself still counts
    // in tens, so 3 gives −30.
    EXPECT_EQ(wide->HScroll1->singleStep(), 2);
}

TEST_F(frmBomPrnTest, TheSkipBoxShowsForOneRowOnAGiroPaperOfSeveralPlaces) {
    // While no giro window is open, the paper is read from this file. Paper 1 has three slips to a
    // form, so with a single row there is a choice of place.
    SettingsFile::writeLines(option("장표종류.opt"), {"1"});
    {
        auto w = open(dkAddrTable, 1);
        EXPECT_TRUE(w->xTxt2Dan->isVisible());
        EXPECT_EQ(w->xTxt2Dan->text(), QStringLiteral("0"));
        host.count = 2;
        // Now two rows are selected, which would keep the box hidden in a new preview, as the next
        // check shows.
        w->Form_Activate();
        EXPECT_TRUE(w->xTxt2Dan->isVisible());  // never hidden again
    }
    EXPECT_TRUE(open(dkAddrTable, 2)->xTxt2Dan->isHidden());
    QFile::remove(option("장표종류.opt"));
    EXPECT_TRUE(open(dkAddrTable, 1)->xTxt2Dan->isHidden());  // missing: paper 0
    // Reading the missing file must not create it.
    EXPECT_FALSE(QFile::exists(option("장표종류.opt")));
    PlainViri viri;
    // With a giro window open its paper counts. Paper 2 holds one slip, so there is no place to
    // skip; paper 5 shows the box again.
    viri.paper = 2;
    gPrintWindows.frmViri = &viri;
    EXPECT_TRUE(open(dkAddrTable, 1)->xTxt2Dan->isHidden());
    viri.paper = 5;
    EXPECT_TRUE(open(dkAddrTable, 1)->xTxt2Dan->isVisible());
}

TEST_F(frmBomPrnTest, ALabelSheetTakesItsSizesFromTheLabelWindowUnlessLocked) {
    PlainLabelA4 a4;
    // The four lists take entries 0, 2, 4 and 5. 12.5 − 5 = 7.5 goes to position 8 and 13.5 − 5 =
    // 8.5 to 8 as well, both 13 points; 9.4 gives 4.4, position 4, so 9 points; 7 gives position
    // 2, so 7 points.
    a4.jul = {12.5, 0, 13.5, 0, 9.4, 7, 0};
    gPrintWindows.frmPLabelA4 = &a4;
    {
        auto w = open(dkLabelA4, 1);
        EXPECT_TRUE(w->xChkLock->isVisible());
        // Size − 5 as a list position, halves to even: 7.5 → 8, 8.5 → 8.
        EXPECT_EQ(w->cboFontSize[0]->currentText(), QStringLiteral("13"));
        EXPECT_EQ(w->cboFontSize[1]->currentText(), QStringLiteral("13"));
        EXPECT_EQ(w->cboFontSize[2]->currentText(), QStringLiteral("9"));
        EXPECT_EQ(w->cboFontSize[3]->currentText(), QStringLiteral("7"));
        // The lock is stored when the window closes at the end of this block, together with the
        // sizes a later preview is to keep.
        w->xChkLock->setChecked(true);
    }
    EXPECT_EQ(lines("폰트고정.opt"), QStringList{"1"});
    auto w = open(dkLabelA4, 1);
    EXPECT_EQ(w->cboFontSize[2]->currentText(), QStringLiteral("9"));  // as stored at the close
}

TEST_F(frmBomPrnTest, TheCarryOverTableCountsTheGiroSlips) {
    dao::Database db = dao::Database::Create(giroCarryOverDbPath());
    db.Execute("CREATE TABLE 임시 (n INTEGER)");
    for (int i = 0; i < 5; ++i) db.Execute("INSERT INTO 임시 VALUES (?)", {i});
    // Closed before the preview opens the same file to count the rows.
    db.Close();
    PlainViri viri;
    viri.old = true;
    gPrintWindows.frmViri = &viri;
    // One member is selected, but with the carry-over chosen the five rows of the table count: at
    // two a page they need three pages.
    auto w = open(dkGiro, 1);  // 2 slips a page
    EXPECT_EQ(w->page.TotalPages, 3);
}

TEST_F(frmBomPrnTest, TheFontButtonOpensTheListAndReadsItAgain) {
    QList<QUrl> opened;
    // Catches the request to open the file, so that no editor starts. The function refers to the
    // local list, which is why it is taken out at the end of the test.
    sys::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    auto w = open(dkAddrTable, 1);
    w->cboFontName->setCurrentIndex(3);
    // The button has two turns: the first click opens the font file for editing and changes the
    // caption to 적용, the second reads the file again and changes it back.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("적용"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), option("프린터폰트.opt"));
    SettingsFile::writeLines(option("프린터폰트.opt"), {"굴림", "바탕", "돋움", "궁서"});
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("글꼴"));
    // The position is kept, not the name: 3 was chosen before and is 궁서 in the new list.
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("궁서"));
    SettingsFile::writeLines(option("프린터폰트.opt"), {"굴림"});
    // Two clicks, one to open and one to read. Position 3 is beyond the single name now, so the
    // choice falls back to it.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->cboFontName->currentText(), QStringLiteral("굴림"));
    sys::setUrlOpener({});
}

TEST_F(frmBomPrnTest, TheFooterOfTheColumnListGoesToTheSharedFooter) {
    PlainPrnOpt opt;
    gPrintWindows.frmPrnOpt = &opt;
    Renderers::add("Print4", [](RenderContext&) {});
    // Set before the window is built, which takes its footer text from here.
    gFooter = QStringLiteral("하단");
    auto w = open(dkAddrColumns, 1);
    EXPECT_TRUE(w->txtHa->isVisible());
    EXPECT_EQ(w->txtHa->text(), QStringLiteral("하단"));
    w->txtHa->setFocus();
    // The shared footer is copied ahead of the key's effect, so it lags one character behind the
    // box. Return adds nothing to the text and thereby brings the X across.
    QTest::keyClicks(w->txtHa, "X");
    EXPECT_EQ(gFooter, QStringLiteral("하단"));  // as it read before the key
    QTest::keyClick(w->txtHa, Qt::Key_Return);
    EXPECT_EQ(gFooter, QStringLiteral("하단X"));
    EXPECT_TRUE(open(dkAddrTable, 1)->txtHa->isHidden());
    Renderers::remove("Print4");
    // gFooter is shared by the whole program and not reset by the fixture.
    gFooter = PrintEnvDefaults::footer;
}

TEST_F(frmBomPrnTest, TheWindowShowsEverythingUnclipped) {
    auto w = open(dkEnvelopeTwoUp, 1);
    // The range option is chosen so that its two boxes are measured too. They lie on the option's
    // caption by design, so these two pairs are exempt from the overlap check.
    w->Option1_Click(2);
    EXPECT_THAT(layout::problems(w.get(), {{w->txtPg[0], w->Option1[2]}, {w->txtPg[1], w->Option1[2]}}),
                ::testing::IsEmpty());
}

namespace {

// A delivery-code table and a member list of two for the addressed kinds.
class AddressedPreviewTest : public frmBomPrnTest {
protected:
    // The base fixture is built before this runs, so home and options are ready. It adds what an
    // addressed kind reads: the delivery codes behind gRsJbCode and the member list behind
    // gRsWork.
    AddressedPreviewTest() {
        gDbZip = dao::Database::Create(home.file("zipcode.mdb"));
        gDbZip.Append(ZipDb::jbCodeTable());
        // The blanks around the names must not be printed, as in 101(중앙). The second row has an
        // empty first name, which prints as 111().
        gDbZip.Execute("INSERT INTO JBCode VALUES ('03154', '101', ' 중앙 ', '202', '종로 ', '03', '2560')");
        gDbZip.Execute("INSERT INTO JBCode VALUES ('04000', '111', '', '222', '마포', '04', '1000')");
        gRsJbCode = gDbZip.OpenRecordset("JBCode", dao::RecordsetType::Table);
        // As in DAO, a table is searched by key through the index chosen here.
        gRsJbCode.setIndex("PrimaryKey");
        members = dao::Database::Create(home.file("m.mdb"));
        members.Execute("CREATE TABLE 회원명부 (일자 TEXT, 성명 TEXT, 직책 TEXT, 주소11 TEXT, 주소12 TEXT, 우편번호1 TEXT, "
                        "주소21 TEXT, 주소22 TEXT, 우편번호2 TEXT, 회사명 TEXT, 배달장소 TEXT, 인쇄추가 TEXT)");
        members.Execute("INSERT INTO 회원명부 VALUES ('', '가나다', '회장', '서울 종로', '1가', '03154', '', '', '', "
                        "'한빛', '0', '1')");
        // 배달장소 decides which address is used: 0 takes the first and its 03154, 1 the second and
        // its 04000. This member's first address is empty, so the wrong choice would show as a
        // blank block.
        members.Execute("INSERT INTO 회원명부 VALUES ('', '라마', '', '', '', '', '서울 마포', '2가', '04000', "
                        "'', '1', '1')");
        list = members.OpenRecordset("Select * from 회원명부", dao::RecordsetType::Dynaset);
        gRsWork = &list;
        options.xChkJBCodeTag = "OK";
        gLineItem = PrintEnvDefaults::lineItem;
        gAddrLines = PrintEnvDefaults::addrLines;
        // Kind 7: each member's block and delivery code, two a page.
        Renderers::add("Print7", [](RenderContext& c) {
            if (c.draw.PreviewMode) c.draw.PicWorker->clear();
            short size = 10;
            c.draw.setFontName(QStringLiteral("굴림체"));
            for (int i = 0; i < 2; ++i) {
                // The order matters: psAddressBlock composes from the row gRsWork stands on and
                // leaves the result in RecipientLines, which the lines below print. Positions
                // count from 0, so page 2 starts at row 2.
                gRsWork->setAbsolutePosition((int(c.page.CurPage) - 1) * 2 + i);
                c.preview->psAddressBlock();
                c.draw.psFontSize(size);
                for (int s = 0; s < 6; ++s) c.draw.psPrintAt(30 + 120 * i + 8 * s, 30, c.preview->RecipientLines[s]);
                // The last recipient line is the postcode, and the delivery code is looked up by
                // it. It goes 40 mm below the block's start plus the 5 mm given on their own.
                c.preview->psJBCodePrint(100, 30 + 120 * i + 40, 5, c.preview->RecipientLines[5].trimmed());
            }
        });
        putSend.man = "2";
        gPrintWindows.frmPutSend = &putSend;
    }
    ~AddressedPreviewTest() override {
        Renderers::remove("Print7");
        // The pointer goes first, then each recordset before its database. This runs ahead of the
        // base destructor, and gUserId is emptied because a test below sets it.
        gRsWork = nullptr;
        list.Close();
        members.Close();
        gRsJbCode.Close();
        gDbZip.Close();
        gUserId.clear();
    }
    dao::Database members;
    dao::Recordset list;
    PlainEnvelope putSend;
};

}  // namespace

TEST_F(AddressedPreviewTest, EachMembersBlockAndDeliveryCodeReachThePdf) {
    auto w = open(dkEnvelopeTwoUp, 2);
    EXPECT_EQ(w->RecipientLines[4], QStringLiteral("라 마  귀 하"));  // the member composed last, untitled at home
    const QString pdf = out.filePath("envelopes.pdf");
    w->printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
    const QStringList words = pdfPageWords(pdf, 1);
    // The letters of a name are printed with blanks between them, so they come back as words of
    // one letter. Both members' codes are looked for on the one page.
    for (const char* word : {"서울", "종로", "한빛", "가", "나", "다", "회장", "귀", "하", "03154", "101(중앙)",
                             "202(종로)", "03", "2560", "마포", "04000", "111()", "222(마포)"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
    // 5 mm below the given y, in list 4's size, bold off afterwards.
    for (const PdfWord& word : pdfWords(pdf))
        if (word.text == QStringLiteral("101(중앙)")) EXPECT_NEAR(word.mm.top(), printing::kNoPrinterOriginMm + 30 + 40 + 5, 0.5);
    EXPECT_FALSE(w->picture.state().bold);
}

TEST_F(AddressedPreviewTest, TheDeliveryCodeOnlyWhenAskedAndFound) {
    auto w = open(dkEnvelopeTwoUp, 2);
    printing::RecordingSurface rec;
    // Sends the drawing to a recorder, which keeps each text with its place and font state, so
    // that no picture or PDF has to be read.
    w->draw.PicWorker = &rec;
    short size = 14;
    w->draw.psFontSize(size);
    const auto printed = [&] {
        QStringList t;
        for (const auto& c : rec.only(printing::RecordedCall::Text)) t << c.text;
        return t;
    };
    options.xChkJBCodeTag.clear();
    w->psJBCodePrint(10, 10, 5, "03154");
    EXPECT_TRUE(printed().isEmpty());
    options.xChkJBCodeTag = "OK";
    w->psJBCodePrint(10, 10, 0, "99999");  // nowhere
    EXPECT_TRUE(printed().isEmpty());
    // A postcode that is not found must leave the font as it was, not only print nothing.
    EXPECT_EQ(rec.state().fontSize, 14);
    // Blanks and the hyphen are taken out before the lookup, so this finds 03154.
    w->psJBCodePrint(10, 10, 5, " 031-54 ");
    ASSERT_EQ(printed(), QStringList{"101(중앙) 202(종로) 03 2560"});
    const printing::RecordedCall call = rec.calls.back();
    EXPECT_TRUE(call.state.bold);
    // The given 10 plus the 5 below it make 15 mm, at 56.7 units of the surface to the millimetre.
    EXPECT_FLOAT_EQ(call.at.top(), 15 * 56.7f);
    EXPECT_EQ(call.state.fontSize, w->cboFontSize[4]->currentText().toInt());
    EXPECT_FALSE(rec.state().bold);
    // From the lookup list: after its "|", trimmed; whole without one; nothing after a final "|".
    options.JBApi = {{"Z12345", "0001| 중앙 202 "}, {"Z23456", " 통째로 "}, {"Z34567", "0002|"}};
    rec.calls.clear();
    // The list is keyed by Z and the bare digits, so 123-45 finds Z12345. Three calls leave two
    // texts, because the third entry has nothing after its bar.
    for (const char* zip : {"123-45", "23456", "34567"}) w->psJBCodePrint(10, 10, 0, zip);
    EXPECT_EQ(printed(), (QStringList{"중앙 202", "통째로"}));
    EXPECT_EQ(w->pfJBCode("123-45"), QStringLiteral("중앙 202"));
    EXPECT_EQ(w->pfJBCode("77777"), QString());
    // pinetv2284 prints regular; giro slips keep the caller's size.
    gUserId = "pinetv2284";
    gDocKind = dkGiro;
    size = 9;
    w->draw.psFontSize(size);
    // 04000 is not in the lookup list, so the code comes from the table, although the list is
    // filled.
    w->psJBCodePrint(10, 10, 0, "04000");
    EXPECT_FALSE(rec.calls.back().state.bold);
    EXPECT_EQ(rec.calls.back().state.fontSize, 9);
    // A table that is not open: logged, nothing printed.
    gRsJbCode.Close();
    rec.calls.clear();
    w->psJBCodePrint(10, 10, 0, "04000");
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tBomprn\tpsJBCodePrint\t"));
    // rec is destroyed before the window, so the window gets its own picture back first.
    w->draw.PicWorker = &w->picture;
}

TEST_F(frmBomPrnTest, ALogoIsPickedDraggedAndComesBackInPlace) {
    ScriptedFileDialog files;
    const QString gif = out.filePath("logo.gif");
    // A 40 × 20 GIF (Qt writes no GIF).
    const QByteArray gifBytes = QByteArray::fromHex(
        "47494638396128001400f00000ff000000000021f90400000000002c000000002800140000021a848fa9cbed0fa39cb4da8bb3"
        "debcfb0f86e24896e689a6ea8a15003b");
    {
        // The block closes the file, so that its bytes are on disk before the window reads them.
        QFile f(gif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gifBytes);
    }
    PlainEnvelope card;
    gPrintWindows.frmCard = &card;
    {
        auto w = open(dkEnvelopeLetter, 1);
        EXPECT_TRUE(w->xPicLogo->isHidden());
        EXPECT_TRUE(w->xCmdPicFind->isVisible());
        w->xCmdPicFind->click();  // a hidden logo is shown, no dialog
        EXPECT_TRUE(w->xPicLogo->isVisible());
        EXPECT_TRUE(w->xCmdPicRemove->isVisible());
        EXPECT_TRUE(files.shown.empty());
        files.cancel();
        // The logo is visible now, so the same button opens the dialog this time. A cancel must
        // leave no trace in the folder.
        w->xCmdPicFind->click();
        ASSERT_EQ(files.shown.size(), 1u);
        EXPECT_EQ(files.shown[0].title, QStringLiteral("파일 열기"));
        EXPECT_EQ(files.shown[0].initialDir, QDir::homePath());
        EXPECT_FALSE(QFile::exists(home.file("사진/Logo.opt")));
        files.choose(gif);
        w->xCmdPicFind->click();
        // The file is copied byte for byte under the number of the kind, 9, and the path it came
        // from is kept separately in Logo.opt, where the next dialog starts.
        EXPECT_EQ(home.read("사진/Logo9"), gifBytes);
        EXPECT_EQ(SettingsFile::readLines(home.file("사진/Logo.opt")), QStringList{gif});
        EXPECT_EQ(w->xPicLogo->size(), QSize(40, 20));
        // The right button, or both, do not move it; the left alone does.
        const QPoint start = w->xPicLogo->pos();
        QTest::mousePress(w->xPicLogo, Qt::RightButton, {}, QPoint(5, 5));
        QMouseEvent rightMove(QEvent::MouseMove, QPointF(25, 25), QPointF(), Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(w->xPicLogo, &rightMove);
        QMouseEvent both(QEvent::MouseMove, QPointF(25, 25), QPointF(), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, {});
        QApplication::sendEvent(w->xPicLogo, &both);
        EXPECT_EQ(w->xPicLogo->pos(), start);
        QTest::mouseRelease(w->xPicLogo, Qt::RightButton, {}, QPoint(5, 5));
        // The logo is gripped at (5, 5). A later move to (25, 15) within it therefore shifts it by
        // 20 across and 10 down.
        QTest::mousePress(w->xPicLogo, Qt::LeftButton, {}, QPoint(5, 5));
        // Events of other kinds on the logo (keys, the wheel, the pointer
        // entering) are no mouse events and leave the drag alone.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {});
        QApplication::sendEvent(w->xPicLogo, &key);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::LeftButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->xPicLogo, &wheel);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w->xPicLogo, &enter);
        EXPECT_EQ(w->xPicLogo->pos(), start);
        QMouseEvent leftMove(QEvent::MouseMove, QPointF(25, 15), QPointF(), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(w->xPicLogo, &leftMove);
        QTest::mouseRelease(w->xPicLogo, Qt::LeftButton, {}, QPoint(25, 15));
        EXPECT_EQ(w->xPicLogo->pos(), start + QPoint(20, 10));
        // The stored place counts 15 units to a pixel: 20 × 15 = 300 and 10 × 15 = 150.
        EXPECT_EQ(w->logoAt, QPointF(300, 150));
        // The next dialog starts where the last file was.
        files.cancel();
        w->xCmdPicFind->click();
        EXPECT_EQ(files.shown.back().initialDir, gif);
        // Choosing the kind's own copy leaves it intact.
        files.choose(home.file("사진/Logo9"));
        w->xCmdPicFind->click();
        EXPECT_FALSE(home.read("사진/Logo9").isEmpty());
    }
    // Written as the window closes at the end of the block: the place across, the place down and 1
    // for a visible logo.
    EXPECT_EQ(SettingsFile::readLines(home.file("사진/LogoPic9.opt")), (QStringList{"300", "150", "1"}));
    auto again = open(dkEnvelopeLetter, 1);
    EXPECT_TRUE(again->xPicLogo->isVisible());
    EXPECT_EQ(again->logoAt, QPointF(300, 150));
    // Converted back from the stored units: 300 / 15 = 20 and 150 / 15 = 10.
    EXPECT_EQ(again->xPicLogo->pos(), QPoint(20, 10));
    EXPECT_EQ(again->xPicLogo->size(), QSize(40, 20));
    again->xCmdPicRemove->click();
    EXPECT_TRUE(again->xPicLogo->isHidden());
    EXPECT_TRUE(again->xCmdPicRemove->isHidden());
}

TEST_F(frmBomPrnTest, ALogoThatClaimsTooManyPixelsIsSaidToBeTooLargeAndNotTaken) {
    ScriptedFileDialog files;
    const QString bomb = out.filePath("bomb.gif");
    {
        QFile f(bomb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file whose header claims far more pixels than it has data for, so it has to be refused
        // by its stated size before the picture is built.
        f.write(pictureBomb("gif"));
    }
    PlainEnvelope card;
    gPrintWindows.frmCard = &card;
    auto w = open(dkEnvelopeLetter, 1);
    w->xCmdPicFind->click();  // the hidden logo shown
    files.choose(bomb);
    w->xCmdPicFind->click();
    EXPECT_EQ(boxes.texts().value(boxes.texts().size() - 1), QStringLiteral("그림이 너무 커서 열 수 없습니다: bomb.gif"));
    // The refusal comes before anything is stored: neither the copy for the kind nor the path for
    // the next dialog exists.
    EXPECT_FALSE(QFile::exists(home.file("사진/Logo9")));
    EXPECT_FALSE(QFile::exists(home.file("사진/Logo.opt")));
}

TEST_F(frmBomPrnTest, ArrowKeysCrossBetweenTheScrollBars) {
    auto w = open(dkAddrTable, 1);
    // A widget has the focus only in the active window, so the checks below need this.
    w->activateWindow();
    w->VScroll1->setFocus();
    // A key across a bar's own direction passes the focus to the other bar: left and right leave
    // the vertical one, up and down the horizontal one.
    QTest::keyClick(w->VScroll1, Qt::Key_Left);
    EXPECT_TRUE(w->HScroll1->hasFocus());
    QTest::keyClick(w->HScroll1, Qt::Key_Up);
    EXPECT_TRUE(w->VScroll1->hasFocus());
    QTest::keyClick(w->VScroll1, Qt::Key_Right);
    EXPECT_TRUE(w->HScroll1->hasFocus());
    QTest::keyClick(w->HScroll1, Qt::Key_Down);
    EXPECT_TRUE(w->VScroll1->hasFocus());
}
