/*
 * Tests the per-user work database that gsTableDefX_Select builds from a member recordset. The
 * routine keeps its state in globals: the open database, the index recordset, the field list and
 * the two table names. While the database stays open, later calls reuse it; once it is closed, the
 * next call makes the file anew. The fixture resets these globals around each test, because they
 * would otherwise carry over.
 */
#include "shared/Workspace.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/ScratchDb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A member-like table: a long address, a memo, the record number last.
struct WorkspaceTest : ::testing::Test {
    TempHome home;
    ScriptedUi ui;
    dao::Database members;

    void SetUp() override {
        // The hyphen makes the token differ from the id: kim-1 becomes kim-2d1 in the file and
        // table names.
        gUserId = QStringLiteral("kim-1");
        gWorkFields.clear();
        gDbWork.Close();
        gRsWorkIdx.reset();
        // The names are derived from the user id, so this comes after gUserId is set and before
        // any call that builds tables.
        Gm::setWorkTableNames(gUserId);
        members = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        dao::TableDef t;
        t.name = QStringLiteral("회원명부");
        t.fields = {dao::FieldDef::text(QStringLiteral("주소11"), 100), dao::FieldDef::memo(QStringLiteral("메모1")),
                    dao::FieldDef::longInt(QStringLiteral("codeman"))};
        members.Append(t);
    }
    void TearDown() override {
        // The recordset reads from gDbWork, so it goes first, and both are closed before the home
        // folder is destroyed.
        gRsWorkIdx.reset();
        gDbWork.Close();
        gWorkFields.clear();
    }
    dao::Recordset memberList() { return members.OpenRecordset(QStringLiteral("Select * from 회원명부")); }
    QString file() const { return QDir(sys::programFolder()).filePath(QStringLiteral("_kim-2d1임시.mdb")); }
};

}  // namespace

TEST_F(WorkspaceTest, FirstCallBuildsTheFileWithBothTablesNamedByTheSafeToken) {
    // The global holds the name quoted and with a blank on each side. The quotes are needed for
    // the hyphen, and the blanks let it be joined straight onto SQL keywords, as in the INSERT
    // below.
    EXPECT_EQ(gWorkTable, QStringLiteral(" \"tmp_tb_kim-2d1\" "));
    Gm::gsTableDefX_Select(memberList());
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_TRUE(QFile::exists(file()));
    // The list names only the source fields; member_row is added to the table but not to the list.
    EXPECT_EQ(gWorkFields, QStringLiteral("주소11,메모1,codeman"));
    EXPECT_EQ(gDbWork.TableNames(),
              (QStringList{QStringLiteral("임시"), QStringLiteral("tmp_tb_kim-2d1"), QStringLiteral("tmp_idx_kim-2d1")}));
    const dao::TableDef work = *gDbWork.GetTableDef(QStringLiteral("tmp_tb_kim-2d1"));
    EXPECT_EQ(work.fields[0].size, 100);  // a full address fits
    EXPECT_EQ(work.fields[1].type, dao::FieldType::Memo);
    // The long integer codeman becomes text of size 55 in the work table, while text and memo
    // fields keep their type.
    EXPECT_EQ(work.fields[2].type, dao::FieldType::Text);
    EXPECT_EQ(work.fields[2].size, 55);
    ASSERT_EQ(work.fields.size(), 4);
    EXPECT_EQ(work.fields[3].name, QStringLiteral("member_row"));
    ASSERT_TRUE(gRsWorkIdx.has_value());
    EXPECT_EQ(gRsWorkIdx->Index(), QStringLiteral("idx"));

    // The spliced names work as they stand, and codeman arrives as text.
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkTable + QStringLiteral("(codeman) VALUES (1000000)"));
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT typeof(codeman) FROM") + gWorkTable).toString(), QStringLiteral("text"));
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('a', 1, 1)"));
    // Two members may share a number; each member row is marked once.
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('a', 1, 2)"));
    // The lambda turns the exception into its number, or 0 if the insert succeeds. Here sid and
    // codeman are new and only member_row 2 repeats, so it is the member row that must be unique.
    EXPECT_EQ(dao::err::DuplicateKey, [&] {
        try {
            gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('b', 3, 2)"));
        } catch (const AppError& e) { return e.number; }
        return 0;
    }());
}

TEST_F(WorkspaceTest, ALaterCallInTheRunKeepsTablesRowsAndFieldList) {
    Gm::gsTableDefX_Select(memberList());
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('kim-1', 7, 1)"));
    members.Execute(QStringLiteral("ALTER TABLE 회원명부 ADD COLUMN 더 TEXT(5)"));
    Gm::gsTableDefX_Select(memberList());
    // The database is still open, so the column just added to the source is not picked up until
    // the file is built again.
    EXPECT_EQ(gWorkFields, QStringLiteral("주소11,메모1,codeman"));
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM") + gWorkIdxTable).toInt(), 1);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(WorkspaceTest, ANewRunReplacesTheOldFile) {
    Gm::gsTableDefX_Select(memberList());
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('kim-1', 7, 1)"));
    // Dropping the recordset and closing the database is what the routine takes for a new run. The
    // old file is still on disk, and the count of 0 shows that its rows were not carried over.
    gRsWorkIdx.reset();
    gDbWork.Close();
    Gm::gsTableDefX_Select(memberList());
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM") + gWorkIdxTable).toInt(), 0);
}

TEST_F(WorkspaceTest, AKeptFileWhoseWorkTableLacksTheMemberRowsIsMadeAgain) {
    Gm::gsTableDefX_Select(memberList());
    gDbWork.Execute(QStringLiteral("INSERT INTO") + gWorkIdxTable + QStringLiteral("(sid, codeman, member_row) VALUES ('kim-1', 7, 1)"));
    gRsWorkIdx.reset();
    Gm::gSDropTable(gDbWork, QStringLiteral("tmp_tb_kim-2d1"));
    // Gives the work table a shape without member_row. The database stays open, so it is this
    // missing column, not a new run, that makes the next call rebuild the file and lose the marked
    // row.
    gDbWork.Execute(QStringLiteral("CREATE TABLE \"tmp_tb_kim-2d1\" (주소11 TEXT(55), 메모1 MEMO, codeman TEXT(55))"));
    Gm::gsTableDefX_Select(memberList());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_GE(gDbWork.GetTableDef(QStringLiteral("tmp_tb_kim-2d1"))->fieldIndex(QStringLiteral("member_row")), 0);
    EXPECT_EQ(gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM") + gWorkIdxTable).toInt(), 0);
    EXPECT_TRUE(gRsWorkIdx.has_value());
}

TEST_F(WorkspaceTest, AFailureAfterOpeningIsShownAndTheRoutineReturns) {
    // The work table is gone but the index table is there: its creation fails.
    Gm::gsTableDefX_Select(memberList());
    Gm::gSDropTable(gDbWork, QStringLiteral("tmp_tb_kim-2d1"));
    Gm::gsTableDefX_Select(memberList());
    // The error ends in a message box and does not reach the caller.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(gDbWork.isOpen());
    // The work table is created before the index table, so it is there again although the call
    // failed halfway.
    EXPECT_TRUE(gDbWork.HasTable(QStringLiteral("tmp_tb_kim-2d1")));
}
