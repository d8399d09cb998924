// The postal register editor over a generated 50,000-row register: opening
// it until its list shows every line, the area-code run ("ddd변경"), a
// search by the address column and the whole-register change of ddd.
#include "TestSupport.h"
#include "postal/ZipDb.h"
#include "postal/ZipRules.h"
#include "postal/frmChangeDDD.h"
#include "postal/frmZipEdit.h"
#include "shared/FindState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include "shared/GmSys.h"

#include <QCoreApplication>
#include <QStringListModel>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 50000;

struct World {
    TempHome home;
    ScriptedUi ui;
    World() {
        Gm::GetDir();
        ZipDb::ensureFile();
        gDbZip = dao::Database::Open(ZipDb::path());
        const char* places[] = {"서울 중구 충무로", "경기 고양시 덕양구 덕은동", "경기 부천시 원미구 중동",
                                "울산 울주군 삼남면 방기리", "충북 청원군 강외면 오송리", "세종 조치원읍"};
        dao::Transaction t(gDbZip);
        // Row 1234 gets code 101-234 and place 1234 % 6 = 4, so each place recurs every six rows.
        // The '99' is what BM_AreaCodeRun counts as rows still unset.
        for (int i = 0; i < kRows; ++i)
            gDbZip.Execute(QStringLiteral("INSERT INTO addr VALUES (?, ?, '99', ?)"),
                           {QStringLiteral("%1-%2").arg(100 + i / 1000, 3, 10, QChar(u'0')).arg(i % 1000, 3, 10, QChar(u'0')),
                            QStringLiteral("%1 %2번지").arg(QString::fromUtf8(places[i % 6])).arg(i), QStringLiteral("줄임")});
        t.commit();
    }
};

World& world() {
    // Built on the first call and shared by all the benchmarks, so changes one of them makes to
    // the register are still there for the next.
    static World w;
    return w;
}

void closeEditor() {
    if (frmZipEdit::isLoaded()) frmZipEdit::instance().close();
    // No event loop runs between iterations, so deferred deletes are delivered by hand; otherwise
    // a window that deletes itself on close would linger into the next instance() call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenEditor(benchmark::State& state) {
    world();
    for (auto _ : state) {
        frmZipEdit& w = frmZipEdit::instance();
        if (w.List1Lines->rowCount() != kRows) state.SkipWithError("not every row has its line");
        // Closing is kept off the clock, so the time covers opening the editor and the row check.
        state.PauseTiming();
        closeEditor();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

void BM_AreaCodeRun(benchmark::State& state) {
    world();
    frmZipEdit& w = frmZipEdit::instance();
    for (auto _ : state) w.CmdZipChange_Click();
    if (gDbZip.Scalar(QStringLiteral("SELECT count(*) FROM addr WHERE ddd = '99'")).toInt() != 0)
        state.SkipWithError("rows left unset");
    closeEditor();
}
BENCHMARK(BM_AreaCodeRun)->Unit(benchmark::kMillisecond);

void BM_ColumnSearch(benchmark::State& state) {
    world();
    frmZipEdit& w = frmZipEdit::instance();
    // Stands in for the search window: it fills in the search text and returns at once, so no user
    // is needed.
    frmZipEdit::setSearchDialog([] {
        gFindText = QStringLiteral("덕은동");
        gFindMode.clear();
    });
    for (auto _ : state) {
        w.Label1_Click(1);
        // The searched name stands at index 1 of places. 50000 / 6 gives 8333 full rounds and a
        // remainder of 2, so row 49999 adds one more hit: 8334.
        if (w.List1Lines->rowCount() != kRows / 6 + (kRows % 6 > 1 ? 1 : 0)) state.SkipWithError("wrong hit count");
    }
    frmZipEdit::setSearchDialog({});
    closeEditor();
}
BENCHMARK(BM_ColumnSearch)->Unit(benchmark::kMillisecond);

void BM_WholeRegisterChange(benchmark::State& state) {
    world();
    frmZipEdit& w = frmZipEdit::instance();
    w.cmdChange_Click();
    frmChangeDDD& c = *w.changeWindow();
    c.Option1[0]->setChecked(true);
    c.Option2[2]->setChecked(true);
    int round = 0;
    for (auto _ : state) {
        // The value cycles through 050 to 058, so no iteration writes the same one as the
        // iteration before it.
        c.txtFind[1]->setText(QStringLiteral("0%1").arg(50 + round++ % 9));
        c.Command1_Click(1);
    }
    closeEditor();
}
BENCHMARK(BM_WholeRegisterChange)->Unit(benchmark::kMillisecond);

}  // namespace
