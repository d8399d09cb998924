// The giro print: OCR slips of the default layout, 3 a page, drawn into one
// PDF; and the print command's target filter over 10,000 selected members of
// a member file with 24 months of dues each, with and without an arrears item.
#include "BenchSupport.h"
#include "PlainPrintWindows.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/GiroLayoutDb.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/giro/GiroCatalogue.h"
#include "print/giro/GiroPayFile.h"
#include "print/giro/GiroPrintCommand.h"
#include "print/giro/GiroWorkbooks.h"
#include "print/giro/Print15.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QDir>
#include <QFile>
#include <map>
#include <benchmark/benchmark.h>

namespace {

// Times the stages of a giro print on generated member files: choosing the targets, checking slip
// amounts, drawing slips into a PDF, and writing the payment file and the association workbook.
// memberFile builds and caches one database per member count. Selection opens the member list and
// marks this many records in it, so the work on selected members stays the same size while the
// file around them grows. The PDF benchmark also works through the globals gDbMember, gRsWork and
// gItemsPerPage, which must be set before the first page is drawn.
constexpr int kSelected = 10000;

// Members with customer codes and the dues of 2023 and 2024: every third
// month unpaid.
QString memberFile(int members) {
    // Keeps the path for each member count, so benchmarks with the same argument share one file.
    // The largest holds 300,000 x 24 = 7.2 million dues rows, which should not be built twice.
    static std::map<int, QString> made;
    if (made.count(members)) return made[members];
    return made[members] = makeMemberFile(QStringLiteral("giro%1.mdb").arg(members), [members](dao::Database& db) {
        // The members must come first, because both statements below take their rows from 회원명부.
        addPeerMembers(db, members);
        // The customer code is the serial part of codeman with leading zeros: 1000042 becomes
        // 000042.
        db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = printf('%06d', codeman - 1000000)"));
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, CASE WHEN (codeman + m.v) % 3 = 0 THEN 0 ELSE 1 END, '' "
            "FROM 회원명부, y, m"));
    });
}

// The giro window's first-run layout.
QVector<GiroLayoutRow> defaultLayout() {
    // The template has to exist before it can be copied. The default rows are then written into
    // the copy and read back from its table 지로, so the layout passes through the database as it
    // would in use.
    GiroLayoutDb::ensureTemplate();
    const QString path = benchFile(QStringLiteral("viri.mdb"));
    GiroLayoutDb::copyTemplateTo(path);
    dao::Database db = dao::Database::Open(path);
    QStringList captions;
    for (int i = 0; i < 34; ++i) captions << QStringLiteral("항목%1").arg(i);
    GiroCatalogue::UpDateData(db, GiroCatalogue::build(captions, QStringLiteral("tester")));
    QVector<GiroLayoutRow> rows;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("지로"), dao::RecordsetType::Dynaset);
    for (int r = 0; r < rs.RecordCount(); ++r) {
        const QVariantList v = rs.ValuesAt(r);
        // Takes the first four columns by position, in the order in which GiroLayoutRow is filled.
        rows.push_back({v[0].toString(), v[1].toString(), v[2].toString(), v[3].toString()});
    }
    return rows;
}

// The list of all members and 10,000 of them selected, spread over the file.
struct Selection {
    dao::Recordset list;
    SelectionHost host;
    Selection(dao::Database& db, int members) {
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by codeman"), dao::RecordsetType::Dynaset);
        // Points at the member of this same object. A copied or moved Selection would still refer
        // to the old list, so it is built in place and stays there.
        host.list = &list;
        // Gives 1, 10 and 30 for the three arguments; fewer than 10,000 members would give 0 and
        // select the first record over and over. The step also shapes the data: at 1 and 10 about
        // a third of the selected members owe month 2, but at 30 all of them do, so kept counts
        // differ between arguments for that reason.
        const int step = members / kSelected;
        for (int i = 0; i < kSelected; ++i) host.selected << list.BookmarkAt(i * step);
    }
};

void BM_GiroOcrSlipsIntoPdf(benchmark::State& state) {
    Gm::GetDir();
    const int slips = int(state.range(0));
    gDbMember = dao::Database::Open(memberFile(slips));
    Selection sel(gDbMember, slips);
    // Leaves a global pointing into a local object, which is why it is cleared again at the end.
    gRsWork = &sel.list;
    GiroPage giro;
    giro.settings.kind = GiroKind::Ocr;
    giro.settings.txtOcr0 = QStringLiteral("6029158");
    giro.settings.cboMonth = 2;
    giro.settings.txtPersent = QStringLiteral("5");
    giro.settings.txtHeight = QStringLiteral("88.92");
    giro.settings.layout = defaultLayout();
    // Repeats the giro number and the month from the settings above, and the two places have to
    // agree.
    giro.ocr = {giro.settings.txtOcr0, 2, QStringLiteral("2024"), QStringLiteral("우리모임"), QStringLiteral("tester")};
    GiroPreviewControls controls;
    const QString file = benchFile(QStringLiteral("giro.pdf"));
    long pages = 0;
    // Called after the set-up, so the peak reported below belongs to the drawing and not to
    // building the file or the selection.
    resetPeakMemory();
    for (auto _ : state) {
        PageModel page;
        page.host = &sel.host;
        gItemsPerPage = 3;
        printing::PrinterSurface paper;
        paper.setPdfFile(file);
        paper.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
        DrawPrimitives d;
        d.Printer = &paper;
        d.PreviewMode = false;
        // Rounds up: 10,000 slips at three a page need 3,334 pages, with one slip on the last.
        const long last = (kSelected + 2) / 3;
        // The page number in the model is itself the loop variable, so the renderer sees the
        // current page without being told separately.
        for (page.CurPage = 1; page.CurPage <= last; ++page.CurPage) {
            if (page.CurPage > 1) paper.newPage();
            RenderContext ctx{d, page, nullptr};
            Print15Main(ctx, giro, controls);
        }
        if (!paper.end()) state.SkipWithError("the PDF was not written");
        pages = last;
    }
    state.counters["pages"] = double(pages);
    state.counters["slips/s"] = benchmark::Counter(kSelected, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = peakMemoryMB();
    state.counters["pdf_MB"] = QFile(file).size() / 1e6;
    // The order matters: first the global pointer is cleared, then the recordset is released, and
    // only then is the database closed. sel lives until the function returns, so without the
    // middle step its recordset would outlast the open database.
    gRsWork = nullptr;
    sel.list = dao::Recordset();
    gDbMember.Close();
}

void targetFilter(benchmark::State& state, bool arrears) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    Selection sel(db, members);
    // The same year and month for both variants; only the arrears flag changes, so the difference
    // between the two timings is the cost of that case.
    GiroPrintCommand::Target t{GiroKind::Ocr, 2024, 2, arrears, false};
    qsizetype kept = 0;
    for (auto _ : state) kept = GiroPrintCommand::targetFilter(sel.list, sel.host.selected, db, t).size();
    state.counters["kept"] = double(kept);
}

