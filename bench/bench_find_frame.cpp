// The search frame and the complex search over 100,000 members, each from
// the command to the shown list: the all-fields search for a word about 1%
// of them hold, a field search on the company address (pattern form), a
// three-row complex search (existence check, then the list), and a position
// move's find-next.
#include "BenchListHost.h"
#include "BenchSupport.h"
#include "members/FindConditions.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/frmFindComplex.h"
#include "shared/MemberState.h"

#include <benchmark/benchmark.h>

namespace {

// Four search paths are timed against one shared member file. The file is made once, and open()
// leaves the global gDbMember open for the benchmarks that follow, so the set-up falls outside the
// timed loops. Two benchmarks go through FindStack and read their hit count from a BenchListHost,
// while the other two open recordsets on gDbMember directly. Each one publishes a counter from its
// last pass, which shows whether the search found rows.
constexpr int kMembers = 100000;

const QString& memberFile() {
    // The seeded texts follow i, which runs from 0 to 99,999, so hit counts can be worked out
    // beforehand: i % 100 = 7 puts 특별회원 into 비고1 for 1,000 members.
    static const QString path = makeMemberFile(QStringLiteral("Member.mdb"), [](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 주소11, 주소12, 비고1, 전화1, 회사명, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '서울시 중구 ' || (i % 300) || '길', '(' || (i % 97) || '동)', "
            "CASE WHEN i % 100 = 7 THEN '특별회원' ELSE '' END, '02-' || (i % 9000), '상사' || (i % 50), "
            "1000000 + i FROM n").arg(kMembers - 1));
    });
    return path;
}

QString columnName(int n) { return MemberDb::memberFields()[n].name; }

void open() {
    if (!gDbMember.isOpen()) gDbMember = dao::Database::Open(memberFile());
}

void BM_AllFields(benchmark::State& state) {
    open();
    BenchListHost host;
    SqlCond all{QStringLiteral(" where instr(") + columnName(0) + QStringLiteral(", ?)<>0 "), {QStringLiteral("특별")}};
    // Each further column adds one placeholder and one value, and the two must stay in step:
    // columns 0 to 33 give 34 of both.
    for (int i = 1; i <= 33; ++i) {
        all.text += QStringLiteral(" or instr(") + columnName(i) + QStringLiteral(", ?)<>0 ");
        all.values << QStringLiteral("특별");
    }
    for (auto _ : state) FindStack::countAndShow(host, all, true, QStringLiteral("bench"));
    state.counters["members"] = host.shown;
}
BENCHMARK(BM_AllFields)->Unit(benchmark::kMillisecond);

void BM_CompanyAddressPattern(benchmark::State& state) {
    open();
    BenchListHost host;
    for (auto _ : state) {
        FindStack::saveAndClear();
        // A seeded 주소11 ends in 12길 when i % 300 is 12, 112 or 212, which holds for 1,000 of the
        // 100,000 rows.
        FindStack::pushAndShow(
            host, [](int s) { return FindConditions::addressPattern(s, false, FindConditions::kLike, "12길", false); },
            true, QStringLiteral("bench"));
    }
    state.counters["members"] = host.shown;
}
BENCHMARK(BM_CompanyAddressPattern)->Unit(benchmark::kMillisecond);

void BM_ComplexThreeRows(benchmark::State& state) {
    open();
    const SqlCond c = complexCondition({{true, 1, 0, "회원1"}, {true, 9, 1, "상사3"}, {true, 10, 0, "02-1"}}, false,
                                       [](int n) { return columnName(n); });
    int rows = 0;
    for (auto _ : state) {
        const QString check = FindConditions::byteSwitched(QStringLiteral("Select * from 회원명부 ") + c.text);
        benchmark::DoNotOptimize(gDbMember.OpenRecordset(check, dao::RecordsetType::Dynaset, c.values).RecordCount());
        // The list query takes a stack of ten conditions. Only the first slot is filled here.
        std::array<SqlCond, 10> stack{};
        stack[0] = c;
        const SqlCond q = memberListQuery(stack, QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1"));
        rows = gDbMember.OpenRecordset(q.text, dao::RecordsetType::Dynaset, q.values).RecordCount();
    }
    state.counters["members"] = rows;
}
BENCHMARK(BM_ComplexThreeRows)->Unit(benchmark::kMillisecond);

void BM_FindNext(benchmark::State& state) {
    open();
    dao::Recordset list = gDbMember.OpenRecordset(
        QStringLiteral("Select * from 회원명부 Order By 회원명부.codeman"), dao::RecordsetType::Dynaset);
    list.setAbsolutePosition(1000);
    for (auto _ : state) {
        // FindNext moves the current record, so without this reset a later pass would start from
        // the previous hit. Only 회원99999 ends in 99999, and it is last in codeman order, so a pass
        // has to cross nearly the whole list.
        list.setAbsolutePosition(1000);
        list.FindNext(QStringLiteral("jet_like(성명, ?)"), {QStringLiteral("*99999")});
    }
    state.counters["position"] = list.AbsolutePosition();
}
BENCHMARK(BM_FindNext)->Unit(benchmark::kMillisecond);

}  // namespace
