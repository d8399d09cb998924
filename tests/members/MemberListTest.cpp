/*
 * Checks how the member list's query is put together and how refreshMemberList() opens it. The
 * function works on the globals gDbMember and gFindCond and reports through MemberListHost, so
 * each test fills these and then looks at what Host recorded. The later tests cover failures: an
 * unreadable database leads to one fallback, and a locked file leads to waiting and a question to
 * the user. ListTest closes and clears the globals after each test.
 */
#include "members/MemberList.h"

#include "OtherOffice.h"
#include "TestSupport.h"
#include "members/EntryRules.h"
#include "members/MemberDb.h"
#include "shell/EndProgram.h"
#include "shared/frmMsg.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using fixture::OtherOffice;

namespace {

// A member file with the given names, opened into gDbMember.
void openMembers(const QString& path, const QStringList& names) {
    dao::Database db = dao::Database::Create(path);
    MemberDb::createTables(db);
    // Numbers follow the order of the names, so the second name is member 1000001.
    qint64 codeman = 1000000;
    for (const QString& n : names)
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, codeman) VALUES (?, ?)"), {n, codeman++});
    // The open database moves into the global, which ListTest closes.
    gDbMember = std::move(db);
}

// Counts the calls and keeps the list it is given. onFallback plays the part of switching
// databases: it must put another one into gDbMember, because the list is then opened from there.
struct Host : MemberListHost {
    QString sSort;
    dao::Recordset list;
    int cleared = 0, reopened = 0, fallbacks = 0;
    std::function<void()> onFallback;

    const QString& listOrder() const override { return sSort; }
    void clearQuickSearch() override { ++cleared; }
    void setListRecordset(dao::Recordset rs) override { list = std::move(rs); }
    void listReopened() override { ++reopened; }
    void fallBackToDefaultDatabase() override {
        ++fallbacks;
        if (onFallback) onFallback();
    }
    QStringList names() {
        QStringList out;
        // Value(1) is 성명, the second field. The walk leaves the list past its last row.
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) out << list.Value(1).toString();
        return out;
    }
};

struct ListTest : ::testing::Test {
    TempHome home;
    ScriptedUi ui;
    int ended = 0;
    ListTest() {
        gFindCond = {};
        // Ending the program is only counted here, so the test process goes on.
        setProgramEndHook([this] { ++ended; });
    }
    ~ListTest() override {
        // The hook holds this object's address and must be gone before the object is. The
        // recordsets are closed before their database, and all of it before TempHome, a member, is
        // destroyed.
        setProgramEndHook({});
        gRsMemberTbl.Close();
        gRsAmount.Close();
        gRsAmount2.Close();
        gDbMember.Close();
        gFindCond = {};
    }
    QString file(const char* name) const { return home.file(QString::fromUtf8(name)); }
};

}  // namespace

TEST(MemberListQuery, JoinsConditionsAndOrderWithTheirValues) {
    std::array<SqlCond, 10> c{};
    // Even without conditions and order, the space after the table name and the one before the
    // order remain.
    EXPECT_EQ(memberListQuery(c, {}).text, QStringLiteral("Select * from 회원명부  "));
    c[0] = {QStringLiteral(" where 성명 = ?"), {QStringLiteral("가")}};
    c[3] = {QStringLiteral(" and codeman > ?"), {5}};
    // The table name in front of val( is moved to the field inside: 회원명부.val(...참고12...) becomes
    // val(...회원명부.참고12...). The values follow the order of the slots, so they match the question
    // marks; empty slots add nothing.
    const SqlCond q = memberListQuery(c, QStringLiteral("Order By 회원명부.val(left(right(참고12,5),2)) Asc"));
    EXPECT_EQ(q.text, QStringLiteral("Select * from 회원명부  where 성명 = ? and codeman > ? "
                                     "Order By val(left(right(회원명부.참고12,5),2)) Asc"));
    EXPECT_EQ(q.values, (QVariantList{QStringLiteral("가"), 5}));
}

