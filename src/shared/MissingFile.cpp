#include "shared/MissingFile.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"

#include <QDir>
#include <QFileInfo>

bool saidMissing(const QString& path) {
    if (QFileInfo(path).isFile()) return false;
    ui::warn(QStringLiteral("파일이 없습니다.\r\n") + QDir::toNativeSeparators(path), gAppTitle);
    return true;
}
