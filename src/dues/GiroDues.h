#pragma once
// The dues rows as the giro slips read them: one month's row, the unpaid
// rows before a month, and the unpaid sum up to a month. A month is keyed
// 년도 × 100 + 월 (월 0 = January), so that keys order months across years.
// With skipZero a row whose amount is 0 counts as absent: a giro print
// reads the rows so instead of deleting them.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QVariant>
#include <QVector>
#include <optional>

namespace GiroDues {

struct Row {
    int year = 0;
    int month = 0;      // 0..11 (higher values are not months)
    QVariant amount;    // Null when the row has none
    int paid = 0;       // 납입여부
    QString payDate;    // 납입날짜
};

inline int key(int year, int month) { return year * 100 + month; }

// The member's row of that year and month.
std::optional<Row> row(dao::Database& db, qint64 member, int year, int month, bool skipZero);

// Unpaid rows with 월 < 12 and key below bound, oldest first; Null amounts skipped.
QVector<Row> arrears(dao::Database& db, qint64 member, int bound, bool skipZero);

// The same rows with key up to and including bound.
QVector<Row> unpaidThrough(dao::Database& db, qint64 member, int bound, bool skipZero);

// The paid row of the latest month before bound (월 < 12).
std::optional<Row> lastPaidBefore(dao::Database& db, qint64 member, int bound, bool skipZero);

// Unpaid rows whose amount is neither Null nor 0, key below bound or, with
// inclusive, up to it; oldest first; 월 is not bounded.
QVector<Row> unpaidMonths(dao::Database& db, qint64 member, int bound, bool inclusive);

// The same rows (and arrears' rows) for every bound, each with its key as the
// file computes it: read once, then cut for each bound with cutAt.
struct KeyedRow {
    double key = 0;
    Row row;
};
QVector<KeyedRow> unpaidMonthsKeyed(dao::Database& db, qint64 member);
QVector<KeyedRow> arrearsKeyed(dao::Database& db, qint64 member, bool skipZero);
QVector<Row> cutAt(const QVector<KeyedRow>& rows, int bound, bool inclusive);

// The member's paid rows of a year up to a month, latest first.
QVector<Row> paidInYear(dao::Database& db, qint64 member, int year, int month, bool skipZero);

// The paid amounts of every member in a year's month, and from January up
// to it; none where no row counts.
struct PaidTotals {
    std::optional<double> month, upTo;
};
PaidTotals paidTotals(dao::Database& db, int year, int month);

// The sum of the unpaid amounts with key up to bound; none when no row counts.
std::optional<double> unpaidSum(dao::Database& db, qint64 member, int bound, bool skipZero);

}  // namespace GiroDues
