// The withdrawal list ("전체조회") and the request file ("GW83파일생성") on a
// file whose members all pay by automatic transfer, two years of dues each.
#include "cms/CmsHost.h"
#include "cms/CmsInstitution.h"
#include "cms/TransferGrid.h"
#include "cms/xfrmCMS.h"

#include "BenchSupport.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Button handlers of the xfrmCMS window are timed on a member file that is generated once per size
// and then shared by the benchmarks. Setup opens that file, stores the institution's details and
// shows the window. Each benchmark then calls a handler directly and reports the grid's row count.
// The file is opened in place rather than copied, so whatever a handler writes to it is there for
// the next benchmark of the same size.
QString memberFile(int members) {
    static QHash<int, QString> made;
    if (made.contains(members)) return made[members];
    return made[members] = makeMemberFile(QStringLiteral("Cms%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 그룹, 납입유무, 참고14, 참고1, 참고2, 참고3, 참고8, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '자동이체', '1', '' || (100000 + i), '088', '110' || i, '8001011234567', "
            "'010-1234-5678', 1000000 + i FROM n").arg(members - 1));
        // Two years of dues; every member owes the two months before September and September.
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, CASE WHEN y.v = 2024 AND m.v BETWEEN 6 AND 8 THEN 0 ELSE 1 END, '' "
            "FROM 회원명부, y, m"));
        db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
    });
}


// Holds what the window needs for as long as it is shown. Members are destroyed in reverse order
// after the destructor body, so deleting w there ends the window before host, ui and home go.
struct Setup {
    TempHome home;
    ScriptedUi ui;
    BenchCmsHost host;
    xfrmCMS* w = nullptr;
    explicit Setup(int members) {
        // Set after home is constructed and before the window is shown; BM_ReadBack also builds
        // its paths from it.
        gAppPath = sys::programFolder();
        host.db = dao::Database::Open(memberFile(members));
        CmsInstitution::write({QStringLiteral("회원관리협회"), QStringLiteral("0881234"), QStringLiteral("1"),
                               QStringLiteral("홍길동")});
        w = xfrmCMS::Show(host);
        w->xtxtNapH->setText(QStringLiteral("0925"));
    }
    ~Setup() { delete w; }
};

}  // namespace

static void BM_WithdrawalList(benchmark::State& state) {
    Setup s(int(state.range(0)));
    for (auto _ : state) s.w->xCmdAll_Click();
    state.counters["rows"] = s.w->grid->rows() - 1;
}
BENCHMARK(BM_WithdrawalList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_RequestFile(benchmark::State& state) {
    Setup s(int(state.range(0)));
    // The list is filled once before the loop, so only the making of the request file is timed.
    s.w->xCmdAll_Click();
    for (auto _ : state) s.w->xCmdEDI_Click();
    state.counters["rows"] = s.w->grid->rows() - 1;
}
BENCHMARK(BM_RequestFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A request file of 20,000 records read back beside each member's unpaid amount.
static void BM_ReadBack(benchmark::State& state) {
    // Setup must come first here: the code below uses the gAppPath it sets and reads back the
    // institution it wrote.
    Setup s(int(state.range(0)));
    QList<cms::Gw83Item> items;
    // Takes every fifth payer number, from 100000 to 199995, which all belong to members when the
    // argument is 100,000. A smaller member count would leave some records without a member. The
    // amount 30000 equals the three unpaid months of 10,000 each.
    for (int i = 0; i < 20000; ++i)
        items << cms::Gw83Item{QString::number(100000 + i * 5), QStringLiteral("088"), QStringLiteral("110") + QString::number(i),
                               QStringLiteral("8001011234567"), QStringLiteral("30000"), QStringLiteral("010-1234-5678")};
    // The folder has to exist before the file can be written into it.
    QDir(gAppPath).mkpath(QStringLiteral("금융결제원자동이체"));
    cms::writeWhole(QDir(gAppPath).filePath(QStringLiteral("금융결제원자동이체/GW839012345670923")),
                    cms::buildGw83(QStringLiteral("1234567"), CmsInstitution::read(), QDate(2024, 9, 23),
                                   QStringLiteral("통신료"), items).bytes);
    for (auto _ : state) s.w->sCount83Get();
    state.counters["rows"] = s.w->grid->rows() - 1;
}
BENCHMARK(BM_ReadBack)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
