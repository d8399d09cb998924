// 1,000 giro slips whose layout holds "미수포함금액", "미수금액", "납기후 금액" and
// "금액(공급가액)", three to a page, drawn into one PDF: the slip amount's
// pre-pass and the four items, on members with 24 months of dues each.
#include "GiroBench.h"
#include "print/giro/GiroAmountItems.h"
#include "print/giro/GiroArrearsItems.h"
#include "print/giro/GiroLateFeeItems.h"
#include "print/giro/GiroSlipAmount.h"

#include <benchmark/benchmark.h>

namespace {

// Times the amount items of a giro slip together with the calculation they depend on. For each
// slip, GiroSlipAmount::compute first looks at the whole list of contents, and its running result
// is placed in the slip environment before any row is drawn. Each layout row is then offered to
// three item groups in turn. giro_bench::slipsIntoPdf drives the callback and passes the top
// offset of each slip.
struct Layout {
    const char* content;
    float x, y;
};
constexpr Layout kRows[] = {
    {"미수포함금액", 30, 20}, {"미수금액", 30, 30}, {"납기후 금액", 30, 40}, {"금액(공급가액)", 30, 50}};

// Dues of 2023 and 2024, every third month unpaid.
void twoYears(dao::Database& db, int members) {
    // A month is unpaid when k + m is divisible by 3: member 0 owes k = 0, 3, 6 and so on, eight
    // of the 24 months, and member 1 starts at k = 2. k = 12 becomes month 0 of the second year.
    for (int m = 0; m < members; ++m)
        for (int k = 0; k < 24; ++k)
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
                       {1000000 + m, 2023 + k / 12, k % 12, 10000 + (m % 7) * 1000, (k + m) % 3 ? 1 : 0, QString()});
}

void BM_AmountItemSlipsIntoPdf(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro"), members, twoYears));
    QStringList contents;
    for (const Layout& r : kRows) contents << QString::fromUtf8(r.content);
    for (auto _ : state) {
        const bool ok = giro_bench::slipsIntoPdf(benchFile(QStringLiteral("giro-items.pdf")), [&](int i, DrawPrimitives& d,
                                                                                                   float top) {
            // Spreads the slips evenly over the file: with 1,000 slips and 10,000 members, slip 7
            // belongs to codeman 1000070.
            const qint64 codeman = 1000000 + qint64(i) * members / giro_bench::kSlips;
            // Gets the same 2024, 5 and 5 as the environment below. Change them together, or the
            // running amount and the drawn items would rest on different settings.
            const auto amount = GiroSlipAmount::compute(contents, db, codeman, {2024, 5, 5, false});
            GiroSlipEnv env{d, db};
            env.codeman = codeman;
            env.workYear = 2024;
            env.month = 5;
            env.rate = 5;
            env.comma = true;
            env.amountGap = 5;
            env.running = amount.running;
            for (const Layout& r : kRows) {
                const GiroItemRow row{QString::fromUtf8(r.content), 10, r.x, top + r.y};
                // The || chain stops at the first group that returns true, so a row is not offered
                // to the groups after it.
                GiroAmountItems::draw(row, env) || GiroArrearsItems::draw(row, env) || GiroLateFeeItems::draw(row, env);
            }
        });
        if (!ok) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(giro_bench::kSlips, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_AmountItemSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
