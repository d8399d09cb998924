/*
 * Searches the member list by clicking captions, where a modal dialog asks for the word, period or
 * place and the result narrows the list, moves the record or asks again. No dialog waits for a
 * user: the modal hook hands it to the next queued answer, and cancels it once the queue is empty,
 * which also ends a search that keeps asking. Tests queue answers before the click, then check the
 * list, the global gFindCond slots, the messages and how many dialogs opened.
 */
#include "LoadedScreen.h"
#include "MemberFixture.h"
#include "members/frmFindDate.h"
#include "members/frmFindRange.h"
#include "members/frmSmallFind.h"
#include "shared/DateFind.h"
#include "shared/FindState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <deque>

namespace {

using Answer = std::function<int(QDialog&)>;

struct CaptionSearch : LoadedScreen {
    std::deque<Answer> answers;
    // Counts cancelled dialogs too, so it shows whether a search asked again: one answer and a
    // count of 2 means a second dialog was opened and cancelled.
    int opened = 0;
    CaptionSearch() {
        ui::setModalHook([this](QDialog& d) {
            ++opened;
            if (answers.empty()) {  // the user cancels
                d.reject();
                return 0;
            }
            Answer a = answers.front();
            // Taken off the queue before it runs, so a dialog opened from within the answer gets
            // the next one.
            answers.pop_front();
            return a(d);
        });
    }
    ~CaptionSearch() override {
        // The hook holds this fixture's address and must be gone before the fixture is.
        ui::setModalHook({});
        gFindCondOld = {};
    }
    void start(int n) {
        members(n);
        load();
        top->Form_Activate();
        ui.shown.clear();
    }
    // The quick find answered with a word, a comparison (0 비슷 .. 4 위치) and a scope.
    static Answer word(const QString& w, int mode = 0, bool narrow = false) {
        // Captured by value: the answer runs later, when the string passed in may no longer exist.
        return [=](QDialog& d) {
            // A reference cast throws if another kind of dialog opened, so the wrong dialog fails
            // the test.
            auto& f = dynamic_cast<frmSmallFind&>(d);
            f.txtFind->setText(w);
            f.cboFind->setCurrentIndex(mode);
            if (narrow) f.optScope[1]->setChecked(true);
            f.Command1_Click(0);
            return 1;
        };
    }
};

TEST_F(CaptionSearch, AFieldCaptionNarrowsTheListThroughTheQuickFind) {
    start(5);
    answers = {word(QStringLiteral("회원3"))};
    top->Label1_MouseDown(1);
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원3"));
    EXPECT_EQ(gFindCond[0].text, QStringLiteral(" where (instr(\"성명\", ?)<>0) "));
    // With "현재 검색된 자료" the next condition follows the first.
    answers = {word(QStringLiteral("원"), 0, true)};
    top->mnuFindList_Click(1);
    EXPECT_EQ(gFindCond[1].text, QStringLiteral(" and (instr(\"성명\", ?)<>0) "));
    // 회원3 also contains 원, so the count cannot show the stacking; the text in slot 1 does.
    EXPECT_EQ(top->Data1->RecordCount(), 1);
}

TEST_F(CaptionSearch, AnEmptyResultAsksAgainUntilCancelled) {
    start(5);
    answers = {word(QStringLiteral("없는이름"))};
    top->Label1_MouseDown(1);
    // The queued word finds nothing, the message is shown, and the second dialog meets an empty
    // queue and is cancelled. The full list of five stays.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    EXPECT_EQ(top->Data1->RecordCount(), 5);
}

TEST_F(CaptionSearch, CaptionsBeyondTheFieldsAndNewRecordModeStartNothing) {
    start(2);
    for (int i : {35, 36, 37, 38}) top->Label1_MouseDown(i);
    // With the add button hidden the form counts as being in new-record mode, where captions must
    // not start a search.
    top->xCmdAddNew->hide();
    top->Label1_MouseDown(1);
    top->lblMemo_MouseDown(0);
    top->gLblPos_MouseDown();
    EXPECT_EQ(opened, 0);
    // Emptied first, so that a hint written by the mouse move would be noticed.
    top->lblHelp->clear();
    top->Label1_MouseMove(1);
    EXPECT_TRUE(top->lblHelp->text().isEmpty());
}

TEST_F(CaptionSearch, TheJoinDateAlwaysAsksForAPeriodAndTheHintNamesTheCaption) {
    start(2);
    QDir().mkpath(home.file(QStringLiteral("옵션")));
    bool dateDialog = false;
    answers = {[&](QDialog& d) {
        dateDialog = dynamic_cast<frmFindDate*>(&d) != nullptr;
        static_cast<frmFindDate&>(d).Command1_Click(1);
        return 0;
    }};
    top->Label1_MouseDown(34);
    EXPECT_TRUE(dateDialog);
    top->Label1_MouseMove(1);
    EXPECT_EQ(top->lblHelp->text(), top->Label1[1]->text() + "(으)로 찾기  -- 지금 클릭하세요(비슷한 단어 가능)");
}

TEST_F(CaptionSearch, PositionMovesFindTheNextMatchWithoutNarrowing) {
    start(5);
    // Away from the first record, so that ending at 0 proves the search started over and did not
    // go on from here.
    top->Data1->setAbsolutePosition(3);
    answers = {word(QStringLiteral("회원"), 4)};
    top->Label1_MouseDown(1);
    EXPECT_EQ(top->Data1->AbsolutePosition(), 0) << "a new word starts from the first record";
    answers = {word(QStringLiteral("회원"), 4)};
    top->Label1_MouseDown(1);
    EXPECT_EQ(top->Data1->AbsolutePosition(), 1) << "the same word finds the next";
    answers = {word(QStringLiteral("없음"), 4)};
    top->Label1_MouseDown(1);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 자료가 없습니다"}));
    EXPECT_EQ(top->Data1->RecordCount(), 5);
    // A search that moves leaves no condition behind, so a later refresh is not narrowed by it.
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
}

TEST_F(CaptionSearch, MemoSearchMatchesInsideOrFromTheStart) {
    start(4);
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 메모1 = ? WHERE codeman = ?"),
                      {QStringLiteral("사과 좋아함"), 1000002});
    answers = {word(QStringLiteral("좋아"))};
    top->lblMemo_MouseDown(0);
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    // The memo is matched by a pattern with stars on both sides, unlike the instr conditions of
    // the name field.
    EXPECT_EQ(gFindCond[0].values, QVariantList({"*좋아*"}));
    answers = {word(QStringLiteral("좋아"), 3)};  // 시작: the memo does not begin with it
    top->lblMemo_MouseDown(0);
    // One dialog for the first search, then two for this one: the answer without a match and the
    // cancelled repeat.
    EXPECT_EQ(opened, 3) << "no match: the dialog again, then cancelled";
    answers = {word(QStringLiteral("사과"), 3)};
    top->lblMemo_MouseDown(0);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원2"));
}

