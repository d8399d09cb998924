/*
 * Turns millimetre positions into twips and draws text, lines and bars on the surface that
 * PreviewMode selects; without a surface a drawing call does nothing. Font, colour, line width and
 * draw mode are set on that surface and stay there, so callers set them before the text or line
 * they are meant for. The postal bar code is built on top: digits become symbols, symbols become
 * bar places, and each filled place is one psBar call.
 */
#include "print/engine/DrawPrimitives.h"

#include "platform/printing/Fonts.h"
#include "shared/Gm.h"

#include <QtMath>
#include <array>

using printing::kTwipsPerMm;

namespace {

// Whole line widths as VB rounded them: halves to the even neighbour.
int roundEven(float w) { return static_cast<int>(std::nearbyint(w)); }

// Places 1..6 of each digit: 1 a bar, 0 an empty place.
constexpr std::array<std::array<bool, 6>, 10> kBarTable = {{
    {1, 1, 1, 0, 0, 1},
    {0, 0, 1, 1, 1, 1},
    {0, 1, 0, 1, 1, 1},
    {1, 0, 0, 1, 1, 1},
    {0, 1, 1, 0, 1, 1},
    {1, 0, 1, 0, 1, 1},
    {1, 1, 0, 0, 1, 1},
    {0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 0, 1},
    {1, 1, 0, 1, 0, 1},
}};

// The bar picture: 2 × 16 pixels at 15 twips a pixel.
constexpr float kBarWidth = 30;
constexpr float kBarHeight = 240;

}  // namespace

// Only the top of the text counts, not its height. With a page height of 16000 twips, a text at
// 15299 is still drawn and one at 15300 is dropped; the preview drops nothing.
bool DrawPrimitives::droppedOnPrinter(float t) const {
    return !PreviewMode && Printer && t >= static_cast<float>(Printer->pageHeight() - kPrinterFoot);
}

// The same limit as in droppedOnPrinter, in millimetres; the two must change together. The limit
// itself is already too low for a text.
double DrawPrimitives::lastTopMm(const printing::PageSurface& printer) {
    return (printer.pageHeight() - kPrinterFoot) / kTwipsPerMm;
}

// The vertical position comes first here and in psPrintColor, while psLine, psBar and psZipBarcode
// take the horizontal one first.
void DrawPrimitives::psPrintAt(float y, float x, const QString& text) {
    printing::PageSurface* s = surface();
    if (!s) return;
    const float t = y * kTwipsPerMm;
    if (droppedOnPrinter(t)) return;
    s->drawText(x * kTwipsPerMm, t, text);
}

// The colour stays in force for later texts. An index outside the palette keeps the present
// colour, and a dropped text changes none, because the foot is tested first.
void DrawPrimitives::psPrintColor(float y, float x, const QString& text, short color) {
    printing::PageSurface* s = surface();
    if (!s) return;
    const float t = y * kTwipsPerMm;
    if (droppedOnPrinter(t)) return;
    const QColor c = paletteColor(color);
    if (c.isValid()) s->setForeColor(c);
    s->drawText(x * kTwipsPerMm, t, text);
}

void DrawPrimitives::psLine(float x1, float y1, float x2, float y2, float width) {
    printing::PageSurface* s = surface();
    if (!s) return;
    // A width below 1 is refused, as VB's DrawWidth refused it: the line
    // keeps the width it had.
    const int w = roundEven(width);
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4, while 0.5 gives 0 and so leaves
    // the width alone.
    if (w >= 1) s->setLineWidth(w);
    s->drawLine(x1 * kTwipsPerMm, y1 * kTwipsPerMm, x2 * kTwipsPerMm, y2 * kTwipsPerMm);
}

