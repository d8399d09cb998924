// The bulk amount tools over 10,000 selected members of a 100,000-member
// file that already holds a year of dues for every other member: one month
// of the monthly-amount change, the same for all twelve months, and a
// twelve-month run of the bulk amount panel.
#include "BenchSupport.h"
#include "dues/BulkAmounts.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 100000;
constexpr int kSelected = 10000;
constexpr int kYear = 2024;

const QString& memberFile() {
    static const QString path = makeMemberFile(QStringLiteral("Member.mdb"), [](dao::Database& db) {
        for (int i = 0; i < kMembers; ++i) {
            const qint64 codeman = 1000000 + i;
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (codeman, 성명, 비고1, 비고2) VALUES (?, ?, ?, ?)"),
                       {codeman, QStringLiteral("회원%1").arg(i), QStringLiteral("%1,000").arg(10 + i % 40),
                        QString::number(i % 5)});
            if (i % 2 == 0) {
                for (int m = 0; m < 12; ++m)
                    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                              "VALUES (?, ?, ?, 10000, ?, ?)"),
                               {codeman, kYear, m, m < 6 ? 1 : 0,
                                m < 6 ? QStringLiteral("2024.%1.05").arg(m + 1, 2, 10, QChar(u'0')) : QString()});
            }
        }
    });
    return path;
}

// Every tenth member's row, the way a block selection walks the list.
QVector<qint64> selection() {
    QVector<qint64> s;
    for (int i = 0; i < kSelected; ++i) s << 1 + qint64(i) * (kMembers / kSelected);
    return s;
}

void BM_ChangeDonOneMonth(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile());
    const QVector<qint64> members = selection();
    BulkAmounts::MonthChange c;
    c.year = kYear;
    c.month = 6;
    c.newAmount = QStringLiteral("12,000");
    for (auto _ : state) benchmark::DoNotOptimize(BulkAmounts::changeMonth(db, members, c).done);
}

void BM_ChangeDonTwelveMonths(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile());
    const QVector<qint64> members = selection();
    BulkAmounts::MonthChange c;
    c.year = kYear;
    c.mode = BulkAmounts::ChangeMode::DefaultAmount;
    for (auto _ : state) {
        for (int m = 0; m < 12; ++m) {
            c.month = m;
            benchmark::DoNotOptimize(BulkAmounts::changeMonth(db, members, c).done);
        }
    }
}

void BM_ApplyBulkAmountsTwelveMonths(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile());
    const QVector<qint64> members = selection();
    BulkAmounts::BulkRun run;
    run.startMonth = QDate(kYear, 7, 1);  // runs on into the next year
    run.monthCount = QStringLiteral("12");
    run.mode = BulkAmounts::AmountMode::DefaultAmount;
    run.keepFilled = false;
    for (auto _ : state) benchmark::DoNotOptimize(BulkAmounts::applyBulk(db, members, run).done);
}

}  // namespace

BENCHMARK(BM_ChangeDonOneMonth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChangeDonTwelveMonths)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyBulkAmountsTwelveMonths)->Unit(benchmark::kMillisecond)->UseRealTime();

