#pragma once
// The non-payer and payer workbooks of a month: one row per member of the
// main list, the month's amount (or, up to the month, what is still owed)
// and a total, written as a report workbook (shared/ReportWorkbook.h). They read the month search's
// hand-over (gFindFrom, gFindTo, gFindMode) as the month dialog left it.
#include "dues/PayStatusHost.h"
#include "platform/xl/XlWriter.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace PayersWorkbook {

enum class Kind { Unpaid, Paid };

// A cell: text (QString) or an amount (qlonglong, shown "###,###,##0").
struct Cell {
    int row;
    int col;
    QVariant value;
    bool operator==(const Cell&) const = default;
};

struct Sheet {
    QVector<Cell> cells;
    // The amount column's rows that take the number format, empty ones too.
    int formatFrom = 0, formatTo = 0;
    // The value at a cell, null when it is empty.
    QVariant at(int row, int col) const;
};

// What switches the customer variants on: the organisation name
// (gUserInfo(0)), the account id, the member file's name, and the main
// screen's field captions (Label1).
struct Variants {
    QString organisation;
    QString userId;
    QString dbName;
    std::function<QString(int)> caption;
};

// Walks every row of list from its first and builds the sheet. findTo "0" is
// the month mode, anything else sums every unpaid month up to the chosen one.
Sheet build(Kind kind, dao::Database& db, dao::Recordset& list, const QString& workYear,
            const QString& findFrom, const QString& findTo, const QString& findMode, const Variants& variants = {});

void write(const Sheet& sheet, xl::XlWriter& book);

}  // namespace PayersWorkbook

void pExcelMi(PayStatusHost& host);
void pExcelNap(PayStatusHost& host);
