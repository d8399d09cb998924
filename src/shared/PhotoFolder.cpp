#include "shared/PhotoFolder.h"

#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>

namespace {

QString optionFile() { return gAppPath + QStringLiteral("사진/Default.opt"); }

}  // namespace

QString photoDialogFolder() {
    QDir(gAppPath).mkpath(QStringLiteral("사진"));
    if (SettingsFile::exists(optionFile())) {
        const QStringList lines = SettingsFile::readLines(optionFile());
        if (!lines.isEmpty()) return lines[0];
    }
    return QDir::homePath();
}

void rememberPhotoFolder(const QString& folder) {
    QDir(gAppPath).mkpath(QStringLiteral("사진"));
    QString line = QDir::toNativeSeparators(folder);
    if (!line.endsWith(QDir::separator())) line += QDir::separator();
    SettingsFile::writeLines(optionFile(), {line});
}
