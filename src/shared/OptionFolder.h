#pragma once
// The settings files of the main screen live in 옵션/ under the program folder.
#include "platform/sys/Sys.h"

#include <QDir>
#include <QString>

inline QString optionFile(const QString& name) {
    return QDir(sys::programFolder()).filePath(QStringLiteral("옵션/") + name);
}
