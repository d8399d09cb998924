#include "shared/InstallSettings.h"

#include "platform/AppError.h"
#include "platform/secure/Secure.h"
#include "platform/sys/Sys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

QString installSettingsPath() {
    return SettingsFile::resolve(QDir(sys::programFolder()).filePath(QStringLiteral("hoewon.ini")));
}

QString installSetting(const QString& key, const QString& defaultValue) {
    // Read afresh each time: the file is small and a test may have just written it.
    const QSettings ini(installSettingsPath(), QSettings::IniFormat);
    return ini.value(key, defaultValue).toString();
}

void setInstallSetting(const QString& key, const QString& value) {
    QSettings ini(installSettingsPath(), QSettings::IniFormat);
    ini.setValue(key, value);
    ini.sync();
}

namespace {

QString secretPath(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plain.match(name).hasMatch()) throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    return QDir(sys::programFolder()).filePath(name + QStringLiteral(".sec"));
}

}  // namespace

QString protectedSetting(const QString& name) {
    const QString path = SettingsFile::resolve(secretPath(name));
    if (!QFile::exists(path)) return {};
    const QStringList lines = SettingsFile::readLines(path);
    return lines.isEmpty() ? QString() : QString::fromUtf8(secure::Unprotect(lines.first()));
}

void setProtectedSetting(const QString& name, const QString& value) {
    SettingsFile::writeLines(secretPath(name), {secure::Protect(value.toUtf8())});
}
