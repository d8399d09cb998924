// Selected members printed as cards (kind 9), one a page with the sender
// block and the postage-paid mark on, through the card renderer into one
// PDF, fed from the left; the member count is the argument.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/SendTemplate.h"
#include "print/envelopes/EnvelopeRun.h"
#include "print/envelopes/SenderBlock.h"
#include "print/envelopes/SenderStore.h"
#include "print/envelopes/frmCard.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void BM_CardsIntoPdf(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("cards"), members);
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("Card.opt"))).path());
    prepareSenderStore();
    const BoxAnswers answers(okToEvery);
    SelectedRun run(db, members);
    SelectedHost& host = run.host;
    registerEnvelopeRenderers();
    PrintKindOptions options;
    gPrintWindows.frmPrint = &options;
    gDocKind = dkEnvelopeLetter;
    frmCard window(&host);
    window.show();
    window.ChkSendMan[0]->setChecked(true);
    window.ChkSendMan[2]->setChecked(true);
    for (int k = 0; k < 4; ++k) window.FrameSend->txtSend[k]->setText(QStringLiteral("보내는 곳 %1").arg(k + 1));
    const QString file = benchFile(QStringLiteral("cards.pdf"));
    long pages = 0;
    resetPeakMemory();
    for (auto _ : state) {
        // Kind 9's paper: 380 × 297 mm on its side for every feed but 가로.
        pages = printSelection(host, file, {false, printing::Orientation::Landscape, int(380 * 56.7), int(297 * 56.7)});
        if (pages < 0) state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = pages;
    state.counters["cards/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    window.close();
    gPrintWindows.frmPrint = nullptr;
}

BENCHMARK(BM_CardsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
