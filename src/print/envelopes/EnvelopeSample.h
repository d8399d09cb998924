#pragma once
// The sample address block of the envelope and wrapper windows: what each
// line box shows of the record on screen, and where a box prints on paper.
#include "print/engine/PrintHost.h"

#include <QString>

namespace EnvelopeSample {

// Line k (0..5) of the sample for the record: the entry box the print
// environment names for it, with the address swap of lines 0, 1 and 5, the
// company-name rule of item 9 on lines 0..3 and the name line's title. An
// item that names no entry box shows nothing.
QString line(int k, const RecordSample& record);

// A box at (left, top) twips on a window whose sample origin is (x0, y0)
// prints at H + (left − x0) / 56.7 across and P + V + (top − y0) / 56.7 down.
inline double paperX(double H, double left, double x0) { return H + (left - x0) / 56.7; }
inline double paperY(double P, double V, double top, double y0) { return P + V + (top - y0) / 56.7; }

// The left edge of wrapper column c (0..2) from the two column boxes.
inline double newsColumnLeft(int c, double t5, double t6) { return c == 0 ? t5 : c == 1 ? t6 : 2 * t6 - t5; }

}  // namespace EnvelopeSample
