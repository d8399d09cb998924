// 1,000 giro slips whose layout holds "미수포함금액", "미수금액", "납기후 금액" and
// "금액(공급가액)", three to a page, drawn into one PDF: the slip amount's
// pre-pass and the four items, on members with 24 months of dues each.
#include "BenchSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/giro/GiroAmountItems.h"
#include "print/giro/GiroArrearsItems.h"
#include "print/giro/GiroLateFeeItems.h"
#include "print/giro/GiroSlipAmount.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kSlips = 1000;

struct Layout {
    const char* content;
    float x, y;
};
constexpr Layout kRows[] = {
    {"미수포함금액", 30, 20}, {"미수금액", 30, 30}, {"납기후 금액", 30, 40}, {"금액(공급가액)", 30, 50}};

// Members from 1000000, dues of 2023 and 2024, every third month unpaid.
const QString& memberFile(int members) {
    static std::map<int, QString> files;
    auto it = files.find(members);
    if (it != files.end()) return it->second;
    const QString path = makeMemberFile(QStringLiteral("giro%1.mdb").arg(members), [&](dao::Database& db) {
        for (int m = 0; m < members; ++m)
            for (int k = 0; k < 24; ++k)
                db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
                           {1000000 + m, 2023 + k / 12, k % 12, 10000 + (m % 7) * 1000, (k + m) % 3 ? 1 : 0,
                            QString()});
    });
    return files.emplace(members, path).first->second;
}

void BM_AmountItemSlipsIntoPdf(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(memberFile(members));
    const QString pdf = benchFile(QStringLiteral("giro-items.pdf"));
    QStringList contents;
    for (const Layout& r : kRows) contents << QString::fromUtf8(r.content);
    for (auto _ : state) {
        printing::PrinterSurface paper;
        paper.setPdfFile(pdf);
        DrawPrimitives d;
        d.Printer = &paper;
        d.PreviewMode = false;
        d.setFontName(QStringLiteral("굴림체"));
        for (int i = 0; i < kSlips; ++i) {
            if (i > 0 && i % 3 == 0) paper.newPage();
            const qint64 codeman = 1000000 + qint64(i) * members / kSlips;
            const auto amount = GiroSlipAmount::compute(contents, db, codeman, {2024, 5, 5, false});
            GiroSlipEnv env{d, db};
            env.codeman = codeman;
            env.workYear = 2024;
            env.month = 5;
            env.rate = 5;
            env.comma = true;
            env.amountGap = 5;
            env.running = amount.running;
            const float top = float(i % 3) * 90;
            for (const Layout& r : kRows) {
                const GiroItemRow row{QString::fromUtf8(r.content), 10, r.x, top + r.y};
                GiroAmountItems::draw(row, env) || GiroArrearsItems::draw(row, env) ||
                    GiroLateFeeItems::draw(row, env);
            }
        }
        if (!paper.end()) state.SkipWithError("the PDF was not written");
    }
    state.counters["slips/s"] = benchmark::Counter(kSlips, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = QFile(pdf).size() / 1e6;
}

BENCHMARK(BM_AmountItemSlipsIntoPdf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
