#pragma once
// The drawing primitives every renderer draws with, in millimetres from the
// page's top-left corner. One switch, PreviewMode, sends all of them to the
// preview's page picture or to the printer; each keeps its own state.
#include "platform/printing/PageSurface.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

class DrawPrimitives {
public:
    bool PreviewMode = true;
    printing::PageSurface* PicWorker = nullptr;  // the page picture
    printing::PageSurface* Printer = nullptr;    // the running print job
    // The preview's drawing font (cboFontName), which the measuring label takes.
    std::function<QString()> drawingFont;
    // Width in twips of a text in a font and size; unset, the surface layer
    // measures it (tests put a ruler of their own here).
    std::function<double(const QString& font, short size, const QString& text)> measureWidth;

    // The surface the switch names; null when it has none.
    printing::PageSurface* surface() const { return PreviewMode ? PicWorker : Printer; }

    void psPrintAt(float y, float x, const QString& text);
    void psPrintColor(float y, float x, const QString& text, short color);
    void psLine(float x1, float y1, float x2, float y2, float width);
    void psBar(float x, float y, float x2, float y2, float width);
    // A size below 1 becomes 10, in the caller's variable too.
    void psFontSize(short& size);
    void psFontBold(bool bold);
    // The largest size from startSize down at which the trimmed text is at
    // most widthCm wide in the drawing font; 5 when none from there to 2 is.
    short pfFitFontSize(const QString& text, short startSize, short widthCm) const;
    void psZipBarcode(float x, float y, const QString& code);

    // For renderers that set the font or the colour themselves and paint
    // pictures (logos, postage marks): twips, on the switch's surface.
    void setFontName(const QString& name);
    void setForeColor(const QColor& color);
    void paintPicture(const QImage& picture, float left, float top, float width, float height);

    // The printer drops a text whose top is this close (twips) to the bottom
    // edge: from lastTopMm down nothing of a text is printed.
    static constexpr int kPrinterFoot = 700;
    static double lastTopMm(const printing::PageSurface& printer);

    // The layout row being drawn, as the clerk typed it, so that a page
    // drawn aside can name the row a text came from; empty outside a row.
    struct Item {
        QString content, left, top;
        bool operator==(const Item&) const = default;
    };
    Item item;

private:
    bool droppedOnPrinter(float t) const;
};

// Line n (1-based) of a text whose lines end at carriage returns, line feeds
// dropped; "<--->" when it has fewer lines.
QString pfMemoLine(float n, const QString& text);

// The standard 16-colour palette; an invalid colour outside 0..15.
QColor paletteColor(int index);

// The seven symbols of a postal code's bar code, left to right: its sixth
// to first character, then the check digit.
std::array<int, 7> zipBarcodeSymbols(const QString& code);
