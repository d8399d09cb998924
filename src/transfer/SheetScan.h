#pragma once
// How the worksheet window finds the rows and columns of a sheet: a row
// counts when one of columns A..I holds a value (an error value counts), ten
// empty rows in a row end the sheet, and the columns are those used by the
// first 100 rows, at most 72.
#include "platform/xl/SheetReader.h"

#include <QString>

namespace SheetScan {

inline constexpr int kScanColumns = 9;
inline constexpr int kEmptyRunEnd = 10;
inline constexpr int kPreviewRows = 100;
inline constexpr int kMaxColumns = 72;

struct Extent {
    int lastRow = 0;   // the last non-empty row met, 0 for none
    int rowCount = 0;  // non-empty rows up to it
    int columns = 1;   // 1..72
};

bool isFilled(const xl::SheetReader& sheet, int row, int column);
Extent scan(const xl::SheetReader& sheet);

// A, B, .. Z, AA .. AZ, BA .. BT for columns 1..72.
QString columnLetters(int column);

// A cell as the preview grid shows it: CR and LF each one blank.
QString gridText(const QString& cell);

}  // namespace SheetScan
