// 10,000 selected members of the peer measurement printed as A4 labels of
// kind 7 (21 a sheet) with the label window's first-run settings, page by
// page through the kind's renderer into one PDF of 477 pages.
#include "BenchSupport.h"
#include "PlainPrintWindows.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/Print13.h"
#include "print/labels/frmPLabelA4.h"
#include "shared/OptionFolder.h"
#include "shared/MemberState.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 10000;

// The list of all members with every one of them selected.
struct SelectedHost : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> marks;
    QVector<dao::Bookmark> selection() const override { return marks; }
    dao::Recordset& listRecordset() override { return list; }
};

void BM_A4LabelsIntoPdf(benchmark::State& state) {
    static dao::Database db =
        dao::Database::Open(makeMemberFile(QStringLiteral("labels.mdb"), [](dao::Database& d) { addPeerMembers(d, kMembers); }));
    QDir().mkpath(QFileInfo(optionFile(QStringLiteral("lblKind.opt"))).path());
    SelectedHost host;
    host.list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    for (int i = 0; i < kMembers; ++i) host.marks << host.list.BookmarkAt(i);
    host.count = kMembers;
    dao::Recordset work = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    gRsWork = &work;
    registerPrint13();
    gDocKind = dkLabelA4;
    frmPLabelA4 window(&host, {});
    window.show();
    window.xCboKindLabel_->setCurrentIndex(7);
    const QString file = benchFile(QStringLiteral("labels.pdf"));
    long pages = 0;
    resetPeakMemory();
    for (auto _ : state) {
        PageModel page;
        page.host = &host;
        page.cboFontName = QStringLiteral("굴림체");
        page.cboFontSize = {"10", "10", "11", "12", "10"};
        page.psPaginate();
        printing::PrinterSurface paper;
        paper.setPdfFile(file);
        paper.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
        paper.setFontName(page.cboFontName);
        DrawPrimitives d;
        d.Printer = &paper;
        d.PreviewMode = false;
        for (page.CurPage = 1; page.CurPage <= page.TotalPages; ++page.CurPage) {
            if (page.CurPage > 1) paper.newPage();
            page.DrawScreen(d);
        }
        if (!paper.end()) state.SkipWithError("the PDF was not written");
        pages = page.TotalPages;
    }
    state.counters["pages"] = pages;
    state.counters["labels/s"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    gRsWork = nullptr;
}

BENCHMARK(BM_A4LabelsIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
