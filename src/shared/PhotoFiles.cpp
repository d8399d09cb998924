#include "shared/PhotoFiles.h"

#include "platform/sys/Sys.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

struct FolderListing {
    sys::FileStamp stamp;
    QHash<QString, QString> byLowerName;  // lower-cased name -> name on disk
};

int lookDepth = 0;
QSet<QString>& lookedAt() {
    static QSet<QString> folders;
    return folders;
}

const QHash<QString, QString>& listing(const QString& folder) {
    static QHash<QString, FolderListing> cache;
    FolderListing& l = cache[folder];
    if (lookDepth > 0) {
        if (lookedAt().contains(folder)) return l.byLowerName;
        lookedAt().insert(folder);
    }
    // One look at the folder a photo; a folder that is not there is looked at again next time.
    const sys::FileStamp stamp = sys::fileStamp(folder);
    if (l.stamp != stamp || !stamp.exists) {
        l.stamp = stamp;
        l.byLowerName.clear();
        if (stamp.exists)
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                l.byLowerName.insert(name.toLower(), name);
    }
    return l.byLowerName;
}

}  // namespace

QString findPhotoFile(const QString& baseName) {
    const QFileInfo base(baseName);
    const QString folder = base.absolutePath();
    const QHash<QString, QString>& files = listing(folder);
    const QString stem = base.fileName().toLower();
    for (const char* ext : {".jpg", ".gif", ".bmp", ""}) {
        const auto it = files.constFind(stem + QLatin1String(ext));
        if (it != files.constEnd()) return QDir(folder).filePath(it.value());
    }
    return {};
}

PhotoFolderLook::PhotoFolderLook() { ++lookDepth; }

PhotoFolderLook::~PhotoFolderLook() {
    if (--lookDepth == 0) lookedAt().clear();
}

QString photoBaseName(qint64 codeman, int slot) {
    const QString base = gBasePath.isEmpty() ? gAppPath : gBasePath;
    return QDir(base).filePath(QStringLiteral("사진/")) + gDbName.left(gDbName.size() - 4) +
           QString::number(codeman) + u'_' + QString::number(slot);
}
