/*
 * Takes one temporary home through four states: no layout file, a file without the table, rows
 * lacking the wanted text, and finally the row itself. ArrearsItemOn may answer true only for the
 * last.
 */
#include "dues/ArrearsItem.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ArrearsItem, OnOnlyWhenTheGiroLayoutHoldsTheArrearsAmountRow) {
    TempHome home;
    const QString program = home.path() + QStringLiteral("/program");
    EXPECT_FALSE(ArrearsItemOn(program));  // no file

    QDir().mkpath(home.file(QStringLiteral("지로")));
    dao::Database db = dao::Database::Create(home.file(QStringLiteral("지로/viri.mdb")));
    EXPECT_FALSE(ArrearsItemOn(program));  // no table

    db.Execute(QStringLiteral("CREATE TABLE 지로 (내용 TEXT)"));
    db.Execute(QStringLiteral("INSERT INTO 지로 VALUES ('금액'), ('미수금')"));
    // '미수금' does not count as a match for '미수포함금액'.
    EXPECT_FALSE(ArrearsItemOn(program));
    db.Execute(QStringLiteral("INSERT INTO 지로 VALUES ('미수포함금액')"));
    EXPECT_TRUE(ArrearsItemOn(program));
}
