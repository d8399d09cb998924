// The automatic-transfer list: a fill of 18 columns, one header sort, and a
// search that finds nothing.
#include "cms/TransferGrid.h"

#include "BenchSupport.h"
#include "TestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

// Each pass makes a new Screen, fills it and, in the longer run, sorts and searches it. The member
// order matters: the table and the search field are children of the widget, and the grid holds on
// to all three, so it is built last and destroyed first.
struct Screen {
    QWidget screen;
    QTableWidget* table = new QTableWidget(&screen);
    QLineEdit* find = new QLineEdit(&screen);
    TransferGrid grid{screen, *table, *find, {"xfrmCMS", {2, 3, 4, 8}, {}}};

    void fill(int rows) {
        QStringList captions;
        for (int c = 0; c < 18; ++c) captions << QStringLiteral("열%1\r\n둘째줄").arg(c);
        table->hide();
        // One row is added because the data starts at row 1; column 0 is left to setUnchecked.
        grid.reset(rows + 1, captions);
        for (int r = 1; r <= rows; ++r) {
            grid.setUnchecked(r);
            // Row 13, column 1 gives 102948 % 100000 = 2948, less than row 12's 95029, so the
            // columns are not already in order when sorted.
            for (int c = 1; c < 18; ++c) grid.setText(r, c, QString::number((r * 7919 + c) % 100000));
        }
        grid.finishFill();
    }
};

}  // namespace

static void BM_FillSortSearch(benchmark::State& state) {
    ScriptedUi ui;
    for (auto _ : state) {
        Screen s;
        s.fill(int(state.range(0)));
        s.table->horizontalHeader()->sectionClicked(2);
        // The filled cells hold digits only, so the search has no match to stop at.
        s.find->setText(QStringLiteral("찾을수없는글"));
        s.grid.xCmdFind_Click();
    }
}
BENCHMARK(BM_FillSortSearch)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same fill alone; the difference from BM_FillSortSearch is the cost of the sort and the
// search.
static void BM_FillOnly(benchmark::State& state) {
    for (auto _ : state) {
        Screen s;
        s.fill(int(state.range(0)));
    }
}
BENCHMARK(BM_FillOnly)->Arg(20000)->Unit(benchmark::kMillisecond);
