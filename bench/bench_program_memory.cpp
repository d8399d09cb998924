// The whole program's peak resident memory with the member list open: the
// program itself is started against the local stand-in service on the X
// display of the run ($DISPLAY: Xvfb 1600x1000 with a window manager), signed in by
// keystrokes (xdotool) as a user signs in, its main screen shown with the
// list of the register, moved to the last member; then the peak resident
// size (VmHWM) of its process. The member count is the argument.
#include "BenchSupport.h"
#include "DevService.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// xdotool's answer, "" when it failed.
QString xdotool(const QStringList& args, int timeoutMs = 20000) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(timeoutMs) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The visible windows of a process.
QStringList windowsOf(qint64 pid) {
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

// A line of /proc/<pid>/status in MB.
double statusMB(qint64 pid, const QByteArray& key) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Waits until test holds, at most timeoutMs.
template <class F>
bool waitFor(F&& test, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!test()) {
        if (t.elapsed() > timeoutMs) return false;
        QThread::msleep(20);
    }
    return true;
}

void BM_ProgramPeakMemoryWithListOpen(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || xdotool({QStringLiteral("version")}).isEmpty()) {
        state.SkipWithError("needs an X display ($DISPLAY) and xdotool");
        return;
    }
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/hoewon"));
    TempHome home;
    writeSignInRegister(home.file({}), int(state.range(0)));
    DevService service(fixture(QStringLiteral("../../tools/devservice/demo-accounts.json")));
    service.useAsServiceBase();
    home.write(QStringLiteral("program/config.ini"), "serverfilepath=" + service.baseUrl().toUtf8() + "/\r\n");

    double peak = 0, resident = 0, shownMs = 0, atSignIn = 0;
    for (auto _ : state) {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(program, {});
        if (!app.waitForStarted()) {
            state.SkipWithError("the program did not start");
            break;
        }
        const qint64 pid = app.processId();
        QString login;
        waitFor([&] { return !(login = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("회원관리 로그인")}))
                                 .isEmpty(); },
                20000);
        if (login.isEmpty()) {
            state.SkipWithError("no sign-in window");
            app.kill();
            app.waitForFinished();
            break;
        }
        login = login.split(u'\n').first();
        QThread::msleep(500);
        atSignIn = statusMB(pid, "VmHWM:");
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), login});
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), login});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("demo")});
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("demo1234")});
        QElapsedTimer shown;
        shown.start();
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        // The main screen: a visible window of the program once the sign-in window is gone.
        const bool up = waitFor([&] {
            const QStringList w = windowsOf(pid);
            return !w.isEmpty() && !w.contains(login);
        }, 60000);
        shownMs = double(shown.elapsed());
        if (!up) {
            state.SkipWithError("the main screen did not show");
            app.kill();
            app.waitForFinished();
            break;
        }
        // Settled, then the list moved to its last member as a user would: a
        // click on the grid's first row (where it lies on a 1600x1000 screen) and Ctrl+End.
        QThread::msleep(1500);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1037"), QStringLiteral("311"),
                 QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(300);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End")});
        QThread::msleep(1500);
        peak = statusMB(pid, "VmHWM:");
        resident = statusMB(pid, "VmRSS:");
        app.terminate();
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished();
        }
    }
    state.counters["peakMB"] = peak;
    state.counters["residentMB"] = resident;
    state.counters["signInWindowMB"] = atSignIn;
    state.counters["signInToWindowMs"] = shownMs;
}
BENCHMARK(BM_ProgramPeakMemoryWithListOpen)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(300000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
