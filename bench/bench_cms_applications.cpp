// Loading a payer-application file ("신규신청Load") and registering it
// ("신규저장") against a large member file.
#include "cms/CmsHost.h"
#include "cms/xfrmCMS.h"

#include "BenchSupport.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// A synthetic application file of fixed 160-byte records is written into a temporary program
// folder, then loaded and registered through the handlers of the xfrmCMS window. The record
// builder lays fields over a blank record, and the file builder joins a header, the applications
// and a trailer. The payer numbers in the file are drawn from those given to the generated
// members, so the two generators have to change together.
QByteArray record(const char* head, std::initializer_list<std::pair<int, QByteArray>> puts) {
    QByteArray b(160, ' ');
    b.replace(0, 6, head);
    // Positions count from 1, so position 17 is offset 16. A field must end within the 160 bytes,
    // or replace() would lengthen the record and shift all that follow.
    for (const auto& [pos, v] : puts) b.replace(pos - 1, v.size(), v);
    return b;
}

QByteArray applicationFile(int applications) {
    QByteArray f = record("GW8111", {{17, "1234567"}, {24, "00000000"}, {66, "20240920"}});
    for (int i = 0; i < applications; ++i) {
        // Steps of 7 spread the payers over the list: 5,000 applications reach 134993, inside the
        // 100000 to 199999 held in 참고14 by 100,000 members.
        QByteArray payer = QByteArray::number(100000 + i * 7);
        payer += QByteArray(20 - payer.size(), ' ');
        f += record("GW8122", {{7, QByteArray::number(i + 1).rightJustified(8, '0')}, {15, "20240915"}, {23, "01"},
                               {45, payer}, {69, "0880012"}, {76, "110222333444   "}, {91, "8001011234567"},
                               {142, Cp949::encode(QStringLiteral("홍길동"))}});
    }
    return f + record("GW8133", {{24, QByteArray::number(applications).rightJustified(8, '0')}});
}


}  // namespace

static void BM_LoadAndRegister(benchmark::State& state) {
    TempHome home;
    ScriptedUi ui;
    gAppPath = sys::programFolder();
    const int members = int(state.range(0)), applications = int(state.range(1));
    BenchCmsHost host;
    const QString made = memberFileOnce(QStringLiteral("Apps%1.mdb").arg(members), [members](dao::Database& db) {
        db.Execute(QStringLiteral(
            "INSERT INTO 회원명부 (성명, 그룹, 참고14, codeman) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT '회원' || i, '지로', '' || (100000 + i), 1000000 + i FROM n").arg(members - 1));
        db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES ('1234567')"));
    });
    // Every run registers into the same fresh copy.
    const QString work = benchFile(QStringLiteral("AppsWork.mdb"));
    // QFile::copy does not overwrite, so a copy left from an earlier run has to go first.
    QFile::remove(work);
    QFile::copy(made, work);
    host.db = dao::Database::Open(work);
    home.write(QStringLiteral("금융결제원자동이체/GW810925"), applicationFile(applications));
    xfrmCMS* w = xfrmCMS::Show(host);
    // Agrees with the ending of the file name GW810925 written above.
    w->xtxtNapH->setText(QStringLiteral("0925"));
    for (auto _ : state) {
        w->xCboGW_Click();
        w->xCboFile->setCurrentIndex(0);
        w->cmdFirst_Click();
        w->xCmdSave_Click();
    }
    // The window was given host by Show, so it is deleted while host still exists.
    delete w;
}
// A single iteration, since registering changes the working copy.
BENCHMARK(BM_LoadAndRegister)->Args({100000, 5000})->Unit(benchmark::kMillisecond)->Iterations(1);
