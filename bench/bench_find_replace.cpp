// A partial change over the whole member table, from the confirmation to the
// message: of 주소11, the addresses joined and split again, and of 주소12 as a
// plain column; members as the argument.
#include "BenchSupport.h"
#include "maintenance/FindReplace.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void replaceOver(benchmark::State& state, int item, const char* itemText, const char* oldWord, const char* newWord) {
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
        r.item = item;
        r.itemText = QString::fromUtf8(itemText);
        r.partial = true;
        r.wholeTable = true;
        r.oldWord = QString::fromUtf8(oldWord);
        r.newWord = QString::fromUtf8(newWord);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FindReplace::run(db, r, {}));
    }
}

void BM_ReplaceInFirstAddressLine(benchmark::State& state) { replaceOver(state, 3, "주소(회사)", "서울특별시", "서울시"); }
// A plain column: the engine's replace() finds and changes the rows.
void BM_ReplaceInAPlainColumn(benchmark::State& state) { replaceOver(state, 4, "주소12", "민원실", "민원과"); }

}  // namespace

BENCHMARK(BM_ReplaceInAPlainColumn)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReplaceInFirstAddressLine)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
