/*
 * Copies selected members with their dues from an open member file into another one and checks
 * what the target then holds. The fixture builds a source of three members and a list recordset
 * over it. Tests pass bookmarks from that list to copyMembers directly, or to mnuBlockSave_Click
 * with a scripted file dialog. They then reopen the target and compare its members and dues as
 * whole collections, so a surplus row fails as surely as a lost one.
 */
#include "members/BlockSave.h"

#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "platform/text/Cp949.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shell/frmMyFile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

// Members of a file: codeman → 성명.
using Members = std::map<qlonglong, QString>;
// Dues rows of a file: (회원번호, 월, 금액).
using Dues = std::set<std::tuple<qlonglong, int, int>>;

void addMember(dao::Database& db, qlonglong codeman, const QString& name) {
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM 회원명부");
    rs.AddNew();
    rs.setValue("성명", name);
    rs.setValue("이메일", name + "@x.kr");
    rs.setValue("codeman", codeman);
    rs.Update();
}

// Year, paid flag and date are the same for every row, so number, month and amount are enough for
// duesOf to tell the rows apart.
void addDues(dao::Database& db, qlonglong codeman, int month, int amount) {
    db.Execute("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, 2026, ?, ?, 1, '2026.01.05')",
               {codeman, month, amount});
}

// Keyed by number: two rows under one codeman would fold into one entry holding the name read
// last.
Members membersOf(dao::Database& db) {
    Members m;
    dao::Recordset rs = db.OpenRecordset("SELECT codeman, 성명 FROM 회원명부", dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) m[rs.Value(0).toLongLong()] = rs.Value(1).toString();
    return m;
}

Dues duesOf(dao::Database& db) {
    Dues d;
    dao::Recordset rs = db.OpenRecordset("SELECT 회원번호, 월, 금액 FROM 금액", dao::RecordsetType::Snapshot);
    for (; !rs.isEOF(); rs.MoveNext()) d.insert({rs.Value(0).toLongLong(), rs.Value(1).toInt(), rs.Value(2).toInt()});
    return d;
}

class BlockSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gm::GetDir();
        MemberDb::ensureTemplate();
        QDir().mkpath(gAppPath + "데이타");
        // Ends in a slash because the file name is appended to it directly.
        gDbPath = gAppPath + "데이타/";
        gDbName = "Member.mdb";
        ASSERT_TRUE(MemberDb::copyTemplateTo(gDbPath + gDbName));
        source = dao::Database::Open(gDbPath + gDbName);
        addMember(source, 1000000, "갑");
        addMember(source, 1000001, "을");
        addMember(source, 1000002, "병");
        // 갑 gets two dues rows, 을 one and 병 none, so the dues found in a target show whose rows
        // were copied.
        addDues(source, 1000000, 0, 10000);
        addDues(source, 1000000, 1, 10000);
        addDues(source, 1000001, 0, 20000);
        list = source.OpenRecordset("SELECT * FROM 회원명부 ORDER BY codeman");
    }
    // These globals outlive the fixture; clearing them keeps the next test from starting with this
    // one's open file.
    void TearDown() override {
        gDbPath.clear();
        gDbName.clear();
    }
    // Selects the members of the list with these numbers, in this order.
    QVector<dao::Bookmark> select(std::initializer_list<qlonglong> numbers) {
        // The outer loop runs over the wanted numbers, so the bookmarks come in argument order,
        // not list order. A number the list lacks adds nothing. The search moves the list's
        // current row and leaves it past the end.
        QVector<dao::Bookmark> s;
        for (qlonglong n : numbers)
            for (list.MoveFirst(); !list.isEOF(); list.MoveNext())
                if (list.Value("codeman").toLongLong() == n) s << list.bookmark();
        return s;
    }
    QString newTarget(const QString& name) {
        const QString path = QDir(home.path()).filePath(name);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
        // function returning a QString.
        EXPECT_TRUE(MemberDb::copyTemplateTo(path));
        return path;
    }

    // Destroyed in reverse order: list goes before source, the database it reads, and home goes
    // last.
    TempHome home;
    ScriptedUi boxes;
    dao::Database source;
    dao::Recordset list;
    bool busy = false;
};

TEST_F(BlockSaveTest, FreeNumbersStayTakenOnesGoAboveTheHighestInTurn) {
    const QString target = newTarget("t.mdb");
    {
        // The inner scope closes this handle before copyMembers works on the file.
        dao::Database t = dao::Database::Open(target);
        addMember(t, 1000000, "기존");
        addMember(t, 1000001, "기존2");
        addMember(t, 1000005, "기존5");
        addDues(t, 1000006, 3, 999);  // a stray row under the number the next member gets
    }
    // 1000002 is free; 1000000 and 1000001 are taken and get 1000006 and 1000007.
    const BlockSave::Result r =
        BlockSave::copyMembers(source, list, select({1000002, 1000000, 1000001}), target);
    EXPECT_EQ(r.saved, 3);
    EXPECT_EQ(r.failed, 0);

    dao::Database t = dao::Database::Open(target);
    EXPECT_EQ(membersOf(t), (Members{{1000000, "기존"}, {1000001, "기존2"}, {1000005, "기존5"},
                                     {1000002, "병"}, {1000006, "갑"}, {1000007, "을"}}));
    // Dues follow the new numbers; the stray row gave way to the member's own.
    EXPECT_EQ(duesOf(t), (Dues{{1000006, 0, 10000}, {1000006, 1, 10000}, {1000007, 0, 20000}}));
    EXPECT_EQ(t.Scalar("SELECT 이메일 FROM 회원명부 WHERE codeman = 1000006").toString(), "갑@x.kr");
    // The copies did not leave the open file.
    EXPECT_EQ(membersOf(source).size(), 3u);
}

