// The delivery-code workbooks over 10,000 selected members: the office tally
// (8,000 postal codes in JBCode, 2,000 answered by the stand-in, one request
// each), and the chosen-column workbook of the print-item choice (six upper
// and two lower items).
#include "BenchSupport.h"
#include "JbCodeAnswers.h"
#include "platform/http/Http.h"
#include "postal/ZipDb.h"
#include "print/engine/PrintHost.h"
#include "print/lists/ColumnExcel.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"
#include "transfer/reports/DeliveryTally.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Two workbook exports are timed on one kind of generated member file, with small host structs in
// place of the program's windows. The office tally reads members from a work table and looks codes
// up through the globals gDbZip and gRsJbCode, with JbCodeAnswers standing in for the remote
// service. The column workbook takes its rows from a selection of bookmarks and its columns from a
// filled Choice. In both, an OpenedFile supplies the path of the finished workbook, which is
// checked and deleted off the clock.
QString memberFile(int members) {
    return memberFileOnce(QStringLiteral("Tally%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 직책, 주소11, 주소12, 우편번호1, 회사명, 전화1, 이메일, 참고14, 배달장소, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '대리', '서울특별시 중구 예시로 ' || i, '(예시빌딩)', "
            "CASE WHEN i % 5 < 4 THEN printf('%05d', 10000 + i % 500) ELSE printf('%05d', 60000 + i % 2000) END, "
            "'회사' || (i % 500), '02-' || i, 'm' || i || '@example.org', printf('%06d', i), '0', 1000000 + i FROM n")
                       .arg(members - 1));
    });
}

// Serves both interfaces the tally needs. The two empty overrides leave the prepared work table
// alone, and the caption is kept because the benchmark treats any text in it as a failure.
struct Host : DeliveryTallyHost, BenchReportHost {
    void buildPrintSelection() override {}  // filled before the timing, as the print selection leaves it
    void RefreshJuso() override {}
    void setCaption(const QString& text) override { caption = text; }
    QString caption;
};

void BM_OfficeTally(benchmark::State& state) {
    const int members = int(state.range(0));
    const QString home = useBenchHome();
    QDir().mkpath(home + QStringLiteral("/옵션"));
    Gm::GetDir();
    ZipDb::ensureFile();
    TableDefJBCode();
    gDbZip = dao::Database::Open(ZipDb::path());
    {
        // The block ends the transaction before the table is opened as a recordset below.
        dao::Transaction t(gDbZip);
        // Covers 10000 to 10499, which is each code that members with i % 5 < 4 can have. The
        // remaining members have codes from 60000 up, which are not in the table.
        for (int i = 0; i < 500; ++i)
            gDbZip.Execute(QStringLiteral("INSERT INTO JBCode VALUES (?, '41', '중앙', ?, '동부', '26', '35')"),
                           {QStringLiteral("%1").arg(10000 + i), QStringLiteral("%1").arg(100 + i % 300)});
        t.commit();
    }
    // In DAO an index can be set only on a table-type recordset, so the type is given explicitly.
    gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
    gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
    JbCodeAnswers service(QStringLiteral("417312635\t서부\t남부"));

    gUserId = QStringLiteral("bench");
    gDbPath = home + u'/';
    gDbMember = dao::Database::Open(memberFile(members));
    Host host;
    host.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY 성명"));
    // Takes gUserId, which therefore has to be set before this call.
    Gm::setWorkTableNames(gUserId);
    Gm::gsTableDefX_Select(host.list);
    OpenedFile written;
    // Reset after the setup, so the reported peak leaves out the building of the member file.
    // Refilling the work table inside the loop still counts.
    resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        // Done with the clock stopped, because the host's buildPrintSelection does nothing and the
        // table must be full before the click.
        fillWorkTable(host.list);
        // The counter starts from zero in each iteration, so it reports the requests of one tally,
        // not a running sum.
        service.requests = 0;
        state.ResumeTiming();
        mnuJipK0_Click(host);
        state.PauseTiming();
        if (written.path.isEmpty() || !host.caption.isEmpty()) state.SkipWithError("no workbook");
        state.counters["requests"] = service.requests;
        QFile::remove(written.path);
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peakMemoryMB();
    // Recordsets are closed before the database they were opened from: host.list before gDbMember,
    // gRsJbCode before gDbZip.
    gDbWork.Close();
    host.list.Close();
    gDbMember.Close();
    gRsJbCode.Close();
    gDbZip.Close();
}
BENCHMARK(BM_OfficeTally)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A column choice held in plain arrays: rows[0] is the upper line and rows[1] the lower, with up
// to 20 items each. Entries left unfilled keep their defaults, and chkPrint2 answers from the
// printed flag of the lower line.
struct Choice : ColumnChoiceWindow {
    ColumnRow rows[2][20];
    ColumnRow row(int l, int i) const override { return rows[l][i]; }
    bool chkPrint2(int i) const override { return rows[1][i].printed; }
    bool chkLine() const override { return false; }
};

// A print host without a window. The selection is a vector of bookmarks into list, and the current
// position is the recordset's own, so moving the list moves that recordset.
struct Grid : PrintHost {
    dao::Recordset list;
    QVector<dao::Bookmark> rows;
    long selectedCount() const override { return rows.size(); }
    QVector<dao::Bookmark> selection() const override { return rows; }
    void setSelection(const QVector<dao::Bookmark>& r) override { rows = r; }
    dao::Recordset& listRecordset() override { return list; }
    int listPosition() const override { return list.AbsolutePosition(); }
    void moveList(int position) override { list.setAbsolutePosition(position); }
    SqlCond listQuery() const override { return {}; }
    bool selectAllForPrint() const override { return false; }
    QString printTag() const override { return {}; }
    void setPrintTag(const QString&) override {}
    void showListViews(bool) override {}
    void hideGroupList() override {}
    bool isTelField(int) const override { return false; }
    // Follows the same pattern as the captions given to the upper items, so item 35 is 항목35 in
    // both places.
    QString fieldCaption(int k) const override { return QStringLiteral("항목%1").arg(k); }
    bool companyGroupShown() const override { return true; }
};

void BM_ChosenColumnWorkbook(benchmark::State& state) {
    const int members = int(state.range(0));
    useBenchHome();
    gDbMember = dao::Database::Open(memberFile(members));
    Grid grid;
    grid.list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY 성명"));
    // Selects the whole list in name order, one bookmark per row, so selectedCount() gives 10,000.
    for (int i = 0; i < grid.list.RecordCount(); ++i) grid.rows << grid.list.BookmarkAt(i);
    Choice choice;
    // Item numbers of the upper line, in the order in which they fill rows[0].
    const int upper[] = {1, 2, 35, 5, 14, 34};
    for (int i = 0; i < 6; ++i) choice.rows[0][i] = {upper[i], QStringLiteral("항목%1").arg(upper[i]), true, "10"};
    choice.rows[1][0] = {19, QStringLiteral("이메일"), true, "20"};
    choice.rows[1][1] = {3, QStringLiteral("전화1"), true, "12"};
    OpenedFile written;
    resetPeakMemory();
    for (auto _ : state) {
        ColumnExcel::xCmdExcel_Click(choice, grid);
        // The check and the deletion are kept out of the time.
        state.PauseTiming();
        if (written.path.isEmpty()) state.SkipWithError("no workbook");
        QFile::remove(written.path);
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peakMemoryMB();
    grid.list.Close();
    gDbMember.Close();
}
BENCHMARK(BM_ChosenColumnWorkbook)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
