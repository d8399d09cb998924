/*
 * Builds a missing database under a ".new" name, then renames it; an existing file is left
 * unopened.
 */
#include "shared/DbTemplate.h"

#include <QFile>
#include <QFileInfo>

void ensureTemplateFile(const QString& path, const std::function<void(dao::Database&)>& build) {
    if (QFileInfo::exists(path)) return;
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    {
        dao::Database db = dao::Database::Create(building);
        build(db);
    }
    // The inner block has closed the database before this rename.
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        if (!QFileInfo::exists(path)) dao::raise(dao::err::NotWritable, path);
    }
}
