// The caption searches over 100,000 members, each from the dialog's OK to
// the shown list: the company address in its position-test form, a date
// range, a memo word; and a position move to a member near the end.
#include "BenchListHost.h"
#include "BenchSupport.h"
#include "members/FindConditions.h"
#include "shared/MemberState.h"

#include <benchmark/benchmark.h>

namespace {

// Three caption searches and one recordset lookup are timed on the same generated member file,
// opened once through the global gDbMember by whichever benchmark runs first. Each search hands
// search() a lambda that turns an int into an SqlCond. The lookup bypasses FindStack and calls
// FindFirst on its own dynaset.
constexpr int kMembers = 100000;

const QString& memberFile() {
    static const QString path = makeMemberFile(QStringLiteral("Member.mdb"), [](dao::Database& db) {
        // The recursion starts at 0, so the bound kMembers - 1 gives 100,000 rows, numbered 0 to
        // 99999. The single .arg() fills the lowest mark, %1, and leaves printf formats such as
        // %04d as they are.
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 주소11, 주소12, 일자, 메모1, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '서울시 중구 ' || (i % 300) || '길', '(' || (i % 97) || '동)', "
            "printf('%04d.%02d.%02d', 2000 + i % 25, 1 + i % 12, 1 + i % 28), '메모 ' || i, 1000000 + i FROM n")
                       .arg(kMembers - 1));
    });
    return path;
}

void search(benchmark::State& state, const std::function<SqlCond(int)>& build) {
    if (!gDbMember.isOpen()) gDbMember = dao::Database::Open(memberFile());
    BenchListHost host;
    for (auto _ : state) {
        // Clearing comes before each push and lies inside the timed loop, so its cost is part of
        // the result.
        FindStack::saveAndClear();
        FindStack::pushAndShow(host, build, true, QStringLiteral("bench"));
    }
    state.counters["members"] = host.shown;
}

void BM_CompanyAddressCaption(benchmark::State& state) {
    // Matches streets 12, 112 and 212 of the 300, which is 1,000 members.
    search(state, [](int s) { return FindConditions::addressWord(s, false, FindConditions::kLike, "12길"); });
}
BENCHMARK(BM_CompanyAddressCaption)->Unit(benchmark::kMillisecond);

void BM_DateRange(benchmark::State& state) {
    // Years run from 2000 to 2024 by i % 25, so 4,000 members carry a 2010 date.
    search(state, [](int s) { return FindConditions::dateRange(s, "일자", "2010.01.01", "2010.12.31"); });
}
BENCHMARK(BM_DateRange)->Unit(benchmark::kMillisecond);

void BM_Memo(benchmark::State& state) {
    search(state, [](int s) { return FindConditions::memo(s, "메모1", FindConditions::kLike, "9999"); });
}
BENCHMARK(BM_Memo)->Unit(benchmark::kMillisecond);

void BM_PositionMoveNearTheEnd(benchmark::State& state) {
    if (!gDbMember.isOpen()) gDbMember = dao::Database::Open(memberFile());
    dao::Recordset list = gDbMember.OpenRecordset(
        QStringLiteral("Select * from 회원명부 Order By 회원명부.codeman"), dao::RecordsetType::Dynaset);
    int at = 0;
    for (auto _ : state) {
        // Only member 99990 has this text in the name, so the lookup has nearly the whole codeman
        // order in front of it.
        list.FindFirst(QStringLiteral("instr(성명, ?) <> 0"), {QStringLiteral("회원99990")});
        at = list.AbsolutePosition();
    }
    state.counters["position"] = at;
}
BENCHMARK(BM_PositionMoveNearTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
