// The report workbooks over a generated member file: "전체내역" over the
// whole list with a year of dues rows per member, and the postal-code head
// count over every member, each from the click to the written file.
#include "BenchSupport.h"
#include "shared/MemberState.h"
#include "shared/ReportWorkbook.h"
#include "transfer/reports/PaymentHistory.h"
#include "transfer/reports/ZipCounts.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QString memberFile(int members) {
    return memberFileOnce(QStringLiteral("Member%1.mdb").arg(members), [members](dao::Database& db) {
        // The recursion yields 0 to members - 1. arg fills only the lowest marker, %1; Qt also
        // reads %03 and %06 as markers, so a second arg call would spoil the printf formats.
        // Member 703 gets 003-001, and as 700 and 13 share no factor, 9,100 different codes occur.
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 회사명, 전화1, 직책, 참고14, 우편번호1, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '회사' || (i % 500), '02-' || i, '대리', printf('%06d', i), "
            "printf('%03d-%03d', i % 700, i % 13), 1000000 + i FROM n").arg(members - 1));
        // No join condition, so each member gets twelve rows, months 0 to 11. A row is unpaid when
        // codeman plus month divides by 5: member 1000001 owes months 4 and 9.
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, 2024, m.v, 10000, CASE WHEN (codeman + m.v) % 5 = 0 THEN 0 ELSE 1 END, "
            "CASE WHEN (codeman + m.v) % 5 = 0 THEN '' ELSE '2024.01.05' END FROM 회원명부, m"));
    });
}

using Host = BenchReportHost;

template <class Report>
void runOver(benchmark::State& state, Report report) {
    const int members = int(state.range(0));
    useBenchHome();
    gDbMember = dao::Database::Open(memberFile(members));
    Host host;
    host.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY 성명"));
    host.list.MoveFirst();
    OpenedFile written;
    // From here on, so that generating the file and opening the list stay out of the peak.
    resetPeakMemory();
    for (auto _ : state) {
        report(host);
        // The report returns nothing; the path in written is the only sign that a workbook came
        // out.
        if (written.path.isEmpty()) state.SkipWithError("no workbook");
        QFile::remove(written.path);
    }
    state.counters["peakMB"] = peakMemoryMB();
    // The recordset is closed before the database it was opened from.
    host.list.Close();
    gDbMember.Close();
}

void BM_AllMembersHistory(benchmark::State& state) {
    runOver(state, [](Host& h) { xCmdAll_Click(h); });
}
BENCHMARK(BM_AllMembersHistory)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PostalCodeHeadCount(benchmark::State& state) {
    runOver(state, [](Host& h) { mnuJipK1_Click(h); });
}
BENCHMARK(BM_PostalCodeHeadCount)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
