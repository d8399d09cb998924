// The name-badge sheets of selected members (1,000 as the target, with 10,000
// beside it), each with a photo: every sheet printed into one PDF.
#include "BenchSelection.h"
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "print/lists/frmPrintName.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds a member file and a folder of photos, selects all the members and hands the recordset to
// the print code through gRsWork. The photos and the member rows share the codeman numbering from
// 1000001, and the lookup given to the badge window rebuilds the same file names from a codeman.
// All of this is done before the timed loop, which covers printSheets alone.
struct World {
    TempHome home;
    dao::Database db;
    dao::Recordset list;
    SelectedMembers host;
    QString photos;
    explicit World(int members) {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        // One folder for each member count, so the photos of the two sizes stay apart.
        photos = benchFile(QStringLiteral("photos%1").arg(members));
        QDir().mkpath(photos);
        // A photo of its own for every member, as a camera's JPEG would be.
        QImage img(300, 400, QImage::Format_RGB32);
        for (int i = 1; i <= members; ++i) {
            // The hue repeats after 360 members: member 361 gets the colour of member 1, though
            // still in a file of its own.
            img.fill(QColor::fromHsv(i % 360, 160, 200));
            img.save(QStringLiteral("%1/%2.jpg").arg(photos).arg(1000000 + i), "JPG", 80);
        }
        const QString file = makeMemberFile(QStringLiteral("badges%1.mdb").arg(members), [members](dao::Database& d) {
            for (int i = 1; i <= members; ++i)
                fixture::addMember(d, 1000000 + i,
                                   {{"성명", QStringLiteral("홍길동%1").arg(i)},
                                    {"직책", QStringLiteral("회장")},
                                    {"그룹", QStringLiteral("동문회")}});
        });
        db = dao::Database::Open(file);
        list = db.OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
        host.selectAll(list);
        // The global points into this object, so the world must stay where it is for as long as
        // printing uses gRsWork.
        gRsWork = &list;
    }
};

void BM_BadgesPdf(benchmark::State& state) {
    World& w = worldFor<World>(static_cast<int>(state.range(0)));
    const QString dir = w.photos;
    // The path must match the one the photos were saved under, codeman.jpg with 1000001 for the
    // first member.
    frmPrintName window(&w.host, [dir](qint64 codeman) { return QStringLiteral("%1/%2.jpg").arg(dir).arg(codeman); });
    window.show();
    // Handles the events that showing the window has queued, so that they don't run into the first
    // timed pass.
    QApplication::processEvents();
    const QString pdf = benchFile(QStringLiteral("badges.pdf"));
    for (auto _ : state) {
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        window.printSheets(paper);
    }
    state.counters["sheets"] = double(window.pageCount());
    // Sheets of a single pass over the total time; more than one iteration would need the count
    // multiplied.
    state.counters["sheets_per_s"] = benchmark::Counter(double(window.pageCount()), benchmark::Counter::kIsRate);
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
    window.close();
}

BENCHMARK(BM_BadgesPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
