/*
 * Fills the set of functions a label renderer calls from the live preview window, the member walk
 * and the print-kind dialog. Without a preview the code, scroll and logo entries stay empty, so a
 * caller tests them before use.
 */
#include "print/envelopes/LabelServices.h"

#include "platform/printing/Fonts.h"
#include "platform/text/Val.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"

#include <QLabel>
#include <QScrollBar>
#include <cmath>

// The result holds a reference to walk and a bare pointer to the preview, so both must outlive it.
LabelServices previewServices(RenderContext& ctx, LabelWalk& walk) {
    LabelServices s;
    s.recipient = [&walk](long item) { return walk.recipient(item); };
    frmBomPrn* preview = ctx.preview;
    if (preview) {
        s.jbCode = [preview](float x, float y, short dy, const QString& zip) { preview->psJBCodePrint(x, y, dy, zip); };
        s.setVScroll = [preview](int v) {
            if (preview->VScroll1) preview->VScroll1->setValue(v);
        };
        s.setHScroll = [preview](int v) {
            if (preview->HScroll1) preview->HScroll1->setValue(v);
        };
        s.logo = [preview](QImage& picture, QRectF& twips) {
            if (!preview->xPicLogo || preview->xPicLogo->isHidden()) return false;
            picture = preview->xPicLogo->pixmap().toImage();
            // logoAt is already in twips, while the widget's size is in pixels at 15 twips each:
            // 100 pixels become 1500.
            twips = QRectF(preview->logoAt, QSizeF(preview->xPicLogo->width(), preview->xPicLogo->height()) * 15);
            return true;
        };
    }
    s.width = [](const QString& font, double points, const QString& text) {
        return printing::textWidthTwips(font, points, false, text);
    };
    s.barcode = gPrintWindows.frmPrint && gPrintWindows.frmPrint->xChkBarCode;
    return s;
}

short listFontSize(const QString& entry) {
    // Halves go to the even number in the default rounding mode: 10.5 gives 10 and 11.5 gives 12.
    const double v = std::nearbyint(text::Val(entry));
    if (v > 32767 || v < -32768) return 0;
    return static_cast<short>(v);
}
