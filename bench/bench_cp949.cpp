// Byte width of Korean text: the table lookup every width rule rests on.
#include "platform/text/Cp949.h"

#include <benchmark/benchmark.h>

static void BM_ByteLength(benchmark::State& state) {
    const QString text = QString::fromUtf8("서울특별시 강남구 테헤란로 123 회원빌딩 4층");
    for (auto _ : state) benchmark::DoNotOptimize(Cp949::byteLength(text));
}
BENCHMARK(BM_ByteLength);
