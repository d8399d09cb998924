#include "dues/PayersWorkbook.h"

#include "shared/OpenWorkbook.h"

#include "dues/DuesSearch.h"
#include "shared/FindState.h"

namespace PayersWorkbook {

namespace {

constexpr int kTitleRow = 1;
constexpr int kHeadRow = 3;
constexpr int kAmountCol = 5;
const QString kAmountFormat = QStringLiteral("###,###,##0");

QString textOf(const dao::Recordset& rs, const char* column) {
    return rs.Value(QString::fromUtf8(column)).toString();
}

}  // namespace

QVariant Sheet::at(int row, int col) const {
    for (const Cell& c : cells)
        if (c.row == row && c.col == col) return c.value;
    return {};
}

Sheet build(Kind kind, dao::Database& db, dao::Recordset& list, const QString& workYear,
            const QString& findFrom, const QString& findTo, const QString& findMode) {
    const bool paid = kind == Kind::Paid;
    const bool upTo = !paid && findTo != QLatin1String("0");
    const int month = findFrom.trimmed().toInt();
    const qlonglong year = workYear.trimmed().toLongLong();
    Sheet s;
    auto put = [&s](int row, int col, const QVariant& v) { s.cells.push_back({row, col, v}); };

    put(kTitleRow, 2, QStringLiteral("%1년%2월 %3").arg(workYear).arg(month).arg(paid ? u"납입내역" : u"미납내역"));
    put(kHeadRow, 1, QStringLiteral("코드"));
    put(kHeadRow, 2, QStringLiteral("회사명"));
    put(kHeadRow, 3, QStringLiteral("성명"));
    put(kHeadRow, 4, QStringLiteral("전화"));
    put(kHeadRow, kAmountCol, upTo ? QStringLiteral("미납액(%1월 기준)").arg(month) : QStringLiteral("%1월").arg(month));
    if (paid) put(kHeadRow, 6, QStringLiteral("납입날짜"));

    const QString monthSql =
        QStringLiteral("SELECT 금액, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?");
    const QString sumSql = QStringLiteral(
        "SELECT sum(금액) FROM 금액 WHERE val(회원번호) = ? AND (cstr(년도) || printf('%02d', 월)) <= ? "
        "AND 금액 <> 0 AND 납입여부 = ?");
    const QString key = DuesSearch::yearMonthKey(workYear, month - 1);

    int row = kHeadRow;
    qlonglong total = 0;
    if (list.RecordCount() > 0) {
        list.MoveFirst();
        while (!list.isEOF()) {
            ++row;
            put(row, 1, textOf(list, "참고14"));
            put(row, 2, textOf(list, "회사명"));
            put(row, 3, textOf(list, "성명"));
            put(row, 4, textOf(list, "전화5"));
            const QVariant codeman = list.Value(QStringLiteral("codeman"));
            QVariant amount;
            // A failed lookup leaves the cells empty; the rest goes on.
            try {
                if (upTo) {
                    amount = db.Scalar(sumSql, {codeman, key, qlonglong(findMode.trimmed().toInt())});
                } else {
                    dao::Recordset r = db.OpenRecordset(monthSql, dao::RecordsetType::Snapshot,
                                                        {codeman, year, qlonglong(month - 1)});
                    if (!r.isEOF()) {
                        amount = r.Value(0);
                        if (paid) put(row, 6, r.Value(1).toString());
                    }
                }
            } catch (const std::exception&) {
                amount = QVariant();
            }
            if (!amount.isNull()) {
                const qlonglong a = amount.toLongLong();
                total += a;
                // "###,###,###" shows nothing for zero.
                if (a != 0) put(row, kAmountCol, a);
            }
            list.MoveNext();
        }
    }
    row += 2;
    put(row, 1, paid ? QStringLiteral("납입합계:") : QStringLiteral("미납합계:"));
    if (total != 0) put(row, kAmountCol, total);
    return s;
}

void write(const Sheet& sheet, xl::XlWriter& book) {
    for (const Cell& c : sheet.cells) {
        if (c.value.typeId() == QMetaType::QString)
            book.text(c.row, c.col, c.value.toString());
        else
            book.number(c.row, c.col, c.value.toDouble(), kAmountFormat);
    }
}

}  // namespace PayersWorkbook

namespace {

void makeWorkbook(PayStatusHost& host, PayersWorkbook::Kind kind, const char* procedure) {
    ReportOptions o;
    o.procedure = procedure;
    o.walksList = true;
    o.hidesList = true;
    runReport(host, o, [&](xl::XlWriter& book) {
        const PayersWorkbook::Sheet sheet = PayersWorkbook::build(kind, host.memberDb(), host.listRecordset(),
                                                                  host.workYear(), gFindFrom, gFindTo, gFindMode);
        PayersWorkbook::write(sheet, book);
    });
}

}  // namespace

void pExcelMi(PayStatusHost& host) { makeWorkbook(host, PayersWorkbook::Kind::Unpaid, "pExcelMi"); }
void pExcelNap(PayStatusHost& host) { makeWorkbook(host, PayersWorkbook::Kind::Paid, "pExcelNap"); }
