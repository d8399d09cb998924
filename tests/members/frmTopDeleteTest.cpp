/*
 * Runs the delete command of the member screen on real database files and checks both ends of the
 * move: the rows left in gDbMember and those that arrived in the file at MemberDb::trashPath(). A
 * test fills the member file, calls load(), may narrow the list with search() or mark rows with
 * select(), and then calls xCmdDelete_Click(). The boxes of the command are answered from ui, by
 * queued answers or by a hook, and collected in ui.shown, so their wording and order can be
 * compared.
 */
#include "LoadedScreen.h"
#include "MemberFixture.h"
#include "OtherOffice.h"

#include "dues/frmFindMon.h"
#include "shared/frmMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableView>

using fixture::OtherOffice;
using fixture::NoteWatch;

namespace {

struct DeleteCommand : LoadedScreen {
    // Marks the rows at the list positions, in that order, as the grid does.
    void select(std::initializer_list<int> positions) {
        const QVector<dao::Bookmark> marks = bookmarksAt(positions);
        // The position named last becomes the current row: select({3, 0, 2}) marks three rows and
        // stands on row 2. At least one position is needed, since the element before end() is
        // read.
        top->Data1->setAbsolutePosition(*(positions.end() - 1));
        // Set after the move, because a move with a single row marked replaces the mark with the
        // new row.
        top->DBGrid1->SelBookmarks = marks;
    }
    dao::Database trash() { return dao::Database::Open(MemberDb::trashPath()); }
    QStringList titles() const {
        QStringList out;
        for (const auto& b : ui.shown) out << b.title;
        return out;
    }
};

}  // namespace

TEST_F(DeleteCommand, OneMemberOfASearchGoesToTheTrashAndTheNextIsShown) {
    members(4);
    {
        dao::Database db = dao::Database::Open(defaultFile());
        fixture::addDues(db, 1000001, 2025, 0, 10000, 1, QStringLiteral("2025.01.02"));
    }
    load();
    // Leaves 1000000, 1000001 and 1000002 in the list, so position 1 is 회원1 and a fourth member
    // stays in the file unseen.
    search(QStringLiteral(" where codeman <> ?"), {1000003});
    top->DataRefresh(1);
    ASSERT_EQ(top->txtData[1]->text(), QStringLiteral("회원1"));

    // Queues one No for the first click; the second click relies on the fixture's default answer
    // being consent.
    ui.then(ui::Answer::No);
    top->xCmdDelete_Click();
    EXPECT_EQ(memberCount(gDbMember), 4);
    EXPECT_FALSE(QFileInfo::exists(MemberDb::trashPath()));

    top->xCmdDelete_Click();
    // One box per click: the move of a single member asks once and tells no count.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("현재자료를 휴지통으로 이동시키겠습니까?"));
    EXPECT_EQ(ui.shown[1].title, QStringLiteral("삭   제"));
    EXPECT_EQ(memberCount(gDbMember), 3);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000001), 0);
    EXPECT_EQ(top->Data1->RecordCount(), 2);  // the search stays
    // 회원2 has moved up to position 1, the place of the deleted row.
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원2"));
    EXPECT_FALSE(gBusy);

    dao::Database t = trash();
    EXPECT_EQ(column(t, 1000001, "성명"), QVariant(QStringLiteral("회원1")));
    EXPECT_EQ(fixture::dueRowCount(t, 1000001), 1);

    // The last row of the list: the row now last is shown.
    top->DataRefresh(1);
    top->xCmdDelete_Click();
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원0"));
}

TEST_F(DeleteCommand, TheOnlyMemberLeavesAnEmptyScreen) {
    members(1);
    load();
    ASSERT_EQ(top->lblCount->text(), QStringLiteral("현위치/총인원 : 1/1"));
    top->xCmdDelete_Click();
    EXPECT_EQ(memberCount(gDbMember), 0);
    EXPECT_EQ(top->txtData[1]->text(), QString());
    EXPECT_EQ(top->lblCount->text(), QStringLiteral("현위치/총인원 : 0/0"));
    EXPECT_EQ(top->lblSelCount->text(), QStringLiteral("선 택 : 0"));
    dao::Database t = trash();
    EXPECT_EQ(memberCount(t), 1);
}

