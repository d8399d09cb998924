#include "members/TrashMove.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A member file with members and their dues, the list over it ordered by
// record number, and the trash file under the same program folder.
class Trash : public ::testing::Test {
protected:
    void SetUp() override { fixture::openMemberFolder(home.file(QString())); }
    void TearDown() override {
        list.Close();
        gDbMember.Close();
    }

    static void addMember(dao::Database& db, qint64 codeman, const QString& name) {
        QVariantList values;
        for (const dao::FieldDef& f : MemberDb::memberFields()) {
            if (f.name == u"codeman") values << codeman;
            else if (f.name == u"성명") values << name;
            else values << QStringLiteral("v%1").arg(codeman % 100);  // fits the 7-character columns
        }
        db.Execute(fixture::memberInsertSql(), values);
    }
    void openList() {
        list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 ORDER BY codeman"));
    }
    dao::Bookmark at(qint64 codeman) {
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext())
            if (list.Value(QStringLiteral("codeman")).toLongLong() == codeman) return list.bookmark();
        ADD_FAILURE() << "no member " << codeman;
        return -1;
    }
    dao::Database trash() {
        MemberDb::ensureTrashFile();
        return dao::Database::Open(MemberDb::trashPath());
    }
    static QVariant name(dao::Database& db, qint64 codeman) {
        return db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부 WHERE codeman = ?"), {codeman});
    }
    static qint64 count(dao::Database& db) {
        return db.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toLongLong();
    }

    TempHome home;
    dao::Recordset list;
};

}  // namespace

TEST_F(Trash, MembersMoveWithTheirDuesIntoANewTrashFile) {
    addMember(gDbMember, 1000000, QStringLiteral("가"));
    addMember(gDbMember, 1000001, QStringLiteral("나"));
    addMember(gDbMember, 1000002, QStringLiteral("다"));
    fixture::addDues(gDbMember, 1000000, 2024, 0, 10000, 1, QStringLiteral("2024.01.05"));
    fixture::addDues(gDbMember, 1000000, 2024, 1, 10000, 0);
    fixture::addDues(gDbMember, 1000002, 2024, 0, 5000, 0);
    openList();
    ASSERT_FALSE(QFileInfo::exists(MemberDb::trashPath()));

    const TrashMove::Outcome out =
        TrashMove::deleteMembers(gDbMember, list, {at(1000002), at(1000000)}, false);
    EXPECT_EQ(out.deleted, 2);
    EXPECT_EQ(out.kept, 0);
    EXPECT_TRUE(out.error.isEmpty());

    EXPECT_EQ(count(gDbMember), 1);
    EXPECT_EQ(name(gDbMember, 1000001), QVariant(QStringLiteral("나")));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000000), 0);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000002), 0);
    EXPECT_EQ(list.RecordCount(), 1);

    dao::Database t = trash();
    EXPECT_EQ(count(t), 2);
    EXPECT_EQ(name(t, 1000000), QVariant(QStringLiteral("가")));
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT 가입년월일 FROM 회원명부 WHERE codeman = 1000000")),
              QVariant(QStringLiteral("v0")));
    EXPECT_EQ(fixture::dueRowCount(t, 1000000), 2);
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT 납입날짜 FROM 금액 WHERE 회원번호 = 1000000 AND 월 = 0")),
              QVariant(QStringLiteral("2024.01.05")));
    EXPECT_EQ(fixture::dueRowCount(t, 1000002), 1);
}

// Dues rows are filed under the number: while another member carries it, they stay his.
TEST_F(Trash, DuesSharedByTwoMembersOfOneNumberGoOnlyWithTheLastOfThem) {
    addMember(gDbMember, 7, QStringLiteral("가"));
    addMember(gDbMember, 7, QStringLiteral("나"));
    fixture::addDues(gDbMember, 7, 2024, 0, 10000, 1, QStringLiteral("2024.01.05"));
    fixture::addDues(gDbMember, 7, 2024, 1, 10000, 0);
    const qint64 second = gDbMember.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE 성명 = '나'")).toLongLong();
    openList();
    TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {second}, false);
    EXPECT_EQ(out.deleted, 1);
    EXPECT_EQ(count(gDbMember), 1);
    EXPECT_EQ(name(gDbMember, 7), QVariant(QStringLiteral("가")));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 7), 2);
    dao::Database t = trash();
    EXPECT_EQ(name(t, 7), QVariant(QStringLiteral("나")));
    EXPECT_EQ(fixture::dueRowCount(t, 7), 2) << "the trashed member takes a copy of them";

    out = TrashMove::deleteMembers(gDbMember, list, {list.BookmarkAt(0)}, false);
    EXPECT_EQ(out.deleted, 1);
    EXPECT_EQ(count(gDbMember), 0);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 7), 0);
}

