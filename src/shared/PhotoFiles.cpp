#include "shared/PhotoFiles.h"

#include "platform/sys/Sys.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <vector>

namespace {

struct FolderListing {
    sys::FileStamp stamp;
    QHash<QString, QString> byLowerName;  // lower-cased name -> name on disk
};

int lookDepth = 0;
// A display looks at one folder or two: a short list that keeps its room.
std::vector<QString>& lookedAt() {
    static std::vector<QString> folders;
    return folders;
}

const QHash<QString, QString>& listing(const QString& folder) {
    static QHash<QString, FolderListing> cache;
    FolderListing& l = cache[folder];
    if (lookDepth > 0) {
        std::vector<QString>& seen = lookedAt();
        if (std::find(seen.begin(), seen.end(), folder) != seen.end()) return l.byLowerName;
        seen.push_back(folder);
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

// The folder part of a base name as QFileInfo gives it; the look-up is
// remembered for a name that starts at the root (a relative one follows the
// working folder) and whose own part is a plain name.
QString folderOf(const QString& baseName, QString* stem) {
    const qsizetype slash = baseName.lastIndexOf(u'/');
    const QStringView own = QStringView(baseName).mid(slash + 1);
    if (!baseName.startsWith(u'/') || own.isEmpty() || own == u"." || own == u"..") {
        const QFileInfo base(baseName);
        *stem = base.fileName();
        return base.absolutePath();
    }
    static QHash<QString, QString> absolute;
    const QString raw = baseName.left(slash + 1);
    auto it = absolute.constFind(raw);
    if (it == absolute.constEnd()) {
        if (absolute.size() > 64) absolute.clear();
        it = absolute.insert(raw, QFileInfo(baseName).absolutePath());
    }
    *stem = own.toString();
    return *it;
}

}  // namespace

QString findPhotoFile(const QString& baseName) {
    QString stem;
    const QString folder = folderOf(baseName, &stem);
    const QHash<QString, QString>& files = listing(folder);
    if (files.isEmpty()) return {};
    QString name = stem.toLower();
    const qsizetype stemSize = name.size();
    for (const char* ext : {".jpg", ".gif", ".bmp", ""}) {
        name.truncate(stemSize);
        name += QLatin1String(ext);
        const auto it = files.constFind(name);
        if (it != files.constEnd()) return QDir(folder).filePath(it.value());
    }
    return {};
}

PhotoFolderLook::PhotoFolderLook() { ++lookDepth; }

PhotoFolderLook::~PhotoFolderLook() {
    if (--lookDepth == 0) lookedAt().clear();
}

namespace {

// The part of a photo name before the number depends only on the folders and
// the file's name: made again when one changes.
struct NamePrefix {
    QString basePath, appPath, dbName, text;
    QString folder;  // where the names lead, when that does not follow the working folder
};

const NamePrefix& namePrefix() {
    static NamePrefix p;
    if (p.text.isEmpty() || p.basePath != gBasePath || p.appPath != gAppPath || p.dbName != gDbName) {
        const QString base = gBasePath.isEmpty() ? gAppPath : gBasePath;
        p = {gBasePath, gAppPath, gDbName, QDir(base).filePath(QStringLiteral("사진/")) + gDbName.left(gDbName.size() - 4), {}};
        QString stem;
        if (p.text.startsWith(u'/')) p.folder = folderOf(p.text + QStringLiteral("0_0"), &stem);
    }
    return p;
}

}  // namespace

QString photoBaseName(qint64 codeman, int slot) {
    const NamePrefix& p = namePrefix();
    QString out;
    out.reserve(p.text.size() + 24);
    out += p.text;
    out += QString::number(codeman);
    out += u'_';
    out += QString::number(slot);
    return out;
}

QString findMemberPhoto(qint64 codeman, int slot) {
    const NamePrefix& p = namePrefix();
    if (!p.folder.isEmpty() && listing(p.folder).isEmpty()) return {};
    return findPhotoFile(photoBaseName(codeman, slot));
}
