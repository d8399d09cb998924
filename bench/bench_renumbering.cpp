// The apartment-complex renumbering over members spread over 500 complexes of
// buildings and units; members as the argument.
#include "BenchSupport.h"
#include "maintenance/Renumbering.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

QString memberFile(int n) {
    static QHash<int, QString> made;
    if (made.contains(n)) return made[n];
    // The address follows from i: member 10,500 gets 단지0 102동 207호, as 10500 % 500 = 0, 10500 /
    // 500 % 20 = 1, 10500 / 10000 = 1 and 10500 % 18 = 6.
    return made[n] = makeMemberFile(QStringLiteral("complex%1.mdb").arg(n), [&](dao::Database& db) {
        for (int i = 0; i < n; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 회사명, codeman) VALUES (?, ?, ?)"),
                       {QStringLiteral("회원"),
                        QStringLiteral("단지%1 %2동 %3호").arg(i % 500).arg(101 + i / 500 % 20).arg(101 + i / 10000 * 100 + i % 18),
                        1000000 + i});
    });
}

void BM_Renumber(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile(int(state.range(0))));
    bool busy = false;
    const QString report = benchFile(QStringLiteral("bu.txt"));
    for (auto _ : state) benchmark::DoNotOptimize(Renumbering::Renumber(db, busy, report, {}));
}

}  // namespace

// One iteration each: memberFile hands out the same path again, so a second pass would start from
// the file as the first left it.
BENCHMARK(BM_Renumber)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