TEST_F(ListTest, OpensTheListWithItsConditionsAndOrder) {
    openMembers(file("m.mdb"), {QStringLiteral("다"), QStringLiteral("가"), QStringLiteral("나")});
    gFindCond[0] = {QStringLiteral(" where 성명 <> ?"), {QStringLiteral("나")}};
    Host host;
    host.sSort = QStringLiteral("Order By 회원명부.성명 Desc, 회원명부.CodeMan");
    refreshMemberList(host);
    EXPECT_EQ(host.names(), (QStringList{"다", "가"}));
    EXPECT_EQ(gSqlValues, (QVariantList{QStringLiteral("나")}));
    EXPECT_EQ(gRsMemberTbl.Index(), QStringLiteral("codeman"));
    EXPECT_EQ(gRsAmount2.Index(), QStringLiteral("PrimaryKey"));
    EXPECT_EQ(host.cleared, 1);
    EXPECT_EQ(host.reopened, 1);
    EXPECT_EQ(host.fallbacks, 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ListTest, EveryListTheMainScreenOpensCanBeEdited) {
    openMembers(file("m.mdb"), {QStringLiteral("가"), QStringLiteral("나")});
    Host host;
    // Three shapes of list: all members, one member without an order, and a condition with a
    // computed order. None of them may make the recordset read-only.
    const std::pair<SqlCond, QString> lists[] = {
        {{}, QStringLiteral("Order By 회원명부.성명 Desc, 회원명부.CodeMan")},
        {EntryRules::memberAlone(1000001), {}},
        {{QStringLiteral(" where 성명 <> ?"), {QStringLiteral("나")}},
         QStringLiteral("Order By val(left(right(회원명부.참고12,5),2))  Asc, 회원명부.성명")},
    };
    for (const auto& [cond, sort] : lists) {
        gFindCond = {};
        gFindCond[0] = cond;
        host.sSort = sort;
        refreshMemberList(host);
        EXPECT_TRUE(host.list.Updatable()) << gSql.toStdString();
    }
}

TEST_F(ListTest, ANumericOrderOverEmptyValuesOpensWithoutACleanUp) {
    openMembers(file("m.mdb"), {QStringLiteral("b"), QString(), QStringLiteral("a")});
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 참고12 = NULL"));
    Host host;
    host.sSort = QStringLiteral("Order By val(left(right(회원명부.참고12,5),2))  Asc, 회원명부.성명");
    refreshMemberList(host);
    // The computed key is the same for all three rows, so 성명 decides and the empty name comes
    // first. The count below shows that the NULLs were not overwritten to get there.
    EXPECT_EQ(host.names(), (QStringList{"", "a", "b"}));
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부 WHERE 참고12 IS NULL")).toInt(), 3);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ListTest, AnUnreadableDatabaseFallsBackToTheDefaultOnce) {
    home.write(QStringLiteral("broken.mdb"), "not a database at all");
    // A Database that was never opened makes the first attempt fail.
    gDbMember = dao::Database();
    Host host;
    host.onFallback = [&] { openMembers(file("데이타/Member.mdb"), {QStringLiteral("기본")}); };
    QDir().mkpath(file("데이타"));
    refreshMemberList(host);
    EXPECT_EQ(host.fallbacks, 1);
    EXPECT_EQ(host.names(), (QStringList{"기본"}));
    EXPECT_TRUE(ui.shown.empty());

    Host again;  // the default fails too: one fallback, then the error is shown
    gDbMember.Close();
    // The fallback leaves an unopened database again. The second failure must stop there, with one
    // box and no list, and not call the fallback in a loop.
    again.onFallback = [&] { gDbMember = dao::Database(); };
    refreshMemberList(again);
    EXPECT_EQ(again.fallbacks, 1);
    EXPECT_FALSE(again.list.isOpen());
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ended, 0);
}

