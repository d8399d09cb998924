/*
 * Checks the template store that ensure() leaves in a temporary home: the fields of its Send
 * table, the numbering of its rows and the first field of its Pos table.
 */
#include "print/engine/SendTemplate.h"

#include "TestSupport.h"
#include "platform/dao/Dao.h"
#include "shared/GmSys.h"

#include <gtest/gtest.h>

namespace {

TEST(SendTemplateTest, StoreHasSixteenFieldsAndCountsItsRows) {
    TempHome home;
    Gm::GetDir();
    SendTemplate::ensure();
    dao::Database db = dao::Database::Open(SendTemplate::templatePath());
    dao::Recordset send = db.OpenRecordset(QStringLiteral("Send"), dao::RecordsetType::Table);
    ASSERT_EQ(send.FieldCount(), 16);
    EXPECT_EQ(send.FieldDefs()[14].name, QStringLiteral("LCount"));
    EXPECT_EQ(send.FieldDefs()[13].size, 255);
    // Neither row is given an LCount. Sorting by it still brings back "b", the first one added, so
    // the store numbers rows as they come, while sorting by send0 puts "A" first.
    for (const char* first : {"b", "A"}) {
        send.AddNew();
        send.setValue(0, QString::fromUtf8(first));
        send.setValue(1, QString());
        send.Update();
    }
    dao::Recordset byCount = db.OpenRecordset(QStringLiteral("Select * from [Send] order by LCount"));
    EXPECT_EQ(byCount.Value(0).toString(), QStringLiteral("b"));
    dao::Recordset byName = db.OpenRecordset(QStringLiteral("Select * from [Send] order by send0"));
    EXPECT_EQ(byName.Value(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("Pos"), dao::RecordsetType::Table).FieldDefs()[0].name, QStringLiteral("Pos"));
}

}  // namespace
