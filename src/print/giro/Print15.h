#pragma once
// The giro slip pages: up to three slips a page, each layout row through the
// item chain, and for the kind OCR the slip's machine-read line.
#include "print/giro/GiroOcrLine.h"
#include "print/giro/GiroSettings.h"

#include <QString>
#include <functional>

class DrawPrimitives;
struct RenderContext;
class frmBomPrn;

// What the renderer reads of the preview besides its primitives, and the two
// things it changes there.
struct GiroPreviewControls {
    QString fontName = QStringLiteral("바탕체");  // cboFontName
    QString leftMargin = QStringLiteral("0");     // GiroLeftMargin
    QString topMargin = QStringLiteral("0");      // GiroTopMargin
    QString text1;                                // the slot-2 offset box
    bool twoDanShown = false;                     // "장수내려인쇄" shows
    QString twoDan;
    std::function<void()> showText1;
    std::function<void(const QString&)> setLastPageTip;  // cmdPage(3)
    std::function<void()> hideLogo;
};

GiroPreviewControls previewControls(frmBomPrn* preview);

// The giro window as it stands while the page is drawn.
struct GiroPage {
    GiroSettings settings;
    GiroOcrLine::Context ocr;
};

// The carry-over renderer when the window asks for it (registered as
// "Print15Old"; none registered draws nothing), else Print15Main. Errors are
// logged and passed on to the page drawing.
void Print15(RenderContext& ctx);
void Print15Main(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& controls);

// y of a layout row (or, with ocrLine, of the OCR line) in slot k: the slot,
// the slot-2 variants of the organisations, the top margin, and with shifted
// the "장수내려인쇄" shift while its box shows.
float giroSlotY(const QString& base, int k, bool ocrLine, float slipHeight, const GiroPreviewControls& c,
                bool shifted = true);

// The OCR line of a slip as it stands on the page, 2.55 mm a character.
inline constexpr float kOcrPitch = 2.55f;

// The line in OCR-B-1 12, not bold, a character a pitch from x; then the
// drawing font again. The line is drawn as the row of the settings' OCR place.
void drawOcrLine(DrawPrimitives& draw, float y, float x, const QString& line, const QString& fontName,
                 const GiroSettings& place);

void registerGiroRenderer();
