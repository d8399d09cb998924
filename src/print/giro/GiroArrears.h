#pragma once
// The sums over a member's unpaid dues rows that the giro figures share.
// The live slips add each row with its fee and round the total half to even
// into 32 bits after every row; the carry-over rows keep exact sums.
#include "dues/GiroDues.h"

#include <QVector>

namespace GiroArrears {

// The last digit to 0, 5 and more going up first: 7 gives 10, 3 gives 0.
qint32 roundToTens(qint32 total);

// Each row's amount raised by rate percent, rounded after every row; the
// variant adds 400 to a row of 19800 and 350 to one of 17600 instead, and
// rounds the total to tens after every other row.
qint32 feeAddedTotal(const QVector<GiroDues::Row>& rows, double rate, bool variant);

// A member's dues as of a print month of the work year.
struct Member {
    dao::Database& db;
    qint64 codeman = 0;
    int workYear = 0;
    int month = 0;  // 0 = January
    bool skipZero = true;
};

enum class Owed {
    Arrears,        // the unpaid months before the print month, all years, with fees
    Including,      // those and the print month when unpaid
    IncludingYear,  // the work year's earlier months only, and the print month when unpaid
};

// The figure on the live road: fees added row by row, a query that fails
// counting no rows.
qint32 owed(const Member& m, Owed kind, double rate, bool variant);

// The plain sum of the unpaid rows before (year, month), 월 < 12, all years.
double principal(dao::Database& db, qint64 member, int year, int month, bool skipZero);

}  // namespace GiroArrears
