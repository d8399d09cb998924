// The whole list selected for printing and the record moves after it, with
// the grid bound to the list as the main screen binds it. The member count is
// the benchmark's argument.
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberList.h"
#include "members/MemberListModel.h"
#include "members/frmTop.h"
#include "shared/DbPath.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

struct World {
    TempHome home;
    std::unique_ptr<frmTop> top;
    explicit World(int members) {
        fixture::openMemberFolder(home.file(QString()));
        gDbMember.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 전화1, 입력일시, 참고14, 배달장소, 납입유무, 분기구분, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || (i % 5000), '' || (i % 7), '', '' || (1000000 + i), '0', '1', 'C', 1000000 + i FROM n").arg(members - 1));
        // No empty column: the display would write each one back on its first showing.
        for (const dao::FieldDef& f : MemberDb::memberFields())
            if (f.isText())
                gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET %1 = '' WHERE %1 IS NULL").arg(dao::quoteName(f.name)));
        gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
        gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
        top = std::make_unique<frmTop>();
        top->xDtJobYear->setProperty("Tag", QStringLiteral("2024"));
        top->gridModel->insertGridColumn(0, 1, QStringLiteral("성명"));
        top->gridModel->insertGridColumn(1, 10, QStringLiteral("전화1"));
        top->Data1->setRecordset(gDbMember.OpenRecordset(
            QStringLiteral("Select * from 회원명부 Order By 회원명부.성명 Asc, 회원명부.전화1")));
        top->gridModel->setRecordset(&top->Data1->Recordset);
    }
};

std::unique_ptr<World>& current() {
    static std::unique_ptr<World> w;
    return w;
}

// The screen goes before the application object does.
const bool dropWorldAtExit = [] {
    qAddPostRoutine([] { current().reset(); });
    return true;
}();

// One file at a time: the one of the last member count asked for.
World& world(int members) {
    std::unique_ptr<World>& w = current();
    static int made = 0;
    if (!w || made != members) {
        w.reset();
        gDbMember.Close();
        w = std::make_unique<World>(members);
        made = members;
    }
    return *w;
}

void BM_SelectWholeList(benchmark::State& state) {
    World& w = world(int(state.range(0)));
    for (auto _ : state) {
        w.top->DBGrid1->SelBookmarks.clear();
        w.top->cmdAllSelect_Click();
    }
    state.counters["selected"] = double(w.top->DBGrid1->SelBookmarks.size());
}

void BM_MoveAfterSelectingAll(benchmark::State& state) {
    World& w = world(int(state.range(0)));
    w.top->cmdAllSelect_Click();
    for (auto _ : state) {
        if (w.top->Data1->AbsolutePosition() + 1 >= w.top->Data1->RecordCount()) w.top->Data1->MoveFirst();
        else w.top->Data1->MoveNext();
    }
}

BENCHMARK(BM_SelectWholeList)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveAfterSelectingAll)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMicrosecond);

}  // namespace
