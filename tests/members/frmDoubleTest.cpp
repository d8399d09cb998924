/*
 * Checks the window that lists suspected duplicate members, shows one in detail and deletes either
 * the chosen one or the repeated copies. Candidates::add files a member with its dues and copies
 * it into 중복테이블; the window is built afterwards, and the tests then look at the members, the dues
 * and the trash file. gSameCount has to be set before the window is built, because it decides the
 * second column and the order of the rows. The member file and the postal recordset are globals,
 * opened and closed around each test.
 */
#include "members/frmDouble.h"

#include "LayoutCheck.h"
#include "MemberFixture.h"
#include "OtherOffice.h"
#include "TestSupport.h"
#include "members/DuplicateSearch.h"
#include "members/MemberDb.h"
#include "postal/ZipDb.h"
#include "shared/MemberState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using fixture::OtherOffice;
using fixture::NoteWatch;

namespace {

struct Candidates : ::testing::Test {
    TempHome home;
    ScriptedUi ui;
    Candidates() {
        fixture::openMemberFolder(home.file(QString()));
        TableDefX(gDbMember.Name(), MemberDb::memberFields());
        // Tests below change this global, so each one starts again from 1.
        gSameCount = 1;
    }
    ~Candidates() override {
        // The destructor body runs before the members are destroyed, so both globals are closed
        // while the temporary folder still exists.
        gRsAddr.Close();
        gDbMember.Close();
    }
    // A member with two dues rows, copied into 중복테이블 as the search does.
    // Dues are filed under the number: a second member of it shares them.
    void add(qint64 no, const QVariantMap& columns, bool member = true) {
        fixture::addMember(gDbMember, no, columns);
        // A second member under the same number adds no dues, so the number keeps two rows and not
        // four.
        if (dues(no) == 0) {
            fixture::addDues(gDbMember, no, 2024, 0, 100, 1, QStringLiteral("2024.01.05"));
            fixture::addDues(gDbMember, no, 2024, 1, 100, 0);
        }
        // The newest rowid finds the member just added even when another has the same number. It
        // is stored as the last column of the copy, which ties the copy to one member rather than
        // to a number.
        const qint64 row = gDbMember.Scalar(QStringLiteral("SELECT max(rowid) FROM 회원명부")).toLongLong();
        gDbMember.Execute(QStringLiteral("INSERT INTO 중복테이블 SELECT *, rowid FROM 회원명부 WHERE rowid = ?"), {row});
        // The candidate and the dues stay behind without their member.
        if (!member) gDbMember.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE rowid = ?"), {row});
    }
    // Tells members apart where left() cannot: two members sharing a number look the same in a
    // list of numbers.
    QStringList addresses() {
        return fixture::columnTexts(gDbMember, QStringLiteral("SELECT 주소11 FROM 회원명부 ORDER BY rowid"));
    }
    QStringList left() {
        return fixture::columnTexts(gDbMember, QStringLiteral("SELECT codeman FROM 회원명부 ORDER BY codeman"));
    }
    qint64 dues(qint64 no) { return fixture::dueRowCount(gDbMember, no); }
    qint64 trashed(qint64 no) {
        dao::Database trash = dao::Database::Open(MemberDb::trashPath());
        // Packs two counts into one number: members times ten plus dues rows, so one member with
        // two dues gives 12.
        return trash.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE codeman = ?"), {no}).toLongLong() * 10 +
               fixture::dueRowCount(trash, no);
    }
};

TEST_F(Candidates, TheWindowShowsEachRowInItsOwnBoxesAndSwapsTheAddresses) {
    // The register with one Seoul code.
    const QString zip = home.file(QStringLiteral("zipcode.mdb"));
    {
        dao::Database z = dao::Database::Create(zip);
        z.Execute(QStringLiteral("CREATE TABLE addr (zipcode TEXT(7), Address TEXT(100), ddd TEXT(4), Addressorgorg TEXT(100))"));
        z.Execute(QStringLiteral("CREATE INDEX zipcode ON addr (zipcode)"));
        z.Execute(QStringLiteral("INSERT INTO addr VALUES ('110-062', '서울', '02', '')"));
    }
    dao::Database zipDb = dao::Database::Open(zip);
    // The window finds the area code through this global recordset, so it is opened and its index
    // chosen before the window is built.
    gRsAddr = zipDb.OpenRecordset(QStringLiteral("addr"), dao::RecordsetType::Table);
    gRsAddr.setIndex(QStringLiteral("zipcode"));
    // The two members hold the same codes the other way round: 110-062 is the first code of member
    // 1 and the second code of member 2. Changing either the row or the address therefore changes
    // which code the area label is worked out from.
    add(1, {{"성명", "김"}, {"우편번호1", "110-062"}, {"우편번호2", "12345"}, {"주소11", "회사길"}, {"주소21", "집길"},
            {"배달장소", QVariant()}, {"인쇄추가", "1"}});
    add(2, {{"성명", "김"}, {"우편번호1", "12345"}, {"우편번호2", "110-062"}, {"배달장소", "1"}, {"인쇄추가", "x"}});
    // Makes the copy's value a real Null, whatever the insert left there, so that the window has
    // one to write back.
    gDbMember.Execute(QStringLiteral("UPDATE 중복테이블 SET 배달장소 = NULL WHERE codeman = 1"));
    frmDouble w;
    layout::show(w);
    EXPECT_THAT(layout::problems(&w, {}, {w.Data1}), ::testing::IsEmpty());
    EXPECT_EQ(w.Data1Caption->text(), QStringLiteral("현/전 : 1/2"));
    EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("입력 일자"));
    EXPECT_EQ(w.Label1[17]->text(), QStringLiteral("회비"));
    EXPECT_EQ(w.txtData[3]->text(), QStringLiteral("회사길"));
    EXPECT_EQ(w.lblDDD->text(), QStringLiteral("DDD(02)"));
    EXPECT_TRUE(w.OptWhere[0]->isChecked());
    EXPECT_TRUE(w.ChkAdd->isChecked());
    // The Null was written back as "".
    EXPECT_FALSE(gDbMember.Scalar(QStringLiteral("SELECT 배달장소 FROM 중복테이블 WHERE codeman = 1")).isNull());
    w.cmdJuso_Click();
    EXPECT_TRUE(w.txtData[3]->isHidden());
    EXPECT_FALSE(w.txtData[6]->isHidden());
    EXPECT_EQ(w.txtData[6]->text(), QStringLiteral("집길"));
    EXPECT_EQ(w.lblDDD->text(), QString()) << "a five-digit code has no area";
    w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(1, 0));
    EXPECT_EQ(w.Data1Caption->text(), QStringLiteral("현/전 : 2/2"));
    EXPECT_TRUE(w.OptWhere[1]->isChecked());
    EXPECT_FALSE(w.ChkAdd->isChecked());
    // The choice of address outlasts the change of row, so this second click returns to the first
    // address. Member 2 has 12345 there, which again gives no area.
    w.cmdJuso_Click();
    EXPECT_FALSE(w.txtData[3]->isHidden());
    EXPECT_EQ(w.lblDDD->text(), QString());
    zipDb.Close();
}

