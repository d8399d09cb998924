#pragma once
// Where a line box of the envelope and wrapper windows prints on paper.

namespace EnvelopeSample {

// A box at (left, top) twips on a window whose sample origin is (x0, y0)
// prints at H + (left − x0) / 56.7 across and P + V + (top − y0) / 56.7 down.
inline double paperX(double H, double left, double x0) { return H + (left - x0) / 56.7; }
inline double paperY(double P, double V, double top, double y0) { return P + V + (top - y0) / 56.7; }

// The left edge of wrapper column c (0..2) from the two column boxes.
inline double newsColumnLeft(int c, double t5, double t6) { return c == 0 ? t5 : c == 1 ? t6 : 2 * t6 - t5; }

}  // namespace EnvelopeSample
