#include "members/DuplicateSearch.h"

#include "members/EntryRules.h"
#include "shared/Gm.h"

#include <QStringList>

namespace DuplicateSearch {

QString walkQuery(int item, const QString& column) {
    QString q = QStringLiteral("Select * from 회원명부  order by 성명");
    if (item != 1) q += QStringLiteral(", ") + column;
    return q;
}

int fill(dao::Database& db, int item, const QString& column) {
    dao::Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM 중복테이블"));
    dao::Recordset rs = db.OpenRecordset(walkQuery(item, column), dao::RecordsetType::Dynaset);
    const QString insert = EntryRules::duplicateInsert(db, rs.FieldCount());
    const int n = int(insert.count(u'?'));
    const int compared = item == 1 ? -1 : rs.FieldIndex(column);
    const int name = rs.FieldIndex(QStringLiteral("성명"));
    const auto textOf = [&](const QVariantList& row) {
        QVariantList values;
        for (int k = 0; k < n; ++k) values << row.value(k).toString();  // Null as ""
        return values;
    };
    int rows = 0;
    if (rs.RecordCount() >= 2) {
        QString before;
        int head = -1;  // the run's first member, read only when the run begins
        bool inRun = false, first = true;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
            QString key = Gm::Trim(rs.Value(name).toString());
            if (compared >= 0) key += QChar(0x1F) + Gm::Trim(rs.Value(compared).toString());
            if (!first && key == before) {
                db.Execute(insert, textOf(rs.Values()));
                ++rows;
                if (!inRun) {
                    db.Execute(insert, textOf(rs.ValuesAt(head)));
                    ++rows;
                    inRun = true;
                }
            } else {
                inRun = false;
                head = rs.AbsolutePosition();
            }
            before = key;
            first = false;
        }
    }
    tx.commit();
    return rows;
}

}  // namespace DuplicateSearch
