// Selected members printed as continuous labels (kind 14) and continuous
// postcards (kind 11) with their windows' first-run settings, page by page
// through the kinds' renderers into one PDF; the member count is the argument.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "print/engine/DocKinds.h"
#include "print/labels/frmPCard4.h"
#include "print/labels/frmPLabel80.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>


namespace {

// One body serves both kinds: the wrappers below pick the settings window, the document kind and
// the page width. The selection, the renderers, the options and the kind are all in place before
// the window is built, and the timed loop then covers printSelection alone. The global options
// pointer refers to a local object and is cleared at the end.
template <class Window>
void printIntoPdf(benchmark::State& state, short kind, double pageWidth) {
    const int members = static_cast<int>(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("continuous"), members);
    // Only the folder is created: path() drops the file name, so no settings file is written here.
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("lbl80.opt"))).path());
    SelectedRun run(db, members);
    SelectedHost& host = run.host;
    registerPrint11();
    registerPrint14();
    PrintKindOptions options;
    gPrintWindows.frmPrint = &options;
    gDocKind = kind;
    Window window(&host);
    window.show();
    const QString file = benchFile(QStringLiteral("continuous.pdf"));
    long pages = 0;
    // Placed after the member file and the window are made, so the peak is taken from the print
    // loop onwards.
    resetPeakMemory();
    for (auto _ : state) {
        pages = printSelection(host, file, pageWidth);
        // Marks the run as failed but doesn't leave the loop, which has a single iteration anyway.
        if (pages < 0) state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pages;
    // The member count is for one pass and is multiplied by the iterations before the division:
    // 10,000 members in 5 s show as 2,000 items/s.
    state.counters["items/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    gPrintWindows.frmPrint = nullptr;
}

void BM_ContinuousLabelsIntoPdf(benchmark::State& state) { printIntoPdf<frmPLabel80>(state, dkLabelCont, 217); }
void BM_ContinuousPostcardsIntoPdf(benchmark::State& state) { printIntoPdf<frmPCard4>(state, dkPostcardCont, 380); }

BENCHMARK(BM_ContinuousLabelsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ContinuousPostcardsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
