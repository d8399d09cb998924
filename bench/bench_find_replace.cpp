// A partial change of 주소11 over the whole member table, the addresses
// joined and split again, from the confirmation to the message; members as
// the argument.
#include "BenchSupport.h"
#include "maintenance/FindReplace.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void BM_ReplaceInFirstAddressLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QString made = memberFileOnce(QStringLiteral("fr%1.mdb").arg(n), [&](dao::Database& db) {
        for (int i = 0; i < n; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 주소11, 주소12, 회사명, codeman) VALUES (?, ?, ?, ?, ?)"),
                       {QStringLiteral("회원"), QStringLiteral("서울특별시 종로구 세종대로 %1 정부서울청사").arg(i % 900),
                        QStringLiteral("별관 %1층 민원실 앞").arg(i % 20), QStringLiteral("한빛상사"), 1000000 + i});
    });
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = benchFile(QStringLiteral("fr.mdb"));
        QFile::remove(work);
        QFile::copy(made, work);
        dao::Database db = dao::Database::Open(work);
        FindReplace::Request r;
        r.item = 3;
        r.itemText = QStringLiteral("주소(회사)");
        r.partial = true;
        r.wholeTable = true;
        r.oldWord = QStringLiteral("서울특별시");
        r.newWord = QStringLiteral("서울시");
        state.ResumeTiming();
        benchmark::DoNotOptimize(FindReplace::run(db, r, {}));
    }
}

}  // namespace

BENCHMARK(BM_ReplaceInFirstAddressLine)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
