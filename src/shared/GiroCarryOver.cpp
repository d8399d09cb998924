/*
 * Composes the path anew on each call; it neither opens nor creates the database.
 */
#include "shared/GiroCarryOver.h"

#include "platform/sys/Sys.h"
#include "shared/SafeName.h"

#include <QDir>

QString giroCarryOverDbPath() {
    return QDir(sys::windowsFolder()).filePath(safeToken(sys::computerName()) + QStringLiteral("지로연속출력.mdb"));
}
