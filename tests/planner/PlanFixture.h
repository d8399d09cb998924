#pragma once
// A program folder with a schedule database at its default place.
#include "TestSupport.h"
#include "planner/PlanDb.h"

#include <QDir>
#include <QStringList>

namespace plan {

inline QString defaultDb(const TempHome& home) { return home.file(QStringLiteral("스케쥴/Plan60.mdb")); }

// Makes the default database and location file and adds rows
// (date, content, time, remark, done, stamp; a null QVariant stays Null).
inline void seed(const TempHome& home, const QList<QVariantList>& rows) {
    QString path, name;
    PlanDb::DefDbName(path, name);
    dao::Database db = dao::Database::Open(path + name);
    for (const QVariantList& r : rows)
        db.Execute(QStringLiteral("INSERT INTO plan VALUES (?, ?, ?, ?, ?, ?)"), r);
    (void)home;
}

inline QVariantList row(const char* date, const char* content, const char* time = "", const char* stamp = "",
                        const char* done = "") {
    return {QString::fromUtf8(date), QString::fromUtf8(content), QString::fromUtf8(time), QString(),
            QString::fromUtf8(done), QString::fromUtf8(stamp)};
}

// Every row of the table, in storage order, as "date|content|time|remark|done".
inline QStringList stored(const TempHome& home) {
    dao::Database db = dao::Database::Open(defaultDb(home));
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM plan ORDER BY rowid"), dao::RecordsetType::Snapshot);
    QStringList out;
    for (; !rs.isEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 5; ++i) cells << (rs.Value(i).isNull() ? QStringLiteral("<null>") : rs.Value(i).toString());
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace plan
