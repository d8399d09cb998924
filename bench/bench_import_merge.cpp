// The merge of the matching windows into an empty member file, from opening
// the window to the end box (the boxes answered at once): a workbook, a Jet 4
// table and a .dbf of generated members (a name, a street address, a
// building, a unit and a five-digit postal code), rows as the argument.
#include "BenchSupport.h"
#include "ImportInputs.h"
#include "ImportStandIn.h"
#include "platform/tables/Tables.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shell/frmMyFile.h"
#include "transfer/frmGetDbf.h"
#include "transfer/frmGetExcel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace importbench;

// 성명, 주소11, 주소12, 비고1, 우편번호1.
const int kTargets[] = {2, 4, 5, 18, 6};

struct Merge {
    FakeImportHost host;
    dao::Database db;
    Merge() {
        gAppPath = benchFile(QStringLiteral("program")) + QLatin1Char('/');
        gDbPath = gAppPath;
        gDbName = QStringLiteral("Member.mdb");
        QDir().mkpath(gAppPath);
        QFile::remove(gDbPath + gDbName);
        db = dao::Database::Create(gDbPath + gDbName);
        MemberDb::createTables(db);
        host.db = &db;
    }
    const BoxAnswers answers{okToEvery};
    void choose(MatchWindow& w) {
        for (int i = 0; i < 5; ++i) w.cboField[i]->setCurrentIndex(kTargets[i]);
    }
};

void BM_MergeXlsx(benchmark::State& state) {
    const QString book = xlsxFile(static_cast<int>(state.range(0)));
    resetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        Merge m;
        TargetAnswer answer("0");
        state.ResumeTiming();
        gFileName = book;
        frmGetExcel w(m.host);
        w.sourceTitle = QStringLiteral("m.xlsx");
        w.Form_Resize();
        m.choose(w);
        w.cmdGet_Click(0);
    }
    state.counters["peak_MB"] = peakMb();
}

void mergeTable(benchmark::State& state, const QString& path) {
    resetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        Merge m;
        TargetAnswer answer("0");
        state.ResumeTiming();
        auto source = tables::open(path);
        frmGetDbf w(m.host, *source, source->tables().constLast().name);
        w.sourceTitle = QStringLiteral("m.dbf");
        w.Form_Resize();
        m.choose(w);
        w.cmdGet_Click(0);
    }
    state.counters["peak_MB"] = peakMb();
}

void BM_MergeJet4(benchmark::State& state) { mergeTable(state, jetFile(static_cast<int>(state.range(0)))); }
void BM_MergeDbf(benchmark::State& state) { mergeTable(state, dbfFile(static_cast<int>(state.range(0)))); }

}  // namespace

BENCHMARK(BM_MergeXlsx)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MergeJet4)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MergeDbf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(2);
