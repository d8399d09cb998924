/*
 * Draws through PrinterSurface into PDF files in a temporary folder, ends the job and reads the
 * files back for words, positions, fonts, page counts and page sizes. Drawing takes twips and the
 * reader gives millimetres, so expected positions are the asked ones plus kNoPrinterOriginMm. A
 * PDF is read only after end() has returned true. Other cases stop a job or make it fail and check
 * that an older file under the same name survives. The printer list is checked apart from the
 * PDFs, through the testPrinters hook.
 */
#include "platform/printing/PrinterSurface.h"

#include "PdfReader.h"
#include "TestSupport.h"
#include "platform/printing/Printers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

class PrinterSurfaceTest : public ::testing::Test {
protected:
    QString pdf(const char* name) const { return out.filePath(QString::fromUtf8(name)); }
    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed along with the fixture.
    QTemporaryDir out;
};

// The result points into the caller's vector and is good only while that vector lives. The first
// match wins, and a text that is not there gives null.
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

}  // namespace

TEST_F(PrinterSurfaceTest, TextsTopLeftCornersLandWhereTheyWereAsked) {
    const QString file = pdf("at.pdf");
    PrinterSurface p;
    p.setPdfFile(file);
    p.applyPageSetup({true, Orientation::Portrait, 0, 0});
    struct Case {
        const char* font;
        double size;
        float x, y;  // mm
        const char* text;
    };
    // Each text has no blank in it, so the reader gives it back as a single word that can be
    // looked up by its text, whatever order the PDF holds the words in.
    const Case cases[] = {
        {"굴림체", 10, 20, 30, "가나다"}, {"굴림", 12, 100, 50.5, "Hello"}, {"바탕", 9, 15, 200, "명조"},
        {"OCR-B-1", 12, 30, 250, "0123456789"},
    };
    for (const Case& c : cases) {
        p.setFontName(QString::fromUtf8(c.font));
        p.setFontSize(c.size);
        p.drawText(c.x * kTwipsPerMm, c.y * kTwipsPerMm, QString::fromUtf8(c.text));
    }
    ASSERT_TRUE(p.end());
    const auto words = pdfWords(file);
    for (const Case& c : cases) {
        const PdfWord* w = findWord(words, QString::fromUtf8(c.text));
        ASSERT_NE(w, nullptr) << c.text;
        EXPECT_NEAR(w->mm.left(), kNoPrinterOriginMm + c.x, 0.5) << c.text;
        EXPECT_NEAR(w->mm.top(), kNoPrinterOriginMm + c.y, 0.5) << c.text;
    }
    // The face is asked for as OCR-B-1 but appears in the PDF under its own font name.
    EXPECT_TRUE(pdfFonts(file).contains(QStringLiteral("OCRB-Regular")));
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(PrinterSurfaceTest, BlanksKeepTheWordsApartAndInPlace) {
    // Plain Hangul goes straight to its glyphs, bold too; katakana is shaped
    // by Qt. Both ways each word starts where its characters stand.
    struct Case {
        bool bold;
        const char16_t* text;
        QStringList words;
        // In the first text 가 fills columns 0 and 1 and the blank column 2, so 나 starts at 3.
        // After 다 at 6 and 7 come two blanks, 8 and 9, which puts 귀 at 10.
        std::vector<int> columns;  // a syllable is two columns
    };
    const Case cases[] = {
        {false, u"가 나 다  귀 하", {"가", "나", "다", "귀", "하"}, {0, 3, 6, 10, 13}},
        {true, u"가 나 다  귀 하", {"가", "나", "다", "귀", "하"}, {0, 3, 6, 10, 13}},
        {false, u"가 アイ 다", {"가", "アイ", "다"}, {0, 3, 8}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // n is raised here, so the messages below count the cases from 1 while the file names
        // count from 0.
        const QString file = pdf(QStringLiteral("blanks%1.pdf").arg(n++).toUtf8().constData());
        PrinterSurface p;
        p.setPdfFile(file);
        p.setFontName(QStringLiteral("굴림체"));
        p.setFontSize(10);
        p.setBold(c.bold);
        p.drawText(20 * kTwipsPerMm, 20 * kTwipsPerMm, QString::fromUtf16(c.text));
        ASSERT_TRUE(p.end());
        const auto words = pdfWords(file);
        // This must stop the test on a wrong split, because the loop below indexes words by the
        // expected columns.
        ASSERT_EQ(pdfPageWords(file, 1), c.words) << n;
        // One column is the width of a single blank in the font still set on the surface, turned
        // from twips into millimetres.
        const double latin = p.textWidth(QStringLiteral(" ")) / kTwipsPerMm;
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_NEAR(words[i].mm.left(), kNoPrinterOriginMm + 20 + latin * c.columns[i], 0.2) << n << " " << i;
        EXPECT_NEAR(words[0].mm.top(), kNoPrinterOriginMm + 20, 0.5) << n;
    }
}

// If a hyphen takes half of the 10 point size, about 1.76 mm, 456 of them would run for some 800
// mm. A 210 mm page holds at most 119, hence the limit of 120 characters below. With no blanks in
// it, each drawn line reads back as one word.
TEST_F(PrinterSurfaceTest, TextBeyondThePapersEdgeIsCutThere) {
    const QString file = pdf("edge.pdf");
    PrinterSurface p;
    p.setPdfFile(file);
    p.applyPageSetup({true, Orientation::Portrait, 0, 0});
    p.setFontName(QStringLiteral("굴림체"));
    p.setFontSize(10);
    p.drawText(3 * kTwipsPerMm, 20 * kTwipsPerMm, QString(456, u'-'));
    p.drawText(3 * kTwipsPerMm, 30 * kTwipsPerMm, QString(456, u'-'));  // the same text again
    ASSERT_TRUE(p.end());
    const auto words = pdfWords(file);
    ASSERT_EQ(words.size(), 2u);
    for (const PdfWord& w : words) {
        EXPECT_NEAR(w.mm.left(), kNoPrinterOriginMm + 3, 0.3);
        EXPECT_GT(w.mm.right(), 208);  // up to the edge
        EXPECT_LT(w.text.size(), 120);  // and no further
    }
}

// A setup whose first member is true gives A4, and Landscape swaps its sides. With false, the two
// numbers are the width and height in twips and are kept as given. At 56.6929 twips to the
// millimetre, 297 mm makes 16838 and 210 mm makes 11906.
TEST_F(PrinterSurfaceTest, PageSetupGivesTheExactPaperAndOrientation) {
    struct Case {
        PageSetup setup;
        double w, h;  // mm of the PDF page
        int height;   // pageHeight() in twips
    };
    const Case cases[] = {
        {{true, Orientation::Portrait, 0, 0}, 210, 297, 16838},
        {{true, Orientation::Landscape, 0, 0}, 297, 210, 11906},
        // 349 × 178 mm, not a nearby standard paper.
        {{false, Orientation::Portrait, 19788, 10093}, 19788 / 56.6929, 10093 / 56.6929, 10093},
        // A custom paper is the form as laid out, landscape or not: turned, a
        // 380 mm giro form stood on its side, 380 mm down a slip-wide page.
        {{false, Orientation::Landscape, 21546, 16840}, 21546 / 56.6929, 16840 / 56.6929, 16840},
        {{false, Orientation::Landscape, 21546, 5042}, 21546 / 56.6929, 5042 / 56.6929, 5042},
        {{false, Orientation::Landscape, 15876, 21546}, 15876 / 56.6929, 21546 / 56.6929, 21546},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString file = out.filePath(QStringLiteral("setup%1.pdf").arg(i++));
        PrinterSurface p;
        p.setPdfFile(file);
        p.applyPageSetup(c.setup);
        // The height is already right before anything is drawn, so a caller can lay out its page
        // from it.
        EXPECT_EQ(p.pageHeight(), c.height) << i;
        p.drawText(100, 100, QStringLiteral("x"));
        ASSERT_TRUE(p.end());
        const QSizeF size = pdfPageSize(file);
        EXPECT_NEAR(size.width(), c.w, 0.4) << i;
        EXPECT_NEAR(size.height(), c.h, 0.4) << i;
    }
}

TEST_F(PrinterSurfaceTest, PagesStartWithTheFirstDrawingAndNothingDrawnPrintsNothing) {
    const QString file = pdf("pages.pdf");
    {
        PrinterSurface p;
        p.setPdfFile(file);
        // Ending an unused surface counts as success although no file is made, so the second
        // surface below starts with the same path still free.
        EXPECT_TRUE(p.end());
        EXPECT_FALSE(QFile::exists(file));
    }
    PrinterSurface p;
    p.setPdfFile(file);
    p.drawText(100, 100, QStringLiteral("one"));
    p.newPage();
    p.drawText(100, 100, QStringLiteral("two"));
    ASSERT_TRUE(p.end());
    EXPECT_EQ(pdfPageCount(file), 2);
    EXPECT_EQ(pdfPageWords(file, 2), QStringList{"two"});
}

TEST_F(PrinterSurfaceTest, ALongDocumentKeepsItsPagesInOrderEachOnItsOwnPaper) {
    // Long enough to be drawn in many runs at once.
    const QString file = pdf("long.pdf");
    PrinterSurface p;
    p.setPdfFile(file);
    const auto paperOf = [](int page) {
        // Pages 3, 10, 17 and so on are landscape. Of the pages measured at the end, 150 and 297
        // also leave 3 when divided by 7, while 1 and 300 do not.
        return page % 7 == 3 ? PageSetup{true, Orientation::Landscape, 0, 0} : PageSetup{true, Orientation::Portrait, 0, 0};
    };
    constexpr int kPages = 300;
    for (int page = 1; page <= kPages; ++page) {
        // The setup comes before newPage() and belongs to the page about to start. Page 3 must
        // stay landscape even though page 4's portrait setup is given while page 3 is still the
        // current page.
        p.applyPageSetup(paperOf(page));
        if (page > 1) p.newPage();
        p.setFontName(page % 2 ? QStringLiteral("굴림체") : QStringLiteral("바탕"));
        p.drawText(20 * kTwipsPerMm, 20 * kTwipsPerMm, QStringLiteral("쪽%1").arg(page));
        p.drawLine(0, 2000, 3000, 2000);
        p.drawText(20 * kTwipsPerMm, 40 * kTwipsPerMm, QStringLiteral("끝%1").arg(page));
    }
    ASSERT_TRUE(p.end());
    ASSERT_EQ(pdfPageCount(file), kPages);
    const std::vector<PdfWord> words = pdfWords(file);
    ASSERT_EQ(words.size(), 2u * kPages);
    for (int page = 1; page <= kPages; ++page) {
        // Each page holds two words and the line between them adds none, so page 150 has its words
        // at 298 and 299. The count checked above keeps these indexes in range.
        const PdfWord& head = words[2 * (page - 1)];
        EXPECT_EQ(head.page, page);
        EXPECT_EQ(head.text, QStringLiteral("쪽%1").arg(page));
        EXPECT_EQ(words[2 * (page - 1) + 1].text, QStringLiteral("끝%1").arg(page));
        EXPECT_NEAR(head.mm.left(), kNoPrinterOriginMm + 20, 0.5) << page;
    }
    for (const int page : {1, 3, 10, 17, 150, 297, 300}) {
        const QSizeF size = pdfPageSize(file, page);
        EXPECT_NEAR(size.width(), page % 7 == 3 ? 297 : 210, 0.4) << page;
    }
}

TEST_F(PrinterSurfaceTest, ALongDocumentStoppedWhileItsRunsAreDrawnLeavesTheOlderFile) {
    const QString file = pdf("stopped.pdf");
    {
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        // These bytes are no real PDF; they only serve to show whether the file was touched.
        older.write("the older PDF");
    }
    // Stopped at several points: before any run was sent, with runs drawn
    // and joined, and with many waiting; and left without end or abort.
    for (const int pages : {3, 60, 400}) {
        // With false the surface simply goes out of scope. Either way it is destroyed before the
        // file is opened again below, so its clean-up has to be finished by then.
        for (const bool stop : {true, false}) {
            PrinterSurface p;
            p.setPdfFile(file);
            for (int page = 1; page <= pages; ++page) {
                if (page > 1) p.newPage();
                for (int line = 0; line < 20; ++line)
                    p.drawText(100, 100 + line * 400, QStringLiteral("%1쪽 %2째 줄").arg(page).arg(line));
            }
            if (stop) p.abort();
        }
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), QByteArray("the older PDF")) << pages;
        // No working file named after the target may stay behind in the folder.
        EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("stopped.pdf.*")}, QDir::Files), QStringList()) << pages;
    }
}

