// Selected members printed as newspaper wrappers three across (kind 12) with
// every element on — sender block, caption, mark and both phrases — page by
// page through the wrapper renderer into one PDF; the member count is the argument.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/SenderStore.h"
#include "print/envelopes/frmNews.h"
#include "shared/OptionFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

void BM_WrappersThreeAcrossIntoPdf(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("wrappers"), members);
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("News3.opt"))).path());
    QDir().mkpath(QFileInfo(SenderStore::path()).path());
    SendTemplate::ensure();
    // The order counts: copy creates no folders, so mkpath comes first, and ensure() runs before
    // the template is used. A sender file already there is kept.
    if (!QFileInfo::exists(SenderStore::path())) QFile::copy(SendTemplate::templatePath(), SenderStore::path());
    const BoxAnswers answers(okToEvery);
    SelectedRun run(db, members);
    registerEnvelopeWindows();
    PrintKindOptions options;
    // Points at a local, so it is set back to null at the end: the function runs once per member
    // count and the pointer must not outlive options.
    gPrintWindows.frmPrint = &options;
    gDocKind = dkNewsWrapper;
    frmNews window(&run.host);
    window.show();
    window.optDan_[1]->setChecked(true);
    for (QCheckBox* c : window.ChkSendMan) c->setChecked(true);
    for (QCheckBox* c : window.xChkMun) c->setChecked(true);
    for (int k = 0; k < 4; ++k) window.FrameSend->txtSend[k]->setText(QStringLiteral("보내는 곳 %1").arg(k + 1));
    const QString file = benchFile(QStringLiteral("wrappers.pdf"));
    long pages = 0;
    // Reset after the window and the selection are built, so that the peak is taken over the
    // printing loop.
    resetPeakMemory();
    for (auto _ : state) {
        // A count below zero means failure. The count of the last pass becomes the "pages"
        // counter.
        pages = printSelection(run.host, file, 380);
        if (pages < 0) state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pages;
    // Members, not pages, per second: 10,000 members in 4 s give 2,500.
    state.counters["wrappers/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    window.close();
    gPrintWindows.frmPrint = nullptr;
}

BENCHMARK(BM_WrappersThreeAcrossIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
