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

class ListPreviewTest : public ::testing::Test, public ListFixture {
protected:
    ListPreviewTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
        registerListRenderers();
    }
    ~ListPreviewTest() override {
        for (const char* name : {"Print0", "Print1", "Print3"}) Renderers::remove(QString::fromUtf8(name));
        gPrintWindows = {};
        gDocKind = 0;
    }
    std::unique_ptr<frmBomPrn> open(int kind) {
        gDocKind = static_cast<short>(kind);
        auto w = std::make_unique<frmBomPrn>(&host);
        w->show();
        QApplication::processEvents();
        return w;
    }
    QString print(frmBomPrn& w, const QString& name) {
        const QString pdf = out.filePath(name);
        w.printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
        return pdf;
    }
    // The first word's box starting with text on a page.
    static QRectF boxOf(const std::vector<PdfWord>& words, int page, const QString& text) {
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
        const double firstRow = c.kind == dkAddrCompact ? 30 + 2.5 * p : c.kind == dkAddrFull ? 32 + 6 * p : 17 + 1.5 * p;
        const QString pdf = print(*w, QStringLiteral("kind%1.pdf").arg(c.kind));
        ASSERT_EQ(pdfPageCount(pdf), w->page.TotalPages) << c.kind;
        const auto words = pdfWords(pdf);
        const QRectF name = boxOf(words, 1, QStringLiteral("m1"));
        ASSERT_FALSE(name.isNull()) << c.kind;
        EXPECT_NEAR(name.left(), c.nameX, 0.3) << c.kind;
        // A word's box starts a little below the top of its line.
        EXPECT_NEAR(name.top(), firstRow, 1.5) << c.kind;
        const QRectF last = boxOf(words, int(w->page.TotalPages), QStringLiteral("m30"));
        EXPECT_FALSE(last.isNull()) << c.kind;
        if (c.kind != dkPocketPhone) {
            EXPECT_EQ(pdfPageWords(pdf, 1).first(), QStringLiteral("주소록")) << c.kind;
            EXPECT_NEAR(boxOf(words, 1, QStringLiteral("주소록")).left(), 69, 0.3) << c.kind;
        }
    }
}

TEST_F(ListPreviewTest, ThePreviewShowsTheCompactBook) {
    members(8);
    auto w = open(dkAddrCompact);
    EXPECT_EQ(w->page.TotalPages, 1);
    EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
    // Kept on screen a while for a look on a real display.
    if (!qEnvironmentVariableIsEmpty("LIST_PREVIEW_LOOK")) QTest::qWait(4000);
}
