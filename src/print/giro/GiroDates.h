#pragma once
// Dates built from a year, a month and a day as a calendar counts them, so
// that month 13 is January of the next year and day 0 the last day of the
// month before; and the date text of the slips.
#include <QDate>
#include <QString>

namespace GiroDates {

// month 1..12 and beyond either end; day from 0 up, past the month's end
// running into the next.
QDate build(int year, int month, int day);
// "yyyy년MM월dd일"
QString text(const QDate& date);

}  // namespace GiroDates
