#pragma once
// A fresh database file per test and a check of the error number raised.
#include "platform/dao/Dao.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct DaoFile {
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("t.mdb")) const { return QDir(dir.path()).filePath(name); }
};

// Runs body and reports the AppError number it raised (0 when none).
template <class F>
int jetErrorOf(F&& body) {
    try {
        body();
    } catch (const AppError& e) {
        return e.number;
    }
    return 0;
}

// A table "회원" (성명 TEXT(10), 나이 LONG, 메모 memo) with an index on 성명.
inline dao::Database memberTable(const QString& path, const QStringList& names = {}) {
    dao::Database db = dao::Database::Create(path);
    dao::TableDef t;
    t.name = QStringLiteral("회원");
    t.fields = {dao::FieldDef::text(QStringLiteral("성명"), 10), dao::FieldDef::longInt(QStringLiteral("나이")),
                dao::FieldDef::memo(QStringLiteral("메모"))};
    t.indexes = {{QStringLiteral("성명"), {QStringLiteral("성명")}, false, false}};
    db.Append(t);
    int age = 20;
    for (const QString& n : names)
        db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (?, ?)"), {n, age++});
    return db;
}
