/*
 * Locates and prepares the postal database and turns the delivery-code download into rows for it.
 * ensureFile creates a missing file with the table addr alone, and ensureJBCode adds JBCode to a
 * file that must already be there. jbCodeTable is the shared definition: it creates the table and
 * also sets how many fields parseJBCodeReply gives each row.
 */
#include "postal/ZipDb.h"

#include "platform/ui/Ui.h"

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
    // An existing file is left as it is, whatever tables it holds.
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

// Built once, on first use. The column order is also the field order of the download and of the
// INSERT that stores it, so the three must change together.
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
    // Blank lines inside the reply count here but give no row: two data lines with an empty one
    // between them make lineCount 3 and two rows.
    out.lineCount = int(lines.size());
    const int columns = int(jbCodeTable().fields.size());
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        QStringList fields = line.split(u'\t');
        while (fields.size() < columns) fields << QString();
        // Padding and cutting leave exactly one value per column, as the INSERT's placeholders
        // need.
        out.rows << fields.mid(0, columns);
    }
    return out;
}

}  // namespace ZipDb

namespace {

void ensureJBCode() {
    dao::Database db = dao::Database::Open(ZipDb::path());
    // Names are compared trimmed and in capitals, so a table called jbcode counts as present and
    // is not created twice.
    for (const QString& name : db.TableNames())
        if (name.trimmed().toUpper() == QLatin1String("JBCODE")) return;
    db.Append(ZipDb::jbCodeTable());
}

}  // namespace

void TableDefJBCode() { logAndRethrow("Top", "TableDefJBCode", [] { ensureJBCode(); }); }

// Errors derived from std::exception end here in a log entry and a message, so the caller gets no
// sign of whether the table exists.
void TableDefJBCodeForPrint() {
    try {
        ensureJBCode();
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("PrintHw"), QStringLiteral("TableDefJBCode"), info);
        if (info.number == 91)
            ui::info(QStringLiteral("데이타를 열려있거나 오류가 있습니다.\r\n재부팅하거나 프로그램을 다시 설치해 주세요"), gAppTitle);
        else if (info.number == dao::err::NotWritable)
            ui::info(QStringLiteral("공유된 폴더가 읽기전용입니다. 다른사용자가 \r\n쓰기 가능하도록 공유하신후 실행해 주세요"), gAppTitle);
        else
            ui::info(info.description, gAppTitle);
    }
}
