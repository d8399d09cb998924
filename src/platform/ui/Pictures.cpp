/*
 * Builds an icon from the resource PNGs under a name, adding a size only where its file exists.
 */
#include "platform/ui/Pictures.h"

#include <QFile>

namespace ui {

QIcon picture(const char* name) {
    QIcon icon;
    for (const int size : {16, 22, 32}) {
        const QString file = QStringLiteral(":/pictures/%1/%2.png").arg(size).arg(QLatin1String(name));
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace ui
