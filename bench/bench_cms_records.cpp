// The clearing house's files: a withdrawal request built and written whole,
// and a result file read with every field cut.
#include "cms/CmsRecords.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

// Two directions of the record format are timed separately: items are turned into GW83 bytes and
// written to disk, and a GW84 file is read from disk and parsed. The input of each is prepared
// before its loop, so the clock covers the file access and the format code but not the making of
// the test data.
static void BM_BuildAndWriteGw83(benchmark::State& state) {
    QList<cms::Gw83Item> items;
    for (int i = 0; i < state.range(0); ++i)
        items << cms::Gw83Item{QString::number(1000000 + i), QStringLiteral("088"), QStringLiteral("110123456789"),
                               QStringLiteral("8001011234567"), QStringLiteral("30000"), QStringLiteral("010-1234-5678")};
    const cms::Gw83Institution inst{QStringLiteral("회원관리협회"), QStringLiteral("0881234"),
                                    QStringLiteral("123456789012"), QStringLiteral("홍길동")};
    const QString path = benchFile(QStringLiteral("GW83"));
    for (auto _ : state)
        cms::writeWhole(path, cms::buildGw83(QStringLiteral("1234567"), inst, QDate(2024, 9, 23),
                                             QStringLiteral("통신료"), items).bytes);
}
BENCHMARK(BM_BuildAndWriteGw83)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);

static void BM_ReadGw84(benchmark::State& state) {
    QByteArray rec(160, ' ');
    rec.replace(0, 6, "GW8411");
    // The first record is the header. Records follow each other without line breaks, so 10,000
    // payers give 10,002 records, or 1,600,320 bytes.
    QByteArray file = rec;
    for (int i = 0; i < state.range(0); ++i) {
        QByteArray d(160, ' ');
        d.replace(0, 6, "GW8422");
        const QByteArray payer = QByteArray::number(1000000 + i);
        // Offsets count from 0 here. The amount below is zero-filled to its full 11 bytes, which
        // keeps the record at 160.
        d.replace(14, payer.size(), payer);
        d.replace(85, 11, "00000030000");
        d.replace(97, 2, "25");
        file += d;
    }
    // The header is reused as the trailer: overwriting two bytes at offset 4 turns GW8411 into
    // GW8433.
    rec.replace(4, 2, "33");
    file += rec;
    const QString path = benchFile(QStringLiteral("GW84"));
    cms::writeWhole(path, file);
    for (auto _ : state) benchmark::DoNotOptimize(cms::readGw84(cms::readFile(path)).rows.size());
}
BENCHMARK(BM_ReadGw84)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
