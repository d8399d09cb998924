#pragma once
// A program folder with an open member file, 데이타/Member.mdb, and the
// main screen's stand-in over it.
#include "ImportStandIn.h"
#include "TestSupport.h"
#include "shared/DbPath.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QVariantMap>

struct ImportFolder {
    TempHome home;
    FakeImportHost host;
    dao::Database db;  // the open member file, 데이타/Member.mdb
    ImportFolder() {
        gAppPath = home.file(QString());
        QDir(gAppPath).mkpath(QStringLiteral("데이타"));
        gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + QLatin1Char('/');
        gDbName = QStringLiteral("Member.mdb");
        gFindFrom.clear();
        db = dao::Database::Create(gDbPath + gDbName);
        MemberDb::createTables(db);
        host.db = &db;
    }
    ~ImportFolder() { gFindFrom.clear(); }
    // The member rows of a file: column name -> value, in record-number order.
    static QVector<QVariantMap> members(dao::Database& d) {
        QVector<QVariantMap> out;
        dao::Recordset rs = d.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"), dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            QVariantMap m;
            for (int i = 0; i < rs.FieldCount(); ++i) m[rs.FieldDefs()[i].name] = rs.Value(i);
            out << m;
        }
        return out;
    }
    QString mappingFile(const QString& name) const {
        return home.file(QStringLiteral("인쇄폼저장/엑셀결합위치/") + name);
    }
};

