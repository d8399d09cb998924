#include "shared/PhotoFiles.h"

#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

struct FolderListing {
    QDateTime modified;
    QHash<QString, QString> byLowerName;  // lower-cased name -> name on disk
};

const QHash<QString, QString>& listing(const QString& folder) {
    static QHash<QString, FolderListing> cache;
    // One look at the folder a photo: a folder that is not there has no time.
    const QDateTime modified = QFileInfo(folder).lastModified();
    FolderListing& l = cache[folder];
    if (l.modified != modified || !modified.isValid()) {
        l.modified = modified;
        l.byLowerName.clear();
        if (modified.isValid())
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

QString photoBaseName(qint64 codeman, int slot) {
    const QString base = gBasePath.isEmpty() ? gAppPath : gBasePath;
    return QDir(base).filePath(QStringLiteral("사진/")) + gDbName.left(gDbName.size() - 4) +
           QString::number(codeman) + u'_' + QString::number(slot);
}