// The far corner is ignored: a bar has the fixed size of the bar picture, whatever the caller
// passes. The width only sets the surface's line width, and only in preview. Draw mode and line
// style are not put back afterwards.
void DrawPrimitives::psBar(float x, float y, float /*x2*/, float /*y2*/, float width) {
    printing::PageSurface* s = surface();
    if (!s) return;
    s->setDrawMode(printing::DrawMode::Blackness);
    s->setLineStyle(printing::LineStyle::Solid);
    if (PreviewMode) {
        const int w = roundEven(width);
        if (w >= 1) s->setLineWidth(w);
    }
    s->fillRect(QRectF(x * kTwipsPerMm, y * kTwipsPerMm, kBarWidth, kBarHeight));
}

// The caller's variable is corrected even when there is no surface to set the size on.
void DrawPrimitives::psFontSize(short& size) {
    if (size < 1) size = 10;
    if (printing::PageSurface* s = surface()) s->setFontSize(size);
}

void DrawPrimitives::psFontBold(bool bold) {
    if (printing::PageSurface* s = surface()) s->setBold(bold);
}

// Tries sizes one by one downwards, measuring without bold, at 567 twips to the centimetre: a
// widthCm of 5 allows 2835 twips. A startSize below 2 skips the loop and gives 5 at once.
short DrawPrimitives::pfFitFontSize(const QString& text, short startSize, short widthCm) const {
    const QString font = drawingFont ? drawingFont() : QStringLiteral("바탕체");
    const QString caption = Gm::Trim(text);
    for (short size = startSize; size >= 2; --size) {
        const double twips = measureWidth ? measureWidth(font, size, caption)
                                          : printing::textWidthTwips(font, size, false, caption);
        const float width = static_cast<float>(twips);
        if (width / 567.0f <= static_cast<float>(widthCm)) return size;
    }
    return 5;
}

// Reads the code backwards while summing its digits. "135790" gives 0 9 7 5 3 1 with the sum 25,
// so the check digit is 5 and the total reaches a multiple of 10. A hyphen takes up a place:
// "135-790" gives 9 7 0 5 3 1, and its last character is not read.
std::array<int, 7> zipBarcodeSymbols(const QString& code) {
    std::array<int, 7> symbols{};
    short sum = 0;
    for (int i = 6; i >= 1; --i) {
        int d = 0;
        if (i <= code.size()) {
            const QChar c = code[i - 1];
            // A character that is no digit counts as 0, as a place past the end does.
            if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
        }
        sum = static_cast<short>(sum + d);
        symbols[6 - i] = d;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of 10.
    symbols[6] = (10 - sum % 10) % 10;
    return symbols;
}

void DrawPrimitives::psZipBarcode(float x, float y, const QString& code) {
    // Starts one step to the left because the loop steps before it draws, which puts the first
    // place at x. Empty places advance too, so the 42 places keep an even pitch and the last one
    // lies 41 × 1.67 = 68.47 mm to the right of x.
    float p = x - 1.67f;
    for (const int d : zipBarcodeSymbols(code)) {
        for (int k = 0; k < 6; ++k) {
            p += 1.67f;
            if (kBarTable[d][k]) psBar(p, y, p + 0.5f, y + 4, 2.5f);
        }
    }
}

void DrawPrimitives::setFontName(const QString& name) {
    if (printing::PageSurface* s = surface()) s->setFontName(name);
}

void DrawPrimitives::setForeColor(const QColor& color) {
    if (printing::PageSurface* s = surface()) s->setForeColor(color);
}

// Unlike the calls above, this one takes twips and converts nothing.
void DrawPrimitives::paintPicture(const QImage& picture, float left, float top, float width, float height) {
    if (printing::PageSurface* s = surface()) s->drawPicture(QRectF(left, top, width, height), picture);
}

QString pfMemoLine(float n, const QString& text) {
    QString result;
    float counter = 1;
    for (const QChar c : text) {
        if (c == u'\r') {
            counter += 1;
            if (counter > n) break;
        } else if (counter == n && c != u'\n') {
            result += c;
        }
    }
    return counter < n ? QStringLiteral("<--->") : result;
}

QColor paletteColor(int index) {
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    // The invalid colour is what psPrintColor tests for before it changes the surface's colour.
    if (index < 0 || index > 15) return {};
    return palette[index];
}
