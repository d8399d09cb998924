// Selected members (10,000 in the peer measurement) printed as A4 labels of
// kind 7 (21 a sheet) with the label window's first-run settings, page by
// page through the kind's renderer into one PDF of 477 pages.
#include "BenchPrint.h"
#include "BenchSupport.h"
#include "print/engine/DocKinds.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/Print13.h"
#include "print/labels/frmPLabelA4.h"
#include "shared/OptionFolder.h"
#include "shared/MemberState.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// Marks every member in the host, opens a second recordset as the working one and times a full
// pass of paginating and printing. The label window is set up once before the loop, while the page
// model is made anew in each pass.
void BM_A4LabelsIntoPdf(benchmark::State& state) {
    const int kMembers = int(state.range(0));
    dao::Database& db = printMemberFile(QStringLiteral("labels"), kMembers);
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("lblKind.opt"))).path());
    SelectedHost host;
    host.list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    // One bookmark for each row, taken by index from 0; count below has to agree with the number
    // of marks.
    for (int i = 0; i < kMembers; ++i) host.marks << host.list.BookmarkAt(i);
    host.count = kMembers;
    // A recordset of its own, so moving through the working rows leaves the position of host.list
    // alone.
    dao::Recordset work = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    gRsWork = &work;
    registerPrint13();
    gDocKind = dkLabelA4;
    frmPLabelA4 window(&host, {});
    window.show();
    // Chosen after show(), so it replaces the kind the window opens with.
    window.xCboKindLabel_->setCurrentIndex(7);
    const QString file = benchFile(QStringLiteral("labels.pdf"));
    long pages = 0;
    resetPeakMemory();
    for (auto _ : state) {
        PageModel page;
        page.host = &host;
        page.cboFontName = QStringLiteral("굴림체");
        page.cboFontSize = {"10", "10", "11", "12", "10"};
        // Runs after the fonts are set and before the print, and its cost is part of the measured
        // time.
        page.psPaginate();
        if (!printAllPages(page, file, {true, printing::Orientation::Portrait, 0, 0}))
            state.SkipWithError("the PDF was not written");
        // With 21 labels a sheet and none left blank, 10,000 members need 477 pages, 100,000 need
        // 4,762 and 300,000 need 14,286.
        pages = page.TotalPages;
    }
    state.counters["pages"] = pages;
    state.counters["labels/s"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["pdf_MB"] = QFile(file).size() / 1e6;
    // The working recordset is local, so the global must not keep its address after the return.
    gRsWork = nullptr;
}

BENCHMARK(BM_A4LabelsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