TEST_F(PrinterSurfaceTest, AFileThatCannotBeWrittenFails) {
    PrinterSurface p;
    p.setPdfFile(out.filePath(QStringLiteral("no/such/folder/x.pdf")));
    p.drawText(100, 100, QStringLiteral("x"));
    // The failure already shows after the first drawing, so a caller need not wait for end() to
    // learn of it.
    EXPECT_TRUE(p.failed());
    EXPECT_FALSE(p.end());
}

TEST_F(PrinterSurfaceTest, AFullDiskLeavesTheOlderFileAsItWasAndSaysSo) {
    const QString file = pdf("full.pdf");
    {
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the older PDF");
    }
    // Runs the same job of 40 pages with 30 lines each whenever it is called. The fault is read
    // after end() and while the surface still exists, then handed back with the result.
    auto print = [&] {
        PrinterSurface p;
        p.setPdfFile(file);
        for (int page = 0; page < 40; ++page) {
            if (page > 0) p.newPage();
            for (int line = 0; line < 30; ++line)
                p.drawText(100, 100 + line * 400, QStringLiteral("%1쪽 %2째 줄 회원관리").arg(page).arg(line));
        }
        const bool ok = p.end();
        return std::make_pair(ok, p.pdfFault());
    };
    {
        // The limit of 16384 bytes holds only inside this block, so the file can be checked and
        // the job printed again without it.
        FileSizeLimit full(16 * 1024);
        const auto [ok, fault] = print();
        EXPECT_FALSE(ok);
        EXPECT_EQ(fault, sys::FileFault::DiskFull);
    }
    QFile older(file);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "the older PDF");
    older.close();
    // The older file must be the only one left, so the failed job has not left a partial PDF
    // beside it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"full.pdf"});

    // The same job without the limit now replaces the older file, which shows that the earlier
    // failure does not stick.
    const auto [ok, fault] = print();
    EXPECT_TRUE(ok);
    EXPECT_EQ(fault, sys::FileFault::None);
    EXPECT_EQ(pdfPageCount(file), 40);
}