TEST_F(Candidates, TheSecondColumnAndTheOrderFollowTheComparedColumn) {
    add(1, {{"성명", "가"}, {"우편번호1", "2"}, {"전화1", "02-1"}});
    add(2, {{"성명", "가"}, {"우편번호1", "1"}, {"전화1", "02-2"}});
    // For 5 the rows are ordered by 우편번호1, so member 2 with code 1 comes before member 1 with code
    // 2, although it was added later.
    for (int k : {1, 5}) {
        gSameCount = k;
        frmDouble w;
        QAbstractItemModel* m = w.DBGrid1->model();
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), k == 1 ? QStringLiteral("전화1") : QStringLiteral("우편번호1"));
        if (k == 5) EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("1"));
    }
}

TEST_F(Candidates, OneDeletionAsksAndMovesTheMemberToTheTrash) {
    add(1, {{"성명", "김"}});
    add(2, {{"성명", "김"}});
    frmDouble w;
    ui.then(ui::Answer::No);
    w.cmdGet_Click(0);
    EXPECT_EQ(ui.shown.at(0).text, QStringLiteral("정말로 삭제 하시겠습니까?"));
    EXPECT_EQ(ui.shown.at(0).title, QStringLiteral("삭   제"));
    EXPECT_EQ(left(), QStringList({"1", "2"}));
    ui.then(ui::Answer::Yes);
    w.cmdGet_Click(0);
    EXPECT_EQ(left(), QStringList({"2"}));
    EXPECT_EQ(dues(1), 0);
    EXPECT_EQ(trashed(1), 12) << "the member and its two dues rows";
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 1);
    // Removes the last row, so that the click after it meets an empty list. No answer is prepared
    // for that click, since no question may come.
    ui.then(ui::Answer::Yes);
    w.cmdGet_Click(0);
    ui.shown.clear();
    w.cmdGet_Click(0);
    EXPECT_TRUE(ui.shown.empty()) << "no rows, no question";
}

