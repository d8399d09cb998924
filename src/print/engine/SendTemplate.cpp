/*
 * Creates the empty sender database. ensure passes the template's path and createTables to the
 * shared template maker, so the layout is defined here alone.
 */
#include "print/engine/SendTemplate.h"

#include "platform/dao/Dao.h"
#include "shared/DbTemplate.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QStringList>

namespace SendTemplate {

namespace {

// SQLite does not enforce the 255 in TEXT(255), so the CHECK does; the quoted name fills both
// places of %1.
QString textColumn(const QString& name) {
    const QString q = dao::quoteName(name);
    return QStringLiteral("%1 TEXT(255) COLLATE NOCASE CHECK (length(%1) <= 255)").arg(q);
}

void createTables(dao::Database& db) {
    QStringList cols;
    // Gives the columns send0 to send13.
    for (int i = 0; i < 14; ++i) cols << textColumn(QStringLiteral("send%1").arg(i));
    // The counter keeps the order of storing for the card window's list.
    cols << QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT").arg(dao::quoteName(QStringLiteral("LCount")));
    cols << textColumn(QStringLiteral("memo"));
    db.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(dao::quoteName(QStringLiteral("Send")), cols.join(QStringLiteral(", "))));
    dao::TableDef pos;
    pos.name = QStringLiteral("Pos");
    pos.fields = {dao::FieldDef::text(QStringLiteral("Pos"), 50)};
    db.Append(pos);
}

}  // namespace

QString templatePath() { return QDir(gAppPath).filePath(QStringLiteral("Send60.mdb")); }

void ensure() { ensureTemplateFile(templatePath(), createTables); }

}  // namespace SendTemplate
