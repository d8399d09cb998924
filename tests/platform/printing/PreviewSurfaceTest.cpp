/*
 * Draws the same lines of text through PreviewSurface and through PrinterSurface into a PDF, turns
 * both into pictures at 96 dpi and compares the ink of each line. Four faces at four sizes make
 * sixteen rows. The drawing loop and the comparing loop walk faces and sizes in the same order, so
 * a row number stands for the same text in both.
 */
#include "platform/printing/PreviewSurface.h"

#include "PdfReader.h"
#include "platform/printing/PrinterSurface.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

TEST(PreviewSurfaceTest, LinesAreAsLongOnThePreviewAsOnThePaper) {
    struct Face {
        const char* font;
        QString text;
    };
    const Face faces[] = {
        {"굴림체", QString::fromUtf8("가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나")},
        {"굴림", QString::fromUtf8("회원관리 주소록 서울특별시 종로구 세종대로 209 정부서울청사")},
        {"바탕체", QStringLiteral("ABCDEFGHIJ abcdefghij 0123456789 ABCDEFGHIJ")},
        {"OCR-B-1", QStringLiteral("0123456789012345678901234567890123456789")},
    };
    const double sizes[] = {9, 10, 11, 12};
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("lines.pdf"));
    PreviewSurface preview;
    preview.setPageSize(210, 297);
    PrinterSurface paper;
    paper.setPdfFile(file);
    paper.applyPageSetup({true, Orientation::Portrait, 0, 0});
    int row = 0;
    for (const Face& f : faces)
        for (const double size : sizes) {
            // A braced list in a range-for needs one element type, so both pointers are cast to
            // the shared base.
            for (PageSurface* s : {static_cast<PageSurface*>(&preview), static_cast<PageSurface*>(&paper)}) {
                s->setFontName(QString::fromUtf8(f.font));
                s->setFontSize(size);
                s->drawText(10 * kTwipsPerMm, (10 + 12 * row) * kTwipsPerMm, f.text);
            }
            ++row;
        }
    ASSERT_TRUE(paper.end());
    const QImage shown = preview.image();
    const QImage printed = pdfPageImage(file, 1, 96);
    // The paper is drawn from the printable-area corner, the picture from its own.
    const int o = qRound(kNoPrinterOriginMm / 25.4 * 96);
    row = 0;
    for (const Face& f : faces)
        for (const double size : sizes) {
            // Row 0 is drawn at 10 mm; its band starts at 9 mm, pixel 34, and is 42 pixels high.
            // Row 1's band starts at pixel 79, so the bands do not overlap.
            const QRect band(0, qRound((9 + 12 * row) / 25.4 * 96), shown.width(), qRound(11 / 25.4 * 96));
            const QRect a = inkBox(shown, band);
            // The band is shifted by the paper's origin to find the printed line, and the box is
            // shifted back so that both boxes share the preview's coordinates.
            const QRect p = inkBox(printed, band.translated(o, o)).translated(-o, -o);
            ASSERT_FALSE(a.isEmpty() || p.isEmpty()) << f.font << " " << size;
            EXPECT_LE(std::abs(a.left() - p.left()), 1) << f.font << " " << size;
            EXPECT_LE(std::abs(a.top() - p.top()), 1) << f.font << " " << size;
            EXPECT_LE(std::abs(a.bottom() - p.bottom()), 1) << f.font << " " << size;
            EXPECT_LE(std::abs(a.right() - p.right()), 1) << f.font << " " << size << ": " << a.width() << " against "
                                                          << p.width();
            ++row;
        }
}

}  // namespace
