/*
 * Finds the program's folders and stands between it and the system's clock, computer name, file
 * stamps, program starts and links. programFolderPath only works out a path, while programFolder,
 * windowsFolder and systemFolder also create theirs on each call. The clock and the link opener
 * can each be replaced for the whole process, and an empty function brings back the system's.
 */
#include "platform/sys/Sys.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSysInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace sys {
namespace {

std::function<QDateTime()>& clockFn() {
    static std::function<QDateTime()> fn;
    return fn;
}

std::function<bool(const QUrl&)>& urlOpener() {
    static std::function<bool(const QUrl&)> fn;
    return fn;
}

QString configFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("hoewon"));
}

QString ensured(const QString& path) {
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

}  // namespace

QString programFolderPath() {
    const QString home = qEnvironmentVariable("HOEWON_HOME");
    if (home.startsWith(u'/')) {
        // Asked at every record move; a rooted folder always reads the same.
        thread_local QString lastHome, lastPath;
        // The cache is per thread, so it needs no lock; comparing with the last value picks up a
        // changed HOEWON_HOME.
        if (home != lastHome || lastPath.isEmpty()) {
            lastPath = QDir::cleanPath(QDir(home).absolutePath());
            lastHome = home;
        }
        return lastPath;
    }
    // A relative value depends on the current directory, so it is worked out anew on each call.
    if (!home.isEmpty()) return QDir::cleanPath(QDir(home).absolutePath());
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(QDir(data).filePath(QStringLiteral("hoewon")));
}

QString programFolder() { return ensured(programFolderPath()); }

FileStamp fileStamp(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    // Whole nanoseconds, so that two writes within one second can differ: 5 s and 20 ns give
    // 5000000020. stat follows links, so a link gives its target's stamp.
    return {true, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
#else
    const QFileInfo fi(path);
    if (!fi.exists()) return {};
    // Milliseconds scaled to the same unit as above: 1500 ms becomes 1500000000.
    return {true, fi.lastModified().toMSecsSinceEpoch() * 1000000, fi.size()};
#endif
}

QString windowsFolder() { return ensured(QDir(configFolder()).filePath(QStringLiteral("windows"))); }
QString systemFolder() { return ensured(QDir(configFolder()).filePath(QStringLiteral("system"))); }

QString computerName() {
    const QString name = qEnvironmentVariable("COMPUTERNAME");
    if (!name.isEmpty()) return name;
    return QSysInfo::machineHostName();
}

QDateTime now() {
    if (clockFn()) return clockFn()();
    return QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }

bool startProgram(const QString& path, const QStringList& args) {
    // The started program runs on after this one ends; true says only that it started, not how it
    // fared.
    return QProcess::startDetached(path, args);
}

bool openUrl(const QUrl& url) {
    if (urlOpener()) return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

}  // namespace sys
