// Selected members printed as small continuous envelopes (kind 8) with the
// sender block and the postage-paid mark on, page by page through the
// envelope renderer into one PDF; the member count is the argument.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/SenderStore.h"
#include "print/envelopes/frmPutSend.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <benchmark/benchmark.h>


namespace {

// Prepares the sender data, the selection and the envelope window, then times printSelection
// alone. The options and the kind are set globally before the window is built, and the sender
// choices are made on the shown window as a user would make them. The pointer to the local options
// is cleared before they go out of scope.
void BM_SmallEnvelopesIntoPdf(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("envelopes"), members);
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("send.opt"))).path());
    prepareSenderStore();
    // A named local declared before the window, so it outlives the window and covers its closing
    // too.
    const BoxAnswers answers(okToEvery);
    SelectedRun run(db, members);
    SelectedHost& host = run.host;
    registerEnvelopeWindows();
    PrintKindOptions options;
    options.xChkTwo = true;
    gPrintWindows.frmPrint = &options;
    gDocKind = dkEnvelopeSmallCont;
    frmPutSend window(&host);
    window.show();
    // Ticked after show(), so these choices come after whatever the window does while opening.
    window.ChkSendMan[0]->setChecked(true);
    window.ChkSendMan[2]->setChecked(true);
    // The fields are indexed from 0 and their texts numbered from 1: txtSend[0] holds "보내는 곳 1",
    // txtSend[3] "보내는 곳 4".
    for (int k = 0; k < 4; ++k) window.FrameSend->txtSend[k]->setText(QStringLiteral("보내는 곳 %1").arg(k + 1));
    const QString file = benchFile(QStringLiteral("envelopes.pdf"));
    long pages = 0;
    resetPeakMemory();
    for (auto _ : state) {
        pages = printSelection(host, file, 380);
        // A negative page count is the sign of failure; the result is then reported as an error,
        // not as a time.
        if (pages < 0) state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pages;
    state.counters["envelopes/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    // Closed while the options are still reachable through the global pointer.
    window.close();
    gPrintWindows.frmPrint = nullptr;
}

BENCHMARK(BM_SmallEnvelopesIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