TEST_F(Trash, ATakenNumberBecomesTheTrashFilesGreatestPlusOne) {
    {
        dao::Database t = trash();
        addMember(t, 5, QStringLiteral("예전5"));
        addMember(t, 9, QStringLiteral("예전9"));
        for (int m = 0; m < 3; ++m) fixture::addDues(t, 10, 2020, m, 1, 0);  // filed under 10 before
        fixture::addDues(t, 11, 2020, 0, 1, 0);
    }
    addMember(gDbMember, 5, QStringLiteral("오"));
    addMember(gDbMember, 9, QStringLiteral("구"));
    addMember(gDbMember, 10, QStringLiteral("십"));
    fixture::addDues(gDbMember, 5, 2024, 0, 3000, 0);
    fixture::addDues(gDbMember, 5, 2024, 1, 3000, 0);
    fixture::addDues(gDbMember, 10, 2024, 4, 7000, 1, QStringLiteral("2024.05.01"));
    openList();

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(5), at(9), at(10)}, false);
    EXPECT_EQ(out.deleted, 3);
    EXPECT_EQ(count(gDbMember), 0);

    dao::Database t = trash();
    EXPECT_EQ(name(t, 10), QVariant(QStringLiteral("오")));
    EXPECT_EQ(name(t, 11), QVariant(QStringLiteral("구")));
    EXPECT_EQ(name(t, 12), QVariant(QStringLiteral("십")));  // 10 was taken by then
    // 5's dues replaced what was filed under 10; 9 has none, so 11's row stays.
    EXPECT_EQ(fixture::dueRowCount(t, 10), 2);
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT sum(금액) FROM 금액 WHERE 회원번호 = 10")).toLongLong(), 6000);
    EXPECT_EQ(fixture::dueRowCount(t, 11), 1);
    EXPECT_EQ(fixture::dueRowCount(t, 12), 1);
    EXPECT_EQ(name(t, 5), QVariant(QStringLiteral("예전5")));
}

TEST_F(Trash, AMoveCutOffBeforeTheDeleteFilesEachMemberOnceWhenMadeAgain) {
    {
        dao::Database t = trash();
        addMember(t, 5, QStringLiteral("예전5"));  // 5 is taken there
    }
    addMember(gDbMember, 5, QStringLiteral("오"));
    addMember(gDbMember, 7, QStringLiteral("칠"));
    addMember(gDbMember, 8, QStringLiteral("팔"));
    addMember(gDbMember, 20, QStringLiteral("이십"));
    fixture::addDues(gDbMember, 5, 2024, 0, 3000, 1, QStringLiteral("2024.01.05"));
    fixture::addDues(gDbMember, 5, 2024, 1, 3000, 0);
    fixture::addDues(gDbMember, 7, 2024, 0, 1000, 0);
    fixture::addDues(gDbMember, 20, 2024, 0, 2000, 0);
    openList();
    // The trash file took the copies; the program ended before the delete.
    EXPECT_EQ(TrashMove::MoveToTrash(gDbMember, list, {at(5), at(7), at(8), at(20)}).size(), 4);
    // Meanwhile one member's dues changed: that copy is no longer the member.
    fixture::addDues(gDbMember, 20, 2024, 1, 2000, 0);

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(5), at(7), at(8), at(20)}, false);
    EXPECT_EQ(out.deleted, 4);
    EXPECT_TRUE(out.error.isEmpty());
    EXPECT_EQ(count(gDbMember), 0);

    dao::Database t = trash();
    EXPECT_EQ(count(t), 6);  // 예전5, 오, 칠, 팔 once each; 이십 as it was and as it is
    for (const char* member : {"오", "칠", "팔"})
        EXPECT_EQ(t.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 성명 = ?"), {QString::fromUtf8(member)}),
                  QVariant(1)) << member;
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 성명 = '이십'")), QVariant(2));
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toLongLong(), 2 + 1 + 1 + 2);
}

