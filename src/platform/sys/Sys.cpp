#include "platform/sys/Sys.h"

#include <QDesktopServices>
#include <QDir>
#include <QSysInfo>
#include <QProcess>
#include <QStandardPaths>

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

QString programFolder() {
    const QString home = qEnvironmentVariable("HOEWON_HOME");
    if (!home.isEmpty()) return ensured(QDir(home).absolutePath());
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensured(QDir(data).filePath(QStringLiteral("hoewon")));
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
    return QProcess::startDetached(path, args);
}

bool openUrl(const QUrl& url) {
    if (urlOpener()) return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

}  // namespace sys
