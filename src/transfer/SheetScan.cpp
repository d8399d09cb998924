/*
 * Measures how far a sheet's data reaches, with isFilled as the test for a used cell, and supplies
 * the column headings and one-line cell texts for showing it.
 */
#include "transfer/SheetScan.h"

#include <algorithm>

namespace SheetScan {

bool isFilled(const xl::SheetReader& sheet, int row, int column) {
    return !sheet.text(row, column).isEmpty() || sheet.isError(row, column);
}

Extent scan(const xl::SheetReader& sheet) {
    Extent e;
    int emptyRun = 0;
    // To the sheet's own last row: a fixed bound would drop rows of a large
    // workbook without a word.
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        bool filled = false;
        for (int c = 1; c <= kScanColumns && !filled; ++c) filled = isFilled(sheet, r, c);
        if (filled) {
            emptyRun = 0;
            e.lastRow = r;
            ++e.rowCount;
        } else if (++emptyRun >= kEmptyRunEnd) {
            // Nine empty rows are a gap that the scan crosses; the tenth ends it, and lastRow
            // stays at the last filled row.
            break;
        }
    }
    const int previewRows = std::min(e.lastRow, kPreviewRows);
    // Each row is searched only right of the widest column so far, so columns can grow but not
    // shrink.
    for (int r = 1; r <= previewRows; ++r)
        for (int c = e.columns + 1; c <= kMaxColumns; ++c)
            if (isFilled(sheet, r, c)) e.columns = c;
    return e;
}

QString columnLetters(int column) {
    const auto letter = [](int n) { return QChar(u'A' + n - 1); };
    if (column <= 26) return QString(letter(column));
    // Column 27 gives 26 / 26 = 1 and 26 % 26 + 1 = 1, so AA; column 72 gives 2 and 20, so BT.
    return QString(letter((column - 1) / 26)) + letter((column - 1) % 26 + 1);
}

QString gridText(const QString& cell) {
    QString t = cell;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

}  // namespace SheetScan
