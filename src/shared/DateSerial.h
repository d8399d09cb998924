#pragma once
// The calendar date of a year, month and day, months and days out of range
// carried into the neighbours: day 0 is the last day of the month before,
// month 13 January of the next year.
#include <QDate>

inline QDate DateSerial(int year, int month, int day) {
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}
