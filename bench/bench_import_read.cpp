// Reading outside tables for import: a generated Jet 4 table and a .dbf
// through the table interface, and the worksheet window's reader on an
// .xlsx; rows as the argument. Peak memory of the process is reported as
// peak_MB (run one benchmark per process to read it alone).
#include "BenchSupport.h"
#include "ImportInputs.h"
#include "ImportStandIn.h"
#include "platform/tables/Tables.h"
#include "shared/GmSys.h"
#include "shell/frmMyFile.h"
#include "transfer/frmGetExcel.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace importbench;

void readAll(benchmark::State& state, const QString& path) {
    qint64 rows = 0;
    resetPeak();
    for (auto _ : state) {
        auto file = tables::open(path);
        const QString table = file->tables().constLast().name;
        file->readRows(table, [&](const tables::Row& r) {
            benchmark::DoNotOptimize(r);
            ++rows;
            return true;
        });
    }
    state.counters["rows"] = static_cast<double>(rows / state.iterations());
    state.counters["peak_MB"] = peakMb();
}

void BM_ReadJet4(benchmark::State& state) { readAll(state, jetFile(static_cast<int>(state.range(0)))); }
void BM_ReadDbf(benchmark::State& state) { readAll(state, dbfFile(static_cast<int>(state.range(0)))); }

void BM_GridSetXlsx(benchmark::State& state) {
    gAppPath = benchFile(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(gAppPath);
    gFileName = xlsxFile(static_cast<int>(state.range(0)));
    FakeImportHost host;
    resetPeak();
    for (auto _ : state) {
        frmGetExcel w(host);
        benchmark::DoNotOptimize(w.psGridSet());
    }
    state.counters["peak_MB"] = peakMb();
}

}  // namespace

BENCHMARK(BM_ReadJet4)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadDbf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridSetXlsx)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