TEST_F(DeleteCommand, SeveralRowsAskTwiceCountAndShowTheWholeList) {
    members(5);
    load();
    search(QStringLiteral(" where codeman <> ?"), {1000004});
    top->DataRefresh(3);
    // These are 1000003, 1000000 and 1000002. Of the five members, 1000001 stays in the list and
    // 1000004 stays outside the search.
    select({3, 0, 2});
    // What the form shows when the count is told: a member who stays, not one who left.
    QString shownAtCount;
    // The hook stores each box itself, since ui.texts() and titles() read ui.shown.
    ui::setBoxHook([&](const ui::Box& b) {
        ui.shown.push_back(b);
        if (b.text.endsWith(QStringLiteral("삭제 되었습니다")))
            shownAtCount = top->txtData[1]->text() + u'|' + top->gLblNo->text();
        return ui::Reply{ui::Answer::Yes, {}};
    });
    top->xCmdDelete_Click();
    EXPECT_EQ(shownAtCount, QStringLiteral("회원1|고유번호 1000001"));
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("선택된 모든 데이타를 휴지통으로 이동시키겠습니까?"),
                                       QStringLiteral("현재 선택된 모든 데이타를 휴지통으로 이동합니다"),
                                       QStringLiteral("3 개의 데이타가 삭제 되었습니다")}));
    EXPECT_EQ(titles().mid(0, 2), (QStringList{QStringLiteral("삭   제"), QStringLiteral("삭제 재확인")}));
    EXPECT_EQ(memberCount(gDbMember), 2);
    EXPECT_EQ(top->Data1->RecordCount(), 2);  // the search is dropped
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    dao::Database t = trash();
    EXPECT_EQ(memberCount(t), 3);
    EXPECT_FALSE(gBusy);
}

// Another office's job holds the member file through a move of several rows:
// the wait note shows, nothing goes into the trash or leaves the file, and the
// count is told with what kept them, over the list shown again once the job
// is done.
TEST_F(DeleteCommand, SeveralRowsOnAHeldFileWaitWithTheNoteAndMoveNothing) {
    members(4);
    load();
    const dao::WaitLimit shortWait(gDbMember, 300);
    select({0, 2});
    OtherOffice office(gDbMember.Name());
    // Held only now, after the list has been loaded and the rows marked.
    office.hold();
    const NoteWatch notes;
    bool held = true;
    ui::setBoxHook([&](const ui::Box& b) {
        ui.shown.push_back(b);
        // Boxes without a Retry button get Yes. The RetryCancel box ends the other job before it
        // answers Retry, so the repeated read finds the file free.
        if (b.buttons != ui::Buttons::RetryCancel) return ui::Reply{ui::Answer::Yes, {}};
        // The list waits for the file again afterwards: the job ends while the user is asked.
        office.release();
        held = false;
        return ui::Reply{ui::Answer::Retry, {}};
    });
    top->xCmdDelete_Click();
    // Covers the run in which no RetryCancel box came, without releasing the hold twice.
    if (held) office.release();
    EXPECT_TRUE(notes.seen.contains(QStringLiteral("다른 컴퓨터의 작업을 기다리는 중..."))) << notes.seen.join(u'|').toStdString();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("0 개의 데이타가 삭제 되었습니다\r\n2건은 처리하지 못했습니다\r\n") +
                                        dao::errorText(dao::err::InUse));
    EXPECT_EQ(memberCount(gDbMember), 4);
    EXPECT_FALSE(QFileInfo::exists(MemberDb::trashPath()));
    EXPECT_EQ(top->Data1->RecordCount(), 4);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원0"));
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_FALSE(gBusy);
}

TEST_F(DeleteCommand, NoToEitherQuestionChangesNothing) {
    members(3);
    load();
    for (ui::Answer first : {ui::Answer::No, ui::Answer::Yes}) {
        select({0, 1});
        ui.then(first);
        // The second answer is queued only when the first is Yes. A first No ends the command, and
        // a spare answer would be left over for the next pass.
        if (first == ui::Answer::Yes) ui.then(ui::Answer::No);
        top->xCmdDelete_Click();
        EXPECT_EQ(memberCount(gDbMember), 3);
        EXPECT_FALSE(gBusy);
    }
}

TEST_F(DeleteCommand, InTheTrashFileItselfTheQuestionsSpeakOfDeletingForGood) {
    members(3);
    load();
    // Only the name changes; gDbMember is still the same open file. The command goes by this name,
    // so the rows are removed and no trash file appears.
    gDbName = QStringLiteral("휴지통.mdb");
    top->xCmdDelete_Click();
    select({0, 1});
    top->xCmdDelete_Click();
    // The first text belongs to the single row, the other three to the two marked rows: two
    // questions and the count. Together they empty the file of its three members.
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("현재자료를 영구히 삭제 하시겠습니까?(복구안됨)"),
                                       QStringLiteral("선택된 모든 데이타를 영구히 삭제 하시겠습니까?(복구안됨)"),
                                       QStringLiteral("선택된 모든 데이타를 영구히 삭제 합니다.(복구안됨)"),
                                       QStringLiteral("2 개의 데이타가 삭제 되었습니다")}));
    EXPECT_EQ(memberCount(gDbMember), 0);
    EXPECT_FALSE(QFileInfo::exists(MemberDb::trashPath()));
    gDbName = QStringLiteral("Member.mdb");
}

TEST_F(DeleteCommand, AfterADateSearchDeletingIsRefused) {
    members(2);
    load();
    // Puts the screen in the state after a date search without running one. The command then shows
    // this one message and asks nothing.
    top->xCmdSaveTag = QStringLiteral("날짜로검색");
    top->xCmdDelete_Click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("날짜로 검색후에는 새로고침을 누른후 삭제됩니다")});
    EXPECT_EQ(memberCount(gDbMember), 2);
}