// Two members may share one number: the chosen one goes, and the dues filed
// under the number stay with the other.
TEST_F(Candidates, OneDeletionTakesTheChosenOfTwoMembersSharingANumber) {
    add(1, {{"성명", "김"}, {"주소11", "을"}});
    add(1, {{"성명", "김"}, {"주소11", "갑"}});
    gSameCount = 3;  // by name and 주소11: the second member comes first
    frmDouble w;
    ASSERT_EQ(w.txtData[3]->text(), QStringLiteral("갑"));
    ui.then(ui::Answer::Yes);
    // 갑 sorts before 을, so the member added second is the current row. Deleting by number alone
    // would take both members.
    w.cmdGet_Click(0);
    EXPECT_EQ(addresses(), QStringList{"을"});
    EXPECT_EQ(dues(1), 2);
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w.txtData[3]->text(), QStringLiteral("을"));
}

TEST_F(Candidates, TheCleanUpKeepsTheKeptMemberWhoseCopySharesItsNumber) {
    add(1, {{"성명", "가"}, {"주소11", "서울"}, {"이메일", "a@x"}});
    // Only 이메일 differs, and that does not keep the row from counting as a copy. One member goes,
    // but its dues stay because the kept one has the same number.
    add(1, {{"성명", "가"}, {"주소11", "서울"}, {"이메일", "b@x"}});
    frmDouble w;
    w.cmdAllSelect_Click();
    EXPECT_EQ(ui.texts(), QStringList({"중복된1개를 삭제했습니다."}));
    EXPECT_EQ(addresses(), QStringList{"서울"});
    EXPECT_EQ(dues(1), 2);
}