TEST(PrintersTest, TheListHoldsEachInstalledPrinterOnceInOrder) {
    // Office is listed twice and keeps its first place. The current printer is the default one
    // until another is set.
    testPrinters = PrinterListHook{{"Office", "Canon 5500", "Office", "PDF"}, "Canon 5500"};
    EXPECT_EQ(installedPrinters(), (QStringList{"Office", "Canon 5500", "PDF"}));
    EXPECT_EQ(defaultPrinter(), QStringLiteral("Canon 5500"));
    EXPECT_EQ(currentPrinter(), QStringLiteral("Canon 5500"));
    setCurrentPrinter(QStringLiteral("PDF"));
    EXPECT_EQ(currentPrinter(), QStringLiteral("PDF"));
    // The chosen printer outlives this test, so it is cleared here. An empty hook then stands for
    // a machine without printers, and reset() takes the hook away altogether.
    setCurrentPrinter({});
    testPrinters = PrinterListHook{};
    EXPECT_TRUE(installedPrinters().isEmpty());
    testPrinters.reset();
}

// A PDF's text reads as it was drawn, where the face draws two characters
// with one glyph ("・" and "·", a hanja and its Kangxi radical): in every
// face, through its own glyphs and through Qt's fallback faces, on one page
// and on pages drawn in many runs and joined.
TEST_F(PrinterSurfaceTest, ThePdfsTextIsTheTextDrawn) {
    const char* texts[] = {
        "서울特別市・종로구", "大十一二金", "五六七빌딩十層千九百號", "가・나・다", "Café・Résidence",
        "アイ・ウエ", "한글大韓民國",
    };
    const char* fonts[] = {"굴림", "굴림체", "바탕", "바탕체", "돋움"};
    // One page and forty pages take the two ways the text can be written, in a single run and in
    // joined runs, and both must read back the same.
    for (const int pages : {1, 40}) {
        const QString file = pdf(QStringLiteral("drawn%1.pdf").arg(pages).toUtf8().constData());
        PrinterSurface p;
        p.setPdfFile(file);
        p.applyPageSetup({true, Orientation::Portrait, 0, 0});
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) p.newPage();
            double y = 20;
            for (const char* font : fonts)
                for (const char* text : texts) {
                    p.setFontName(QString::fromUtf8(font));
                    p.setFontSize(10);
                    p.drawText(20 * kTwipsPerMm, y * kTwipsPerMm, QString::fromUtf8(text));
                    y += 7;
                }
        }
        ASSERT_TRUE(p.end());
        // Words split where a face changes; the characters are compared.
        QString expected;
        for (const char* font : fonts)
            for (const char* text : texts) expected += QString::fromUtf8(text).remove(u' ');
        // The first and the last page are read. For the one-page file these are the same page,
        // read twice.
        for (const int page : {1, pages})
            EXPECT_EQ(pdfPageWords(file, page).join(QString()).toStdString(), expected.toStdString())
                << pages << " pages, page " << page;
    }
}
