// Booking a giro OCR result file of 10,000 payments into one member database
// of 100,000 members with two years of dues rows, the arrears item on.
#include "BenchSupport.h"
#include "dues/GiroOcr.h"
#include "members/MemberDb.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Times GiroOcr::book on a generated payment file. The member database is built once as an
// unbooked master, and each iteration books into a fresh copy, since booking changes the data and
// a second run on the same file would measure something else. The payment file is written once
// before the loop and read again by each pass. A run in which fewer or more payments are booked
// than the file holds is reported as an error.
constexpr int kMembers = 100000;
constexpr int kPayments = 10000;

// The member database as it is before any booking.
const QString& pristineFile() {
    static const QString path = makeMemberFile(QStringLiteral("pristine.mdb"), [](dao::Database& db) {
        db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 참고14, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, printf('%06d', i), 1000000 + i FROM n").arg(kMembers - 1));
        db.Execute(QStringLiteral(
            "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
            "WITH RECURSIVE y(v) AS (SELECT 2023 UNION ALL SELECT v + 1 FROM y WHERE v < 2024), "
            "m(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM m WHERE v < 11) "
            "SELECT codeman, y.v, m.v, 10000, 0, '' FROM 회원명부, y, m"));
    });
    return path;
}

// 10,000 payments spread over the members; every fifth pays three months.
QByteArray giroFile() {
    QByteArray out;
    // Pads a record to 120 characters and ends it with a line feed, so short header and trailer
    // records get the same length as the payments.
    const auto record = [&](const QByteArray& fields) { out += fields.leftJustified(120, ' ') + '\n'; };
    record(QByteArray("GR151234567      20240110"));
    for (int i = 0; i < kPayments; ++i) {
        QByteArray r(120, ' ');
        r.replace(9, 8, "20240105");
        // 7919 shares no factor with 100,000, so the 10,000 payments hit 10,000 different members.
        // For i = 13 the product 102,947 leaves 2,947, the serial that member also carries in
        // 참고14, here padded to 13 digits.
        r.replace(51, 13, QByteArray::number((i * 7919) % kMembers).rightJustified(13, '0'));
        r.replace(64, 4, "2024");
        // The file counts months from 01 to 12, whereas the dues table stores 0 to 11.
        r.replace(68, 2, QByteArray::number(i % 12 + 1).rightJustified(2, '0'));
        r.replace(73, 11, QByteArray::number(i % 5 == 0 ? 30000 : 10000).rightJustified(11, '0'));
        record(r);
    }
    record(QByteArray("T"));
    return out;
}

void BM_BookGiroOcrFile(benchmark::State& state) {
    const QString pristine = pristineFile();
    const QString data = benchFile(QStringLiteral("데이타"));
    QDir().mkpath(data);
    const QString file = benchFile(QStringLiteral("GR15bench.txt"));
    {
        // The inner block closes the file, and so flushes it, before any booking reads it.
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(giroFile());
    }
    GiroOcr::Job job;
    job.filePath = file;
    job.dataFolder = data;
    job.today = QDate(2024, 1, 20);
    job.arrears = true;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = QDir(data).filePath(QStringLiteral("Member.mdb"));
        // QFile::copy does not overwrite an existing file, so the copy booked by the previous pass
        // has to go first. Both steps run with the timer paused.
        QFile::remove(target);
        QFile::copy(pristine, target);
        state.ResumeTiming();
        const GiroOcr::Result r = GiroOcr::book(job);
        if (r.booked != kPayments) state.SkipWithError("not every payment was booked");
    }
}
BENCHMARK(BM_BookGiroOcrFile)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
