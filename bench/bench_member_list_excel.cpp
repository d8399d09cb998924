// The Excel button's own workbooks over a generated member file, from the
// call to the written file: the address list of every member selected, and
// the cumulative non-payer workbook over the whole list with two years of
// dues rows per member.
#include "BenchSupport.h"
#include "dues/PayersWorkbook.h"
#include "shared/FindState.h"
#include "shared/MemberState.h"
#include "transfer/reports/MemberListExcel.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The generated file gives every member 24 dues rows, a third of them unpaid. runOver opens it
// into the shared globals, wraps the name-ordered list in a Host and times the job it is given.
// The address list works from the bookmarks of all rows; the non-payer workbook runs with no row
// selected and takes its search values from globals set beforehand. After each pass the written
// file is checked for and deleted with the clock stopped.
QString memberFile(int members) {
    return memberFileOnce(QStringLiteral("Excel%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (일자, 성명, 직책, 주소11, 주소12, 우편번호1, 주소21, 주소22, 우편번호2, 회사명, 전화1, "
            "전화5, 이메일, 그룹, 참고14, 배달장소, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '2024.01.01', '회원' || i, '대리', '서울특별시 중구 예시로 ' || i, '(예시빌딩)', '04500', "
            "'서울특별시 마포구 집로 ' || i, '101호', '04000', '회사' || (i % 500), '02-' || i, '010-' || i, "
            "'m' || i || '@example.org', '' || (i % 10), printf('%06d', i), '' || (i % 2), 1000000 + i FROM n")
                       .arg(members - 1));
        // This must follow the member insert, since it reads 회원명부. Two years times months 0 to 11
        // make 240,000 rows for 10,000 members. Member 1000000 is unpaid in months 2, 5, 8 and 11
        // of both years, because 1000002 and every third number after it divide by 3; those rows
        // get an empty payment date.
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, CASE WHEN (codeman + m.v) % 3 = 0 THEN 0 ELSE 1 END, "
            "CASE WHEN (codeman + m.v) % 3 = 0 THEN '' ELSE '2024.01.05' END FROM 회원명부, y, m"));
    });
}

// One object serves both jobs by implementing the host interfaces of each. Only option 0 of the
// panel reads as chosen, there are no list conditions, and the empty setters drop what the jobs
// report back.
struct Host : ExcelButtonHost, PayStatusHost, BenchReportHost {
    QVector<dao::Bookmark> rows;
    QVector<dao::Bookmark> selectedRows() const override { return rows; }
    bool panelShown() const override { return true; }
    void showPanel(bool) override {}
    bool panelOption(int index) const override { return index == 0; }
    bool dateSearchMode() const override { return false; }
    dao::Database& memberDb() override { return gDbMember; }
    QVector<DuesSearch::Sql> listConditions() const override { return {}; }
    QString listOrder() const override { return {}; }
    QString findAllTag() const override { return {}; }
    void setFindAllTag(const QString&) override {}
    void setCurrentSql(const DuesSearch::Sql&) override {}
    void setListRecordset(dao::Recordset) override {}
    void clearDateSearchMark() override {}
    void selectAllForPrinting() override {}
    void refreshGrid() override {}
};

// With selectAll false, host.rows stays empty and selectedRows() returns nothing, though the list
// itself is still open over all members.
template <class Job>
void runOver(benchmark::State& state, bool selectAll, Job job) {
    const int members = int(state.range(0));
    useBenchHome();
    gDbMember = dao::Database::Open(memberFile(members));
    // The dues table is opened once for all passes, with its primary key as the current index,
    // before any job runs.
    gRsAmount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
    gRsAmount.setIndex(QStringLiteral("PrimaryKey"));
    Host host;
    host.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY 성명"));
    if (selectAll)
        for (int i = 0; i < host.list.RecordCount(); ++i) host.rows << host.list.BookmarkAt(i);
    OpenedFile written;
    resetPeakMemory();
    for (auto _ : state) {
        job(host);
        // The check and the delete are housekeeping, so they stay out of the measured time.
        state.PauseTiming();
        if (written.path.isEmpty()) state.SkipWithError("no workbook");
        QFile::remove(written.path);
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peakMemoryMB();
    // Both recordsets read gDbMember, so they are closed before it.
    host.list.Close();
    gRsAmount.Close();
    gDbMember.Close();
}

void BM_AddressList(benchmark::State& state) {
    runOver(state, true, [](Host& host) { ExcelButton::psExcelOutJK(host, 0); });
}
BENCHMARK(BM_AddressList)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CumulativeNonPayers(benchmark::State& state) {
    // pExcelMi receives only the host, so these values are set as globals before runOver starts
    // the job.
    gFindFrom = QStringLiteral("6");
    gFindTo = QStringLiteral("1");
    gFindMode = QStringLiteral("0");
    runOver(state, false, [](Host& host) { pExcelMi(host); });
}
BENCHMARK(BM_CumulativeNonPayers)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
