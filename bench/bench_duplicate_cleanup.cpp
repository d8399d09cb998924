// The duplicate list's automatic clean-up: 20,000 candidates, 10,000 of them
// copies, each copy moved to the trash file with its dues rows; members with
// two years of dues rows, as the argument. Peak memory in MB as a counter.
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "members/frmDouble.h"
#include "members/DuplicateSearch.h"
#include "shared/MemberState.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CleanUpCopies(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TempHome home;
        ScriptedUi ui;
        fixture::openMemberFolder(home.file(QString()));
        TableDefX(gDbMember.Name(), MemberDb::memberFields());
        {
            dao::Transaction t(gDbMember);
            for (int i = 0; i < n; ++i) {
                // Members 0..9,999 and their copies 10,000..19,999.
                const int same = i >= 10000 && i < 20000 ? i - 10000 : i;
                fixture::addMember(gDbMember, 1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(same)},
                                                            {QStringLiteral("주소11"), QStringLiteral("서울 %1").arg(same)}});
                for (int y = 2023; y <= 2024; ++y)
                    for (int m = 0; m < 12; ++m) fixture::addDues(gDbMember, 1000000 + i, y, m, 10000, m % 2, {});
            }
            gDbMember.Execute(QStringLiteral("INSERT INTO 중복테이블 SELECT *, rowid FROM 회원명부 WHERE codeman < 1020000 ORDER BY 성명"));
            t.commit();
        }
        gSameCount = 1;
        resetPeakMemory();
        state.ResumeTiming();
        {
            frmDouble w;
            w.cmdAllSelect_Click();
        }
        state.PauseTiming();
        state.counters["peakMB"] = peakMemoryMB();
        state.counters["left"] = gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toDouble();
        gDbMember.Close();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_CleanUpCopies)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
