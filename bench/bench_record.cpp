// Moving through the member list with the record form on screen: the full
// display of each member (columns, flags, twelve dues months, the unpaid
// balance, photos) and the counters-only walk of a bulk job; members as the
// argument.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberList.h"
#include "members/StartupRules.h"
#include "members/frmTop.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kMoves = 10000;

// One program folder and member file for the whole run: every column filled,
// each member with three dues rows of the work year and one of the year before.
struct World {
    TempHome home;
    std::unique_ptr<frmTop> top;
    explicit World(int kMembers) {
        fixture::openMemberFolder(home.file(QString()));
        QDir(gAppPath).mkpath(QStringLiteral("사진"));
        const auto& fields = MemberDb::memberFields();
        const QString insert = fixture::memberInsertSql();
        dao::Transaction t(gDbMember);
        for (int i = 0; i < kMembers; ++i) {
            QVariantList v;
            for (int c = 0; c < fields.size() - 1; ++c)
                v << (fields[c].type == dao::FieldType::Memo ? QStringLiteral("메모 %1").arg(i)
                                                             : QStringLiteral("값%1").arg(i % 1000));
            v << qlonglong(1000000 + i);
            v[36] = QStringLiteral("0");  // 배달장소
            v[39] = QStringLiteral("1");  // 납입유무
            v[40] = QStringLiteral("C");  // 분기구분
            gDbMember.Execute(insert, v);
            for (int m = 0; m < 3; ++m) fixture::addDues(gDbMember, 1000000 + i, 2024, m, 10000, m == 0, {});
            fixture::addDues(gDbMember, 1000000 + i, 2023, 11, 10000, 0);
        }
        t.commit();
        top = std::make_unique<frmTop>();
        top->xDtJobYear->setProperty("Tag", QStringLiteral("2024"));
        // The list opened, the grid bound and its columns added as the main screen does at its start, the window shown.
        top->sSort = QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1");
        top->RefreshJuso();
        for (const Startup::GridColumnPlan& c :
             Startup::gridColumnPlan(top->Data1->RecordCount(), 1, 10))
            top->AddGrid(c.position, c.field, c.width);
        top->show();
        QApplication::processEvents();
    }
};

// One world at a time: a new member count builds the next.
World& world(int members) {
    static std::unique_ptr<World> w;
    static int made = 0;
    if (made != members) {
        w.reset();
        made = members;
        if (members == 0) return *w;
        w = std::make_unique<World>(members);
        made = members;
    }
    return *w;
}

void walk(benchmark::State& state, bool busy) {
    World& w = world(int(state.range(0)));
    for (auto _ : state) {
        gBusy = busy;
        w.top->DataRefresh(0);
        for (int i = 1; i < kMoves; ++i) w.top->Data1->MoveNext();
        gBusy = false;
        QApplication::processEvents();
    }
    state.counters["moves/s"] = benchmark::Counter(double(kMoves) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_MoveWithRecordDisplay(benchmark::State& state) { walk(state, false); }
void BM_MoveWhileBusy(benchmark::State& state) { walk(state, true); }

BENCHMARK(BM_MoveWithRecordDisplay)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveWhileBusy)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

// The screen goes before the application object does.
const bool dropWorldAtExit = [] {
    qAddPostRoutine([] { world(0); });
    return true;
}();

}  // namespace
