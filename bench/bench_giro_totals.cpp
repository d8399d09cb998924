// 1,000 giro slips with "전월누계액", "년누계액" and "후원금 납부내역", three to a
// page, drawn into one PDF, on members with 12 paid months each. The totals
// are kept by the page model for the whole run, as the page renderer keeps them.
// BM_RunTotals times that one reckoning alone.
#include "GiroBench.h"
#include "print/engine/PageModel.h"
#include "print/giro/GiroTotalItems.h"

#include <benchmark/benchmark.h>

namespace {

void twelvePaidMonths(dao::Database& db, int members) {
    for (int m = 0; m < members; ++m)
        for (int k = 0; k < 12; ++k)
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
                       {1000000 + m, 2024, k, 10000 + (m % 7) * 1000, 1,
                        QStringLiteral("2024.%1.10").arg(k + 1, 2, 10, QLatin1Char('0'))});
}

void BM_TotalSlipsIntoPdf(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro-totals"), members, twelvePaidMonths));
    for (auto _ : state) {
        PageModel run;
        const bool ok = giro_bench::slipsIntoPdf(
            benchFile(QStringLiteral("giro-totals.pdf")),
            [&](int i, DrawPrimitives& d, float top) {
                GiroSlipEnv env{d, db};
                env.codeman = 1000000 + qint64(i) * members / giro_bench::kSlips;
                env.workYear = 2024;
                env.month = 8;
                env.totals = &GiroTotalItems::runTotals(run, env.workYear, env.month);
                for (const char* item : {"전월누계액", "년누계액", "후원금 납부내역"})
                    GiroTotalItems::draw({QString::fromUtf8(item), 10, 20, top + 5}, env);
            });
        if (!ok) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(giro_bench::kSlips, benchmark::Counter::kIsIterationInvariantRate);
}

// The one reckoning a run makes, which the run's slips share.
void BM_RunTotals(benchmark::State& state) {
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro-totals"), int(state.range(0)), twelvePaidMonths));
    for (auto _ : state) benchmark::DoNotOptimize(GiroTotalItems::totals(db, 2024, 8));
}

BENCHMARK(BM_RunTotals)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TotalSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
