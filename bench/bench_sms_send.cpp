// One send request for N recipients: the building of its body (one message
// object per recipient) and its round trip to the local stand-in service,
// which records and answers every message.
#include "DevService.h"
#include "TestSupport.h"
#include "sms/ApiSms.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

QString buildMessages(int recipients) {
    QStringList objs;
    objs.reserve(recipients);
    for (int i = 0; i < recipients; ++i)
        objs << Api::JsonMsg(QStringLiteral("010%1").arg(10000000 + i), QStringLiteral("김민준%1님 3월분 회비 안내입니다.").arg(i),
                             QStringLiteral("김민준%1").arg(i), {}, 0, {}, {});
    return u'[' + objs.join(u',') + u']';
}

void BM_SmsSendBodyBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(buildMessages(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SmsSendBodyBuild)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SmsSendRoundTrip(benchmark::State& state) {
    TempHome home;
    DevService service;
    service.useAsServiceBase();
    const QString messages = buildMessages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int sent = 0, left = 0;
        if (!Api::SmsSend(QStringLiteral("smsuser"), QStringLiteral("sms-pw\"\\1"), QStringLiteral("01012345678"), 19,
                          messages, sent, left, {}))
            state.SkipWithError("the send failed");
        if (sent != state.range(0)) state.SkipWithError("not every message was accepted");
    }
}
BENCHMARK(BM_SmsSendRoundTrip)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
