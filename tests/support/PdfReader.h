#pragma once
// Reads printed output back: the words of a PDF with their boxes
// (poppler's pdftotext -bbox), its fonts and page sizes, and its pages as
// images (pdftoppm).
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct PdfWord {
    int page = 0;  // 1-based
    QString text;
    QRectF mm;     // the word's box in millimetres from the page's top-left
};

std::vector<PdfWord> pdfWords(const QString& pdf);
// The words of one page, in reading order.
QStringList pdfPageWords(const QString& pdf, int page);
int pdfPageCount(const QString& pdf);
// Page size in millimetres.
QSizeF pdfPageSize(const QString& pdf, int page = 1);
// Names of the embedded fonts (pdffonts), without their subsets' tags.
QStringList pdfFonts(const QString& pdf);
// One page rendered at a resolution.
QImage pdfPageImage(const QString& pdf, int page, int dpi);

// One line of an image as tesseract reads it, restricted to the characters
// given; none when tesseract did not finish.
std::optional<QString> ocrLine(const QImage& line, const QString& characters);

// The smallest rectangle holding every dark pixel inside the area.
QRect inkBox(const QImage& image, const QRect& area);

