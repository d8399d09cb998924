// 10,000 address labels (477 A4 pages of 21 blocks, 4 lines of about 30
// characters in 굴림체 10) drawn through the primitives into one PDF, onto
// the preview picture and onto the recording target.
#include "BenchSupport.h"
#include "platform/printing/PreviewSurface.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// 477 × 21 = 10,017 labels; 476 pages would stop at 9,996.
constexpr int kPages = 477;

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux reports ru_maxrss in KiB, so one division gives MB.
    return u.ru_maxrss / 1024.0;
}

// One A4 page of 3 × 7 labels, 63.5 × 38.1 mm.
void drawPage(DrawPrimitives& d, int page) {
    short size = 10;
    d.setFontName(QStringLiteral("굴림체"));
    d.psFontSize(size);
    for (int i = 0; i < 21; ++i) {
        // n runs on across the pages: page 2, block 5 is label 47.
        const int n = page * 21 + i;
        // Blocks fill row by row, i % 3 being the column and i / 3 the row: i = 4 starts at x =
        // 73.2, y = 53.2. The 66 mm pitch leaves 2.5 mm between labels.
        const float x = 7.2f + (i % 3) * 66.0f, y = 15.1f + (i / 3) * 38.1f;
        d.psPrintAt(y + 3, x + 4, QStringLiteral("서울특별시 중구 세종대로 %1번길").arg(n % 500));
        d.psPrintAt(y + 8, x + 4, QStringLiteral("한빛아파트 %1동 %2호").arg(n % 30 + 101).arg(n % 1500));
        d.psPrintAt(y + 13, x + 4, QStringLiteral("주식회사 가나다라 총무부"));
        d.psPrintAt(y + 22, x + 4, QStringLiteral("홍길동%1 회장 귀 하").arg(n));
    }
}

void BM_LabelsIntoPdf(benchmark::State& state) {
    const QString file = benchFile(QStringLiteral("labels.pdf"));
    for (auto _ : state) {
        printing::PrinterSurface paper;
        paper.setPdfFile(file);
        paper.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
        DrawPrimitives d;
        d.Printer = &paper;
        d.PreviewMode = false;
        for (int p = 0; p < kPages; ++p) {
            // 476 calls for 477 pages: the first page is drawn without one.
            if (p > 0) paper.newPage();
            drawPage(d, p);
        }
        if (!paper.end()) state.SkipWithError("the PDF was not written");
    }
    // The library multiplies kPages by the iterations and divides by the elapsed time: one pass of
    // 2 s gives 238.5 pages/s.
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
    // Read after end() has closed the drawing. This MB is 1,000,000 bytes, that of peak_MB 1024 ×
    // 1024.
    state.counters["pdf_MB"] = QFile(file).size() / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_LabelsOntoPreview(benchmark::State& state) {
    printing::PreviewSurface pic;
    pic.setPageSize(210, 297);
    DrawPrimitives d;
    d.PicWorker = &pic;
    for (auto _ : state) {
        for (int p = 0; p < kPages; ++p) {
            // One picture serves all pages, so the page before has to be wiped first.
            pic.clear();
            drawPage(d, p);
            benchmark::DoNotOptimize(pic.image().constBits());
        }
    }
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LabelsOntoRecording(benchmark::State& state) {
    printing::RecordingSurface rec;
    DrawPrimitives d;
    d.PicWorker = &rec;
    for (auto _ : state) {
        for (int p = 0; p < kPages; ++p) {
            // Keeps the recording to one page; otherwise the calls of 477 pages, over three
            // iterations, would pile up and the growing list would weigh on the time.
            rec.calls.clear();
            drawPage(d, p);
        }
    }
    state.counters["pages/s"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}

// The PDF first: the peak resident size is then its own.
BENCHMARK(BM_LabelsIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LabelsOntoPreview)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LabelsOntoRecording)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
