// Payment certificates of selected members (1,000 as the target, with
// 10,000 beside it), twelve paid months each: every page printed into one
// PDF through the certificate window.
#include "BenchSelection.h"
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "dues/frmPrintJun.h"
#include "platform/printing/PrinterSurface.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Feeds the certificate window from a generated member file. The window asks this host for the
// database, the count, the period and one member at a time, and the whole recordset ordered by
// codeman stands for the selection. The file and the window are ready before the timed loop, which
// covers the print alone. The page count is read after the loop, once a print has run.
struct World : PayCertificateHost {
    // Declared first, so it is there before the constructor body works with paths, and it is
    // destroyed after the recordset and the database.
    TempHome home;
    dao::Database db;
    dao::Recordset list;
    explicit World(int members) {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        const QString file =
            makeMemberFile(QStringLiteral("certificates%1.mdb").arg(members), [members](dao::Database& d) {
                for (int i = 1; i <= members; ++i) {
                    fixture::addMember(d, i, {{"성명", QStringLiteral("홍길동%1").arg(i)}, {"주소21", "서울시"}});
                    // The month index runs from 0 while the date text counts from 1: m = 0 is paid
                    // on 2024.01.25, m = 11 on 2024.12.25.
                    for (int m = 0; m < 12; ++m)
                        fixture::addDues(d, i, 2024, m, 10000 + i, 1,
                                         QStringLiteral("2024.%1.25").arg(m + 1, 2, 10, QChar(u'0')));
                }
            });
        db = dao::Database::Open(file);
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by codeman"), dao::RecordsetType::Dynaset);
    }
    dao::Database& memberDb() override { return db; }
    int selectedCount() override { return list.RecordCount(); }
    std::optional<CertificateMember> moveToSelected(int n) override {
        // Members are counted from 1 and positions from 0, so n = 1 reads row 0. The move must
        // come first, as the values below are read from the current row.
        list.setAbsolutePosition(n - 1);
        return CertificateMember{list.Value(QStringLiteral("codeman")).toLongLong(), QString::number(n),
                                 list.Value(QStringLiteral("성명")).toString(), {}, QStringLiteral("1"),
                                 {}, {}, list.Value(QStringLiteral("주소21")).toString(), {}};
    }
    QDate periodFrom() override { return QDate(2024, 1, 1); }
    QDate periodTo() override { return QDate(2024, 12, 1); }
    QDate workingDate() override { return QDate(2024, 12, 31); }
};

void BM_CertificatesPdf(benchmark::State& state) {
    World& w = worldFor<World>(static_cast<int>(state.range(0)));
    frmPrintJun window(w);
    const QString pdf = benchFile(QStringLiteral("certificates.pdf"));
    for (auto _ : state) {
        // A new surface for each pass; its destruction also falls inside the measured time.
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        window.printTo(paper);
    }
    state.counters["pages"] = double(window.pageCount());
    // The rate divides the pages of one pass by the total time, which fits because the benchmark
    // is held to one iteration.
    state.counters["pages_per_s"] = benchmark::Counter(double(window.pageCount()), benchmark::Counter::kIsRate);
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
}

BENCHMARK(BM_CertificatesPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
