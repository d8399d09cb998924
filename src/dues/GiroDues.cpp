#include "dues/GiroDues.h"

namespace GiroDues {

namespace {

QString zeroTest(bool skipZero) {
    return skipZero ? QStringLiteral(" AND (금액 IS NULL OR 금액 <> 0)") : QString();
}

Row rowOf(const QVariantList& v) {
    return {v[0].toInt(), v[1].toInt(), v[2], v[3].toInt(), v[4].toString()};
}

const QString kColumns = QStringLiteral("SELECT 년도, 월, 금액, 납입여부, 납입날짜 FROM [금액] WHERE 회원번호 = ?");

QVector<Row> unpaidRows(dao::Database& db, qint64 member, int bound, bool skipZero, const char* compare) {
    QVector<Row> rows;
    db.ForEachRow(kColumns +
                      QStringLiteral(" AND 납입여부 = 0 AND 월 < 12 AND 금액 IS NOT NULL AND 년도 * 100 + 월 %1 ?")
                          .arg(QLatin1String(compare)) +
                      zeroTest(skipZero) + QStringLiteral(" ORDER BY 년도, 월"),
                  {member, bound}, [&](const QVariantList& v) { rows << rowOf(v); });
    return rows;
}

}  // namespace

std::optional<Row> row(dao::Database& db, qint64 member, int year, int month, bool skipZero) {
    std::optional<Row> found;
    db.ForEachRow(kColumns + QStringLiteral(" AND 년도 = ? AND 월 = ?") + zeroTest(skipZero) + QStringLiteral(" LIMIT 1"),
                  {member, year, month}, [&](const QVariantList& v) { found = rowOf(v); });
    return found;
}

QVector<Row> arrears(dao::Database& db, qint64 member, int bound, bool skipZero) {
    return unpaidRows(db, member, bound, skipZero, "<");
}

QVector<Row> unpaidThrough(dao::Database& db, qint64 member, int bound, bool skipZero) {
    return unpaidRows(db, member, bound, skipZero, "<=");
}

std::optional<Row> lastPaidBefore(dao::Database& db, qint64 member, int bound, bool skipZero) {
    std::optional<Row> found;
    db.ForEachRow(kColumns + QStringLiteral(" AND 납입여부 = 1 AND 월 < 12 AND 년도 * 100 + 월 < ?") + zeroTest(skipZero) +
                      QStringLiteral(" ORDER BY 년도 DESC, 월 DESC LIMIT 1"),
                  {member, bound}, [&](const QVariantList& v) { found = rowOf(v); });
    return found;
}

QVector<Row> unpaidMonths(dao::Database& db, qint64 member, int bound, bool inclusive) {
    QVector<Row> rows;
    db.ForEachRow(kColumns +
                      QStringLiteral(" AND 납입여부 = 0 AND 금액 IS NOT NULL AND 금액 <> 0 AND 년도 * 100 + 월 %1 ?")
                          .arg(inclusive ? QLatin1String("<=") : QLatin1String("<")) +
                      QStringLiteral(" ORDER BY 년도, 월"),
                  {member, bound}, [&](const QVariantList& v) { rows << rowOf(v); });
    return rows;
}

static QVector<KeyedRow> keyedRows(dao::Database& db, qint64 member, const QString& test) {
    QVector<KeyedRow> rows;
    db.ForEachRow(QStringLiteral("SELECT 년도, 월, 금액, 납입여부, 납입날짜, 년도 * 100 + 월 FROM [금액] WHERE 회원번호 = ?") +
                      test + QStringLiteral(" AND 년도 * 100 + 월 IS NOT NULL ORDER BY 년도, 월"),
                  {member}, [&](const QVariantList& v) { rows.push_back({v[5].toDouble(), rowOf(v)}); });
    return rows;
}

QVector<KeyedRow> unpaidMonthsKeyed(dao::Database& db, qint64 member) {
    return keyedRows(db, member, QStringLiteral(" AND 납입여부 = 0 AND 금액 IS NOT NULL AND 금액 <> 0"));
}

QVector<KeyedRow> arrearsKeyed(dao::Database& db, qint64 member, bool skipZero) {
    return keyedRows(db, member, QStringLiteral(" AND 납입여부 = 0 AND 월 < 12 AND 금액 IS NOT NULL") + zeroTest(skipZero));
}

QVector<Row> cutAt(const QVector<KeyedRow>& rows, int bound, bool inclusive) {
    QVector<Row> cut;
    for (const KeyedRow& r : rows)
        if (inclusive ? r.key <= bound : r.key < bound) cut << r.row;
    return cut;
}

QVector<Row> paidInYear(dao::Database& db, qint64 member, int year, int month, bool skipZero) {
    QVector<Row> rows;
    db.ForEachRow(kColumns + QStringLiteral(" AND 납입여부 = 1 AND 년도 = ? AND 월 <= ?") + zeroTest(skipZero) +
                      QStringLiteral(" ORDER BY 년도 DESC, 월 DESC"),
                  {member, year, month}, [&](const QVariantList& v) { rows << rowOf(v); });
    return rows;
}

PaidTotals paidTotals(dao::Database& db, int year, int month) {
    // Both in one pass; over every member a scan reads less than the paid-state index would.
    PaidTotals t;
    db.ForEachRow(QStringLiteral("SELECT sum(CASE WHEN 월 = ? THEN 금액 END), sum(금액) FROM [금액] NOT INDEXED "
                                 "WHERE 납입여부 = 1 AND 년도 = ? AND 월 <= ?"),
                  {month, year, month}, [&](const QVariantList& v) {
                      if (!v[0].isNull()) t.month = v[0].toDouble();
                      if (!v[1].isNull()) t.upTo = v[1].toDouble();
                  });
    return t;
}

std::optional<double> unpaidSum(dao::Database& db, qint64 member, int bound, bool skipZero) {
    const QVariant sum = db.Scalar(
        QStringLiteral("SELECT sum(금액) FROM [금액] WHERE 회원번호 = ? AND 납입여부 = 0 AND 년도 * 100 + 월 <= ?") +
            zeroTest(skipZero),
        {member, bound});
    if (sum.isNull()) return std::nullopt;
    return sum.toDouble();
}

}  // namespace GiroDues
