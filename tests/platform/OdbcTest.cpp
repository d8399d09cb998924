/*
 * Checks how values are quoted in a connection string, then runs statements with bound values on a
 * SQLite file, so no database server is needed. Each TempHome is declared before the connection
 * that uses its file and so is destroyed after it. Failures arrive as AppError, whose description
 * must not contain the login, the password or a bound value.
 */
#include "platform/odbc/Odbc.h"

#include "OdbcTestDb.h"
#include "TestSupport.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {

TEST(Odbc, ValuesAreBracedInTheConnectionString) {
    odbc::ConnectionSpec s;
    s.driver = "FreeTDS";
    s.server = "db.example";
    s.database = "acct";
    s.login = "op";
    // The semicolon would start a new attribute and the brace would end a braced value. So the
    // password is put in braces with its } doubled, while plain values such as the server stay as
    // they are.
    s.password = "p}w;x=1";
    EXPECT_EQ(odbc::braced("a}b"), "{a}}b}");
    EXPECT_EQ(odbc::attribute(" x"), "{ x}");
    EXPECT_EQ(odbc::connectionString(s),
              "DRIVER=FreeTDS;SERVER=db.example;DATABASE=acct;UID=op;PWD={p}}w;x=1};Encryption=require;");
}

TEST(Odbc, StatementsRunWithBoundValuesOverTheSqliteDriver) {
    TempHome home;
    odbc::Connection c(sqliteOdbcSpec(home.file("acct.db"), "tester", "s3cret-pw"));
    c.execute("CREATE TABLE hoewon (id TEXT, name TEXT, password TEXT, setDate TEXT)");
    // The apostrophe and the quotation marks need no escaping because they are bound, not written
    // into the statement. execute gives the number of rows changed.
    EXPECT_EQ(c.execute("INSERT INTO hoewon (id, name, password, setDate) VALUES (?, ?, AES_Encript(?, ?), CURRENT_TIMESTAMP)",
                        {"o'brien", "이름 \"따옴표\"", "pw", "KEY"}),
              1);
    const QList<QVariantList> rows = c.query("SELECT id, name, password FROM hoewon WHERE id = ?", {"o'brien"});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1].toString(), "이름 \"따옴표\"");
    // In hexadecimal, p is 70 and K is 4b, which add up to bb; w is 77 and E is 45, which give bc.
    EXPECT_EQ(rows[0][2].toString(), "enc:bbbc") << "p+K, w+E as hexadecimal bytes";
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM hoewon WHERE password = AES_Encript(?, ?)", {"pw", "KEY"}).toInt(), 1);
    EXPECT_FALSE(c.scalar("SELECT setDate FROM hoewon").toString().isEmpty());
}

TEST(Odbc, ARolledBackTransactionChangesNothing) {
    TempHome home;
    odbc::Connection c(sqliteOdbcSpec(home.file("acct.db")));
    c.execute("CREATE TABLE t (v INTEGER)");
    // The first insert succeeds and the second names a table that does not exist. inTransaction
    // undoes the first and lets the error go on to the caller.
    EXPECT_THROW(odbc::inTransaction(c,
                                     [&] {
                                         c.execute("INSERT INTO t VALUES (?)", {1});
                                         c.execute("INSERT INTO nowhere VALUES (?)", {2});
                                     }),
                 AppError);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM t").toInt(), 0);
}

TEST(Odbc, FailuresNeverCarryTheCredentials) {
    TempHome home;
    odbc::ConnectionSpec s = sqliteOdbcSpec(home.file("acct.db"), "tester", "s3cret-pw");
    s.driver = "NoSuchDriver";
    try {
        odbc::Connection c(s);
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, odbc::kFailed);
        EXPECT_FALSE(e.description.contains("s3cret-pw")) << e.description.toStdString();
        EXPECT_FALSE(e.description.contains("tester"));
    }
    odbc::Connection c(sqliteOdbcSpec(home.file("acct.db"), "tester", "s3cret-pw"));
    try {
        // The secret is a bound value here, and the statement fails on its missing table.
        c.query("SELECT * FROM missing WHERE x = ?", {"s3cret-pw"});
        ADD_FAILURE() << "ran";
    } catch (const AppError& e) {
        EXPECT_FALSE(e.description.contains("s3cret-pw"));
    }
}

}  // namespace
