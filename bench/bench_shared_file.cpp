// Two computers on one member file: one runs the bulk amount panel over every
// member (twelve months, or the ten years of months the file holds) while
// the other opens its member list again and again, as the main screen does
// on a refresh. Reported: the longest a refresh took (the time the job shut
// it out, plus the refresh itself) and the usual refresh. Arguments: the
// member count and the months each member holds.
#include "BenchSupport.h"
#include "dues/BulkAmounts.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <thread>
#include <vector>

namespace {

QString memberFile(int members, int months) {
    return memberFileOnce(QStringLiteral("shared%1x%2.mdb").arg(members).arg(months), [&](dao::Database& db) {
        addPeerMembers(db, members);
        db.Execute(QStringLiteral("WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM m WHERE k + 1 < ?) "
                                  "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) "
                                  "SELECT codeman, 2015 + k / 12, k % 12, 10000, 0 FROM 회원명부, m"),
                   {months});
    });
}

void BM_ListRefreshDuringBulkJob(benchmark::State& state) {
    const int members = int(state.range(0));
    const int months = int(state.range(1));
    const QString path = memberFile(members, months);
    // The job waits for the other computer's reads as long as they last:
    // what is measured is how long the reads wait for the job.
    dao::Database db = dao::Database::Open(path, {false, {}, 600000});
    QVector<qint64> all;  // the members' row ids, as the list hands them to the job
    db.ForEachRow(QStringLiteral("SELECT rowid FROM 회원명부 ORDER BY codeman"), {},
                  [&](const QVariantList& v) { all << v[0].toLongLong(); });
    BulkAmounts::BulkRun run;
    run.startMonth = QDate(2015, 1, 1);
    run.monthCount = QString::number(months);
    run.mode = BulkAmounts::AmountMode::Monthly;
    run.keepFilled = false;
    double longest = 0, usual = 0;
    int amount = 7770;
    for (auto _ : state) {
        run.amount = QString::number(amount += 10);
        std::atomic<bool> done{false};
        std::vector<double> took;
        std::thread other([&] {
            dao::Database peer = dao::Database::Open(path, {false, {}, 600000});
            while (!done) {
                QElapsedTimer t;
                t.start();
                dao::Recordset list = peer.OpenRecordset(QStringLiteral("Select * from 회원명부 order by 성명"));
                list.MoveLast();
                benchmark::DoNotOptimize(list.Value(1));
                took.push_back(double(t.nsecsElapsed()) / 1e6);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        benchmark::DoNotOptimize(BulkAmounts::applyBulk(db, all, run).done);
        done = true;
        other.join();
        std::sort(took.begin(), took.end());
        if (!took.empty()) {
            longest = std::max(longest, took.back());
            usual = took[took.size() / 2];
        }
    }
    state.counters["longest_refresh_ms"] = longest;
    state.counters["usual_refresh_ms"] = usual;
}
BENCHMARK(BM_ListRefreshDuringBulkJob)
    ->Args({100000, 12})
    ->Args({100000, 120})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
