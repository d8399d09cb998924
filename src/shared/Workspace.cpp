/*
 * Builds the account's scratch database: a work table shaped like the fields of a given recordset,
 * and an index table that points back to members by row. setWorkTableNames must run first for the
 * same account, because gsTableDefX_Select takes both table names from the globals it fills, while
 * the file name comes from gUserId. A work table that already carries the member row column is
 * kept as it is; otherwise both tables are made anew. The results are left in shared globals,
 * above all gDbWork.
 */
#include "shared/Workspace.h"

#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/SafeName.h"
#include "shared/ScratchDb.h"

#include <QDir>

namespace Gm {
namespace {

// Undoes the splicing form for calls that need the plain name: blanks and outer quotes go, and a
// doubled quote inside becomes one. ' "tmp_tb_a-b" ' gives tmp_tb_a-b; an unquoted name is only
// trimmed.
QString bare(const QString& spliced) {
    QString n = spliced.trimmed();
    if (n.size() >= 2 && n.startsWith(u'"') && n.endsWith(u'"')) n = n.mid(1, n.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return n;
}

}  // namespace

QString workspaceFileName(const QString& userId) {
    return u'_' + safeToken(userId) + QStringLiteral("임시.mdb");
}
QString workTableName(const QString& userId) { return QStringLiteral("tmp_tb_") + safeToken(userId); }
QString workIdxTableName(const QString& userId) { return QStringLiteral("tmp_idx_") + safeToken(userId); }

void setWorkTableNames(const QString& userId) {
    gWorkTable = u' ' + dao::quoteName(workTableName(userId)) + u' ';
    gWorkIdxTable = u' ' + dao::quoteName(workIdxTableName(userId)) + u' ';
}

void gsTableDefX_Select(const dao::Recordset& rs) {
    const QVector<dao::FieldDef>& fields = rs.FieldDefs();
    // Filled once and then kept, so a later call with other fields does not change the list.
    if (gWorkFields.isEmpty()) {
        QStringList names;
        for (const dao::FieldDef& f : fields) names << f.name;
        gWorkFields = names.join(u',');
    }
    const QString name = workspaceFileName(gUserId);
    CreateScratchDbLocal(name, 1);
    const QString path = QDir(sys::programFolder()).filePath(name);
    dao::Database local = openScratchDb(path);

    const QString workTable = bare(gWorkTable);
    const QString idxTable = bare(gWorkIdxTable);
    trap("Gm2001", "gsTableDefX_Select", [&] {
        for (const QString& t : local.TableNames()) {
            if (t.trimmed().toUpper() != workTable.toUpper()) continue;
            // A file kept from an older version lacks the member rows: it is made again.
            const std::optional<dao::TableDef> kept = local.GetTableDef(t);
            if (kept && kept->fieldIndex(kMemberRow) >= 0) {
                local.Close();
                gDbWork = openScratchDb(path);
                // Leaves only the lambda; the close after trap still runs.
                return;
            }
            gSDropTable(local, t);
            // The index table goes together with the old work table, since its rows refer to that
            // table's members and its name is needed again below.
            for (const QString& i : local.TableNames())
                if (i.trimmed().toUpper() == idxTable.toUpper()) gSDropTable(local, i);
            break;
        }
        dao::TableDef t;
        t.name = workTable;
        for (const dao::FieldDef& f : fields) {
            if (f.type == dao::FieldType::Memo) t.fields << dao::FieldDef::memo(f.name);
            // Each copy keeps its member column's size: a fixed 55 would refuse a full address.
            else if (f.type == dao::FieldType::Text && f.size > 0) t.fields << dao::FieldDef::text(f.name, f.size);
            else t.fields << dao::FieldDef::text(f.name, 55);
        }
        // This column is also what the check above looks for when it decides whether a kept table
        // can stay.
        t.fields << dao::FieldDef::longInt(kMemberRow);
        local.Append(t);
        local.Close();
        gDbWork = openScratchDb(path);

        dao::TableDef idx;
        idx.name = idxTable;
        dao::FieldDef codeman = dao::FieldDef::longInt(QStringLiteral("codeman"));
        codeman.required = true;
        dao::FieldDef row = dao::FieldDef::longInt(kMemberRow);
        row.required = true;
        idx.fields = {dao::FieldDef::text(QStringLiteral("sid"), 50), codeman, row};
        // Unique by the member's row: two members may share one number.
        idx.indexes = {{QStringLiteral("idx"), {kMemberRow}, true, false}};
        gDbWork.Append(idx);
        gRsWorkIdx = gDbWork.OpenRecordset(idxTable, dao::RecordsetType::Table);
        // An index can be chosen only on a table-type recordset, hence the type asked for when
        // opening.
        gRsWorkIdx->setIndex(QStringLiteral("idx"));
    });
    local.Close();
}

}  // namespace Gm
