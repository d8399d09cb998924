// The recipient block over 100,000 generated members read through gRsWork,
// beside a plain read of the same columns in the same run.
#include "BenchSupport.h"
#include "MemberFixture.h"
#include "print/engine/AddressBlock.h"
#include "shared/MemberState.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 100000;

dao::Database& members() {
    static dao::Database db = [] {
        const QString path = makeMemberFile(QStringLiteral("block.mdb"), [](dao::Database& d) {
            for (int i = 0; i < kMembers; ++i)
                fixture::addMember(d, 1000000 + i,
                          {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i % 1000)},
                           {QStringLiteral("직책"), QStringLiteral("회장")},
                           {QStringLiteral("주소11"), QStringLiteral("서울특별시 중구 세종대로 %1").arg(i)},
                           {QStringLiteral("주소12"), QStringLiteral("한빛빌딩 %1호").arg(i % 900)},
                           {QStringLiteral("우편번호1"), QStringLiteral("04524")},
                           {QStringLiteral("회사명"), QStringLiteral("주식회사 가나다")},
                           {QStringLiteral("배달장소"), i % 3 ? QStringLiteral("0") : QStringLiteral("1")},
                           {QStringLiteral("인쇄추가"), QStringLiteral("1")}});
        });
        return dao::Database::Open(path);
    }();
    return db;
}

void BM_AddressBlock(benchmark::State& state) {
    dao::Recordset rs = members().OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    gRsWork = &rs;
    for (auto _ : state) {
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            benchmark::DoNotOptimize(composeAddressBlock(*gRsWork, [](int) { return false; }));
    }
    state.counters["members/s"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
    gRsWork = nullptr;
}

void BM_PlainRead(benchmark::State& state) {
    dao::Recordset rs = members().OpenRecordset(QStringLiteral("Select * from 회원명부"), dao::RecordsetType::Dynaset);
    const char* names[] = {"성명", "직책", "주소11", "주소12", "우편번호1", "회사명", "비고2", "배달장소", "인쇄추가"};
    for (auto _ : state) {
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            for (const char* n : names) benchmark::DoNotOptimize(rs.Fields(QString::fromUtf8(n)).Value().toString());
    }
    state.counters["members/s"] = benchmark::Counter(kMembers, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_AddressBlock)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
