#pragma once
// The Excel button of the print-item choice window: the ticked items of the
// members selected in the grid, one sheet row per member and item line, as
// a report workbook (shared/ReportWorkbook.h).
#include "print/lists/ColumnBook.h"

class PrintHost;

namespace ColumnExcel {

// Nothing happens while no upper row is ticked.
void xCmdExcel_Click(const ColumnChoiceWindow& choice, PrintHost& host);

// The title's column: half the ticked upper rows, halves to the even number.
int titleColumn(int ticked);

}  // namespace ColumnExcel
