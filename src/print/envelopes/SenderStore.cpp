/*
 * Resolves the store's path against the program folder each time path() is called.
 */
#include "print/envelopes/SenderStore.h"

#include "shared/GmSys.h"

#include <QDir>

namespace SenderStore {

QString path() { return QDir(gAppPath).filePath(QStringLiteral("보내는사람/Send.mdb")); }

}  // namespace SenderStore
