// The month's withdrawal result file (GW84) read into the result screen's list
// and booked by "미입금처리", on a file whose members all pay by automatic
// transfer with two years of dues rows.
#include "cms/CmsMonth.h"
#include "cms/TransferGrid.h"
#include "cms/xfrmCMSViri.h"

#include "BenchSupport.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"

#include <QObject>
#include <benchmark/benchmark.h>

namespace {

QByteArray record(const char* head, const QByteArray& payer, const char* amount) {
    QByteArray b(160, ' ');
    b.replace(0, 6, head);
    b.replace(14, payer.size(), payer);
    if (*amount) b.replace(85, 11, amount);
    b.replace(97, 2, "25");
    return b;
}

}  // namespace

static void run(benchmark::State& state, bool book) {
    const int members = int(state.range(0));
    TempHome home;
    ScriptedUi ui;
    gAppPath = sys::programFolder();
    BenchCmsHost host;
    // A fresh file for each run, since booking changes it.
    static int made = 0;
    host.db = dao::Database::Open(makeMemberFile(QStringLiteral("Results%1-%2.mdb").arg(members).arg(++made), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 그룹, 참고14, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '자동이체', '' || (100000 + i), 1000000 + i FROM n").arg(members - 1));
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, CASE WHEN y.v = 2024 AND m.v >= 6 THEN 0 ELSE 1 END, '' "
            "FROM 회원명부, y, m"));
        db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
    }));
    // Every member listed as a failed withdrawal.
    QByteArray file = record("GW8411", {}, "");
    for (int i = 0; i < members; ++i) file += record("GW8422", QByteArray::number(100000 + i), "00000010000");
    file += record("GW8433", {}, "");
    home.write(QStringLiteral("금융결제원자동이체/GW849012345670925"), file);
    home.write(QStringLiteral("금융결제원자동이체/GW869012345670925"), {});
    gCmsMonth = QStringLiteral("202409");
    QObject opener;
    opener.setProperty("Tag", QStringLiteral("1"));
    for (auto _ : state) {
        xfrmCMSViri* w = xfrmCMSViri::Show(host, &opener);  // loads the list
        if (book) w->xCmdIPCheck_Click();
        state.counters["rows"] = w->grid->rows() - 1;
        delete w;
    }
}
static void BM_Load(benchmark::State& state) { run(state, false); }
static void BM_LoadAndBook(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadAndBook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
