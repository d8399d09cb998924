#include "members/DuplicateSearch.h"

#include "members/EntryRules.h"
#include "shared/Gm.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace DuplicateSearch {

QString walkQuery(int item, const QString& column) {
    QString q = QStringLiteral("Select * from 회원명부  order by 성명");
    if (item != 1) q += QStringLiteral(", ") + column;
    return q;
}

namespace {
constexpr int kBatch = 100;

// The whole rows of the given members, read a batch at a time by one statement.
QHash<qint64, QVariantList> wholeRows(dao::Database& db, const QVector<qint64>& ids, int& fieldCount) {
    QStringList marks;
    for (int i = 0; i < kBatch; ++i) marks << QStringLiteral("?");
    const QString sql = QStringLiteral("Select rowid, * from 회원명부 where rowid in (") + marks.join(u',') + u')';
    QHash<qint64, QVariantList> out;
    out.reserve(ids.size());
    for (int from = 0; from < ids.size(); from += kBatch) {
        QVariantList values;
        for (int i = from; i < from + kBatch; ++i) values << (i < ids.size() ? QVariant(ids[i]) : QVariant());
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, values);
        fieldCount = rs.FieldCount() - 1;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            QVariantList row = rs.Values();
            const qint64 id = row.takeFirst().toLongLong();
            out.insert(id, std::move(row));
        }
    }
    return out;
}
}  // namespace

int fill(dao::Database& db, int item, const QString& column) {
    dao::Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM 중복테이블"));
    // The walk reads only the key columns in the list's order; whole rows are
    // read for the duplicates alone.
    QString keys = walkQuery(item, column);
    keys.replace(QStringLiteral("Select *"), item == 1 ? QStringLiteral("Select rowid, 성명")
                                                      : QStringLiteral("Select rowid, 성명, ") + column);
    keys += QStringLiteral(", rowid");
    dao::Recordset walk = db.OpenRecordset(keys, dao::RecordsetType::Snapshot);
    QVector<qint64> order;  // second, first, third… of each run
    {
        QString before;
        qint64 head = -1;  // the run's first member
        bool inRun = false, first = true;
        for (walk.MoveFirst(); !walk.isEOF(); walk.MoveNext()) {
            QString key = Gm::Trim(walk.Value(1).toString());
            if (item != 1) key += QChar(0x1F) + Gm::Trim(walk.Value(2).toString());
            const qint64 id = walk.Value(0).toLongLong();
            if (!first && key == before) {
                order << id;
                if (!inRun) {
                    order << head;
                    inRun = true;
                }
            } else {
                inRun = false;
                head = id;
            }
            before = std::move(key);
            first = false;
        }
    }
    int fieldCount = 0;
    const QHash<qint64, QVariantList> rows = wholeRows(db, order, fieldCount);
    if (!order.isEmpty()) {
        const QString insert = EntryRules::duplicateInsert(db, fieldCount);
        const int n = int(insert.count(u'?'));
        for (const qint64 id : std::as_const(order)) {
            const QVariantList& row = rows[id];
            QVariantList values;
            values.reserve(n);
            for (int k = 0; k < n; ++k) values << row.value(k).toString();  // Null as ""
            db.Execute(insert, values);
        }
    }
    tx.commit();
    return int(order.size());
}

}  // namespace DuplicateSearch
