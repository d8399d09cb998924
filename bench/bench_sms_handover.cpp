// The SMS button's hand-over of 5,000 members selected from a generated list
// of 100,000: the walk, the four lists and the window's opening.
#include "BenchSupport.h"
#include "RecordScreen.h"
#include "members/frmTop.h"
#include "platform/ui/Ui.h"

#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// A main screen over the generated members is built once, with a part of its list selected, and
// each pass clicks the SMS button on it. A modal hook answers the windows that open, so no pass
// waits for a user.
constexpr int kMembers = 100000;
constexpr int kSelected = 5000;

struct World : fixture::RecordScreen {
    World() {
        {
            dao::Transaction t(gDbMember);
            for (int i = 0; i < kMembers; ++i)
                add(1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)},
                                  {QStringLiteral("전화5"), QStringLiteral("010-%1").arg(10000000 + i)}});
            t.commit();
        }
        open();
        QVector<dao::Bookmark> marks;
        // The step is 100000 / 5000 = 20, so rows 0, 20, 40 and so on up to 99980 are selected,
        // spread over the whole list.
        for (int i = 0; i < kSelected; ++i) marks << top->Data1->Recordset.BookmarkAt(i * (kMembers / kSelected));
        top->DBGrid1->SelBookmarks = marks;
    }
};

void BM_SmsHandOver(benchmark::State& state) {
    static World w;
    int opened = 0;
    // The hook before this one is kept and put back after the loop, because the lambda refers to
    // the local counter.
    ui::ModalHook before = ui::setModalHook([&](QDialog&) {
        ++opened;
        return 0;
    });
    for (auto _ : state) w.top->xCmdSms->click();
    ui::setModalHook(std::move(before));
    state.counters["windows"] = opened;
}

BENCHMARK(BM_SmsHandOver)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
