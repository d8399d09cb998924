// The carry-over print's rows: members with 12 unpaid months each, the
// default layout plus "미수포함금액", "납입후잔액" and "납기후 금액", written into
// the work table 임시 as the print command writes them.
#include "GiroBench.h"
#include "print/giro/GiroCarryBuilder.h"
#include "shared/ScratchDb.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Times how fast carry-over rows are built and stored. carryOverRows does the work for both
// benchmarks, which differ only in the layout contents they pass: nine items here, thirty in
// kTextItems. BuildMultiMonthGiroRecords pulls members through one callback and hands finished
// rows to another, which writes them to a scratch database. The member file is prepared before the
// loop, while the scratch database, its writer and the commit lie inside it and are part of the
// measured time.
const QStringList kContents = {
    QStringLiteral("지로번호"), QStringLiteral("001 성명"),   QStringLiteral("003 주소11"),
    QStringLiteral("009 회사명"), QStringLiteral("감사합니다"), QStringLiteral("금액"),
    QStringLiteral("납기후 금액"), QStringLiteral("미수포함금액"), QStringLiteral("납입후잔액")};

// One row of each due-date, month, period, unpaid-month, name, address, total and placeholder item.
const QStringList kTextItems = {
    QStringLiteral("납부기한"),       QStringLiteral("지로번호"),       QStringLiteral("월분"),
    QStringLiteral("분기"),           QStringLiteral("가람신문금액"),   QStringLiteral("벼리신문금액"),
    QStringLiteral("가람신문내역"),   QStringLiteral("벼리신문내역"),   QStringLiteral("미납월분"),
    QStringLiteral("미납포함월분"),   QStringLiteral("미납월수"),       QStringLiteral("미납포함월수"),
    QStringLiteral("미납포함월분기간"), QStringLiteral("년"),            QStringLiteral("월"),
    QStringLiteral("기간"),           QStringLiteral("납입내역"),       QStringLiteral("작성일자"),
    QStringLiteral("성명 & 존칭"),    QStringLiteral("회사명(창봉투)"), QStringLiteral("주소1 & 주소2"),
    QStringLiteral("주소1"),          QStringLiteral("주소2"),          QStringLiteral("주소1 & 주소2(9)"),
    QStringLiteral("회사명"),         QStringLiteral("전월누계액"),     QStringLiteral("년누계액"),
    QStringLiteral("[항목1]"),        QStringLiteral("[상호]"),         QStringLiteral("감사합니다")};

// Dues rows refer to a member by codeman, so the base of 1000000 has to agree with the numbering
// in addPeerMembers. Months are stored as 0 to 11. The amount depends on the member: m = 3 owes
// 13,000 a month, 156,000 for the year, and m = 7 is back at 10,000.
void unpaidYear(dao::Database& db, int members) {
    addPeerMembers(db, members);
    for (int m = 0; m < members; ++m)
        for (int k = 0; k < 12; ++k)
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (?,?,?,?,0)"),
                       {1000000 + m, 2024, k, 10000 + (m % 7) * 1000});
}

void carryOverRows(benchmark::State& state, const QStringList& contents) {
    const int members = int(state.range(0));
    dao::Database db = dao::Database::Open(giro_bench::memberFile(QStringLiteral("giro-carry"), members, unpaidYear));
    dao::Recordset list = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    GiroCarryValues::Settings s;
    s.workYear = 2024;
    // Counted like the stored months, so 0 is the first month of the year and not an unset value.
    s.month = 0;
    s.rate = 5;
    s.surchargeRate = 5;
    s.comma = true;
    s.itemCount = 35;
    s.dueText = QStringLiteral("25");
    const int rows = int(contents.size());
    long written = 0;
    // CreateScratchDb receives only the file name, while the open and the final remove use this
    // full path, so both spellings must keep naming the same file.
    const QString scratch = QDir(sys::windowsFolder()).filePath(QStringLiteral("bench-carry.mdb"));
    for (auto _ : state) {
        Gm::CreateScratchDb(QStringLiteral("bench-carry.mdb"), rows + 1);
        dao::Database work = Gm::openScratchDb(scratch);
        // The extra column is added before the writer is made, so the writer starts on a table
        // that already has its final shape.
        GiroCarryBuilder::addRecordColumn(work);
        GiroCarryBuilder::TableWriter writer(work, rows);
        // Reset in each pass, so the counter holds the rows of one pass. The rate counter
        // multiplies by the number of iterations itself.
        written = 0;
        GiroCarryBuilder::BuildMultiMonthGiroRecords(
            db, list.RecordCount(),
            [&](int k) -> std::optional<GiroMember> {
                // The builder asks for members by position, and this moves the one shared cursor
                // of list. The member has to be read straight after the move.
                list.setAbsolutePosition(k);
                return GiroMember::current(list);
            },
            contents, s,
            [&](const GiroCarryBuilder::Row& r) {
                writer(r);
                ++written;
            });
        // Committing inside the loop counts the cost of storing the rows. The writer is declared
        // after work and is therefore destroyed before the database it writes to.
        writer.commit();
    }
    // The scratch file lies in the user's own folder: hundreds of MB left there otherwise.
    QFile::remove(scratch);
    state.counters["rows"] = double(written);
    state.counters["rows/s"] = benchmark::Counter(double(written), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CarryOverRows(benchmark::State& state) { carryOverRows(state, kContents); }
void BM_CarryOverTextRows(benchmark::State& state) { carryOverRows(state, kTextItems); }

BENCHMARK(BM_CarryOverTextRows)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CarryOverRows)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