TEST_F(Candidates, TheCleanUpRemovesEachCopyOfTheRowKeptBeforeIt) {
    // 1..3 equal but for 이메일; 4 differs by a trailing blank, 5 by letter case;
    // 6 and 8 hold the same address with 7 between them; 12 is a copy of 8 whose
    // member is gone; 10 and 11 are empty.
    add(1, {{"성명", "가"}, {"주소11", "서울"}, {"이메일", "a@x"}});
    add(2, {{"성명", "가"}, {"주소11", "서울"}, {"이메일", "b@x"}, {"참고1", "다름"}});
    add(3, {{"성명", "가"}, {"주소11", "서울"}});
    add(4, {{"성명", "나"}, {"주소11", "부산 "}});
    add(5, {{"성명", "나"}, {"주소11", "부산"}});
    add(6, {{"성명", "다"}, {"주소11", "대구"}});
    add(7, {{"성명", "다"}, {"주소11", "광주"}});
    // Each row is compared with the one kept just before it, not with all earlier ones: 8 meets 7
    // with 광주, so it stays although 6 has the same address.
    add(8, {{"성명", "다"}, {"주소11", "대구"}});
    add(12, {{"성명", "다"}, {"주소11", "대구"}}, false);
    add(10, {{"성명", ""}});
    add(11, {{"성명", ""}});
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 주소11 = 'Busan' WHERE codeman = 5"));
    // Together with the next line this leaves the candidates 4 and 5 as Busan and busan. They
    // differ only in letter case, and that is enough for both to stay.
    gDbMember.Execute(QStringLiteral("UPDATE 중복테이블 SET 주소11 = 'busan' WHERE codeman = 5"));
    gDbMember.Execute(QStringLiteral("UPDATE 중복테이블 SET 주소11 = 'Busan' WHERE codeman = 4"));
    frmDouble w;
    w.cmdAllSelect_Click();
    // The three are 2, 3 and 11. Number 12 is a copy as well, but it has no member left to delete
    // and is not counted, although its dues go.
    EXPECT_EQ(ui.texts(), QStringList({"중복된3개를 삭제했습니다."}));
    EXPECT_EQ(left(), QStringList({"1", "4", "5", "6", "7", "8", "10"}));
    for (qint64 no : {2, 3, 11}) {
        EXPECT_EQ(dues(no), 0) << no;
        EXPECT_EQ(trashed(no), 12) << no;
    }
    EXPECT_EQ(dues(12), 0) << "the dues of a member that is gone";
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Candidates, NoCopiesAndATrashFileThatCannotBeMadeDeleteNothing) {
    add(1, {{"성명", "가"}, {"주소11", "a"}});
    add(2, {{"성명", "가"}, {"주소11", "b"}});
    {
        frmDouble w;
        w.cmdAllSelect_Click();
    }
    EXPECT_EQ(ui.texts(), QStringList({"중복된0개를 삭제했습니다."}));
    add(3, {{"성명", "가"}, {"주소11", "b"}});
    // Member 3 is a copy of 2 and would be deleted, but the folder keeps the trash file from being
    // made. The count must then stay at 0, with the reason after it, and the member and its dues
    // must remain.
    QDir().mkpath(MemberDb::trashPath());  // a folder where the file should be
    ui.shown.clear();
    {
        frmDouble w;
        w.cmdAllSelect_Click();
    }
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("중복된0개를 삭제했습니다."))) << ui.shown[0].text.toStdString();
    EXPECT_EQ(left(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(dues(3), 2);
}

// Another office's job holds the member file: the clean-up waits with the
// note, reading and writing; given up, it deletes nothing, and when the job
// outlasts the write's wait it deletes nothing and says why.
TEST_F(Candidates, TheCleanUpOnAHeldFileWaitsWithTheNoteAndDeletesNothing) {
    add(1, {{"성명", "가"}, {"주소11", "서울"}});
    add(2, {{"성명", "가"}, {"주소11", "서울"}});
    // Holds for the rest of the test, because the limit lasts as long as this object. The Retry
    // pass depends on it: its write has to run out of time.
    const dao::WaitLimit shortWait(gDbMember, 300);
    OtherOffice office(gDbMember.Name());
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Retry}) {
        SCOPED_TRACE(int(answer));
        frmDouble w;
        // The file is held only after the window has loaded its rows, so the wait falls into the
        // clean-up and not into the opening.
        office.hold();
        ui.shown.clear();
        // Waited on, the read goes through once the job is done with its reading; its write still holds the file.
        ui::setBoxHook([&](const ui::Box& b) {
            ui.shown.push_back(b);
            if (b.buttons == ui::Buttons::RetryCancel && answer == ui::Answer::Retry) {
                office.release();
                // BEGIN IMMEDIATE takes SQLite's write lock but still lets others read. The
                // repeated read succeeds, and the deletion then waits in vain and reports the file
                // as in use.
                office.run(QStringLiteral("BEGIN IMMEDIATE;"));
            }
            return ui::Reply{answer, {}};
        });
        {
            const NoteWatch note;
            w.cmdAllSelect_Click();
            EXPECT_EQ(note.first, QStringLiteral("다른 컴퓨터의 작업을 기다리는 중..."));
        }
        office.release();
        // The hook refers to this pass's answer, so it must be gone before the pass ends.
        ui::setBoxHook({});
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown[0].buttons, ui::Buttons::RetryCancel);
        if (answer == ui::Answer::Retry)
            EXPECT_TRUE(ui.texts().join(u'|').contains(dao::errorText(dao::err::InUse))) << ui.texts().join(u'|').toStdString();
        else
            EXPECT_EQ(ui.shown.size(), 1u) << ui.texts().join(u'|').toStdString();
        EXPECT_EQ(left(), QStringList({"1", "2"}));
        EXPECT_EQ(dues(2), 2);
        EXPECT_FALSE(QFileInfo::exists(MemberDb::trashPath()));
    }

    // One deletion: given up while the job holds the file, nobody goes.
    frmDouble w;
    office.hold();
    ui.shown.clear();
    ui::setBoxHook([&](const ui::Box& b) {
        ui.shown.push_back(b);
        // Yes goes to the deletion question and Cancel to the box about the held file, so exactly
        // two boxes are expected, in that order.
        return ui::Reply{b.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Cancel, {}};
    });
    {
        const NoteWatch note;
        w.cmdGet_Click(0);
        EXPECT_EQ(note.first, QStringLiteral("다른 컴퓨터의 작업을 기다리는 중..."));
    }
    office.release();
    ui::setBoxHook({});
    ASSERT_EQ(ui.shown.size(), 2u) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(ui.shown[1].buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(left(), QStringList({"1", "2"}));
    // A deletion that was given up must leave the row in the list as well as the member in the
    // file.
    EXPECT_EQ(w.DBGrid1->model()->rowCount(), 2);
}

}  // namespace
