#pragma once
// The lower lines of a recipient block as the label sheets print them.
#include "print/engine/DrawPrimitives.h"
#include "print/envelopes/LabelServices.h"
#include "print/envelopes/SpacedZip.h"
#include "shared/Gm.h"

// The third line at y2 and the fourth in the size already set, the fifth in
// list size 2, then the postal code spaced out in bold in list size 3 with
// its delivery code; x(k), y(k) place line box k, put(y, k, text) prints the
// text of line k kept inside its label.
template <class X, class Y, class Size, class Put>
void printLowerLines(DrawPrimitives& d, const LabelServices& S, const RecipientBlock& lines, X x, Y y, float y2,
                     Size sizeFromList, Put put) {
    put(y2, 2, lines[2]);
    put(y(3), 3, lines[3]);
    sizeFromList(2);
    put(y(4), 4, lines[4]);
    d.psFontBold(true);
    sizeFromList(3);
    psSpacedZip(d, y(5), x(5), lines[5]);
    d.psFontBold(false);
    if (S.jbCode) S.jbCode(x(4), y(5), 5, Gm::Trim(lines[5]));
}
