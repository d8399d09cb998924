#include "shared/InstallSettings.h"

#include "platform/AppError.h"
#include "platform/secure/Secure.h"
#include "platform/sys/Sys.h"
#include "shared/SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <memory>
#include <mutex>

namespace {

// The file read once and again only when it changes (another path, its time
// or size): a record move asks for settings several times.
struct IniCache {
    std::mutex lock;
    QString folder;
    QString path;
    sys::FileStamp stamp;
    std::unique_ptr<QSettings> ini;
};

IniCache& cache() {
    static IniCache c;
    return c;
}

bool stillCurrent(const IniCache& c, const QString& folder) {
    return c.ini && c.folder == folder && sys::fileStamp(c.path) == c.stamp;
}

}  // namespace

QString installSettingsPath() {
    return SettingsFile::resolve(QDir(sys::programFolder()).filePath(QStringLiteral("hoewon.ini")));
}

QString installSetting(const QString& key, const QString& defaultValue) {
    IniCache& c = cache();
    std::lock_guard g(c.lock);
    // The folder is made only when the file is read again, not at every look.
    const QString folder = sys::programFolderPath();
    if (!stillCurrent(c, folder)) {
        c.folder = sys::programFolder();
        c.path = installSettingsPath();
        c.stamp = sys::fileStamp(c.path);
        c.ini = std::make_unique<QSettings>(c.path, QSettings::IniFormat);
    }
    return c.ini->value(key, defaultValue).toString();
}

void setInstallSetting(const QString& key, const QString& value) {
    {
        IniCache& c = cache();
        std::lock_guard g(c.lock);
        c.ini.reset();
    }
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
