#include "postal/ZipDb.h"

#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

using dao::FieldDef;

namespace ZipDb {

QString path() { return SettingsFile::resolve(QDir(gAppPath).filePath(QStringLiteral("zipcode.mdb"))); }

void ensureFile() {
    const QString p = path();
    if (QFileInfo::exists(p)) return;
    dao::Database db = dao::Database::Create(p);
    dao::TableDef addr;
    addr.name = QStringLiteral("addr");
    addr.fields = {FieldDef::text(QStringLiteral("zipcode"), 7), FieldDef::text(QStringLiteral("Address"), 100),
                   FieldDef::text(QStringLiteral("ddd"), 4), FieldDef::text(QStringLiteral("Addressorgorg"), 100)};
    addr.indexes = {{QStringLiteral("zipcode"), {QStringLiteral("zipcode")}, false, false}};
    db.Append(addr);
    db.Close();
}

const dao::TableDef& jbCodeTable() {
    static const dao::TableDef def = [] {
        dao::TableDef t;
        t.name = QStringLiteral("JBCode");
        t.fields = {FieldDef::text(QStringLiteral("zipcode"), 6),   FieldDef::text(QStringLiteral("jjkuk_no"), 3),
                    FieldDef::text(QStringLiteral("jjkuk_name"), 8), FieldDef::text(QStringLiteral("bdkuk_no"), 3),
                    FieldDef::text(QStringLiteral("bdkuk_name"), 8), FieldDef::text(QStringLiteral("jbTeam_no"), 3),
                    FieldDef::text(QStringLiteral("jbKu_no"), 5)};
        t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("zipcode")}, false, false}};
        return t;
    }();
    return def;
}

JBCodeReply parseJBCodeReply(const QString& reply) {
    QString text = reply;
    text.remove(u'\r');
    while (text.endsWith(u'\n')) text.chop(1);
    JBCodeReply out;
    if (text.isEmpty()) return out;
    const QStringList lines = text.split(u'\n');
    out.lineCount = int(lines.size());
    const int columns = int(jbCodeTable().fields.size());
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        QStringList fields = line.split(u'\t');
        while (fields.size() < columns) fields << QString();
        out.rows << fields.mid(0, columns);
    }
    return out;
}

}  // namespace ZipDb

void TableDefJBCode() {
    logAndRethrow("Top", "TableDefJBCode", [] {
        dao::Database db = dao::Database::Open(ZipDb::path());
        for (const QString& name : db.TableNames())
            if (name.trimmed().toUpper() == QLatin1String("JBCODE")) return;
        db.Append(ZipDb::jbCodeTable());
    });
}
