// The batch postal-code fill over 10,000 members with 20,000 empty codes,
// against the local stand-in service: groups a second, and the share of the
// time spent outside the requests.
#include "DevService.h"
#include "postal/AddressSearch.h"
#include "TestSupport.h"
#include "postal/BatchZipFill.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 10000;

void BM_BatchFill(benchmark::State& state) {
    TempHome home;
    ServedFiles files;
    files.write(QStringLiteral("addresses.txt"), "04524\t서울 가나구 다라로 12\t\n06236\t서울 가나구 마바로 7\t\n");
    DevService service(QString(), files.path());
    service.useAsServiceBase();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(home.file(QStringLiteral("m.mdb")));
        dao::Database db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        db.Execute(QStringLiteral("CREATE TABLE 회원명부 (일자 TEXT, 성명 TEXT, 직책 TEXT, 주소11 TEXT, 주소12 TEXT, "
                                  "우편번호1 TEXT, 주소21 TEXT, 주소22 TEXT, 우편번호2 TEXT, codeman INTEGER)"));
        {
            dao::Transaction t(db);
            for (int i = 0; i < kMembers; ++i)
                db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES ('', '', '', '서울 가나구 다라로 12', '', '', "
                                          "'서울 가나구 마바로 7', '', '', ?)"),
                           {i});
            t.commit();
        }
        BatchZipFill::Progress p;
        p.countOnly = [] { return false; };
        p.started = [](int, int) {};
        p.group = [](const QString&, const QStringList&) {};
        p.worked = [](const QString&) {};
        p.yield = [] {};
        p.stopAsked = [] { return false; };
        state.ResumeTiming();
        QElapsedTimer all;
        all.start();
        const BatchZipFill::Outcome out = BatchZipFill::run(db, p);
        const double total = double(all.nsecsElapsed());
        state.PauseTiming();
        if (out.converted != 2 * kMembers) state.SkipWithError("not every code was written");
        // The requests alone: a sample of the same searches, timed on their own.
        constexpr int kSample = 500;
        QElapsedTimer requests;
        requests.start();
        for (int i = 0; i < kSample; ++i) Gm::AddressSearchAnswered(i % 2 ? QStringLiteral("다라로 12") : QStringLiteral("마바로 7"));
        const double inRequests = double(requests.nsecsElapsed()) / kSample * 2 * kMembers;
        state.counters["groups_per_s"] = 2.0 * kMembers / (total / 1e9);
        state.counters["outside_requests_share"] = std::max(0.0, 1.0 - inRequests / total);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BatchFill)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