TEST_F(DeleteCommand, ATrashFileThatCannotBeOpenedKeepsEveryMemberAndSaysSo) {
    members(3);
    load();
    QDir().mkpath(MemberDb::trashPath());  // a folder where the file should be
    top->xCmdDelete_Click();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_FALSE(ui.shown[1].text.isEmpty());  // the reason
    EXPECT_EQ(memberCount(gDbMember), 3);

    // Emptied so that the next size counts the second click alone: two questions and the report.
    ui.shown.clear();
    select({0, 2});
    top->xCmdDelete_Click();
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_TRUE(ui.shown[2].text.startsWith(QStringLiteral("0 개의 데이타가 삭제 되었습니다\r\n2건은 처리하지 못했습니다\r\n")))
        << ui.shown[2].text.toStdString();
    EXPECT_EQ(memberCount(gDbMember), 3);
    EXPECT_EQ(top->Data1->RecordCount(), 3);
}

namespace {

// What the month dialog of the payment-status searches is given.
struct MonthAnswer {
    int month;
    bool paid;
    bool upTo;
};

void answerMonthDialog(const MonthAnswer& a) {
    // The hook runs after this function has returned, so it holds its own copy of the answer. It
    // fills the dialog, presses its button and hands back the result that the click left.
    ui::setModalHook([a](QDialog& d) {
        auto& dlg = dynamic_cast<frmFindMon&>(d);
        // Months count from 1 and list entries from 0, so month 1 picks entry 0.
        dlg.cboFind[0]->setCurrentIndex(a.month - 1);
        if (a.paid) dlg.OptNap[1]->setChecked(true);
        dlg.Check1->setChecked(a.upTo);
        dlg.Command1[0]->click();
        return d.result();
    });
}

}  // namespace

TEST_F(DeleteCommand, AMemberFoundByEachPaymentSearchIsSavedAndGoesToTheTrash) {
    struct Case {
        const char* name;
        void (frmTop::*click)();
        MonthAnswer month;
        QVector<qint64> found;
    };
    // Member 1000001 has paid the first month of 2025 and 1000002 has not. 1000003 owes the last
    // month of 2024, so only the search with upTo finds it. 1000000 has no dues and is never
    // found.
    const Case cases[] = {
        {"검색", &frmTop::xCmdNap_Click, {1, true, false}, {1000001}},
        {"납입자", &frmTop::xCmdNa_Click, {1, false, false}, {1000001}},
        {"미납자", &frmTop::xCmdMi_Click, {1, false, false}, {1000002}},
        {"미납자 up to", &frmTop::xCmdMi_Click, {1, false, true}, {1000002, 1000003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome own;
        Gm::GetDir();
        members(4);
        {
            dao::Database db = dao::Database::Open(defaultFile());
            fixture::addDues(db, 1000001, 2025, 0, 10000, 1, QStringLiteral("2025.01.02"));
            fixture::addDues(db, 1000002, 2025, 0, 10000, 0, QString());
            fixture::addDues(db, 1000003, 2024, 11, 10000, 0, QString());
        }
        load();
        answerMonthDialog(c.month);
        ui.then(c.click == &frmTop::xCmdNap_Click ? ui::Answer::Ok : ui::Answer::No);
        (top->*c.click)();
        ui::setModalHook({});
        ASSERT_EQ(top->Data1->RecordCount(), c.found.size());

        top->DataRefresh(0);
        top->txtData[1]->setText(QStringLiteral("고친이름"));
        ui.shown.clear();
        top->xCmdSave->click();
        EXPECT_FALSE(ui.texts().contains(QStringLiteral("저장되지 않았습니다."))) << ui.texts().join(u'|').toStdString();
        // Read before the delete, after which the list stands on another row or none.
        const qint64 shown = top->Data1->Recordset.Value(QStringLiteral("codeman")).toLongLong();
        EXPECT_EQ(column(gDbMember, shown, "성명"), QVariant(QStringLiteral("고친이름")));

        // The one shown leaves the member file for the trash, once.
        ui.shown.clear();
        top->xCmdDelete_Click();
        EXPECT_EQ(memberCount(gDbMember), 3) << ui.texts().join(u'|').toStdString();
        EXPECT_FALSE(column(gDbMember, shown, "codeman").isValid());
        dao::Database t = trash();
        EXPECT_EQ(memberCount(t), 1);
        EXPECT_EQ(column(t, shown, "성명"), QVariant(QStringLiteral("고친이름")));
        t.Close();
        // The next case builds everything anew, so the form is unloaded before its frame is
        // destroyed, top is cleared with it, and the member file is closed. The search conditions
        // are global and would otherwise carry over.
        top->Form_Unload();
        frame.reset();
        top = nullptr;
        gDbMember.Close();
        for (SqlCond& k : gFindCond) k = {};
    }
}
