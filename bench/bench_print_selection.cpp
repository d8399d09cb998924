// The print button's hand-over: BuildPrintSelection with 10,000 of 100,000
// generated members selected, beside the same statements run by the sqlite3
// shell on the same files in the same run.
#include "BenchSupport.h"
#include "RecordScreen.h"
#include "members/frmTop.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintSelection.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/Workspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 100000;
constexpr int kSelected = 10000;

// Both benchmarks share this state. The globals and work table names come first, then the members
// are committed, and only then is the list opened and the selection laid on the grid.
struct World : fixture::RecordScreen {
    dao::Recordset all;
    World() {
        // shellScript writes 'bench' into sid as a literal, while the work file and table names
        // follow gUserId, so a new id here has to be changed there too.
        gUserId = QStringLiteral("bench");
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QDir::separator();
        Gm::setWorkTableNames(gUserId);
        {
            // One transaction for all 100,000 inserts instead of a commit for each. Members 3, 13,
            // 23 and so on get 입력일시 '1', the value the last INSERT of shellScript leaves out.
            dao::Transaction t(gDbMember);
            for (int i = 0; i < kMembers; ++i)
                add(1000000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)},
                                  {QStringLiteral("주소11"), QStringLiteral("서울시 중구 세종대로 %1").arg(i)},
                                  {QStringLiteral("입력일시"), i % 10 == 3 ? QStringLiteral("1") : QStringLiteral("0")}});
            t.commit();
        }
        open();
        all = gDbMember.OpenRecordset(QStringLiteral("Select * from [회원명부]"), dao::RecordsetType::Dynaset);
        Gm::gsTableDefX_Select(all);
        QVector<dao::Bookmark> marks;
        // The step is 100000 / 10000 = 10, so positions 0, 10, 20 up to 99,990 are marked. It is
        // an integer division: with kSelected above kMembers every mark would fall on position 0.
        for (int i = 0; i < kSelected; ++i) marks << top->Data1->Recordset.BookmarkAt(i * (kMembers / kSelected));
        top->DBGrid1->SelBookmarks = marks;
    }
};

World& world() {
    static World w;
    return w;
}

// The same statements as one script for the shell.
QString shellScript(World& w) {
    const QString member = QDir(gDbPath).filePath(gDbName);
    QStringList sql;
    sql << QStringLiteral("ATTACH DATABASE '%1' AS hoewon_member;").arg(member);
    // No space stands between FROM or UPDATE and %1, so the table names have to bring their own
    // separators.
    sql << QStringLiteral("DELETE FROM%1;").arg(gWorkIdxTable);
    sql << QStringLiteral("INSERT INTO %1 (sid, codeman, member_row) SELECT '', 회원명부.codeman, 회원명부.rowid "
                          "FROM hoewon_member.회원명부 order by codeman;")
               .arg(gWorkIdxTable);
    sql << QStringLiteral("DELETE FROM%1;").arg(gWorkTable);
    sql << QStringLiteral("UPDATE%1SET sid = '';").arg(gWorkIdxTable);
    sql << QStringLiteral("BEGIN;");
    // A bookmark is compared with member_row, which the script filled from the member's rowid.
    // BEGIN and COMMIT spare the 10,000 updates a commit each.
    for (dao::Bookmark b : w.top->DBGrid1->SelBookmarks)
        sql << QStringLiteral("UPDATE%1SET sid = 'bench' WHERE member_row = %2;").arg(gWorkIdxTable).arg(b);
    sql << QStringLiteral("COMMIT;");
    // The field list is prefixed for the alias a: x,y becomes a.x,a.y. This holds for plain column
    // names, not for expressions with commas inside.
    sql << QStringLiteral("INSERT INTO %1 (%2,member_row) SELECT %3,a.rowid FROM hoewon_member.회원명부 AS a INNER JOIN %4 AS b ON "
                          "a.rowid = b.member_row WHERE b.sid = 'bench' AND a.입력일시 <> '1';")
               .arg(gWorkTable, gWorkFields, QStringLiteral("a.") + QString(gWorkFields).replace(u',', QStringLiteral(",a.")),
                    gWorkIdxTable);
    return sql.join(u'\n');
}

void BM_BuildPrintSelection(benchmark::State& state) {
    World& w = world();
    PrintHost& host = w.top->printHost();
    for (auto _ : state) BuildPrintSelection(host);
    state.counters["copied"] =
        double(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM") + gWorkTable).toLongLong());
}

void BM_SameStatementsInTheShell(benchmark::State& state) {
    World& w = world();
    const QString script = shellScript(w);
    const QString work = QDir(gAppPath).filePath(Gm::workspaceFileName(gUserId));
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {work});
        p.write(script.toUtf8());
        // End of input is what lets the shell finish; without it waitForFinished would sit out its
        // ten minutes.
        p.closeWriteChannel();
        p.waitForFinished(600000);
        if (p.exitCode() != 0) state.SkipWithError(p.readAllStandardError().constData());
    }
}

// Wall time for both, since the shell works in a child process whose CPU time is not this
// process's.
BENCHMARK(BM_BuildPrintSelection)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SameStatementsInTheShell)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