TEST_F(BlockSaveTest, AMemberThatCannotBeSavedTakesNoDuesRowsWithIt) {
    const QString target = newTarget("t.mdb");
    {
        // A member name longer than the target's column refuses the row.
        dao::Database t = dao::Database::Open(target);
        t.Execute("DROP TABLE 회원명부");
        QVector<dao::FieldDef> fields = MemberDb::memberFields();
        // One character still takes 을 but not the four of 길은이름, so exactly one of the two selected
        // members fails.
        fields[1].size = 1;
        t.Append({"회원명부", fields, {}});
    }
    source.Execute("UPDATE 회원명부 SET 성명 = '길은이름' WHERE codeman = 1000000");
    // The name was changed by SQL behind the list's back; the list is read again before select
    // takes its bookmarks.
    list.Requery();
    // Fixes the day, and with it the log file's name, 20260501.log.
    FixedClock clock(QDateTime(QDate(2026, 5, 1), QTime(9, 0, 0)));
    ScriptedFileDialog dialog;
    dialog.choose(target);
    BlockSave::mnuBlockSave_Click(source, list, select({1000000, 1000001}), busy);
    EXPECT_EQ(boxes.texts(), QStringList({"1명을 블럭 저장했습니다\r\n1건은 처리하지 못했습니다"}));
    dao::Database t = dao::Database::Open(target);
    EXPECT_EQ(membersOf(t), (Members{{1000001, "을"}}));
    // 갑's number was free in the target, yet its two dues rows are absent: a failed member leaves
    // no dues without an owner.
    EXPECT_EQ(duesOf(t), (Dues{{1000001, 0, 20000}}));
    EXPECT_TRUE(Cp949::decode(home.read("Log/20260501.log")).contains("\tTop\tmnuBlockSave_Click\t"));
}

TEST_F(BlockSaveTest, CommandMakesATypedNewFileAndSaysHowManyWereSaved) {
    ScriptedFileDialog dialog;
    // Typed without an extension; the command is expected to add .mdb and leave the full path in
    // gFileName.
    dialog.choose(QDir(home.path()).filePath("새자료"));
    // Selected against list order, so ending on 1000001 shows that the first selected member
    // counts, not the first in the list.
    BlockSave::mnuBlockSave_Click(source, list, select({1000001, 1000000}), busy);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].title, "블럭 저장");
    EXPECT_EQ(dialog.shown[0].initialDir, gAppPath + "데이타");
    EXPECT_FALSE(dialog.shown[0].fileMustExist);
    EXPECT_EQ(gFileName, QDir(home.path()).filePath("새자료.mdb"));

    dao::Database t = dao::Database::Open(gFileName);
    EXPECT_EQ(membersOf(t), (Members{{1000000, "갑"}, {1000001, "을"}}));
    EXPECT_FALSE(busy);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.texts(), QStringList({"2명을 블럭 저장했습니다"}));
    // Back on the first selected member.
    EXPECT_EQ(list.Value("codeman").toLongLong(), 1000001);
}

TEST_F(BlockSaveTest, NoSelectionStillMakesTheFile) {
    ScriptedFileDialog dialog;
    // An extension in capitals already counts as one: the file must exist under exactly this name.
    dialog.choose(QDir(home.path()).filePath("빈.MDB"));
    BlockSave::mnuBlockSave_Click(source, list, {}, busy);
    EXPECT_TRUE(QFileInfo::exists(QDir(home.path()).filePath("빈.MDB")));
    EXPECT_EQ(boxes.texts(), QStringList({"0명을 블럭 저장했습니다"}));
}

TEST_F(BlockSaveTest, TheOpenFileAndFilesOfAnotherShapeAreRefused) {
    const QString other = newTarget("other.mdb");
    {
        dao::Database t = dao::Database::Open(other);
        t.Execute("DROP TABLE 회원명부");
        QVector<dao::FieldDef> fields = MemberDb::memberFields();
        // One column fewer is enough to make this a file of another shape, though the table's name
        // is right.
        fields.removeAt(5);
        t.Append({"회원명부", fields, {}});
    }
    ScriptedFileDialog dialog;
    // The second choice leads out of the data folder and back in, so it names the open file by a
    // different path. Comparing the texts alone would miss both spellings.
    dialog.choose(gDbPath + "MEMBER")            // the open file, in other letter case, without extension
        .choose(QDir(gDbPath).filePath("../데이타/member.mdb"))
        .choose(other)
        .cancel();
    for (int i = 0; i < 4; ++i) BlockSave::mnuBlockSave_Click(source, list, select({1000000}), busy);
    const QString open = "현재 열려진 데이타베이스(Member.mdb)에는 블럭복사를 할 수\r\n"
                         "없습니다. 새화일 만들기를 하시거나, 다른 데이타베이스를 선택해 주세요";
    // Three refusals for four answers: cancelling shows no box.
    EXPECT_EQ(boxes.texts(),
              QStringList({open, open, gAppTitle + " 데이타가 아닙니다\r\n[파일]메뉴-[데이타결합]메뉴를 선택해 주세요"}));
    dao::Database t = dao::Database::Open(other);
    EXPECT_TRUE(membersOf(t).empty());
    EXPECT_EQ(membersOf(source).size(), 3u);
}

}  // namespace
