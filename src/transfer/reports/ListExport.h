#pragma once
// The list export of the column order window: the members selected in the
// main grid to a workbook (through the per-computer work copy beside the
// member database) or the print work table to Excel/출력.csv.
#include "transfer/reports/ListExportHost.h"

#include <QString>
#include <QVector>
#include <functional>

namespace ListExport {

// The member column positions of the 34 output columns: 0..33 in the basic
// style, the window's choices in the user's order (-1: an empty column).
QVector<int> basicColumns();

// <member database folder><computer>임시지로.mdb, the computer name as a safe token.
QString workCopyPath();

inline constexpr int kBlockRows = 200;

// Writes the rows that each hands over, from sheet row 2 down, in blocks of
// kBlockRows rows with the message loop turning between blocks; a text loses
// its CR characters and is cut to 32000. The sizes of the blocks written.
QVector<int> PutRecordset(xl::XlWriter& book, int columns,
                          const std::function<void(const std::function<void(const QVariantList&)>&)>& rows);

// The workbook in the basic style (DBToExcel) or the user's order
// (DBToExcel2): the path written, "" when the export failed (logged and told).
QString DBToExcel(ListExportHost& host, const QString& copyPath);
QString DBToExcel2(ListExportHost& host, const QString& copyPath, const QVector<int>& columns);

// Excel/출력.csv from the print work table; errors are told through report:
// a box in the basic style, the window's caption in the user's order.
using ErrorReport = std::function<void(const QString& description)>;
void DBToCSV(ListExportHost& host, const QString& workTable, const ErrorReport& report);
void DBToCSV2(ListExportHost& host, const QString& workTable, const QVector<int>& columns, const ErrorReport& report);

// One CSV field: quoted (inner quotes doubled) only when it holds a comma,
// a quote, CR or LF.
QString csvField(const QString& value);

}  // namespace ListExport
