// The member list over 100,000 members: opening it, reading it whole, and
// the same query through the sqlite3 shell for comparison. The shell starts,
// sorts the whole rows and prints every column as text; the read of the open
// list (its row ids already sorted, as the first benchmark times) turns every
// field into a value and that into text, as the program's callers do.
#include "BenchSupport.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kMembers = 100000;
const QString kListSql = QStringLiteral("Select * from 회원명부 order by 성명");

QString syllables(QRandomGenerator& r, int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(char16_t(0xAC00 + r.bounded(11172)));
    return s;
}

QString digits(QRandomGenerator& r, int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'0' + r.bounded(10));
    return s;
}

// One member file for the whole run, every column filled.
const QString& memberFile() {
    static const QString path = makeMemberFile(QStringLiteral("Member.mdb"), [](dao::Database& db) {
        const auto& fields = MemberDb::memberFields();
        QStringList cols, marks;
        for (const auto& f : fields) {
            cols << dao::quoteName(f.name);
            marks << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u','));
        QRandomGenerator r(42);
        for (int i = 0; i < kMembers; ++i) {
            QVariantList v;
            for (int c = 0; c < fields.size(); ++c) {
                const auto& f = fields[c];
                if (f.type == dao::FieldType::Long) v << qlonglong(1000000 + i);
                else if (f.type == dao::FieldType::Memo) v << syllables(r, 12);
                else if (f.name.startsWith(QStringLiteral("전화"))) v << QStringLiteral("010-%1-%2").arg(digits(r, 4), digits(r, 4));
                else if (f.name.startsWith(QStringLiteral("우편"))) v << digits(r, 5);
                else if (f.name.startsWith(QStringLiteral("주소"))) v << QStringLiteral("서울특별시 ") + syllables(r, 12);
                else v << syllables(r, qMin(f.size, 3 + int(r.bounded(3))));
            }
            db.Execute(sql, v);
        }
    });
    return path;
}

void BM_OpenListAndMoveLast(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile());
    for (auto _ : state) {
        dao::Recordset rs = db.OpenRecordset(kListSql);
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.AbsolutePosition());
    }
}

void BM_ReadEveryRowsFields(benchmark::State& state) {
    dao::Database db = dao::Database::Open(memberFile());
    dao::Recordset rs = db.OpenRecordset(kListSql);
    const int n = rs.FieldCount();
    for (auto _ : state) {
        qint64 chars = 0;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            for (int i = 0; i < n; ++i) chars += rs.Value(i).toString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = rs.RecordCount();
}

void BM_SqliteShellSameQuery(benchmark::State& state) {
    const QByteArray cmd = QStringLiteral("sqlite3 '%1' '%2' > /dev/null").arg(memberFile(), kListSql).toUtf8();
    for (auto _ : state)
        if (std::system(cmd.constData()) != 0) state.SkipWithError("sqlite3 failed");
}

}  // namespace

BENCHMARK(BM_OpenListAndMoveLast)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadEveryRowsFields)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteShellSameQuery)->Unit(benchmark::kMillisecond)->UseRealTime();
