/*
 * Places an amount in the slip's boxes by padding it to kBoxes places and stepping along the line
 * one character at a time, or prints it whole for a "_" item.
 */
#include "print/giro/GiroAmountDrawing.h"

#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "shared/Gm.h"

namespace GiroAmountDrawing {

float spacedStep(const QVariant& size, double amountGap) {
    if (size.isNull()) return float(amountGap);
    bool ok = false;
    const double n = size.toString().trimmed().toDouble(&ok);
    // Size 9 gives 2 mm, size 10 the amount gap.
    return !ok || n < 10 ? 2.0f : float(amountGap);
}

void psPrintSpaced(DrawPrimitives& draw, float y, float x, const QString& text, const QVariant& size,
                   double amountGap) {
    const float step = spacedStep(size, amountGap);
    const int places = Gm::LenH(text);
    for (int i = 1; i <= places; ++i) {
        const QString c = text.mid(i - 1, 1);
        // Past the last character mid returns an empty string, which is skipped. Padded to ten
        // places, "12000" has its "1" at x + 5 steps and its last "0" at x + 9.
        if (!c.isEmpty()) draw.psPrintAt(y, x + float(i - 1) * step, c);
    }
}

void drawAmount(const GiroItemRow& row, GiroSlipEnv& env, const QString& amount) {
    const QString boxed = text::alignRight(amount, kBoxes);
    if (row.content.contains(u'_')) env.draw.psPrintAt(row.y, row.x, boxed);
    else psPrintSpaced(env.draw, row.y, row.x, boxed, row.size, env.amountGap);
}

void drawMissing(const GiroItemRow& row, GiroSlipEnv& env) {
    psPrintSpaced(env.draw, row.y, row.x, text::alignRight(QStringLiteral("0"), kBoxes), row.size, env.amountGap);
}

}  // namespace GiroAmountDrawing
