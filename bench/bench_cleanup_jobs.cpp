// The clean-up jobs over a member list with two years of dues rows: the
// empty-value clean-up, the trimming, the area-code upgrade and the address
// fill against a generated register; members as the argument.
#include "BenchSupport.h"
#include "maintenance/CleanupJobs.h"

#include <QFile>
#include <QHash>
#include <benchmark/benchmark.h>

namespace {

// Every unpaid dues row dated (the worst case of the date clearing), or as
// offices' files hold them: the paid rows dated, one unpaid row in 25 with a
// stale date.
enum class Dates { EveryRow, AsOffices };

// Builds a member file once for each pair of size and date mode and then returns the remembered
// path. The name carries both, so 10,000 members with Dates::AsOffices give
// clean10000-offices.mdb, apart from clean10000.mdb.
QString memberFile(int n, Dates dates = Dates::EveryRow) {
    static QHash<QString, QString> made;
    const QString name = QStringLiteral("clean%1%2.mdb").arg(n).arg(dates == Dates::EveryRow ? "" : "-offices");
    if (made.contains(name)) return made[name];
    return made[name] = makeMemberFile(name, [&](dao::Database& db) {
        for (int i = 0; i < n; ++i) {
            // Every row holds something for the jobs to find: blanks around the name, a phone
            // number starting 0331, a four-digit second postal code, and no first address when i
            // is even.
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 주소11, 우편번호1, 전화1, 주소21, 우편번호2, codeman) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral(" 회원 "), i % 2 ? QStringLiteral("경기 수원시") : QString(),
                        QStringLiteral("%1").arg(100000 + i % 900000), QStringLiteral("0331-234-%1").arg(i % 10000),
                        QString(), QStringLiteral("4567"), 1000000 + i});
            for (int y = 2023; y <= 2024; ++y)
                for (int m = 0; m < 12; ++m) {
                    // Odd months are paid. The sum numbers the unpaid rows in sequence, twelve per
                    // member and six per year, with m / 2 counting the even months. Member 2 in
                    // 2023 with m = 2 gives 24 + 0 + 1 = 25, so that row is stale.
                    const bool paid = m % 2, stale = (i * 12 + (y - 2023) * 6 + m / 2) % 25 == 0;
                    const bool dated = paid || dates == Dates::EveryRow || stale;
                    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, ?, ?, 10000, ?, ?)"),
                               {1000000 + i, y, m, int(paid), dated ? QStringLiteral("2024.01.01") : QStringLiteral("")});
                }
        }
    });
}

QString registerFile() {
    const QString path = benchFile(QStringLiteral("zipcode.mdb"));
    // A register already on disk is taken as it is, so a change to the rows below shows only after
    // the old file is gone.
    if (QFile::exists(path)) return path;
    dao::Database z = dao::Database::Create(path);
    z.Execute(QStringLiteral("CREATE TABLE addr (zipcode TEXT(7), Address TEXT(100), ddd TEXT(4), Addressorgorg TEXT(100))"));
    z.Execute(QStringLiteral("CREATE INDEX zipcode ON addr (zipcode)"));
    // One transaction spans all 60,000 inserts, which spares a commit for each row.
    dao::Transaction t(z);
    // The codes are stored with a hyphen, 100000 as 100-000, while the member rows hold six bare
    // digits. The range ends at 159999: with 10,000 members each first postal code has an entry,
    // with 100,000 those from i = 60000 on have none.
    for (int i = 100000; i < 160000; ++i)
        z.Execute(QStringLiteral("INSERT INTO addr VALUES (?, '서울', '종로구', '청운동')"),
                  {QString::number(i).left(3) + u'-' + QString::number(i).right(3)});
    t.commit();
    return path;
}

// Times one job on a fresh copy of the generated file, because a job rewrites the rows and a
// second pass would find them already cleaned. The job receives the open database, the member list
// in codeman order and a busy flag that starts false.
template <class Job>
void run(benchmark::State& state, Job job, Dates dates = Dates::EveryRow) {
    const QString made = memberFile(static_cast<int>(state.range(0)), dates);
    for (auto _ : state) {
        // Copying and opening stay off the clock. The list and the database are closed at the end
        // of the loop body, with the clock running again.
        state.PauseTiming();
        const QString work = benchFile(QStringLiteral("clean.mdb"));
        copyToDisk(made, work);
        dao::Database db = dao::Database::Open(work);
        dao::Recordset list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
        bool busy = false;
        state.ResumeTiming();
        benchmark::DoNotOptimize(job(db, list, busy));
    }
}

void BM_ClearNulls(benchmark::State& s) {
    run(s, [](dao::Database& db, dao::Recordset& l, bool& b) { return Maintenance::ClearNulls(db, l, b, false, {}); });
}
// The same job as BM_ClearNulls with far fewer dates to clear: at 100,000 members, 48,000 of the
// 1,200,000 unpaid rows are dated instead of all of them.
void BM_ClearNullsOfficeFile(benchmark::State& s) {
    run(s, [](dao::Database& db, dao::Recordset& l, bool& b) { return Maintenance::ClearNulls(db, l, b, false, {}); },
        Dates::AsOffices);
}
void BM_TrimFields(benchmark::State& s) {
    run(s, [](dao::Database& db, dao::Recordset& l, bool& b) { return Maintenance::TrimFields(db, l, b, {}); });
}
void BM_UpgradeAreaCodes(benchmark::State& s) {
    run(s, [](dao::Database& db, dao::Recordset& l, bool& b) { return Maintenance::UpgradeAreaCodes(db, l, b, {}); });
}
void BM_FillAddresses(benchmark::State& s) {
    // Made before run() starts its loop, so building the register is not timed.
    const QString zip = registerFile();
    run(s, [&](dao::Database& db, dao::Recordset& l, bool& b) { return Maintenance::FillAddresses(db, l, b, zip, {}); });
}

}  // namespace

BENCHMARK(BM_ClearNulls)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClearNullsOfficeFile)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TrimFields)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UpgradeAreaCodes)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FillAddresses)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
