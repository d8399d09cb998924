#pragma once
// A member database file with the member table (43 columns, codeman last)
// and the dues table, for tests of the record form and the dues rows; rows
// written straight into it.
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "platform/dao/Dao.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QStringList>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace fixture {

// The member file's tables; withDeposit adds the optional deposit column
// 입금액 to the dues table.
inline void createMemberTables(dao::Database& db, bool withDeposit = false) {
    MemberDb::createTables(db);
    if (withDeposit)
        db.Execute(QStringLiteral("ALTER TABLE 금액 ADD COLUMN 입금액 %1")
                       .arg(dao::declaredType(dao::FieldDef::longInt(QStringLiteral("입금액")))));
}

// A member file as older versions made it: 참고14 declared 10, with an extra
// index and a few rows.
inline QString oldMemberFile(const QString& path) {
    dao::Database db = dao::Database::Create(path);
    MemberDb::createTables(db);
    dao::TableDef members = *db.GetTableDef(QStringLiteral("회원명부"));
    members.fields[members.fieldIndex(QStringLiteral("참고14"))].size = 10;
    // Older versions knew only the record number's index, and this file one more of its own.
    members.indexes = {{QStringLiteral("codeman"), {QStringLiteral("codeman")}, false, false},
                       {QStringLiteral("이름"), {QStringLiteral("성명")}, false, false}};
    db.RebuildTable(members);
    db.Execute(QStringLiteral("DROP INDEX \"금액.납입검색\""));
    db.Execute(QStringLiteral("DROP INDEX \"금액.납입날짜\""));
    for (int i = 0; i < 3; ++i)
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 참고14, codeman) VALUES (?, ?, ?)"),
                   {QStringLiteral("회원%1").arg(i), QStringLiteral("%1").arg(i, 10, 10, QChar(u'0')), 1000000 + i});
    db.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE codeman = 1000001"));  // a gap in the row ids
    return path;
}

// The declared size of 참고14.
inline int customerCodeSize(dao::Database& db) {
    const dao::TableDef def = *db.GetTableDef(QStringLiteral("회원명부"));
    return def.fields[def.fieldIndex(QStringLiteral("참고14"))].size;
}

// INSERT of a whole member row, one bound value per column in column order.
inline QString memberInsertSql() {
    QStringList cols, marks;
    for (const dao::FieldDef& f : MemberDb::memberFields()) {
        cols << dao::quoteName(f.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO 회원명부 (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u','));
}

// The program folder as gAppPath and gBasePath, and gDbMember a new member
// file 데이타/Member.mdb in it (gDbPath and gDbName).
inline void openMemberFolder(const QString& programFolder) {
    gAppPath = programFolder;
    gBasePath = gAppPath;
    gDbPath = QDir(gAppPath).filePath(QStringLiteral("데이타")) + u'/';
    gDbName = QStringLiteral("Member.mdb");
    QDir(gAppPath).mkpath(QStringLiteral("데이타"));
    gDbMember = dao::Database::Create(QDir(gAppPath).filePath(QStringLiteral("데이타/Member.mdb")));
    createMemberTables(gDbMember);
}

// A member row with the given columns (a null QVariant stores Null); every
// other column holds "".
inline void addMember(dao::Database& db, qint64 codeman, const QVariantMap& columns = {}) {
    QVariantList values;
    for (const dao::FieldDef& f : MemberDb::memberFields()) {
        if (f.name == u"codeman") values << codeman;
        else values << (columns.contains(f.name) ? columns.value(f.name) : QVariant(QString()));
    }
    db.Execute(memberInsertSql(), values);
}

inline void addDues(dao::Database& db, qint64 member, int year, int month, qint64 amount, int paid,
                    const QString& date = {}) {
    db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
               {member, year, month, amount, paid, date});
}

// The first column of every row of sql, as text, in the query's order.
inline QStringList columnTexts(dao::Database& db, const QString& sql) {
    QStringList out;
    for (const QVariant& v : db.OpenRecordset(sql, dao::RecordsetType::Snapshot).ColumnValues(0)) out << v.toString();
    return out;
}

inline qint64 dueRowCount(dao::Database& db, qint64 member) {
    return db.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 회원번호 = ?"), {member}).toLongLong();
}

}  // namespace fixture
