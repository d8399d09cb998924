#pragma once
// A recipient line kept inside its envelope or wrapper: shrunk in half
// points, down to the smallest size the labels use, and wrapped onto the
// lines below when even that is too wide. A label, envelope or wrapper must
// carry its whole address, and never over its neighbour's.
#include "print/engine/DrawPrimitives.h"
#include "print/envelopes/LabelServices.h"

#include <QString>

struct PageModel;

// How far right a line may run on the sheet, in drawing millimetres: the
// sheet's width less the margin a printer cannot print on.
double sheetRight(const PageModel& page);

// Prints text at (y, x) mm, at most room mm wide, starting from the size set;
// the size set is back when it returns.
void psPrintFitted(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room);

// The same line shrunk alone, never wrapped (a label's lines stand in boxes
// of their own): at the first half-point size from the size set at which it
// is at most room mm wide, at 2 points when none is; the size set is back
// when it returns.
void psPrintShrunk(DrawPrimitives& d, const LabelServices& S, float y, float x, const QString& text, double room);
