// The print selection: the members chosen in the grid copied into the
// per-user print work table, which the print road and the list export read.
#include "members/frmTop.h"

#include "print/engine/PrintSelection.h"

void frmTop::BuildPrintSelection() { ::BuildPrintSelection(printHost()); }
