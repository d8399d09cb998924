#include "CupsQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <dlfcn.h>
#include <unistd.h>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// The CUPS client keeps the server it first asked in this thread: once Qt's
// print support has loaded it, it is told anew (null: the default again).
void tellCupsClient(const char* server) {
    void* lib = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return;
    if (auto set = reinterpret_cast<void (*)(const char*)>(dlsym(lib, "cupsSetServer"))) set(server);
    dlclose(lib);
}

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

CupsQueue::CupsQueue() {
    hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    oldServer_ = qgetenv("CUPS_SERVER");
    for (const QString& need : {kCupsd, kBackend, kPpd})
        if (!QFile::exists(need)) {
            unavailable_ = need + QStringLiteral(" is not installed (scripts/setup.sh installs cups and printer-driver-cups-pdf)");
            return;
        }
    // The cups-pdf backend runs only as root and reads its settings from
    // /etc/cups; without both no scheduler of ours can capture a job.
    if (geteuid() != 0) {
        unavailable_ = QStringLiteral("the cups-pdf backend needs a scheduler running as root");
        return;
    }
    const QString d = dir_.path();
    for (const char* sub : {"conf/ppd", "spool/tmp", "log", "cache", "state", "out", "cpspool"})
        QDir(d).mkpath(QString::fromUtf8(sub));
    // The filters run as the scheduler's own user, which must reach the spool.
    for (const QString& p : {d, d + "/spool", d + "/spool/tmp", d + "/out", d + "/cpspool", d + "/log"})
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    const QString socket = d + QStringLiteral("/cups.sock");
    writeText(d + "/conf/cups-files.conf",
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "Printcap %1/state/printcap\nSystemGroup root\n")
                  .arg(d));
    writeText(d + "/conf/cupsd.conf",
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket));
    // The queue's paper: A4 with a 12-point printable-area offset.
    QFile ppd(kPpd);
    if (!ppd.open(QIODevice::ReadOnly)) {
        unavailable_ = QStringLiteral("cannot read ") + kPpd;
        return;
    }
    QString text = QString::fromLatin1(ppd.readAll());
    text.replace(QStringLiteral("*ImageableArea A4/A4: \"0 0 595 842\""),
                 QStringLiteral("*ImageableArea A4/A4: \"12 12 583 830\""));
    writeText(d + "/queue.ppd", text);
    // The backend's settings for this queue alone, named by its device address.
    const QString instance = QStringLiteral("hoewon%1").arg(QCoreApplication::applicationPid());
    instanceConf_ = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(instance);
    if (!writeText(instanceConf_, QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/cpspool\nLog %1/log\n"
                                                 "Grp root\nLabel 1\n")
                                      .arg(d))) {
        unavailable_ = QStringLiteral("cannot write ") + instanceConf_;
        instanceConf_.clear();
        return;
    }

    if (!QProcess::startDetached(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d + "/conf/cupsd.conf",
                                          QStringLiteral("-s"), d + "/conf/cups-files.conf"},
                                 d, &pid_)) {
        unavailable_ = QStringLiteral("the CUPS scheduler could not be started");
        return;
    }
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(socket) && t.elapsed() < 15000) QThread::msleep(50);
    if (!QFile::exists(socket)) {
        unavailable_ = QStringLiteral("the CUPS scheduler did not open its socket");
        return;
    }
    qputenv("CUPS_SERVER", socket.toUtf8());
    tellCupsClient(socket.toUtf8().constData());
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name(), QStringLiteral("-E"), QStringLiteral("-v"),
                                         QStringLiteral("cups-pdf:/") + instance, QStringLiteral("-P"),
                                         d + "/queue.ppd"})) {
        unavailable_ = QStringLiteral("the cups-pdf queue could not be added");
        return;
    }
}

CupsQueue::~CupsQueue() {
    if (pid_ > 0) {
        ::kill(static_cast<pid_t>(pid_), SIGTERM);
        QElapsedTimer t;
        t.start();
        while (::kill(static_cast<pid_t>(pid_), 0) == 0 && t.elapsed() < 5000) QThread::msleep(50);
    }
    if (!instanceConf_.isEmpty()) QFile::remove(instanceConf_);
    if (hadServer_) qputenv("CUPS_SERVER", oldServer_);
    else qunsetenv("CUPS_SERVER");
    tellCupsClient(nullptr);
}

bool CupsQueue::run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString CupsQueue::nextPdf(int seconds) {
    const QDir out(dir_.path() + QStringLiteral("/out"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        // cups-pdf writes the file whole, then lets go of it: a file that
        // keeps its size for a moment is done.
        for (const QString& f : out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed)) {
            const QString path = out.filePath(f);
            if (taken_.contains(path)) continue;
            const qint64 size = QFileInfo(path).size();
            QThread::msleep(300);
            if (size > 0 && QFileInfo(path).size() == size) {
                taken_ << path;
                return path;
            }
        }
        QCoreApplication::processEvents();
        QThread::msleep(200);
    }
    return {};
}
