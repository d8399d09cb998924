#pragma once
// What the report workbooks share: the work year as the reports read it,
// the amount pattern and the paid test of a dues row.
#include <QString>
#include <QVariant>

namespace ReportCells {

// The leading digits of the work-year tag as a number; 0 without any.
int workYear(const QString& tag);

// "###,###,###": digits grouped by three, a leading "-", "" for 0 and empty.
QString amount(const QVariant& value);

// A dues row is unpaid only when 납입여부 is 0; an empty one counts as paid.
bool isPaid(const QVariant& flag);

// 금액 as a whole number for 64-bit sums; an empty amount adds nothing.
qint64 wholeAmount(const QVariant& value);

}  // namespace ReportCells
