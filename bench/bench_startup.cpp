// Sign-in to a shown main screen over a register of members (the argument): the
// password sign-in against the local stand-in service, the main screen's
// loading (postal database, backup, member database, workspace, list and
// grid), its first activation and the grid's first paint, all offscreen.
#include "BenchSupport.h"
#include "DevService.h"
#include "TestSupport.h"
#include "members/MainScreenStart.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "members/frmTop.h"
#include "platform/sys/Screen.h"
#include "postal/ZipDb.h"
#include "shared/GmSys.h"
#include "shared/Workspace.h"
#include "shell/EndProgram.h"
#include "shell/MainForm.h"
#include "shell/SignIn.h"
#include "shell/xFrmLoginAPI.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {


// Leaves the run as a fresh start finds it: no frame, no open database.
void closeEverything() {
    delete MainForm::instance();
    gRsWork = nullptr;
    for (dao::Recordset* rs : {&gRsMemberTbl, &gRsAmount, &gRsAmount2, &gRsAddr, &gRsJbCode}) rs->Close();
    gDbMember.Close();
    gDbZip.Close();
    gRsWorkIdx.reset();
    gDbWork.Close();
}

void BM_SignInToShownMainScreen(benchmark::State& state) {
    TempHome home;
    DevService service(fixture(QStringLiteral("../../tools/devservice/demo-accounts.json")));
    service.useAsServiceBase();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    sys::setScreenSize(QSizeF(1280, 1024));
    setMainScreenStarter(showMainScreen);
    setProgramEndHook([] {});
    const int members = int(state.range(0));
    writeSignInRegister(home.file({}), members);
    ScriptedUi boxes;

    const auto signIn = [] {
        xFrmLoginAPI* login = xFrmLoginAPI::open();
        login->txtId->setText(QStringLiteral("demo"));
        login->txtPassWd->setText(QStringLiteral("demo1234"));
        login->xcmdOk->click();
        auto* top = dynamic_cast<frmTop*>(MainForm::instance()->mainScreen());
        if (!top->ready) top->Form_Activate();
        top->DBGrid1->repaint();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return top;
    };
    // The first start of the day also backs the data up; the runs measured are later starts.
    signIn();
    closeEverything();
    resetPeakMemory();
    for (auto _ : state) {
        frmTop* top = signIn();
        state.PauseTiming();
        if (top->Data1->Recordset.RecordCount() != members) state.SkipWithError("the list is not the register");
        closeEverything();
        state.ResumeTiming();
    }
    // The whole program with the list open, from the sign-in on.
    state.counters["peakMB"] = peakMemoryMB();
    if (!boxes.shown.empty()) state.SkipWithError(boxes.texts().join(u'|').toStdString().c_str());
    setMainScreenStarter({});
    setProgramEndHook({});
    sys::setScreenSize(std::nullopt);
}
BENCHMARK(BM_SignInToShownMainScreen)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
