#include "members/DuplicateSearch.h"

#include "members/EntryRules.h"
#include "shared/Gm.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <algorithm>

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

// Whether two names sort as one in the file: the same kind of value, and
// texts equal but for the letter case of A-Z.
bool sameInFile(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    const bool aText = a.typeId() == QMetaType::QString, bText = b.typeId() == QMetaType::QString;
    if (aText != bText) return false;
    if (!aText) return a == b;
    const QString x = a.toString(), y = b.toString();
    if (x.size() != y.size()) return false;
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    for (qsizetype i = 0; i < x.size(); ++i)
        if (lower(x[i]) != lower(y[i])) return false;
    return true;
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
    // By name alone the name index gives the order without sorting the file;
    // names that tie are put in record order below, as the list has them.
    if (item != 1) keys += QStringLiteral(", rowid");
    struct Walked {
        qint64 id;
        QVariant name;
        QString key;
    };
    QVector<Walked> walked;
    db.ForEachRow(keys, {}, [&](const QVariantList& r) {
        QString key = Gm::Trim(r[1].toString());
        if (item != 1) key += QChar(0x1F) + Gm::Trim(r[2].toString());
        walked.push_back({r[0].toLongLong(), item == 1 ? r[1] : QVariant(), std::move(key)});
    });
    if (item == 1)
        for (qsizetype i = 0, j = 0; i < walked.size(); i = j) {
            for (j = i + 1; j < walked.size() && sameInFile(walked[i].name, walked[j].name);) ++j;
            std::sort(walked.begin() + i, walked.begin() + j, [](const Walked& a, const Walked& b) { return a.id < b.id; });
        }
    QVector<qint64> order;  // second, first, third… of each run
    {
        const QString* before = nullptr;
        qint64 head = -1;  // the run's first member
        bool inRun = false;
        for (const Walked& w : std::as_const(walked)) {
            if (before && w.key == *before) {
                order << w.id;
                if (!inRun) {
                    order << head;
                    inRun = true;
                }
            } else {
                inRun = false;
                head = w.id;
            }
            before = &w.key;
        }
    }
    int fieldCount = 0;
    const QHash<qint64, QVariantList> rows = wholeRows(db, order, fieldCount);
    if (!order.isEmpty()) {
        const EntryRules::DuplicateInsert insert = EntryRules::duplicateInsert(db, fieldCount);
        for (const qint64 id : std::as_const(order)) {
            const QVariantList& row = rows[id];
            QVariantList values;
            values.reserve(insert.columns + 1);
            for (int k = 0; k < insert.columns; ++k) values << row.value(k).toString();  // Null as ""
            if (insert.memberRow) values << id;
            db.Execute(insert.sql, values);
        }
    }
    tx.commit();
    return int(order.size());
}

}  // namespace DuplicateSearch
