// The send results window filling its grid from a reply of N lines (the
// service's results query answered from a served file on 127.0.0.1).
#include "BenchSupport.h"
#include "DevService.h"
#include "TestSupport.h"
#include "shared/GmSys.h"
#include "sms/frmSMSEnd.h"
#include "sms/frmSms.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

// A generated reply is served by a local service, and frmSMSEnd::sCount is timed turning it into
// grid rows. NoHost gives the SMS windows a database of their own and ignores their busy and
// list-moving calls, so no main screen is needed. The reply is written and the service made the
// base address before the windows are built.
class NoHost : public SmsHost {
public:
    // Made again for every run, repetitions too.
    dao::Database db = [] {
        QFile::remove(benchFile(QStringLiteral("members.db")));
        return dao::Database::Create(benchFile(QStringLiteral("members.db")));
    }();
    dao::Database& memberDb() override { return db; }
    void setBusy(bool) override {}
    void moveList(int) override {}
    // The commit is reached only when write returns; an exception from it leaves before the commit
    // and before true is returned.
    bool writeMembers(const char*, const std::function<void()>& write) override {
        dao::Transaction t(db);
        write();
        t.commit();
        return true;
    }
};

void BM_SmsResultsFill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TempHome home;
    Gm::GetDir();
    QDir().mkpath(gAppPath + QStringLiteral("옵션"));
    ServedFiles files;
    QByteArray reply;
    for (int i = 0; i < n; ++i)
        reply += QStringLiteral("C%1\t2026-03-07 10:%2:00\t2026-03-07 10:%2:00\t회원%1\t\t\t010%3\t%4\t%1번 회원님 3월분 회비 안내입니다.\r\n")
                     .arg(i)
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(20000000 + i)
                     .arg(i % 7 == 0 ? QStringLiteral("6606") : QStringLiteral("4100"))
                     .toUtf8();
    files.write(QStringLiteral("api/admin/sms/results"), reply);
    DevService service({}, files.path());
    service.useAsServiceBase();
    NoHost host;
    frmSms sms(host);
    frmSMSEnd results(sms, host);
    results.xCboKun->setCurrentIndex(5);  // 전체
    for (auto _ : state) {
        results.sCount();
        // Dropped lines would make the fill look faster, so a short grid fails the run.
        if (results.dataRows() != n) state.SkipWithError("not every line became a row");
    }
}
BENCHMARK(BM_SmsResultsFill)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
