// Carry-over giro slips drawn from their rows: the default layout with
// "미수포함금액" and the OCR line, three slips a page, into one PDF and onto
// the recording target; the row count is the argument.
#include "BenchSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/giro/Print15Old.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

// Draws ready-made carry-over rows as slips, so that only the drawing is timed and not the
// building of the rows. carryTable supplies the table 임시, giroPage the settings, and drawAll walks
// the pages for both benchmarks, with a flag choosing the PDF printer or the recording surface.
// The order of these layout rows matters: the text columns of the table follow it by position, so
// a change here needs the same change in the inserted values.
const QVector<GiroLayoutRow> kLayout = {
    {"20", "20", QStringLiteral("지로번호"), "10"},   {"30", "100", QStringLiteral("001 성명"), "13"},
    {"40", "180", QStringLiteral("003 주소11"), "10"}, {"50", "20", QStringLiteral("009 회사명"), "10"},
    {"60", "100", QStringLiteral("감사합니다"), "10"}, {"70", "180", QStringLiteral("금액"), "10"},
    {"80", "20", QStringLiteral("납기후 금액"), "10"}, {"85", "100", QStringLiteral("미수포함금액"), "10"}};

// Tables are cached by row count, so a repeated call with the same count reuses the database. The
// returned reference stays valid when other sizes are added, because std::map does not move its
// elements.
dao::Database& carryTable(int rows) {
    static std::map<int, dao::Database> dbs;
    auto it = dbs.find(rows);
    if (it != dbs.end()) return it->second;
    dao::Database db = dao::Database::Create(benchFile(QStringLiteral("carry-pages%1.mdb").arg(rows)));
    QStringList cols, marks;
    // Eight layout rows plus two make ten text columns. The last two take the digit strings of the
    // OCR line, such as 1000000202403 and 31000, and codeman follows as the eleventh value.
    for (int i = 0; i < kLayout.size() + 2; ++i) {
        cols << QStringLiteral("\"필드%1\" TEXT").arg(i);
        marks << QStringLiteral("?");
    }
    db.Execute(QStringLiteral("CREATE TABLE 임시 (%1, codeman INTEGER)").arg(cols.join(u',')));
    // One transaction spans the whole fill. Without it each insert would be committed on its own,
    // which is far slower at 300,000 rows.
    dao::Transaction t(db);
    for (int k = 0; k < rows; ++k)
        db.Execute(QStringLiteral("INSERT INTO 임시 VALUES (%1, ?)").arg(marks.join(u',')),
                   {QString(), QStringLiteral("김민서%1").arg(k), QStringLiteral("서울특별시 강남구 테헤란로 %1길").arg(k % 500),
                    QStringLiteral("가나상사"), QStringLiteral("감사합니다"), QStringLiteral("    10,000"),
                    QStringLiteral("    10,500"), QStringLiteral("    31,000"),
                    QStringLiteral("%1202403").arg(1000000 + k), QStringLiteral("31000"), 1000000 + k});
    t.commit();
    return dbs.emplace(rows, std::move(db)).first->second;
}

GiroPage giroPage() {
    GiroPage g;
    g.settings.kind = GiroKind::Ocr;
    g.settings.txtOcr0 = QStringLiteral("6029158");
    g.settings.layout = kLayout;
    return g;
}

void drawAll(benchmark::State& state, bool pdf) {
    const int rows = int(state.range(0));
    dao::Recordset table = carryTable(rows).OpenRecordset(QStringLiteral("임시"), dao::RecordsetType::Dynaset);
    // A DAO dynaset knows its full record count only after it has been moved to the end.
    table.MoveLast();
    const GiroPage g = giroPage();
    const GiroPreviewControls controls;
    gItemsPerPage = 3;
    // Rounds up to whole pages: 10,000 rows give 10,002 / 3 = 3,334 pages, the last one holding a
    // single slip. The 3 must match gItemsPerPage.
    const long pages = (rows + 2) / 3;
    for (auto _ : state) {
        printing::PrinterSurface paper;
        printing::RecordingSurface recording;
        DrawPrimitives d;
        if (pdf) {
            paper.setPdfFile(benchFile(QStringLiteral("carry-pages.pdf")));
            d.Printer = &paper;
            d.PreviewMode = false;
        } else {
            d.PicWorker = &recording;
        }
        PageModel page;
        RenderContext ctx{d, page, nullptr};
        for (long p = 1; p <= pages; ++p) {
            // The first page is drawn without a call to newPage; only the later ones ask for a new
            // sheet.
            if (pdf && p > 1) paper.newPage();
            // Dropping the calls of the previous page keeps memory from growing with the page
            // count.
            if (!pdf) recording.calls.clear();
            page.CurPage = p;
            Print15Old(ctx, g, controls, table);
        }
        // end() is reached only in the PDF case, and a failure there marks the run as an error
        // instead of reporting a speed.
        if (pdf && !paper.end()) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CarryOverSlipsIntoPdf(benchmark::State& state) { drawAll(state, true); }
void BM_CarryOverSlipsOntoRecording(benchmark::State& state) { drawAll(state, false); }

BENCHMARK(BM_CarryOverSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CarryOverSlipsOntoRecording)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
