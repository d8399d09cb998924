/*
 * Builds a month's payer or non-payer sheet in two stages. First the rows of the main list become
 * cells in memory, with one amount lookup per member and a running total; then those cells go to
 * the workbook writer. The value's type links the stages: a QString is written as text, anything
 * else as a formatted amount. Customer variants replace or add columns, and the two entry points
 * at the end run both stages inside runReport with the values the month dialog left.
 */
#include "dues/PayersWorkbook.h"

#include "shared/OpenWorkbook.h"

#include "dues/DuesSearch.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/FindState.h"
#include "shared/UserInfo.h"

#include <QSet>

namespace PayersWorkbook {

namespace {

constexpr int kTitleRow = 1;
constexpr int kHeadRow = 3;
constexpr int kAmountCol = 5;
const QString kAmountFormat = QStringLiteral("###,###,##0");

// A null field reads as empty text, which write() leaves out.
QString textOf(const dao::Recordset& rs, const char* column) {
    return rs.Value(QString::fromUtf8(column)).toString();
}

QString joined(const dao::Recordset& rs, const char* first, const char* second) {
    return textOf(rs, first) + u' ' + textOf(rs, second);
}

// The member columns of the account variant, after the last standard column.
constexpr int kAccountColumns[] = {0, 16, 19, 3};

}  // namespace

// The first match is the only one, since put() in build() never stores a position twice.
QVariant Sheet::at(int row, int col) const {
    for (const Cell& c : cells)
        if (c.row == row && c.col == col) return c.value;
    return {};
}

Sheet build(Kind kind, dao::Database& db, dao::Recordset& list, const QString& workYear,
            const QString& findFrom, const QString& findTo, const QString& findMode, const Variants& v) {
    const bool paid = kind == Kind::Paid;
    // This variant exists for the non-payer sheet only; the next one serves both kinds but never
    // joins it.
    const bool v1 = !paid && v.organisation.startsWith(QStringLiteral("온새환경"));
    const bool v2 = !v1 && v.organisation.startsWith(QStringLiteral("푸른들"));
    const bool v3 = v.userId == u"kgh3920416" || v.userId == u"hoewon";
    const bool v4 = paid && v.dbName.left(10) == u"푸른들2020_03";
    // The account columns start right after this one: 7 to 10 on the payer sheet, 6 to 9 on the
    // non-payer sheet.
    const int lastStandard = paid ? 6 : 5;
    const bool upTo = !paid && findTo != QLatin1String("0");
    const int month = findFrom.trimmed().toInt();
    const qlonglong year = workYear.trimmed().toLongLong();
    Sheet s;
    // A variant's cell takes the place of what the row already holds there.
    auto put = [&s](int row, int col, const QVariant& v) {
        // The search runs back only through the cells of the current row, so rows must be filled
        // one after another. In the heading row, for example, "년도" replaces "회사명" in column 2
        // instead of adding a second cell there.
        for (qsizetype i = s.cells.size() - 1; i >= 0 && s.cells[i].row == row; --i)
            if (s.cells[i].col == col) {
                s.cells[i].value = v;
                return;
            }
        s.cells.push_back({row, col, v});
    };

    put(kTitleRow, 2, QStringLiteral("%1년%2월 %3").arg(workYear).arg(month).arg(paid ? u"납입내역" : u"미납내역"));
    put(kHeadRow, 1, QStringLiteral("코드"));
    put(kHeadRow, 2, QStringLiteral("회사명"));
    put(kHeadRow, 3, QStringLiteral("성명"));
    put(kHeadRow, 4, QStringLiteral("전화"));
    put(kHeadRow, kAmountCol, upTo ? QStringLiteral("미납액(%1월 기준)").arg(month) : QStringLiteral("%1월").arg(month));
    if (paid) put(kHeadRow, 6, QStringLiteral("납입날짜"));
    if (v1) {
        put(kHeadRow, 6, QStringLiteral("코드"));
        put(kHeadRow, 7, QStringLiteral("주소"));
    } else if (v2) {
        put(kHeadRow, 2, QStringLiteral("년도"));
        put(kHeadRow, 4, QStringLiteral("주소"));
    }
    // Comes after the organisation's headings: where both variants are on, the account columns
    // take over columns 6 and 7. The member rows below keep the same order.
    if (v3)
        for (int i = 0; i < 4; ++i) put(kHeadRow, lastStandard + 1 + i, v.caption ? v.caption(kAccountColumns[i]) : QString());

    // 월 counts from 0, so March is looked up as 2; hence month - 1 here and in the key below.
    const QString monthSql =
        QStringLiteral("SELECT 금액, 납입날짜 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?");
    // 회원번호 is a whole-number column, so "taken as a number" is the column itself, and the
    // key's index finds the member's rows instead of a walk over the whole table per member.
    const QString sumSql = QStringLiteral(
        "SELECT sum(금액) FROM 금액 WHERE 회원번호 = ? AND (cstr(년도) || printf('%02d', 월)) <= ? "
        "AND 금액 <> 0 AND 납입여부 = ?");
    // Compared as text with year and two-digit 월, so March 2024 stands as "202402". The padding
    // keeps "09" before "10".
    const QString key = DuesSearch::yearMonthKey(workYear, month - 1);

    int row = kHeadRow;
    qlonglong total = 0;
    // MoveFirst needs a row; an empty list goes straight to the total line.
    if (list.RecordCount() > 0) {
        list.MoveFirst();
        while (!list.isEOF()) {
            ++row;
            QString code = textOf(list, "참고14");
            // Keeps the last seven characters: "161234567" becomes "1234567". A code of seven or
            // fewer stays whole.
            if (v4 && code.startsWith(QStringLiteral("16"))) code = code.right(7);
            put(row, 1, code);
            put(row, 2, v2 ? textOf(list, "그룹") : textOf(list, "회사명"));
            put(row, 3, textOf(list, "성명"));
            put(row, 4, v2 ? joined(list, "주소11", "주소12") : textOf(list, "전화5"));
            const QVariant codeman = list.Value(QStringLiteral("codeman"));
            QVariant amount;
            // A failed lookup leaves the cells empty; the rest goes on.
            try {
                if (upTo) {
                    // The dialog's mode is bound to 납입여부, so it decides which paid state is
                    // summed. With no matching month the sum is null and the cell stays empty.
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
                // Drops an amount already read when a later step of the lookup throws, so it
                // reaches neither the row nor the total.
                amount = QVariant();
            }
            if (!amount.isNull()) {
                const qlonglong a = amount.toLongLong();
                total += a;
                // "###,###,###" shows nothing for zero.
                if (a != 0) put(row, kAmountCol, a);
            }
            if (v1) {
                put(row, 6, textOf(list, "참고14"));
                put(row, 7, joined(list, "주소21", "주소22"));
            }
            if (v3)
                for (int i = 0; i < 4; ++i) put(row, lastStandard + 1 + i, list.Value(kAccountColumns[i]).toString());
            list.MoveNext();
        }
    }
    // Leaves one empty row above the total: three members fill rows 4 to 6 and the total stands in
    // row 8. An empty list puts it in row 5.
    row += 2;
    put(row, 1, paid ? QStringLiteral("납입합계:") : QStringLiteral("미납합계:"));
    if (total != 0) put(row, kAmountCol, total);
    // The formatted range runs from the first member row through the total, including the empty
    // row between.
    s.formatFrom = kHeadRow + 1;
    s.formatTo = row;
    return s;
}

void write(const Sheet& sheet, xl::XlWriter& book) {
    QSet<int> amounts;
    for (const Cell& c : sheet.cells) {
        // Amounts must therefore be stored as numbers; one stored as a QString would lose its
        // number format.
        if (c.value.typeId() == QMetaType::QString) {
            if (!c.value.toString().isEmpty()) book.text(c.row, c.col, c.value.toString());
        } else {
            book.number(c.row, c.col, c.value.toDouble(), kAmountFormat);
            // Noting the row alone is enough, because build() puts numbers only in the amount
            // column.
            amounts.insert(c.row);
        }
    }
    // Rows without an amount get an empty formatted cell. A default Sheet starts at 0, so the r >
    // 0 test ends the loop at once.
    for (int r = sheet.formatFrom; r > 0 && r <= sheet.formatTo; ++r)
        if (!amounts.contains(r)) book.blank(r, kAmountCol, xl::CellStyle{kAmountFormat});
}

}  // namespace PayersWorkbook

namespace {

void makeWorkbook(PayStatusHost& host, PayersWorkbook::Kind kind, const char* procedure) {
    ReportOptions o;
    o.procedure = procedure;
    o.walksList = true;
    o.hidesList = true;
    runReport(host, o, [&](xl::XlWriter& book) {
        const PayersWorkbook::Variants variants{gUserInfo[0], gUserId, gDbName,
                                                [&host](int k) { return host.fieldCaption(k); }};
        // Reads the host's current list record set and moves its cursor, so the search must have
        // handed its list over first.
        const PayersWorkbook::Sheet sheet = PayersWorkbook::build(kind, host.memberDb(), host.listRecordset(),
                                                                  host.workYear(), gFindFrom, gFindTo, gFindMode,
                                                                  variants);
        PayersWorkbook::write(sheet, book);
    });
}

}  // namespace

void pExcelMi(PayStatusHost& host) { makeWorkbook(host, PayersWorkbook::Kind::Unpaid, "pExcelMi"); }
void pExcelNap(PayStatusHost& host) { makeWorkbook(host, PayersWorkbook::Kind::Paid, "pExcelNap"); }
