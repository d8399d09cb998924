// The list kinds 0 to 5 over all members of a member file selected
// (10,000 / 100,000 / 300,000): every page into one PDF, from the start of
// the print run to the closed file.
#include "BenchSelection.h"
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/frmBomPrn.h"
#include "print/lists/AddressBooks.h"
#include "print/lists/ColumnBook.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Kind 4's choice: name, phone and company address above, title and second
// phone below, and the separator line.
struct Choice : ColumnChoiceWindow {
    // The first index is the line, 0 above and 1 below, the second the column from 0 to 19.
    ColumnRow rows[2][20];
    Choice() {
        // Each column set here is marked as printed. The texts come in as plain char literals and
        // are read as UTF-8.
        const auto set = [&](int line, int i, int item, const char* text, const char* width) {
            rows[line][i] = {item, QString::fromUtf8(text), true, QString::fromUtf8(width)};
        };
        set(0, 0, 1, "칸1", "10");
        set(0, 1, 3, "칸3", "14");
        set(0, 2, 35, "주소연결-회사", "40");
        set(1, 0, 2, "칸2", "10");
        set(1, 1, 4, "칸4", "14");
        // Fills the columns left over, which are known by their empty width, so the calls above
        // must come first. rows[0][3], for one, becomes item 3, no text, not printed, width "0".
        for (int line = 0; line < 2; ++line)
            for (int i = 0; i < 20; ++i)
                if (rows[line][i].width.isEmpty()) rows[line][i] = {i, {}, false, QStringLiteral("0")};
    }
    // The indexes aren't checked: line must be 0 or 1 and i below 20.
    ColumnRow row(int line, int i) const override { return rows[line][i]; }
    // Answers for the lower line alone: true for columns 0 and 1, false from 2 on.
    bool chkPrint2(int i) const override { return rows[1][i].printed; }
    bool chkLine() const override { return true; }
};

// Holds everything the list kinds reach through globals. The print windows, the column choice and
// the working recordset are published as pointers to its members, so it must stay in place while a
// preview uses them.
struct World {
    TempHome home;
    PrintKindOptions options;
    dao::Database db;
    dao::Recordset list;
    SelectedMembers host;
    PlainDiary diary;
    Choice choice;
    World(int members) {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        gPrintWindows.frmPrint = &options;
        gPrintWindows.frmPDiary = &diary;
        gPrintWindows.frmPrnOpt = &choice;
        // The same choice is published twice, here and as frmPrnOpt, so both ways lead to the same
        // columns.
        gColumnChoice = &choice;
        const QString file = makeMemberFile(QStringLiteral("lists%1.mdb").arg(members), [members](dao::Database& d) {
            // The values vary by remainder: every third member has no company, and the phone
            // endings are padded to four digits, so member 7 gets 02-123-0007 and member 10,007
            // the same number again.
            for (int i = 1; i <= members; ++i)
                fixture::addMember(d, i,
                                   {{"성명", QStringLiteral("홍길동%1").arg(i)},
                                    {"직책", QStringLiteral("회장")},
                                    {"전화1", QStringLiteral("02-123-%1").arg(i % 10000, 4, 10, QChar(u'0'))},
                                    {"전화2", QStringLiteral("010-9876-%1").arg(i % 10000, 4, 10, QChar(u'0'))},
                                    {"주소11", QStringLiteral("서울특별시 중구 세종대로 %1번길").arg(i % 500)},
                                    {"주소12", QStringLiteral("한빛빌딩 %1층").arg(i % 30)},
                                    {"주소21", QStringLiteral("경기도 성남시 분당구 %1").arg(i % 700)},
                                    {"회사명", i % 3 ? QStringLiteral("주식회사 가나다") : QString()},
                                    {"그룹", QStringLiteral("동문회")},
                                    {"이메일", QStringLiteral("m%1@example.org").arg(i)}});
        });
        db = dao::Database::Open(file);
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        host.selectAll(list);
        // Captions 칸0 to 칸33, matching the texts of the choice above; its item 35 lies past them
        // and carries a text of its own.
        for (int k = 0; k < 34; ++k) host.captions << QStringLiteral("칸%1").arg(k);
        gRsWork = &list;
        registerListRenderers();
    }
};

// The first argument is the list kind and the second the member count. The kind is set before the
// preview is built, and the preview is shown and its events handled before the clock starts.
void BM_ListPdf(benchmark::State& state) {
    World& w = worldFor<World>(static_cast<int>(state.range(1)));
    gDocKind = static_cast<short>(state.range(0));
    // Named by kind alone, so a run with another member count writes to the same path.
    const QString pdf = benchFile(QStringLiteral("list%1.pdf").arg(state.range(0)));
    frmBomPrn preview(&w.host);
    preview.show();
    QApplication::processEvents();
    // The callback points the surface of the print run at the PDF, so no printer has to be chosen
    // here.
    for (auto _ : state) preview.printRun([pdf](printing::PrinterSurface& p) { p.setPdfFile(pdf); });
    // Read after the run, from the page model of the preview that printed it.
    const double pages = double(preview.page.TotalPages);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
    preview.close();
}

// Makes 18 runs, all six kinds for one member count before the next count. The order inside Args
// must match range(0) and range(1) in BM_ListPdf.
void listArgs(benchmark::internal::Benchmark* b) {
    for (const int members : {10000, 100000, 300000})
        for (const int kind : {dkAddrCompact, dkAddrFull, dkAddrTable, dkPocketPhone, dkAddrColumns, dkAddrDiary})
            b->Args({kind, members});
}

BENCHMARK(BM_ListPdf)->Apply(listArgs)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
