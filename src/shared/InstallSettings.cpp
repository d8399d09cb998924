#include "shared/InstallSettings.h"

#include "platform/secure/Secure.h"

#include "platform/sys/Sys.h"
#include "shared/SettingsFile.h"

#include <QDir>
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

QString protectedInstallSetting(const QString& key) {
    const QString text = installSetting(key);
    if (text.isEmpty()) return {};
    try {
        return QString::fromUtf8(secure::Unprotect(text));
    } catch (const std::exception&) {
        return {};  // written for another user or computer
    }
}
