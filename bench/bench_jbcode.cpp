// Delivery codes: the refill of JBCode from 34,000 lines of the stand-in, and
// the fill before printing over 10,000 work rows whose 2,000 distinct postal
// codes are missing from the table (one request per code).
#include "JbCodeAnswers.h"
#include "TestSupport.h"
#include "platform/http/Http.h"
#include "postal/JBCodeFill.h"
#include "postal/ZipDb.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Both timings run in a temporary home and do their preparation with the clock paused or before
// the loop. The refill puts tab-separated lines in a served folder, makes that service the base
// address, and times the refill of a newly created JBCode table. The fill takes only a cache as
// argument, so the member, work and postal databases reach it through the globals set up in each
// pass; the number of requests is reported beside the time.
void BM_Refill34000(benchmark::State& state) {
    TempHome home;
    Gm::GetDir();
    ZipDb::ensureFile();
    QByteArray lines;
    // The first field runs from 10000 to 43999, so no code occurs twice.
    for (int i = 0; i < 34000; ++i)
        lines += QStringLiteral("%1\t41\t중앙\t730\t동부\t26\t35\n").arg(10000 + i, 5, 10, QChar(u'0')).toUtf8();
    ServedFiles files;
    files.write(QStringLiteral("jbcode.txt"), lines);
    DevService service(QString(), files.path());
    service.useAsServiceBase();
    for (auto _ : state) {
        state.PauseTiming();
        // Deleting the file makes the second pass start from an empty table, as the first one did.
        QFile::remove(ZipDb::path());
        ZipDb::ensureFile();
        TableDefJBCode();
        state.ResumeTiming();
        Api::gsTableDefJBCode2();
    }
}
BENCHMARK(BM_Refill34000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FillBeforePrinting(benchmark::State& state) {
    TempHome home;
    Gm::GetDir();
    ZipDb::ensureFile();
    TableDefJBCode();
    JbCodeAnswers service(QStringLiteral("417302635\t중앙\t동부"));
    for (auto _ : state) {
        state.PauseTiming();
        gDbZip = dao::Database::Open(ZipDb::path());
        gRsJbCode = gDbZip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        gRsJbCode.setIndex(QStringLiteral("PrimaryKey"));
        QFile::remove(home.file(QStringLiteral("m.mdb")));
        QFile::remove(home.file(QStringLiteral("w.mdb")));
        gDbMember = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        gDbMember.Execute(QStringLiteral("CREATE TABLE 회원명부 (참고12 TEXT, codeman INTEGER)"));
        gDbMember.Execute(QStringLiteral("CREATE INDEX m_codeman ON 회원명부 (codeman)"));
        gDbWork = dao::Database::Create(home.file(QStringLiteral("w.mdb")));
        // The name holds its own quotes and outer spaces, so it can be joined straight into SQL
        // text. It must match the table created in the next statement.
        gWorkTable = QStringLiteral(" \"tmp_tb_b\" ");
        gDbWork.Execute(QStringLiteral("CREATE TABLE \"tmp_tb_b\" (배달장소 TEXT, 우편번호1 TEXT, 주소11 TEXT, 주소12 TEXT, "
                                       "우편번호2 TEXT, 주소21 TEXT, 주소22 TEXT, 참고12 TEXT, codeman TEXT, member_row INTEGER)"));
        {
            // One transaction per file spares 10,000 separate commits in each. Both end with this
            // block, before the fill starts.
            dao::Transaction tw(gDbWork);
            dao::Transaction tm(gDbMember);
            for (int i = 0; i < 10000; ++i) {
                // Member i + 1 is the member file's row i + 1.
                gDbWork.Execute(QStringLiteral("INSERT INTO \"tmp_tb_b\" VALUES ('0', ?, '서울', '', '', '', '', '', ?, ?)"),
                                {QString::number(60000 + i % 2000), QString::number(i + 1), i + 1});
                gDbMember.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES ('', ?)"), {i + 1});
            }
            tw.commit();
            tm.commit();
        }
        // The count restarts and the cache is new, so the requests reported belong to this pass
        // alone.
        service.requests = 0;
        JBCodeFill::Cache cache;
        state.ResumeTiming();
        const JBCodeFill::Counts c = JBCodeFill::psJBCodeFill(cache);
        state.PauseTiming();
        if (c.m != 10000) state.SkipWithError("not every row was filled");
        state.counters["requests"] = service.requests;
        // The recordset is closed before its database, and the member and work files are closed
        // before another pass would delete them.
        gRsJbCode.Close();
        gDbZip.Close();
        gDbMember.Close();
        gDbWork.Close();
        // The library stops the clock itself after the last pass, so it has to be running again
        // when the body ends.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillBeforePrinting)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
