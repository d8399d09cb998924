// The carry-over print's rows: members with 12 unpaid months each, the
// default layout plus "미수포함금액", "납입후잔액" and "납기후 금액", written into
// the work table 임시 as the print command writes them.
#include "GiroBench.h"
#include "print/giro/GiroCarryBuilder.h"
#include "shared/ScratchDb.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

const QStringList kContents = {
    QStringLiteral("지로번호"), QStringLiteral("001 성명"),   QStringLiteral("003 주소11"),
    QStringLiteral("009 회사명"), QStringLiteral("감사합니다"), QStringLiteral("금액"),
    QStringLiteral("납기후 금액"), QStringLiteral("미수포함금액"), QStringLiteral("납입후잔액")};

void unpaidYear(dao::Database& db, int members) {
    addPeerMembers(db, members);
    for (int m = 0; m < members; ++m)
        for (int k = 0; k < 12; ++k)
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (?,?,?,?,0)"),
                       {1000000 + m, 2024, k, 10000 + (m % 7) * 1000});
}

void BM_CarryOverRows(benchmark::State& state) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro-carry"), members, unpaidYear));
    dao::Recordset list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    GiroCarryValues::Settings s;
    s.workYear = 2024;
    s.month = 0;
    s.rate = 5;
    s.surchargeRate = 5;
    s.comma = true;
    s.itemCount = 35;
    const int rows = int(kContents.size());
    long written = 0;
    for (auto _ : state) {
        Gm::CreateScratchDb(QStringLiteral("bench-carry.mdb"), rows + 1);
        dao::Database work = Gm::openScratchDb(QDir(sys::windowsFolder()).filePath(QStringLiteral("bench-carry.mdb")));
        GiroCarryBuilder::addRecordColumn(work);
        GiroCarryBuilder::TableWriter writer(work, rows);
        written = 0;
        GiroCarryBuilder::BuildMultiMonthGiroRecords(
            db, list.RecordCount(),
            [&](int k) -> std::optional<GiroMember> {
                list.setAbsolutePosition(k);
                return GiroMember::current(list);
            },
            kContents, s,
            [&](const GiroCarryBuilder::Row& r) {
                writer(r);
                ++written;
            });
        writer.commit();
    }
    state.counters["rows"] = double(written);
    state.counters["rows/s"] = benchmark::Counter(double(written), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_CarryOverRows)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
