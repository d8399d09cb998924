// The preview over 477 pages of 21 address blocks (A4 labels, 7 × 3): 100
// page changes in a row by "다음(&N)", each from the click to the redrawn page
// picture, and the print of all pages into a PDF through "PDF 저장".
#include "BenchSupport.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/ui/FileDialog.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr long kPages = 477;


struct Sheet : LabelA4Window {
    int xCboKindLabel() const override { return 7; }  // 7줄 3칸
    bool ChkOne() const override { return false; }
    QString txtJang() const override { return QStringLiteral("1"); }
    QString xTxtFirst() const override { return QStringLiteral("0"); }
    double PicJulFontSize(int) const override { return 10; }
};

// Draws one full page of 21 blocks from the current page number alone, so a page looks the same
// however it was reached. It doesn't look at the item count, which is why the world asks for whole
// pages.
void labels(RenderContext& c) {
    // The picture is cleared for the preview only; there the same widget is drawn on again for
    // each page.
    if (c.draw.PreviewMode) c.draw.PicWorker->clear();
    short size = 10;
    c.draw.setFontName(QStringLiteral("굴림체"));
    c.draw.psFontSize(size);
    for (int i = 0; i < 21; ++i) {
        // Counts from 0 across all pages: page 2 starts at 21 and page 477 ends at 10,016.
        const long n = (c.page.CurPage - 1) * 21 + i;
        // The remainder gives the column and the quotient the row: i = 4 is column 1, row 1, at x
        // = 73.2 and y = 53.2.
        const float x = 7.2f + (i % 3) * 66.0f, y = 15.1f + (i / 3) * 38.1f;
        c.draw.psPrintAt(y + 3, x + 4, QStringLiteral("서울특별시 중구 세종대로 %1번길").arg(n % 500));
        c.draw.psPrintAt(y + 8, x + 4, QStringLiteral("한빛아파트 %1동 %2호").arg(n % 30 + 101).arg(n % 1500));
        c.draw.psPrintAt(y + 13, x + 4, QStringLiteral("주식회사 가나다라 총무부"));
        c.draw.psPrintAt(y + 22, x + 4, QStringLiteral("홍길동%1 회장 귀 하").arg(n));
    }
}

struct World {
    TempHome home;
    CountHost host;
    Sheet sheet;
    PrintKindOptions options;
    World() {
        // 477 × 21 = 10,017 items, so the last page is full too.
        host.count = kPages * 21;
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        QDir(gAppPath).mkpath(QStringLiteral("사진"));
        gPrintWindows.frmPrint = &options;
        gPrintWindows.frmPLabelA4 = &sheet;
        gDocKind = dkLabelA4;
        Renderers::add(QStringLiteral("Print13"), labels);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_NextPage(benchmark::State& state) {
    World& w = world();
    frmBomPrn preview(&w.host);
    preview.show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            preview.cmdPage[2]->click();
            // repaint() draws at once; an update() would wait for the event loop and fall outside
            // the timer.
            preview.PicWorker->repaint();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(ms.begin(), ms.end());
    // Needs the sorted times. With 100 of them this takes index 50, the upper of the two middle
    // values.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["slowest_ms"] = ms.back();
    state.counters["page"] = double(preview.page.CurPage);
    preview.close();
}

void BM_PdfSave(benchmark::State& state) {
    World& w = world();
    const QString pdf = benchFile(QStringLiteral("preview.pdf"));
    // Answers the file dialog with the path, so the click goes on without a user. The hook is
    // global and is removed at the end.
    ui::setFileDialogHook([pdf](const ui::FileDialogRequest&) { return std::optional<QString>(pdf); });
    frmBomPrn preview(&w.host);
    preview.show();
    QApplication::processEvents();
    for (auto _ : state) preview.CmdPdf->click();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // ru_maxrss counts kilobytes on Linux. It is the highest use of the whole process so far, not
    // of the save alone.
    state.counters["peak_MB"] = u.ru_maxrss / 1024.0;
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
    state.counters["pages"] = double(preview.page.TotalPages);
    ui::setFileDialogHook({});
    preview.close();
}

// Registered first and so run first, which keeps the paging out of the peak memory reported here.
BENCHMARK(BM_PdfSave)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_NextPage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
