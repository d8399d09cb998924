// One organisation's member list of 10,000 rows and 1,000 ledger workbooks of
// 24 rows each, written under ".xls" names (the reader goes by content): both
// stages of the import, with the peak memory.
#include "BenchSupport.h"
#include "maintenance/LedgerImport.h"
#include "platform/xl/XlWriter.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 10000, kLedgers = 1000, kMonths = 24;

QString folder() {
    static const QString dir = [] {
        // LEDGER_DIR: a folder of workbooks made beforehand (real .xls files
        // converted from these); it is written when it does not exist yet.
        const QString given = qEnvironmentVariable("LEDGER_DIR");
        if (!given.isEmpty() && QDir(given).exists()) return given;
        const QString d = given.isEmpty() ? benchFile(QStringLiteral("ledgers")) : given;
        QDir().mkpath(d);
        xl::XlWriter list(d + QStringLiteral("/목록.xls"), xl::XlWriter::Mode::ConstantMemory);
        for (int i = 0; i < kMembers; ++i) {
            list.text(3 + i, 3, QString::number(100000 + i));
            list.text(3 + i, 4, QStringLiteral("회원%1").arg(i));
            list.text(3 + i, 25, QStringLiteral("서울 종로구"));
        }
        list.close();
        for (int l = 0; l < kLedgers; ++l) {
            xl::XlWriter ledger(d + QStringLiteral("/%1원장.xls").arg(100000 + l * 10));
            ledger.text(1, 1, QStringLiteral("년월"));
            for (int m = 0; m < kMonths; ++m) {
                ledger.text(2 + m, 1, QStringLiteral("%1.%2").arg(2023 + m / 12).arg(m % 12 + 1, 2, 10, QChar(u'0')));
                ledger.text(2 + m, 5, QStringLiteral("12,000"));
                ledger.text(2 + m, 7, m % 3 ? QStringLiteral("2023.01.25") : QString());
            }
            ledger.close();
        }
        return d;
    }();
    return dir;
}

void BM_LedgerImport(benchmark::State& state) {
    const QString dir = folder();
    static int made = 0;  // a new file for every run, repetitions too
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = makeMemberFile(QStringLiteral("ledger%1.mdb").arg(++made), [](dao::Database&) {});
        dao::Database db = dao::Database::Open(file);
        qint64 next = 1000000;
        resetPeakMemory();
        state.ResumeTiming();
        LedgerImport::Counts c;
        LedgerImport::importMembers(db, dir + QStringLiteral("/목록.xls"), QDate(2025, 7, 9), [&] { return next++; }, c);
        LedgerImport::importLedgers(db, dir, [](const QString& code) -> std::optional<qint64> {
            bool ok = false;
            const int n = code.toInt(&ok);
            if (!ok || n < 100000 || n >= 100000 + kMembers) return std::nullopt;
            return 1000000 + (n - 100000);
        }, c);
        benchmark::DoNotOptimize(c.dues);
        state.counters["dues"] = c.dues;
        state.counters["peakMB"] = peakMemoryMB();
    }
}

}  // namespace

BENCHMARK(BM_LedgerImport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
