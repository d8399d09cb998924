/*
 * Lays MemberListModel over a recordset of 1000 members and reads cells by grid row and column,
 * directly and with a view attached. The grid columns are set up first and the recordset is handed
 * over afterwards. The model reads through a pointer to a recordset the test owns, and shows no
 * rows without one.
 */
#include "members/MemberListModel.h"

#include "TestSupport.h"
#include "members/MemberDb.h"

#include <QTableView>
#include <gtest/gtest.h>

TEST(MemberListModel, ShowsTheGridColumnsOfTheRowsTheViewAsksFor) {
    TempHome home;
    dao::Database db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
    MemberDb::createTables(db);
    {
        dao::Transaction t(db);
        for (int i = 0; i < 1000; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 전화1, codeman) VALUES (?, ?, ?)"),
                       {QStringLiteral("회원%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("010-%1").arg(i), 1000000 + i});
        t.commit();
    }
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원명부 order by 성명 desc"));
    MemberListModel model;
    model.insertGridColumn(0, 1, QStringLiteral("성명"));
    // The arguments are the grid column, the field's position in the table from 0, and the
    // caption.
    model.insertGridColumn(1, 42, QStringLiteral("고유번호"));
    model.insertGridColumn(1, 10, QStringLiteral("전화1"));  // later columns move right
    EXPECT_EQ(model.rowCount(), 0);
    model.setRecordset(&rs);
    ASSERT_EQ(model.rowCount(), 1000);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("전화1"));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("회원0999"));
    EXPECT_EQ(model.data(model.index(999, 1)).toString(), QStringLiteral("010-0"));
    // Names run downwards, so row 500 is member 999 - 500 = 499. The padding to four digits makes
    // text order match number order.
    EXPECT_EQ(model.data(model.index(500, 2)).toString(), QStringLiteral("1000499"));

    // The view reads without moving the list's current row.
    rs.setAbsolutePosition(10);
    QTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    view.scrollToBottom();
    EXPECT_EQ(model.data(model.index(998, 0)).toString(), QStringLiteral("회원0001"));
    EXPECT_EQ(rs.AbsolutePosition(), 10);

    db.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE codeman < 1000500"));
    rs.Requery();
    // The recordset is queried again first, then the model takes over the new count: 1000 - 500.
    model.reload();
    EXPECT_EQ(model.rowCount(), 500);
    model.setRecordset(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}
