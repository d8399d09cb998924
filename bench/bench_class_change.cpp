// The change to member class 9 over a member file of 100,000 members with
// two years of dues rows each (seconds per run).
#include "BenchSupport.h"
#include "dues/DuesPanel.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 100000;

// Members in the classes the change considers; a third paid their last month
// in early 2023 (they change), a third in late 2024 (they stay), a third never.
const QString& templateFile() {
    static const QString path = makeMemberFile(QStringLiteral("MemberT.mdb"), [](dao::Database& db) {
        const char* const classes[] = {"1", "3", "8", "11", "12"};
        for (int i = 1; i <= kMembers; ++i) {
            const qint64 c = 1000000 + i;
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 그룹, 참고11, codeman) VALUES ('회원', ?, '메모', ?)"),
                       {QString::fromLatin1(classes[i % 5]), c});
            for (int y = 2023; y <= 2024; ++y)
                for (int m = 0; m < 12; ++m) {
                    const bool paid = (i % 3 == 0 && y == 2023 && m < 3) || (i % 3 == 1);
                    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                              "VALUES (?, ?, ?, 10000, ?, ?)"),
                               {c, y, m, paid ? 1 : 0,
                                paid ? QStringLiteral("%1.%2.05").arg(y).arg(m + 1, 2, 10, QLatin1Char('0')) : QString()});
                }
        }
    });
    return path;
}

void BM_ClassNineOverMemberFile(benchmark::State& state) {
    const QString work = benchFile(QStringLiteral("Member.mdb"));
    const QString tmpl = templateFile();
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work);
        QFile::copy(tmpl, work);
        dao::Database db = dao::Database::Open(work);
        state.ResumeTiming();
        changed = DuesPanel::changeClass(db, DuesPanel::kClass9, QDate(2025, 1, 15), "bench").changed;
    }
    state.counters["changed"] = changed;
}
BENCHMARK(BM_ClassNineOverMemberFile)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
