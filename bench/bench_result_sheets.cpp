// A CMS result sheet marked against a member file (members as the argument)
// with two years of dues rows each, unpaid. A quarter of the members pay,
// spread evenly over the file: 2,500 rows at 10,000 members, 25,000 at
// 100,000 and, since a sheet holds no more, 25,000 at 300,000.
#include "BenchSupport.h"
#include "dues/ResultSheets.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

int sheetRows(int members) { return std::min(members / 4, ResultSheets::kMaxDataRows); }

// Members 1..members by customer code; dues of 2023 and 2024, unpaid.
QString templateFile(int members) {
    return memberFileOnce(QStringLiteral("MemberT%1.mdb").arg(members), [members](dao::Database& db) {
        for (int i = 1; i <= members; ++i) {
            const qint64 c = 1000000 + i;
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 참고14, codeman) VALUES ('회원', ?, ?)"),
                       {QString::number(i), c});
            for (int y = 2023; y <= 2024; ++y)
                for (int m = 0; m < 12; ++m)
                    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
                                              "VALUES (?, ?, ?, 10000, 0, '')"),
                               {c, y, m});
        }
    });
}

// Each row pays months of 10,000 in June 2024 (every tenth row is a failed
// withdrawal that only brings its note); the codes come zero-padded.
QString sheetFile(int members, int months) {
    const QString p = benchFile(QStringLiteral("cms%1-%2.xlsx").arg(members).arg(months));
    if (QFile::exists(p)) return p;
    const int rows = sheetRows(members), step = members / rows;
    lxw_workbook* book = workbook_new(QFile::encodeName(p).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    worksheet_write_string(sheet, 0, 1, "구분", nullptr);
    for (int r = 1; r <= rows; ++r) {
        worksheet_write_string(sheet, r, 1, "CMS", nullptr);
        worksheet_write_string(sheet, r, 2, "2024-06-25", nullptr);
        worksheet_write_string(sheet, r, 5, "6월분", nullptr);
        worksheet_write_number(sheet, r, 14, 10000 * months, nullptr);
        worksheet_write_string(sheet, r, 16, r % 10 ? "출금성공" : "잔액부족", nullptr);
        worksheet_write_string(sheet, r, 17,
                               QStringLiteral("%1").arg(r * step, 8, 10, QLatin1Char('0')).toUtf8().constData(), nullptr);
    }
    workbook_close(book);
    return p;
}

// A fresh copy of the member file on the disk, opened: the booking and the
// floor each pay for their own writes, not for those of the copy.
dao::Database freshCopy(int members) {
    const QString work = benchFile(QStringLiteral("Member.mdb"));
    copyToDisk(templateFile(members), work);
    return dao::Database::Open(work);
}

// The workbook read and booked as the menu's job does it.
int book(dao::Database& db, const QString& sheet, ResultSheets::Booking booking) {
    return ResultSheets::markWorkbook(db, ResultSheets::Variant::Cms, sheet, QStringLiteral("hoewon2"), "bench", booking).marked;
}

void bookSheet(benchmark::State& state, ResultSheets::Booking booking, int months = 3) {
    const int members = int(state.range(0));
    const QString sheet = sheetFile(members, months);
    int marked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dao::Database db = freshCopy(members);
        state.ResumeTiming();
        marked = book(db, sheet, booking);
    }
    state.counters["rows"] = sheetRows(members);
    state.counters["marked"] = marked;
}

void BM_CmsSheetAgainstMemberFile(benchmark::State& state) { bookSheet(state, ResultSheets::Booking::Together); }
BENCHMARK(BM_CmsSheetAgainstMemberFile)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each row pays only the month it is for, as most withdrawals do: no spread.
void BM_CmsSheetOneMonthEach(benchmark::State& state) { bookSheet(state, ResultSheets::Booking::Together, 1); }
BENCHMARK(BM_CmsSheetOneMonthEach)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sheet booked one row after another, as before.
void BM_CmsSheetRowByRow(benchmark::State& state) { bookSheet(state, ResultSheets::Booking::RowByRow); }
BENCHMARK(BM_CmsSheetRowByRow)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: only the writes the booking ends in, the same months marked by
// one statement and committed, without reading the sheet or finding anyone;
// the months of the three-month sheet, then of the one-month sheet.
void markOnly(dao::Database& db, int rows, int step, int firstMonth) {
    dao::Transaction t(db);
    db.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "UPDATE 금액 SET 납입여부 = 1, 납입날짜 = '2024.06.25' "
                              "WHERE 회원번호 IN (SELECT 1000000 + i * ? FROM n WHERE i % 10 <> 0) "
                              "AND 년도 = 2024 AND 월 BETWEEN ? AND 4"),
               {rows, step, firstMonth});
    t.commit();
}

void sameMarks(benchmark::State& state, int firstMonth) {
    const int members = int(state.range(0));
    const int rows = sheetRows(members), step = members / rows;
    for (auto _ : state) {
        state.PauseTiming();
        dao::Database db = freshCopy(members);
        state.ResumeTiming();
        markOnly(db, rows, step, firstMonth);
    }
}
void BM_SameMarksByOneStatement(benchmark::State& state) { sameMarks(state, 2); }
BENCHMARK(BM_SameMarksByOneStatement)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_SameMarkOfOneMonthByOneStatement(benchmark::State& state) { sameMarks(state, 4); }
BENCHMARK(BM_SameMarkOfOneMonthByOneStatement)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The booking and its floor taken in turn within one run, each on its own
// fresh copy, so that a slow spell of the disk falls on both: the time is the
// booking's, "ratio" the booking's time over the floor's.
void againstFloor(benchmark::State& state, int months) {
    const int members = int(state.range(0));
    const int rows = sheetRows(members), step = members / rows;
    const QString sheet = sheetFile(members, months);
    double booked = 0, floor = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        const auto timed = [&](auto&& job) {
            dao::Database db = freshCopy(members);
            const auto start = std::chrono::steady_clock::now();
            job(db);
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        const auto floorRun = [&] { floor += timed([&](dao::Database& db) { markOnly(db, rows, step, 5 - months); }); };
        if (floorFirst) floorRun();
        const double b = timed([&](dao::Database& db) { benchmark::DoNotOptimize(book(db, sheet, ResultSheets::Booking::Together)); });
        if (!floorFirst) floorRun();
        floorFirst = !floorFirst;
        booked += b;
        state.SetIterationTime(b);
    }
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / double(state.iterations()));
    state.counters["ratio"] = floor > 0 ? booked / floor : 0;
}
void BM_CmsOneMonthAgainstItsFloor(benchmark::State& state) { againstFloor(state, 1); }
BENCHMARK(BM_CmsOneMonthAgainstItsFloor)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
void BM_CmsThreeMonthsAgainstItsFloor(benchmark::State& state) { againstFloor(state, 3); }
BENCHMARK(BM_CmsThreeMonthsAgainstItsFloor)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();

}  // namespace