TEST_F(Trash, InTheTrashFileItselfDeletingIsForGood) {
    EXPECT_TRUE(TrashMove::isTrashFile(QStringLiteral("휴지통.mdb")));
    EXPECT_TRUE(TrashMove::isTrashFile(QStringLiteral("휴지통.MDB")));
    EXPECT_FALSE(TrashMove::isTrashFile(QStringLiteral("Member.mdb")));
    addMember(gDbMember, 1, QStringLiteral("가"));
    addMember(gDbMember, 2, QStringLiteral("나"));
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    openList();

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(1)}, true);
    EXPECT_EQ(out.deleted, 1);
    EXPECT_EQ(count(gDbMember), 1);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 0);
    EXPECT_FALSE(QFileInfo::exists(MemberDb::trashPath()));
}

TEST_F(Trash, NothingIsDeletedWhenTheTrashFileCannotBeOpened) {
    QDir().mkpath(MemberDb::trashPath());  // a folder where the file should be
    addMember(gDbMember, 1, QStringLiteral("가"));
    addMember(gDbMember, 2, QStringLiteral("나"));
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    openList();

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(1), at(2)}, false);
    EXPECT_EQ(out.deleted, 0);
    EXPECT_EQ(out.kept, 2);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(count(gDbMember), 2);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 1);
    EXPECT_EQ(list.RecordCount(), 2);
}

TEST_F(Trash, AMemberWhoseCopyIsRefusedStaysWhileTheOthersGo) {
    // A trash file whose name column is narrower than the open file's.
    QDir().mkpath(QFileInfo(MemberDb::trashPath()).absolutePath());
    {
        dao::Database t = dao::Database::Create(MemberDb::trashPath());
        MemberDb::createTables(t);
        t.Execute(QStringLiteral("DROP TABLE 회원명부"));
        dao::TableDef narrow;
        narrow.name = QStringLiteral("회원명부");
        narrow.fields = MemberDb::memberFields();
        narrow.fields[1].size = 3;
        t.Append(narrow);
    }
    addMember(gDbMember, 1, QStringLiteral("가나다라마"));
    addMember(gDbMember, 2, QStringLiteral("가"));
    fixture::addDues(gDbMember, 1, 2024, 0, 1000, 0);
    openList();

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(1), at(2)}, false);
    EXPECT_EQ(out.deleted, 1);
    EXPECT_EQ(out.kept, 1);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(name(gDbMember, 1), QVariant(QStringLiteral("가나다라마")));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 1);
    EXPECT_TRUE(name(gDbMember, 2).isNull());
    dao::Database t = trash();
    EXPECT_EQ(count(t), 1);
    EXPECT_EQ(fixture::dueRowCount(t, 1), 0);  // the refused member's dues were not filed either
}

TEST_F(Trash, AMemberTheOpenFileWillNotLetGoStaysInTheFileAndTheList) {
    for (qint64 no = 1; no <= 6; ++no) {
        addMember(gDbMember, no, QStringLiteral("회원%1").arg(no));
        fixture::addDues(gDbMember, no, 2024, 0, 1000, 0);
    }
    // Member 3's dues may not leave: he and his dues stay together.
    gDbMember.Execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON 금액 WHEN OLD.회원번호 = 3 BEGIN SELECT RAISE(ABORT, 'x'); END"));
    openList();
    list.setBookmark(at(4));

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(1), at(3), at(4), at(6)}, false);
    EXPECT_EQ(out.deleted, 3);
    EXPECT_EQ(out.kept, 1);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(name(gDbMember, 3), QVariant(QStringLiteral("회원3")));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 3), 1);
    // The list holds what the file holds, in its order.
    QVariantList walked;
    for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) walked << list.Value(QStringLiteral("codeman"));
    EXPECT_EQ(walked, (QVariantList{2, 3, 5}));
    EXPECT_EQ(list.RecordCount(), 3);
}
