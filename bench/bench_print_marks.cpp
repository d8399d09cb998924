// The whole-list print commands over 100,000 members on the main screen:
// "모두 인쇄안함으로 변경" (every row written in one transaction) and the
// whole-list selection for printing.
#include "RecordScreen.h"
#include "members/MemberList.h"
#include "members/frmTop.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Times two menu and button commands on one main screen that both benchmarks share. The screen is
// filled and opened on first use, outside the timed loops, and what one benchmark leaves on it is
// there for the next.
constexpr int kMembers = 100000;

struct World : fixture::RecordScreen {
    World() {
        // One transaction around all the inserts, committed before open() so that the screen
        // starts on the finished rows.
        dao::Transaction t(gDbMember);
        // Every tenth member, from i = 0, gets "1" in 입력일시, which makes 10,000 of the 100,000.
        for (int i = 0; i < kMembers; ++i)
            add(1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)},
                              {QStringLiteral("입력일시"), i % 10 == 0 ? QStringLiteral("1") : QStringLiteral("0")}});
        t.commit();
        open();
    }
};

World& world() {
    static World w;
    return w;
}

void BM_MarkWholeListExcluded(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.top->mnuAllCheck_Click();
        // The step back from the marked list runs with the clock stopped and isn't counted.
        state.PauseTiming();
        w.top->mnuReturn_Click();
        state.ResumeTiming();
    }
}

void BM_SelectWholeList(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.top->cmdAllSelect_Click();
        benchmark::DoNotOptimize(w.top->DBGrid1->SelBookmarks.size());
    }
    state.counters["selected"] = double(w.top->DBGrid1->SelBookmarks.size());
}

BENCHMARK(BM_MarkWholeListExcluded)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SelectWholeList)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
