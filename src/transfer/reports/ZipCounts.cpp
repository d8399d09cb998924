/*
 * Counts the members per postcode, or per its first three characters, and writes the groups with a
 * grand total. The two menu handlers only choose the grouping expression; countBy runs one grouped
 * query and fills the sheet from top to bottom, as the constant-memory mode needs.
 */
#include "transfer/reports/ZipCounts.h"

#include "platform/sys/Sys.h"
#include "shared/MemberState.h"
#include "transfer/reports/ReportCells.h"

namespace {

// grouping goes into the query text as it stands, so it must be an SQL expression fixed in the
// code, not typed input.
void countBy(ReportHost& host, const QString& grouping, const char* procedure) {
    ReportOptions o;
    o.procedure = procedure;
    o.fileWord = true;
    o.note = QStringLiteral("엑셀 시트 생성중....");
    o.mode = xl::XlWriter::Mode::ConstantMemory;
    runReport(host, o, [&](xl::XlWriter& book) {
        book.text(1, 1, QStringLiteral("작성일 : ") + sys::today().toString(QStringLiteral("yyyy-MM-dd")));
        book.text(2, 1, QStringLiteral("우편번호"));
        book.text(2, 2, QStringLiteral("대상인원수"));
        // One grouped count gives what a count per group gave: Null sorts
        // first, then "", then the codes in the engine's text order.
        dao::Recordset groups = gDbMember.OpenRecordset(
            QStringLiteral("SELECT %1 COLLATE NOCASE AS g, count(*) FROM 회원명부 GROUP BY 1 ORDER BY 1").arg(grouping),
            dao::RecordsetType::Snapshot);
        int row = 2;
        qint64 total = 0;
        for (; !groups.isEOF(); groups.MoveNext()) {
            ++row;
            const QString value = groups.Value(0).toString();
            const qint64 count = groups.Value(1).toLongLong();
            // Null and "" are separate groups; both leave the code cell empty, while their counts
            // are still shown and enter the total.
            if (!value.isEmpty()) book.text(row, 1, value);
            const QString shown = ReportCells::amount(count);
            if (!shown.isEmpty()) book.text(row, 2, shown);
            total += count;
        }
        ++row;
        book.text(row, 1, QStringLiteral("총계 :"));
        const QString shown = ReportCells::amount(total);
        if (!shown.isEmpty()) book.text(row, 2, shown);
    });
}

}  // namespace

void mnuJipK1_Click(ReportHost& host) { countBy(host, QStringLiteral("우편번호1"), "mnuJipK1_Click"); }

// 12345 and 12380 both count under 123.
void mnuJipK2_Click(ReportHost& host) { countBy(host, QStringLiteral("left(우편번호1, 3)"), "mnuJipK2_Click"); }
