// The merge of another member file: the same version's 100,000-member file
// into an open file of 100,000 members, half of them the same persons, and a
// generated Jet 4 회원명부 (code 60) into an empty file; members as the
// argument. Peak memory as peak_MB.
#include "BenchSupport.h"
#include "ImportInputs.h"
#include "ImportStandIn.h"
#include "MemberFixture.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "transfer/MemberFileMerge.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace importbench;

// Members with record numbers from `first`; every other one shares name,
// company and telephones with the member of the same number in the other file.
void fill(dao::Database& db, int members, qint64 first, bool variant) {
    for (int i = 0; i < members; ++i) {
        const QStringList r = rowOf(i);
        const bool same = i % 2 == 0;
        fixture::addMember(db, first + i,
                           {{"성명", r[0]}, {"회사명", QStringLiteral("회사%1").arg(i)}, {"주소11", r[1]},
                            {"전화1", QStringLiteral("02-%1").arg(i)}, {"전화5", same || !variant ? QStringLiteral("010") : QStringLiteral("011")},
                            {"참고14", QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0'))}});
    }
}

void BM_SameVersionMerge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QString source = memberFileOnce(QStringLiteral("other%1.mdb").arg(n), [&](dao::Database& db) { fill(db, n, 1000000, true); });
    const QString open = memberFileOnce(QStringLiteral("open%1.mdb").arg(n), [&](dao::Database& db) { fill(db, n, 1000000, false); });
    resetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = benchFile(QStringLiteral("work.mdb"));
        QFile::remove(work);
        QFile::copy(open, work);
        dao::Database db = dao::Database::Open(work);
        FakeImportHost host;
        host.db = &db;
        state.ResumeTiming();
        auto file = tables::open(source);
        benchmark::DoNotOptimize(MemberFileMerge::merge(host, db, *file, 61));
    }
    state.counters["peak_MB"] = peakMb();
}

void BM_Jet4Version60IntoEmpty(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QString path = inputFile(QStringLiteral("v60_%1.mdb").arg(n));
    if (!QFile::exists(path)) {
        jetfixture::Table t{QStringLiteral("회원명부"), {}, {}};
        for (const dao::FieldDef& f : MemberDb::memberFields())
            t.columns.push_back({f.name, f.name == u"codeman" ? jetfixture::Type::Long : jetfixture::Type::Text, 100});
        for (int i = 0; i < n; ++i) {
            QVector<QVariant> row(t.columns.size(), QString());
            const QStringList r = rowOf(i);
            row[1] = r[0];
            row[3] = r[1];
            row[4] = r[2];
            row[t.columns.size() - 1] = qlonglong(1000000 + i);
            t.rows << row;
        }
        jetfixture::write(path, {t});
    }
    resetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = benchFile(QStringLiteral("empty.mdb"));
        QFile::remove(work);
        dao::Database db = dao::Database::Create(work);
        MemberDb::createTables(db);
        FakeImportHost host;
        host.db = &db;
        state.ResumeTiming();
        auto file = tables::open(path);
        benchmark::DoNotOptimize(MemberFileMerge::merge(host, db, *file, 60));
    }
    state.counters["peak_MB"] = peakMb();
}

}  // namespace

BENCHMARK(BM_SameVersionMerge)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Jet4Version60IntoEmpty)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