TEST_F(CaptionSearch, PrintPlaceFiltersAndAnEmptyResultKeepsTheList) {
    start(4);
    // Every member gets the other place first, so that exactly one can match below.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 배달장소 = '0'"));
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 배달장소 = '1' WHERE codeman = ?"), {1000001});
    const auto place = [](int i) -> Answer {
        return [i](QDialog& d) {
            auto& p = dynamic_cast<frmFindPos&>(d);
            p.OptNap[i]->setChecked(true);
            p.Command1_Click(0);
            return 1;
        };
    };
    answers = {place(1)};
    top->gLblPos_MouseDown();
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(gFindCond[0].text, QStringLiteral(" where  배달장소 = ? "));
    // Now nobody matches, and the same answer gives the empty result.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 배달장소 = '0'"));
    answers = {place(1)};
    top->gLblPos_MouseDown();
    EXPECT_EQ(opened, 2) << "no second dialog";
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
}

TEST_F(CaptionSearch, AFullStackSaysSoOnceAndAsksNoMore) {
    start(3);
    // All ten slots are filled with conditions true for every member, since no name is x. The list
    // keeps its three rows and only the lack of a free slot can stop the search.
    for (int i = 0; i < 10; ++i) gFindCond[i] = {FindConditions::connective(i) + "(성명 <> ?) ", {"x"}};
    top->RefreshJuso();
    // The narrowing scope is what asks for an eleventh condition.
    answers = {word(QStringLiteral("회원1"), 0, true)};
    top->Label1_MouseDown(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ui.texts(), QStringList({"검색 조건은 10개까지만 가능합니다."}));
    EXPECT_EQ(top->Data1->RecordCount(), 3);
}

TEST_F(CaptionSearch, AMonthCaptionListsThePayersOfThePeriodUntilCancelled) {
    members(3);
    {
        // Both payments belong to one member and fall in March 2024, so the later search can list
        // that member twice. They are written before the screen loads, and the block ends this
        // database object first.
        dao::Database db = openDefaultFile();
        fixture::addDues(db, 1000001, 2024, 0, 100, 1, QStringLiteral("2024.03.02"));
        fixture::addDues(db, 1000001, 2024, 1, 100, 1, QStringLiteral("2024.03.05"));
    }
    load();
    top->Form_Activate();
    ui.shown.clear();
    const auto period = [](const QDate& from, const QDate& to) -> Answer {
        return [=](QDialog& d) {
            auto& f = dynamic_cast<frmFindDate&>(d);
            f.DTPicker1->setDate(from);
            f.DTPicker2->setDate(to);
            f.Command1_Click(0);
            return 0;
        };
    };
    // A period without payments says so and asks again; cancelling ends it.
    answers = {period(QDate(2025, 1, 1), QDate(2025, 1, 31))};
    top->gLblDate_MouseDown(7);
    EXPECT_EQ(ui.texts(), QStringList({"일치되는 데이타가 없습니다."}));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(top->Data1->RecordCount(), 3);
    EXPECT_TRUE(top->xCmdSaveTag.isEmpty());
    // "찾기" with "찾기 중복허용": the member once for every payment.
    top->xChkDoubleKum->setChecked(true);
    answers = {period(QDate(2024, 3, 1), QDate(2024, 3, 31))};
    top->xCmdFindIp_Click();
    EXPECT_EQ(top->Data1->RecordCount(), 2);
    EXPECT_EQ(top->Data1->AbsolutePosition(), 0);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원1"));
    EXPECT_EQ(top->rsDateFind().RecordCount(), 2);
    // The Excel button's export follows the search that ran, with its rows.
    EXPECT_TRUE(gDateFindRun.doubleKum);
    // The addresses are compared: the export reads the form's own record set, not a second one
    // with equal rows.
    EXPECT_EQ(&dateFindRows(), &top->rsDateFind());
    EXPECT_EQ(dateFindRows().RecordCount(), 2);
    EXPECT_EQ(top->xCmdSaveTag, QStringLiteral("날짜로검색"));
    EXPECT_FALSE(top->cmdAllSelect->isHidden());
    // The period search lives outside the condition slots, which is why the refresh below returns
    // to all three members.
    for (const SqlCond& c : gFindCond) EXPECT_TRUE(c.text.isEmpty());
    // The list refresh shows all members and clears the mark.
    top->RefreshJuso();
    EXPECT_EQ(top->Data1->RecordCount(), 3);
    EXPECT_TRUE(top->xCmdSaveTag.isEmpty());
}

}  // namespace