// The electronic-payment file: the narrowing and the records, arrears layout.
void BM_GiroPayFile(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    Selection sel(db, members);
    GiroPayFile::Context ctx;
    ctx.giroNo = QStringLiteral("6029158");
    ctx.institution = QStringLiteral("우리모임");
    ctx.issueDate = QDate(2024, 3, 5);
    ctx.dueDigits = QStringLiteral("20240331");
    ctx.workYear = 2024;
    // Months count from 0, so 2 is March, in line with the issue date and the due digits above.
    ctx.month = 2;
    ctx.rate = QStringLiteral("5");
    ctx.overRate = QStringLiteral("10");
    // Includes an arrears item, which goes with the true flag in the target below.
    ctx.contents = {QStringLiteral("지로번호"), QStringLiteral("001 성명"), QStringLiteral("미수포함금액")};
    const GiroPrintCommand::Target t{GiroKind::Micr, 2024, 2, true, false};
    qsizetype bytes = 0;
    for (auto _ : state) {
        // The narrowing is inside the loop here, so its time is part of the result, unlike in
        // BM_GiroSlipAmountCheck.
        const QVector<dao::Bookmark> kept = GiroPrintCommand::targetFilter(sel.list, sel.host.selected, db, t);
        const QByteArray text = GiroPayFile::header(ctx) + GiroPayFile::records(sel.list, kept, db, ctx);
        bytes = text.size();
    }
    // The text consists of records of kRecord bytes, and two of them are not counted as payments:
    // a text twelve records long counts as 10.
    state.counters["records"] = double(bytes / GiroPayFile::kRecord - 2);
}

// The association workbook of the whole list.
void BM_GiroAssociation(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    dao::Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by codeman"), dao::RecordsetType::Dynaset);
    const GiroOcrLine::Context ocr{QStringLiteral("6029158"), 2, QStringLiteral("2024"), QStringLiteral("우리모임"), {}};
    const QString file = benchFile(QStringLiteral("association.xlsx"));
    for (auto _ : state) GiroWorkbooks::writeAssociation(file, list, ocr);
    // The workbook covers the whole list, so the rate is based on the member count and not on
    // kSelected.
    state.counters["rows/s"] = benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate);
}

// The check before a print of every kept member's slip amount and OCR line,
// with an arrears item.
void BM_GiroSlipAmountCheck(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    Selection sel(db, members);
    const GiroPrintCommand::Target t{GiroKind::Ocr, 2024, 2, true, false};
    // Filtered once before the loop, so only the check itself is timed.
    const QVector<dao::Bookmark> kept = GiroPrintCommand::targetFilter(sel.list, sel.host.selected, db, t);
    GiroSettings s;
    s.kind = GiroKind::Ocr;
    s.cboMonth = 2;
    s.txtPersent = QStringLiteral("5");
    // Only the content of each layout row is filled in. Position and size stay empty, as this
    // benchmark draws nothing.
    for (const char* c : {"지로번호", "001 성명", "금액", "미수포함금액"}) s.layout.push_back({{}, {}, QString::fromUtf8(c), {}});
    const GiroOcrLine::Context ocr{QStringLiteral("6029158"), 2, QStringLiteral("2024"), QStringLiteral("우리모임"), {}};
    bool stopped = false;
    // The check returns an optional, and a value in it becomes 1 in the stopped counter. Look at
    // that counter before comparing times, since it tells whether the check reported something.
    for (auto _ : state) stopped = GiroPrintCommand::slipAmountCheck(sel.list, kept, db, s, ocr).has_value();
    state.counters["kept"] = double(kept.size());
    state.counters["stopped"] = stopped;
}

void BM_GiroTargetFilter(benchmark::State& state) { targetFilter(state, false); }
void BM_GiroTargetFilterArrears(benchmark::State& state) { targetFilter(state, true); }

// Reported in wall-clock time, so the slip rate includes time spent waiting, for instance on the
// disk, and not just processor time.
BENCHMARK(BM_GiroOcrSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GiroTargetFilter)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GiroAssociation)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GiroPayFile)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GiroTargetFilterArrears)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GiroSlipAmountCheck)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
