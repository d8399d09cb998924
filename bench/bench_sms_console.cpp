// The operator's account console loading N accounts from its database (the
// SQLite ODBC driver over a file on this machine) into its grid.
#include "BenchSupport.h"
#include "OdbcTestDb.h"
#include "TestSupport.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/OperatorDb.h"
#include "sms/frmServer.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// A SQLite file is filled with n accounts over ODBC, the operator database settings are pointed at
// it, and frmServer::sCount is timed loading it. The order matters: the accounts are committed
// first, then the settings are stored and read back by loadOperatorDbSettings, and only then is
// the console made. The count the console puts in its window title is the check that a pass loaded
// everything.
void BM_ConsoleLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TempHome home;
    Gm::GetDir();
    QDir().mkpath(gAppPath + QStringLiteral("옵션"));
    const QString file = home.file(QStringLiteral("operator.db"));
    {
        // The inner block ends this connection before the console opens its own on the same file.
        odbc::Connection c(sqliteOdbcSpec(file));
        c.execute(QStringLiteral("CREATE TABLE hoewon (idx INTEGER PRIMARY KEY, id TEXT, name TEXT, mphone TEXT, "
                                 "company TEXT, setDate TEXT, payment INTEGER)"));
        // One transaction holds all the inserts; without it SQLite would commit each row by
        // itself, and the setup would take far longer.
        odbc::inTransaction(c, [&] {
            for (int i = 0; i < n; ++i)
                c.execute(QStringLiteral("INSERT INTO hoewon (id, name, mphone, company, setDate, payment) VALUES (?, ?, ?, ?, ?, ?)"),
                          {QStringLiteral("user%1").arg(i), QStringLiteral("회원%1").arg(i), QStringLiteral("010%1").arg(20000000 + i),
                           QStringLiteral("회사%1").arg(i % 100), QStringLiteral("2026-%1-01").arg(i % 12 + 1, 2, 10, QLatin1Char('0')),
                           i});
        });
    }
    setInstallSetting(QStringLiteral("operatorDb/driver"), QStringLiteral("SQLite3"));
    setInstallSetting(QStringLiteral("operatorDb/acctName"), QDir::toNativeSeparators(file));
    loadOperatorDbSettings();
    frmServer console;
    for (auto _ : state) {
        console.sCount(false);
        if (console.windowTitle() != QString::number(n)) state.SkipWithError("not every account was listed");
    }
}
BENCHMARK(BM_ConsoleLoad)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
