#pragma once
// The tax-invoice registration workbooks of the giro window: the members
// selected on the main screen who paid the chosen month, one row each,
// 999 rows a workbook in the folder 세금계산서.
#include <QDate>
#include <QString>

class PrintHost;

namespace TaxInvoice {

// The month as the toggle forms it from the work year and the list index
// of cboMonth (0 = January): "yyyyMM", the issue date (the 25th) and the
// caption of the workbook button "yyyy-MM 세금계산서 발급".
QString cmsMonth(const QString& workYear, int monthIndex);
QDate issueDate(const QString& workYear, int monthIndex);
QString buttonCaption(const QString& workYear, int monthIndex);

// An invoice amount as supply value and tax, each rounded to the nearest
// whole number; they always add up to the amount.
struct Split {
    qint64 supply = 0;
    qint64 tax = 0;
};
Split split(qint64 amount);

inline constexpr int kRowsPerBook = 999;
inline constexpr int kFirstRow = 7;

// <program folder>세금계산서/<prefix>.xlsx, then <prefix>_1.xlsx, _2, ...
QString bookPath(const QString& prefix, int n);

// The walk over the host's selection (none without a host) from its last row to its first: free
// and excluded members leave the selection, members without a payment of
// the month are passed over. A workbook that cannot be written throws; the
// ones saved before it stay. The number of invoice rows written.
int write(PrintHost* host, const QString& workYear, int monthIndex, const QDate& issued, const QString& prefix);

}  // namespace TaxInvoice
