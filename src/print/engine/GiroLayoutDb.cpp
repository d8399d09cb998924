/*
 * Provides new giro layout databases by copying a template file from the program folder. The
 * template's path and the table builder go to a shared helper, and a copy request runs that step
 * first so that there is a template to copy.
 */
#include "print/engine/GiroLayoutDb.h"

#include "platform/dao/Dao.h"
#include "shared/DbTemplate.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GiroLayoutDb {

namespace {

void createTables(dao::Database& db) {
    for (const char* name : {"지로", "택배1"}) {
        dao::TableDef t;
        t.name = QString::fromUtf8(name);
        t.fields = {dao::FieldDef::text(QStringLiteral("세로"), 3), dao::FieldDef::text(QStringLiteral("가로"), 3),
                    dao::FieldDef::text(QStringLiteral("내용"), 24), dao::FieldDef::text(QStringLiteral("크기"), 2)};
        db.Append(t);
    }
}

}  // namespace

QString templatePath() { return QDir(gAppPath).filePath(QStringLiteral("viri30c.mdb")); }

void ensureTemplate() { ensureTemplateFile(templatePath(), createTables); }

// An existing file counts as success and keeps its contents, so stored layouts are never
// overwritten.
bool copyTemplateTo(const QString& path) {
    if (QFileInfo::exists(path)) return true;
    ensureTemplate();
    // QFile::copy does not create folders, so the target's folder has to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QFile::copy(templatePath(), path);
}

}  // namespace GiroLayoutDb
