#include "members/TrashMove.h"

#include "MemberFixture.h"
#include "OtherOffice.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "shared/frmMsg.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using fixture::OtherOffice;
using fixture::NoteWatch;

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
    // He is in the member file only: not in the trash file as well.
    dao::Database t = trash();
    EXPECT_EQ(count(t), 3);
    EXPECT_TRUE(name(t, 3).isNull());
    EXPECT_EQ(fixture::dueRowCount(t, 3), 0);
    EXPECT_EQ(fixture::dueRowCount(t, 4), 1);

    // Changed and moved again once he may go, he is filed once, as he is now.
    gDbMember.Execute(QStringLiteral("DROP TRIGGER refuse"));
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 메모1 = '고친 뒤' WHERE codeman = 3"));
    const TrashMove::Outcome again = TrashMove::deleteMembers(gDbMember, list, {at(3)}, false);
    EXPECT_EQ(again.deleted, 1);
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 성명 = '회원3'")), QVariant(1));
    EXPECT_EQ(t.Scalar(QStringLiteral("SELECT 메모1 FROM 회원명부 WHERE codeman = 3")), QVariant(QStringLiteral("고친 뒤")));
    EXPECT_EQ(fixture::dueRowCount(t, 3), 1);
}

namespace {

// Whether the file holds the member with what the other office wrote: the
// memo, June paid and a 2025 row.
bool holdsTheirChange(dao::Database& db, qint64 no) {
    return db.Scalar(QStringLiteral("SELECT 메모1 FROM 회원명부 WHERE codeman = ?"), {no}) == QVariant(QStringLiteral("다른 사무실")) &&
           db.Scalar(QStringLiteral("SELECT 납입여부 FROM 금액 WHERE 회원번호 = ? AND 년도 = 2024 AND 월 = 5"), {no}).toInt() == 1 &&
           db.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = 2025"), {no}).toInt() == 77777;
}

}  // namespace

// Another office writes to a member while he is on his way to the trash (its
// write comes while the trash file is slow to take the copies): it waits until
// the move is done and then finds him gone, or it came first and the move
// takes him as they left him. What they wrote is never lost.
TEST_F(Trash, AnotherOfficesWriteToAMemberOnHisWayIsNotLost) {
    for (qint64 no = 1; no <= 3; ++no) {
        addMember(gDbMember, no, QStringLiteral("회원%1").arg(no));
        fixture::addDues(gDbMember, no, 2024, 5, 1000, 0);
    }
    openList();
    dao::Database t = trash();
    // A reader of the trash file keeps the move's copies from committing for a while.
    OtherOffice reader(MemberDb::trashPath());
    reader.run(QStringLiteral("BEGIN; SELECT count(*) FROM 회원명부;"));
    OtherOffice office(gDbMember.Name());
    office.send(QStringLiteral(
        ".timeout 20000\n.system sleep 0.5\n"
        "BEGIN IMMEDIATE;\n"
        "UPDATE 회원명부 SET 메모1 = '다른 사무실' WHERE codeman = 2;\n"
        "SELECT 'memo', changes();\n"
        "UPDATE 금액 SET 납입여부 = 1, 납입날짜 = '2024.06.30' WHERE 회원번호 = 2 AND 월 = 5;\n"
        "INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) "
        "SELECT 2, 2025, 0, 77777, 0, '' WHERE EXISTS (SELECT 1 FROM 회원명부 WHERE codeman = 2);\n"
        "COMMIT;"));
    reader.send(QStringLiteral(".system sleep 1.5\nROLLBACK;"));

    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, {at(1), at(2), at(3)}, false);
    const QByteArray wrote = office.done();
    reader.done();
    ASSERT_TRUE(wrote.contains("memo|")) << wrote.toStdString();
    EXPECT_EQ(out.deleted + out.kept, 3);
    if (wrote.contains("memo|1")) {
        EXPECT_TRUE(holdsTheirChange(gDbMember, 2) || holdsTheirChange(t, 2));
    } else {
        // They came after the move: the member and his months are in the trash as he was.
        EXPECT_TRUE(name(gDbMember, 2).isNull());
        EXPECT_EQ(fixture::dueRowCount(gDbMember, 2), 0);
        EXPECT_EQ(name(t, 2), QVariant(QStringLiteral("회원2")));
        EXPECT_EQ(fixture::dueRowCount(t, 2), 1);
    }
    // Each member is in one file.
    for (qint64 no = 1; no <= 3; ++no)
        EXPECT_NE(name(gDbMember, no).isNull(), name(t, no).isNull()) << no;
}

// The member file is held by another office's job: the wait note shows from
// the start of the wait, and when the job outlasts it nothing is copied or
// deleted and the reason is told. A file only read by another office while the
// move would commit is waited for the same way.
TEST_F(Trash, AMoveOnAHeldFileWaitsWithTheNoteAndMovesNothingWhenGivenUp) {
    for (qint64 no = 1; no <= 3; ++no) {
        addMember(gDbMember, no, QStringLiteral("회원%1").arg(no));
        fixture::addDues(gDbMember, no, 2024, 0, 1000, 0);
    }
    openList();
    dao::Database t = trash();
    const dao::WaitLimit shortWait(gDbMember, 400);
    const QVector<dao::Bookmark> going{at(1), at(3)};
    OtherOffice office(gDbMember.Name());
    for (const char* hold : {"BEGIN EXCLUSIVE;", "BEGIN; SELECT count(*) FROM 회원명부;"}) {
        SCOPED_TRACE(hold);
        office.run(QString::fromUtf8(hold));
        TrashMove::Outcome out;
        {
            const NoteWatch note;
            out = TrashMove::deleteMembers(gDbMember, list, going, false);
            EXPECT_EQ(note.first, QStringLiteral("다른 컴퓨터의 작업을 기다리는 중..."));
        }
        office.run(QStringLiteral("ROLLBACK;"));
        EXPECT_EQ(frmMsg::loaded(), nullptr);
        EXPECT_EQ(out.deleted, 0);
        EXPECT_EQ(out.kept, 2);
        EXPECT_EQ(out.error, dao::errorText(dao::err::InUse));
        EXPECT_EQ(count(t), 0);
        EXPECT_EQ(fixture::dueRowCount(t, 1), 0);
        EXPECT_EQ(count(gDbMember), 3);
        EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 1);
        EXPECT_EQ(list.RecordCount(), 3);
    }
    // Once the file is free they go.
    const TrashMove::Outcome out = TrashMove::deleteMembers(gDbMember, list, going, false);
    EXPECT_EQ(out.deleted, 2);
    EXPECT_EQ(count(t), 2);
    EXPECT_EQ(count(gDbMember), 1);
}
