// The list kinds through the preview window, as the print-kind dialog opens
// it: the page on screen and the printed PDF.
#include "LayoutCheck.h"
#include "ListSupport.h"
#include "PdfReader.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/frmBomPrn.h"
#include "print/lists/AddressBooks.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Opens the preview for one kind at a time, with the member list of ListFixture as its host and a
// scratch folder for the PDFs. The base fixture is complete before this constructor runs, so host
// already has its list.
class ListPreviewTest : public ::testing::Test, public ListFixture {
protected:
    ListPreviewTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        // Emptied as a whole first, so that no window pointer is left over from an earlier test;
        // only then is options entered.
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        registerListRenderers();
    }
    // The renderer table, gPrintWindows and gDocKind outlive the test. Without the clearing,
    // gPrintWindows.frmPrint would still point at options, which dies with this fixture.
    ~ListPreviewTest() override {
        for (const char* name : {"Print0", "Print1", "Print2", "Print3", "Print4", "Print5", "Print6"})
            Renderers::remove(QString::fromUtf8(name));
        gPrintWindows = {};
        gDocKind = 0;
    }
    // The kind travels through the global gDocKind, as the window's constructor gets the host
    // alone, so it is set before the window is made. Tests read page.TotalPages right after this
    // call.
    std::unique_ptr<frmBomPrn> open(int kind) {
        gDocKind = static_cast<short>(kind);
        auto w = std::make_unique<frmBomPrn>(&host);
        w->show();
        QApplication::processEvents();
        return w;
    }
    // The path comes back whether or not a file was written; the callers find out by counting the
    // PDF's pages.
    QString print(frmBomPrn& w, const QString& name) {
        const QString pdf = out.filePath(name);
        w.printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
        return pdf;
    }
    // The first word's box starting with text on a page.
    static QRectF boxOf(const std::vector<PdfWord>& words, int page, const QString& text) {
        // The whole word has to match, so m1 does not find m10. Without a match the rectangle is
        // null, which the tests check with isNull().
        for (const PdfWord& w : words)
            if (w.page == page && w.text == text) return w.mm;
        return {};
    }
    PrintKindOptions options;
    QTemporaryDir out;
};

}  // namespace

TEST_F(ListPreviewTest, TheThreeKindsPrintTheirMembersAtTheirPlaces) {
    members(30);
    struct Case {
        int kind;
        double nameX;
    };
    // Sizes as the preview starts them; the first row by each kind's rule.
    for (const Case& c : {Case{dkAddrCompact, 13}, Case{dkAddrFull, 13}, Case{dkPocketPhone, 9}}) {
        auto w = open(c.kind);
        w->txtTitle->setText(QStringLiteral("주소록"));
        ASSERT_GT(w->page.TotalPages, 0) << c.kind;
        const float p = w->page.LineUnit;
        // The first row moves with the line unit: with a unit of 4 it would stand at 40, 56 and 23
        // mm for the three kinds.
        const double firstRow = c.kind == dkAddrCompact ? 30 + 2.5 * p : c.kind == dkAddrFull ? 32 + 6 * p : 17 + 1.5 * p;
        const QString pdf = print(*w, QStringLiteral("kind%1.pdf").arg(c.kind));
        ASSERT_EQ(pdfPageCount(pdf), w->page.TotalPages) << c.kind;
        const auto words = pdfWords(pdf);
        const QRectF name = boxOf(words, 1, QStringLiteral("m1"));
        ASSERT_FALSE(name.isNull()) << c.kind;
        EXPECT_NEAR(name.left(), printing::kNoPrinterOriginMm + c.nameX, 0.3) << c.kind;
        // A word's box starts a little below the top of its line.
        EXPECT_NEAR(name.top(), printing::kNoPrinterOriginMm + firstRow, 1.5) << c.kind;
        // Finding the last member on the last page shows that the page count neither cuts the list
        // short nor adds an empty page.
        const QRectF last = boxOf(words, int(w->page.TotalPages), QStringLiteral("m30"));
        EXPECT_FALSE(last.isNull()) << c.kind;
        if (c.kind != dkPocketPhone) {
            EXPECT_EQ(pdfPageWords(pdf, 1).first(), QStringLiteral("주소록")) << c.kind;
            EXPECT_NEAR(boxOf(words, 1, QStringLiteral("주소록")).left(), printing::kNoPrinterOriginMm + 69, 0.3) << c.kind;
        }
    }
}

TEST_F(ListPreviewTest, TableDiaryAndPersonalListPrintEveryPage) {
    members(30);
    PlainDiary diary;
    PlainMemberSheet sheet;
    // Both windows are locals declared ahead of the previews, so they outlive each preview that is
    // opened while gPrintWindows points at them.
    gPrintWindows.frmPDiary = &diary;
    gPrintWindows.frmCustPrint = &sheet;
    struct Case {
        int kind;
        long pages;
        const char* first;  // a word of the first member on page 1
        const char* last;   // and of the last member on the last page
    };
    // Table rows have no blank between number, border and name, so 1┃m1 is one word in the PDF.
    // The member sheet takes a page for each member, hence 30.
    for (const Case& c : {Case{dkAddrTable, 2, "1┃m1", "30┃m30"}, Case{dkAddrDiary, 2, "m1", "m30"},
                          Case{dkMemberSheet, 30, "m1", "m30"}}) {
        auto w = open(c.kind);
        ASSERT_EQ(w->page.TotalPages, c.pages) << c.kind;
        const QString pdf = print(*w, QStringLiteral("kind%1.pdf").arg(c.kind));
        ASSERT_EQ(pdfPageCount(pdf), c.pages) << c.kind;
        const auto words = pdfWords(pdf);
        EXPECT_FALSE(boxOf(words, 1, QString::fromUtf8(c.first)).isNull()) << c.kind;
        EXPECT_FALSE(boxOf(words, int(c.pages), QString::fromUtf8(c.last)).isNull()) << c.kind;
    }
    // The diary sheet is landscape A4.
    auto w = open(dkAddrDiary);
    const QSizeF size = pdfPageSize(print(*w, QStringLiteral("diary.pdf")));
    EXPECT_NEAR(size.width(), 297, 1);
    EXPECT_NEAR(size.height(), 210, 1);
}

TEST_F(ListPreviewTest, ThePreviewShowsEachListKind) {
    members(8);
    PlainDiary diary;
    PlainMemberSheet sheet;
    gPrintWindows.frmPDiary = &diary;
    gPrintWindows.frmCustPrint = &sheet;
    // Holds the kind plus one, so an unset variable, read as 0, does not pick a kind numbered 0.
    const QByteArray look = qgetenv("LIST_PREVIEW_LOOK");
    for (const int kind : {dkAddrCompact, dkAddrTable, dkAddrDiary, dkMemberSheet}) {
        auto w = open(kind);
        EXPECT_EQ(w->page.TotalPages, kind == dkMemberSheet ? 8 : 1) << kind;
        EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty()) << kind;
        // Kept on screen a while for a look on a real display.
        if (look.toInt() == kind + 1) QTest::qWait(4000);
    }
}
