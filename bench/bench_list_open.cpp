// Opening the member list in its default order and moving to its last
// member, as the main screen does at start-up; members as the argument.
// Peak resident memory (MB) of the process since the list was opened as a
// counter.
#include "BenchSupport.h"
#include "members/MemberDb.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

QString memberFile(int n) {
    static QHash<int, QString> made;
    if (made.contains(n)) return made[n];
    return made[n] = makeMemberFile(QStringLiteral("open%1.mdb").arg(n), [&](dao::Database& db) { addPeerMembers(db, n); });
}

void openAndMoveLast(benchmark::State& state, const QString& order) {
    const QString path = memberFile(int(state.range(0)));
    resetPeakMemory();
    for (auto _ : state) {
        dao::Database db = MemberDb::openMemberFile(path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원명부 ") + order);
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.Values());
    }
    state.counters["peakMB"] = peakMemoryMB();
}

void BM_OpenListAndMoveLast(benchmark::State& state) {
    openAndMoveLast(state, QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1"));
}

// The order a new program folder starts with: names falling (역순), phones rising.
void BM_OpenListFallingAndMoveLast(benchmark::State& state) {
    openAndMoveLast(state, QStringLiteral("Order By 회원명부.성명 Desc, 회원명부.전화1"));
}

}  // namespace

BENCHMARK(BM_OpenListAndMoveLast)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListFallingAndMoveLast)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
