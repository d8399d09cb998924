// Byte-width helpers over a register's worth of addresses: the bulk jobs run
// them over every member row.
#include "shared/Gm.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <random>
#include <vector>

namespace {

// Three timings share one list of 100,000 made-up addresses, built on the first call of
// addresses() and then kept for the process. Each fetches it ahead of its timed loop, so making
// the text is not measured. A pass hands each address to one Gm helper and keeps the optimiser
// from dropping the result; passes times list length gives the reported rate.
constexpr int kAddresses = 100000;

// Road-name addresses as the postal register writes them, 20 to 90 bytes,
// a third with a building in parentheses.
const std::vector<QString>& addresses() {
    static const std::vector<QString> all = [] {
        const QStringList cities = QString::fromUtf8(
            "서울특별시,부산광역시,대구광역시,인천광역시,광주광역시,대전광역시,울산광역시,경기도 성남시,"
            "강원도 춘천시,충청북도 청주시,전라남도 목포시,경상북도 포항시,제주특별자치도 제주시").split(u',');
        const QStringList districts =
            QString::fromUtf8("강남구,종로구,해운대구,수성구,남동구,북구,유성구,분당구,중구,상당구").split(u',');
        const QStringList roads =
            QString::fromUtf8("테헤란로,세종대로,센텀중앙로,동대구로,인하로,무등로,대학로,판교역로,중앙로").split(u',');
        const QStringList buildings =
            QString::fromUtf8("회원빌딩,센텀사이언스파크,에이치스퀘어 엔동,중앙상가,한빛아파트").split(u',');
        const QStringList dongs = QString::fromUtf8("역삼동,삼평동,우동,범어동,용현동,봉선동").split(u',');
        // A fixed seed repeats the same number sequence on every run, so timings of one build
        // compare over identical text.
        std::mt19937 rng(949);
        auto pick = [&](const QStringList& l) { return l.at(int(rng() % l.size())); };
        std::vector<QString> out;
        out.reserve(kAddresses);
        for (int i = 0; i < kAddresses; ++i) {
            QString a = pick(cities) + u' ' + pick(districts) + u' ' + pick(roads) + u' ' +
                        QString::number(rng() % 300 + 1);
            // About half the rows gain a building and a floor from 1 to 20. The next draw is
            // separate, so a row can carry both parts, one or neither.
            if (rng() % 2) a += u' ' + pick(buildings) + u' ' + QString::number(rng() % 20 + 1) + QString::fromUtf8("층");
            if (rng() % 3 == 0) a += QString::fromUtf8(" (") + pick(dongs) + u')';
            out.push_back(a);
        }
        return out;
    }();
    return all;
}

void BM_LenH(benchmark::State& state) {
    const auto& all = addresses();
    for (auto _ : state)
        for (const QString& a : all) benchmark::DoNotOptimize(Gm::LenH(a));
    state.SetItemsProcessed(state.iterations() * kAddresses);
}
BENCHMARK(BM_LenH)->Unit(benchmark::kMillisecond);

void BM_LeftH(benchmark::State& state) {
    const auto& all = addresses();
    for (auto _ : state)
        for (const QString& a : all) benchmark::DoNotOptimize(Gm::LeftH(a, 35));
    state.SetItemsProcessed(state.iterations() * kAddresses);
}
BENCHMARK(BM_LeftH)->Unit(benchmark::kMillisecond);

void BM_SplitAddressLines(benchmark::State& state) {
    const auto& all = addresses();
    for (auto _ : state) {
        for (const QString& a : all) {
            // The shared list is const and used again by later passes, so each call gets its own
            // variable. QString shares its text until written to, so a write by the helper also
            // pays for the copy.
            QString line1 = a, line2, line3;
            Gm::SplitAddressLines(line1, line2, line3);
            benchmark::DoNotOptimize(line2);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAddresses);
}
BENCHMARK(BM_SplitAddressLines)->Unit(benchmark::kMillisecond);

}  // namespace
