/*
 * Checks that a payment date is brought to one dotted form both in C++ and inside a query. The
 * same table of inputs runs through key and sqlKey, so the two cannot drift apart unnoticed.
 */
#include "dues/PayDate.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(PayDate, BothStoredFormsReadAsOneDottedDateAlsoInSql) {
    struct Case { const char* stored; const char* key; };
    // Empty text and text that is no date pass through unchanged.
    const Case cases[] = {{"2024-03-05", "2024.03.05"}, {"2024.03.05", "2024.03.05"}, {"", ""}, {"미납", "미납"}};
    TempHome home;
    dao::Database db = dao::Database::Create(QDir(home.path()).filePath(QStringLiteral("d.mdb")));
    db.Execute(QStringLiteral("CREATE TABLE 금액 (납입날짜 TEXT)"));
    for (const Case& c : cases) {
        EXPECT_EQ(PayDate::key(QString::fromUtf8(c.stored)), QString::fromUtf8(c.key)) << c.stored;
        const QVariant inSql = db.Scalar(QStringLiteral("SELECT %1").arg(PayDate::sqlKey(QStringLiteral("?"))),
                                         {QString::fromUtf8(c.stored)});
        EXPECT_EQ(inSql.toString(), QString::fromUtf8(c.key)) << c.stored;
    }
    // The later date wins whichever form each is stored in.
    db.Execute(QStringLiteral("INSERT INTO 금액 VALUES ('2024.01.10'), ('2024-04-10')"));
    // Compared as plain text, a dash sorts before a dot, so January would beat April without the
    // key.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT max(%1) FROM 금액").arg(PayDate::sqlKey(QStringLiteral("납입날짜")))).toString(),
              QStringLiteral("2024.04.10"));
}
