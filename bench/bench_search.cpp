// The member list's searches over 100,000 members: a word search on 성명
// through the byte-wise switch from the confirm to the shown list (count
// check, list opened, first record read), the same under a second stacked
// condition, and the plain list under the 우편번호1 and 집배코드 orders.
#include "BenchListHost.h"
#include "BenchSupport.h"
#include "members/FindConditions.h"
#include "members/ListOrder.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "shared/MemberState.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmarks share one generated member file and the global handle gDbMember, which openBench
// opens on first use and leaves open. The two search benchmarks push a condition through FindStack
// and let a BenchListHost show the result, while BM_ListOrder bypasses that stack and opens the
// recordset from memberListQuery itself. The conditions are global as well, so every benchmark
// first brings them into a known state and none depends on which ran before it.
constexpr int kMembers = 100000;

// The static local makes the file once per process. For i = 777 the row holds 회원777, 02-777,
// postcode 28749 (777 * 37), 상사27, 참고12 as "777|077(우체국) 177(센터) 57 57", 177길 and codeman 1000777.
const QString& memberFile() {
    static const QString path = makeMemberFile(QStringLiteral("Member.mdb"), [](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 전화1, 우편번호1, 회사명, 참고12, 주소11, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '02-' || (i % 9000), printf('%05d', (i * 37) % 99999), '상사' || (i % 50), "
            "printf('%03d|%03d(우체국) %03d(센터) %02d %02d', i % 900, i % 700, i % 600, i % 90, i % 80), "
            "'서울시 중구 ' || (i % 300) || '길', 1000000 + i FROM n").arg(kMembers - 1));
    });
    return path;
}

void openBench() {
    if (!gDbMember.isOpen()) gDbMember = dao::Database::Open(memberFile());
}

void BM_WordSearch(benchmark::State& state) {
    openBench();
    BenchListHost host;
    for (auto _ : state) {
        // Each pass clears first, inside the timed part; otherwise it would push onto the
        // condition left by the pass before.
        FindStack::saveAndClear();
        FindStack::pushAndShow(
            host, [](int s) { return FindConditions::word(s, "성명", FindConditions::kLike, "회원777"); }, true,
            QStringLiteral("bench"));
    }
    state.counters["members"] = host.shown;
}
BENCHMARK(BM_WordSearch)->Unit(benchmark::kMillisecond);

void BM_SecondStackedCondition(benchmark::State& state) {
    openBench();
    BenchListHost host;
    for (auto _ : state) {
        // The first condition is put straight into slot 0 with the clock stopped, so the time
        // covers the push of the second condition and the list it shows, not the first search.
        state.PauseTiming();
        FindStack::saveAndClear();
        gFindCond[0] = FindConditions::word(0, "성명", FindConditions::kLike, "회원7");
        state.ResumeTiming();
        FindStack::pushAndShow(
            host, [](int s) { return FindConditions::addressWord(s, false, FindConditions::kLike, "12길"); }, true,
            QStringLiteral("bench"));
    }
    state.counters["members"] = host.shown;
}
BENCHMARK(BM_SecondStackedCondition)->Unit(benchmark::kMillisecond);

void BM_ListOrder(benchmark::State& state) {
    openBench();
    ListOrderChoice c;
    c.first = static_cast<int>(state.range(0));
    c.second = 1;
    for (const dao::FieldDef& f : MemberDb::memberFields()) c.columns << f.name;
    const QString sSort = *buildListOrder(c);
    // Conditions left behind by the search benchmarks would narrow this list, so they are emptied
    // before the query text is built.
    gFindCond = {};
    int rows = 0;
    for (auto _ : state) {
        const SqlCond q = memberListQuery(gFindCond, sSort);
        dao::Recordset rs = gDbMember.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values);
        rows = rs.RecordCount();
        benchmark::DoNotOptimize(rs.Value(QStringLiteral("성명")));
    }
    state.counters["members"] = rows;
}
BENCHMARK(BM_ListOrder)->Arg(5)->Arg(31)->Unit(benchmark::kMillisecond);

}  // namespace
