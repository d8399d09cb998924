// A CMS result sheet of 25,000 rows marked against a member file of 100,000
// members with two years of dues rows each (seconds per run).
#include "BenchSupport.h"
#include "dues/ResultSheets.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

constexpr int kMembers = 100000;
constexpr int kRows = 25000;

// Members 1..kMembers by customer code; dues of 2023 and 2024, unpaid.
const QString& templateFile() {
    static const QString path = makeMemberFile(QStringLiteral("MemberT.mdb"), [](dao::Database& db) {
        for (int i = 1; i <= kMembers; ++i) {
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
    return path;
}

// Every fourth member pays three months in June 2024; the codes come zero-padded.
const QString& sheetFile() {
    static const QString path = [] {
        const QString p = benchFile(QStringLiteral("cms.xlsx"));
        lxw_workbook* book = workbook_new(QFile::encodeName(p).constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 1, "구분", nullptr);
        for (int r = 1; r <= kRows; ++r) {
            worksheet_write_string(sheet, r, 1, "CMS", nullptr);
            worksheet_write_string(sheet, r, 2, "2024-06-25", nullptr);
            worksheet_write_string(sheet, r, 5, "6월분", nullptr);
            worksheet_write_number(sheet, r, 14, 30000, nullptr);
            worksheet_write_string(sheet, r, 16, r % 10 ? "출금성공" : "잔액부족", nullptr);
            worksheet_write_string(sheet, r, 17, QStringLiteral("%1").arg(r * 4, 8, 10, QLatin1Char('0')).toUtf8().constData(), nullptr);
        }
        workbook_close(book);
        return p;
    }();
    return path;
}

void BM_CmsSheetAgainstMemberFile(benchmark::State& state) {
    const QString work = benchFile(QStringLiteral("Member.mdb"));
    const QString sheet = sheetFile();
    const QString tmpl = templateFile();
    int marked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(work);
        QFile::copy(tmpl, work);
        dao::Database db = dao::Database::Open(work);
        state.ResumeTiming();
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(sheet);
        marked = ResultSheets::markSheet(db, ResultSheets::Variant::Cms, &s, QStringLiteral("hoewon2"), "bench").marked;
    }
    state.counters["marked"] = marked;
}
BENCHMARK(BM_CmsSheetAgainstMemberFile)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
