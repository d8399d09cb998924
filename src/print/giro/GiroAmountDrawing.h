#pragma once
// Amounts drawn into the slip's pre-printed boxes: right-aligned to ten
// places and put one character per box, or in one piece.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <QVariant>

namespace GiroAmountDrawing {

inline constexpr int kBoxes = 10;

// The distance between boxes: 2 mm for a size below 10 (an empty or
// unreadable size too), else the amount gap; a Null size takes the gap.
float spacedStep(const QVariant& size, double amountGap);

// Character i at x + (i - 1) × step, for every byte place of the text.
void psPrintSpaced(DrawPrimitives& draw, float y, float x, const QString& text, const QVariant& size,
                   double amountGap);

// Blanks in front up to ten places, then one piece when the item text holds
// "_", else one character per box.
void drawAmount(const GiroItemRow& row, GiroSlipEnv& env, const QString& amount);

// A month without a dues row: "0" on the tenth box, always per box.
void drawMissing(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroAmountDrawing
