// The up-to non-payer search over the member count given as the argument
// (10,000, 100,000, 300,000) with 24 months of dues rows each: the query for an empty result, the list's record set moved to
// its end and back, as the "미납자" button runs it after the confirm.
#include "BenchSupport.h"
#include "dues/DuesSearch.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

QString memberFile(int members) {
    static QString path;
    static int made = 0;
    if (made == members) return path;
    made = members;
    path = makeMemberFile(QStringLiteral("Member%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 그룹, 참고14, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '' || (i % 10), printf('%06d', i), 1000000 + i FROM n").arg(members - 1));
        // Every tenth member owes some months; the others have paid all.
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, CASE WHEN codeman % 10 = 3 AND m.v % 4 = 0 THEN 0 ELSE 1 END, '' "
            "FROM 회원명부, y, m"));
    });
    return path;
}

void BM_UpToNonPayers(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile(int(state.range(0))));
    const auto q = DuesSearch::build(DuesSearch::Command::Mi, {QStringLiteral("6"), QStringLiteral("1"),
                                                               QStringLiteral("0")},
                                     QStringLiteral("2024"), {}, QStringLiteral("order by 성명"));
    int found = 0;
    for (auto _ : state) {
        dao::Recordset rs = db.OpenRecordset(q.test.text, dao::RecordsetType::Dynaset, q.test.values);
        rs.MoveLast();
        rs.MoveFirst();
        found = rs.RecordCount();
    }
    state.counters["members"] = found;
}
BENCHMARK(BM_UpToNonPayers)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
