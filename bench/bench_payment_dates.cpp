// The payment-date search over one month, a member listed once or for every
// payment, from the confirmation to the shown list; and the duplicate search
// by name with 2% of the names shared. Members with 24 dues rows each, as
// the argument.
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/DuplicateSearch.h"
#include "members/MemberDb.h"
#include "members/PaymentDateSearch.h"
#include "shared/MemberState.h"

#include <QHash>
#include <benchmark/benchmark.h>

namespace {

QString memberFile(int n) {
    static QHash<int, QString> made;
    if (made.contains(n)) return made[n];
    return made[n] = makeMemberFile(QStringLiteral("paydates%1.mdb").arg(n), [&](dao::Database& db) {
        for (int i = 0; i < n; ++i) {
            // Every 50th member shares the name of the one before.
            const int name = i % 50 == 49 ? i - 1 : i;
            fixture::addMember(db, 1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(name)},
                                                 {QStringLiteral("전화1"), QStringLiteral("02-%1").arg(i)}});
            for (int y = 2023; y <= 2024; ++y)
                for (int m = 0; m < 12; ++m) {
                    // Paid by the month, on a day spread over the month.
                    const QString date = QStringLiteral("%1.%2.%3").arg(y).arg(m + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0'));
                    fixture::addDues(db, 1000000 + i, y, m, 10000, (i + m) % 3 ? 1 : 0, (i + m) % 3 ? date : QString());
                }
        }
    });
}

struct ListHost : FindStack::Host {
    QString order = QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1");
    int shown = 0;
    const QString& listOrder() const override { return order; }
    void showSearchList(dao::Recordset rs) override {
        rs.MoveFirst();
        shown = rs.RecordCount();
        benchmark::DoNotOptimize(rs.Values());
    }
};

void searchMonth(benchmark::State& state, bool perPayment) {
    ScriptedUi ui;
    gDbMember = dao::Database::Open(memberFile(int(state.range(0))));
    ListHost host;
    const PaymentDateSearch::Marks marks{[](const SqlCond&) {}, [] {}};
    for (auto _ : state) {
        gFindCond = {};
        PaymentDateSearch::run(host, marks, QStringLiteral("2024.05.01"), QStringLiteral("2024.05.31"), perPayment);
    }
    state.counters["listed"] = host.shown;
    gDbMember.Close();
}

void BM_PaymentDatesOnce(benchmark::State& state) { searchMonth(state, false); }
void BM_PaymentDatesEachPayment(benchmark::State& state) { searchMonth(state, true); }

void BM_DuplicateNames(benchmark::State& state) {
    const QString path = memberFile(int(state.range(0)));
    TableDefX(path, MemberDb::memberFields());
    dao::Database db = dao::Database::Open(path);
    int rows = 0;
    for (auto _ : state) rows = DuplicateSearch::fill(db, 1, QString());
    state.counters["rows"] = rows;
}

}  // namespace

BENCHMARK(BM_PaymentDatesOnce)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaymentDatesEachPayment)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DuplicateNames)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
