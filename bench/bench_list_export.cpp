// The list export of the column order window over a generated member file,
// every member selected: the workbook in the basic style from the click of
// its button to the written file, and the CSV file of the same selection.
#include "BenchSupport.h"
#include "members/DbOpen.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/MemberState.h"
#include "print/engine/PrintSelection.h"
#include "shared/Workspace.h"
#include "transfer/reports/ListExport.h"
#include "transfer/reports/xFrmHangSet.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

// runOver opens a generated member file as the shared gDbMember, collects a bookmark for every row
// of the name-ordered list into Host, and prepares the selection tables before the clock starts.
// It then calls the given export once per pass and closes the shared recordsets and databases.
// Host answers the questions the export window would ask the main screen. The workbook job checks
// afterwards that a written path was recorded, while the CSV job refills the work table first.
QString memberFile(int members) {
    return memberFileOnce(QStringLiteral("List%1.mdb").arg(members), [members](dao::Database& db) {
        // The recursive query counts i from 0 to members - 1. For i = 705 the postal code is
        // 005-003, the company 회사205 and the group 5. arg() replaces only the lowest-numbered
        // marker, %1, so the printf formats reach SQL unchanged; a second arg() could take one of
        // them for a marker.
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (일자, 성명, 직책, 주소11, 주소12, 우편번호1, 회사명, 전화1, 전화5, 이메일, 그룹, "
            "참고12, 참고14, 메모1, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '2024.01.01', '회원' || i, '대리', '서울특별시 중구 예시로 ' || i, '(예시빌딩)', "
            "printf('%03d-%03d', i % 700, i % 13), '회사' || (i % 500), '02-' || i, '010-' || i, "
            "'m' || i || '@example.org', '' || (i % 10), '123|45-' || i, printf('%06d', i), '메모 ' || i, "
            "1000000 + i FROM n").arg(members - 1));
    });
}

// Methods with an empty body do nothing here, so whatever buildPrintSelection would prepare has to
// be in place before an export runs.
class Host : public ListExportHost, public BenchReportHost {
public:
    QStringList listColumnEntries() const override {
        QStringList e;
        for (int i = 0; i < 36; ++i) e << QStringLiteral("항목%1").arg(i);
        return e;
    }
    // Each column shows the entry of its own number: column 3 gets 항목3.
    int listColumnChoice(int column) const override { return column; }
    QString listOrder() const override { return QStringLiteral("order by 회원명부.성명"); }
    QVector<dao::Bookmark> selectedRows() const override { return rows; }
    void buildPrintSelection() override {}
    void setHangSetTag(const QString&) override {}
    void copyMemberTemplate(const QString& path) override { DbOpen::copyTemplate(path); }
    QVector<dao::Bookmark> rows;
};

// The order of the setup matters: the user id is set before the work table names are made from it,
// and the list is open before its rows are bookmarked and passed on.
template <class Export>
void runOver(benchmark::State& state, Export exportIt) {
    const int members = int(state.range(0));
    const QString home = useBenchHome();
    QDir().mkpath(home + QStringLiteral("/옵션"));
    gUserId = QStringLiteral("bench");
    gDbPath = home + u'/';
    gDbMember = dao::Database::Open(memberFile(members));
    Host host;
    host.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY 성명"));
    for (int i = 0; i < host.list.RecordCount(); ++i) host.rows << host.list.BookmarkAt(i);
    Gm::setWorkTableNames(gUserId);
    Gm::gsTableDefX_Select(host.list);
    // No line here assigns its path, so the object has to exist before the export for the path to
    // be recorded.
    OpenedFile written;
    // The closing question of the CSV export is answered No.
    {
        const BoxAnswers no([](const ui::Box&) { return ui::Reply{ui::Answer::No, {}}; });
        resetPeakMemory();
        for (auto _ : state) exportIt(host, written);
    }
    state.counters["peakMB"] = peakMemoryMB();
    // Each recordset is closed before the database it reads.
    gRsSelect.Close();
    gDbWork.Close();
    host.list.Close();
    gDbMember.Close();
}

void BM_ListToWorkbook(benchmark::State& state) {
    runOver(state, [&](Host& host, OpenedFile& written) {
        xFrmHangSet window(host);
        window.xOptExcel[0]->setChecked(true);
        window.xCmdExcel_Click();
        if (written.path.isEmpty()) state.SkipWithError("no workbook");
        QFile::remove(written.path);
    });
}
BENCHMARK(BM_ListToWorkbook)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListToCsv(benchmark::State& state) {
    runOver(state, [&](Host& host, OpenedFile&) {
        // Filling the table and building the window stay off the clock, which restarts just before
        // the button.
        state.PauseTiming();
        // The print selection as the main screen leaves it: every member in the work table.
        fillWorkTable(host.list);
        // The shared name may be padded for use in SQL text, so it is trimmed to a bare table
        // name. Opening comes after the fill, and runOver closes this recordset at the end.
        gRsSelect = gDbWork.OpenRecordset(gWorkTable.trimmed());
        xFrmHangSet window(host);
        window.xOptExcel[0]->setChecked(true);
        state.ResumeTiming();
        window.xCmdCSV_Click();
    });
}
BENCHMARK(BM_ListToCsv)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
