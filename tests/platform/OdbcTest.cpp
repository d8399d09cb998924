#include "platform/odbc/Odbc.h"

#include "platform/AppError.h"
#include "platform/dao/Dao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* kSqliteDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

TEST(Odbc, BoundValuesRunThroughTheDriverManager) {
    if (!QFile::exists(QString::fromLatin1(kSqliteDriver))) GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.db"));
    dao::Database::Create(path).Execute(QStringLiteral("CREATE TABLE t (a TEXT, b INTEGER)"));
    odbc::Connection c = odbc::Connection::open(QStringLiteral("DRIVER=%1;Database=%2").arg(QLatin1String(kSqliteDriver), path));
    EXPECT_EQ(c.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("가'; DROP TABLE t; --"), 7}), 1);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM t WHERE a = ?"), {QStringLiteral("가'; DROP TABLE t; --")}).toInt(), 1);
    QStringList columns;
    const QList<QVariantList> rows = c.rows(QStringLiteral("SELECT * FROM t"), {}, &columns);
    EXPECT_EQ(columns, (QStringList{"a", "b"}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1].toInt(), 7);
    try {
        c.execute(QStringLiteral("INSERT INTO nowhere VALUES (1)"));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 3146);
    }
}

TEST(Odbc, AFailedOpenNeverShowsThePassword) {
    const QString cs = odbc::sqlServerConnectionString(QStringLiteral("NoSuchDriver"), QStringLiteral("db;host"),
                                                       QStringLiteral("m"), QStringLiteral("u"), QStringLiteral("s3cr}et"));
    EXPECT_TRUE(cs.contains(QStringLiteral("SERVER={db;host}")));
    EXPECT_TRUE(cs.contains(QStringLiteral("PWD={s3cr}}et}")));
    EXPECT_TRUE(cs.contains(QStringLiteral("Encrypt=require")));
    try {
        odbc::Connection::open(cs);
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 3146);
        EXPECT_FALSE(e.description.contains(QStringLiteral("s3cr")));
    }
}

}  // namespace
