// The tax-invoice workbooks: 5,000 selected members of a 100,000-member file
// with two years of paid dues rows each, into six workbooks of 999 rows.
#include "BenchSupport.h"
#include "PlainPrintWindows.h"
#include "platform/sys/Sys.h"
#include "print/giro/TaxInvoice.h"
#include "shared/MemberState.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The member file is filled by two INSERT statements, a spread of its members is selected in a
// Grid, and one TaxInvoice::write over that selection is timed. Grid answers for the main screen
// with a plain recordset and a vector of bookmarks. The workbooks are looked for under the folder
// named in HOEWON_HOME, so that variable is set and the folder made before anything is written.
QString memberFile(int members) {
    return memberFileOnce(QStringLiteral("Tax%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 회사명, 주소11, 주소12, 이메일, 비고2, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '대표' || i, '상호' || i, '서울특별시 중구 예시로 ' || i, '1층', 'm' || i || '@example.org', "
            "printf('123-45-%05d', i % 100000), 1000000 + i FROM n")
                       .arg(members - 1));
        // Members, two years and twelve months are cross joined: 24 rows a member, 2,400,000 for
        // 100,000 members. 월 counts from 0 while the date counts from 1, so 월 4 of 2024 is paid on
        // 2024.05.05.
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 11000, 1, printf('%d.%02d.05', y.v, m.v + 1) FROM 회원명부, y, m"));
    });
}

// The selection is handed out as a copy but the list by reference, so the recordset has to stay
// open until the write has returned.
struct Grid : CountHost {
    dao::Recordset list;
    QVector<dao::Bookmark> rows;
    QVector<dao::Bookmark> selection() const override { return rows; }
    dao::Recordset& listRecordset() override { return list; }
    void setSelection(const QVector<dao::Bookmark>& r) override { rows = r; }
};

void BM_TaxInvoices(benchmark::State& state) {
    const int members = int(state.range(0));
    const QString home = QFileInfo(benchFile(QStringLiteral("home"))).absoluteFilePath();
    qputenv("HOEWON_HOME", home.toUtf8());
    QDir().mkpath(home);
    gDbMember = dao::Database::Open(memberFile(members));
    Grid grid;
    grid.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    // For 100,000 members the step is 20, which selects 5,000 rows. The argument must be at least
    // 5,000, since the step would otherwise be 0 and the loop would not advance.
    for (int i = 0; i < grid.list.RecordCount(); i += members / 5000) grid.rows << grid.list.BookmarkAt(i);
    resetPeakMemory();
    for (auto _ : state) {
        // Month 4 is May, counted from 0 as in the dues rows, and agrees with the invoice date and
        // the title.
        const int rows = TaxInvoice::write(&grid, QStringLiteral("2024"), 4, QDate(2024, 5, 25),
                                           QStringLiteral("2024-05 세금계산서"));
        // Counting and deleting the workbooks is kept off the clock. At 999 rows a book, 5,000
        // rows fill five books and leave 5 rows for a sixth.
        state.PauseTiming();
        state.counters["rows"] = rows;
        state.counters["books"] =
            QDir(home + QStringLiteral("/세금계산서")).entryList({QStringLiteral("*.xlsx")}, QDir::Files).size();
        QDir(home + QStringLiteral("/세금계산서")).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peakMemoryMB();
    grid.list.Close();
    gDbMember.Close();
}
BENCHMARK(BM_TaxInvoices)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