TEST_F(ListTest, AFileHeldByAnotherProgramEndsTheProgram) {
    openMembers(file("m.mdb"), {QStringLiteral("가")});
    dao::Database other = dao::Database::Open(file("m.mdb"));
    gDbMember.Close();
    // Opened again with a wait of 100 ms, so that the lock is reported quickly.
    gDbMember = dao::Database::Open(file("m.mdb"), {false, {}, 100});
    other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));  // no reader gets in
    Host host;
    ui.then(ui::Answer::Cancel);  // the user stops waiting for the file
    refreshMemberList(host);
    other.Execute(QStringLiteral("ROLLBACK"));
    // First the question whether to wait on, then the message before the program ends. A locked
    // file is not taken for a broken one, so there is no fallback.
    ASSERT_EQ(ui.shown.size(), 2u) << "no box";
    EXPECT_EQ(ui.shown[0].buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("데이타가 열려있습니다. 닫고 다시 실행해 주세요"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(host.fallbacks, 0);
    EXPECT_EQ(frmMsg::loaded(), nullptr);
}

// Another computer's job holding the file while it writes out its changes
// keeps the list waiting with the note, not the program ended: once the lock
// is gone the list opens.
TEST_F(ListTest, AFileLockedForAWhileIsWaitedForAndTheListOpens) {
    openMembers(file("m.mdb"), {QStringLiteral("가"), QStringLiteral("나")});
    dao::Database other = dao::Database::Open(file("m.mdb"));
    gDbMember.Close();
    gDbMember = dao::Database::Open(file("m.mdb"), {false, {}, 100});
    other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    Host host;
    ui::setBoxHook([&](const ui::Box& box) {
        ui.shown.push_back(box);
        // The lock goes while the box is open, so the retry after this answer finds the file free.
        other.Execute(QStringLiteral("COMMIT"));  // the job ends while the user is asked
        return ui::Reply{ui::Answer::Retry, {}};
    });
    refreshMemberList(host);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(host.names(), (QStringList{QStringLiteral("가"), QStringLiteral("나")}));
    EXPECT_EQ(frmMsg::loaded(), nullptr);
}

// Another office's job holds the file past a move's wait: the note shows from
// the start of every wait, the one after the user chose to wait on too, and
// the user is asked after each full wait, as soon as a write would give up.
TEST_F(ListTest, AReadOnAHeldFileShowsTheNoteAtEveryWaitAndAsksAfterEachFullWait) {
    openMembers(file("m.mdb"), {QStringLiteral("가")});
    gDbMember.Close();
    gDbMember = dao::Database::Open(file("m.mdb"), {false, {}, 1000});
    OtherOffice office(file("m.mdb"));
    office.hold();
    QElapsedTimer clock;
    QVector<qint64> asked;
    // Stays at -1 until the note has been seen after the first answer.
    qint64 noteAfterRetry = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (asked.size() == 1 && noteAfterRetry < 0 && frmMsg::loaded() &&
            frmMsg::loaded()->lblMessage->text() == QStringLiteral("다른 컴퓨터의 작업을 기다리는 중..."))
            noteAfterRetry = clock.elapsed() - asked[0];
    });
    // An interval of 0 fires whenever events are handled, so the note is noticed only if the
    // waiting code keeps events running.
    watch.start(0);
    ui::setBoxHook([&](const ui::Box& box) {
        ui.shown.push_back(box);
        asked << clock.elapsed();
        // Retry once, then Cancel, which gives exactly two questions and ends the read with false.
        return ui::Reply{asked.size() == 1 ? ui::Answer::Retry : ui::Answer::Cancel, {}};
    });
    clock.start();
    // Read as a record move reads: the row under one read transaction.
    const bool read = readThroughLock("Data1_Reposition", [] {
        const dao::ReadTransaction reading(gDbMember);
        gDbMember.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부"));
    });
    // Released before the checks, so a failed ASSERT does not leave the file held.
    office.release();
    EXPECT_FALSE(read);
    ASSERT_EQ(asked.size(), 2) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(ui.shown[0].buttons, ui::Buttons::RetryCancel);
    // The brief first try and one full wait of a second each, with room for a busy machine.
    EXPECT_LT(asked[0], 3000);
    // Not negative means the note was seen in the second wait at all; below 500 ms means it came
    // at its start, not at its end.
    EXPECT_GE(noteAfterRetry, 0);
    EXPECT_LT(noteAfterRetry, 500);
    EXPECT_LT(asked[1] - asked[0], 3000);
    EXPECT_EQ(frmMsg::loaded(), nullptr);
}
