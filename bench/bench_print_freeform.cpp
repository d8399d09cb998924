// Selected members printed as free-form sheets (kind 16) of the editor's 12
// default rows, one sheet a page, through the kind's renderer into one PDF;
// the member count is the argument.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "print/engine/DocKinds.h"
#include "print/labels/frmTak.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

void BM_FreeFormSheetsIntoPdf(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("freeform"), members);
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("기타.opt"))).path());
    SelectedRun run(db, members);
    SelectedHost& host = run.host;
    PrintKindOptions options;
    gPrintWindows.frmPrint = &options;
    gDocKind = dkFreeForm;
    QStringList captions;
    for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
    frmTak window(&host, captions);
    window.show();  // an empty layout table takes the 12 default rows
    registerPrint16();
    const QString file = benchFile(QStringLiteral("freeform.pdf"));
    long pages = 0;
    resetPeakMemory();
    for (auto _ : state) {
        PageModel page;
        page.host = &host;
        page.cboFontName = QStringLiteral("굴림체");
        page.SizeChange();
        page.psPaginate();
        const printing::PageSetup setup{false, printing::Orientation::Portrait, int(250 * 56.7),
                                        int(page.PicWorkerHeight * 56.7)};
        if (!printAllPages(page, file, setup)) state.SkipWithError("the PDF was not written");
        pages = page.TotalPages;
    }
    state.counters["pages"] = pages;
    state.counters["sheets/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    gPrintWindows.frmPrint = nullptr;
}

BENCHMARK(BM_FreeFormSheetsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
