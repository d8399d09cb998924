#pragma once
// Where a line box of the envelope and wrapper windows prints on paper.

namespace EnvelopeSample {

// A box at (left, top) twips on a window whose sample origin is (x0, y0)
// prints at H + (left − x0) / 56.7 across and P + V + (top − y0) / 56.7 down.
inline double paperX(double H, double left, double x0) { return H + (left - x0) / 56.7; }
inline double paperY(double P, double V, double top, double y0) { return P + V + (top - y0) / 56.7; }

// The left edge of wrapper column c from the two column boxes: every column
// one pitch right of the one before, so that the last wrapper's right edge
// (the left of the column after it) lies one pitch right of its left.
inline double newsColumnLeft(int c, double t5, double t6) { return t5 + c * (t6 - t5); }

}  // namespace EnvelopeSample
