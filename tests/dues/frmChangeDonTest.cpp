/*
 * Checks the window that changes one month's dues for a selection of members. The window tests
 * start with members 1 and 2 selected, work the widgets or call a handler directly, then read back
 * the mode, the recorded message boxes and the dues rows in the fixture. Answers to the boxes must
 * be queued before the button is clicked, because the click runs the whole exchange. The last test
 * enters through the menu function and uses the modal hook to look at the list while the dialog is
 * up.
 */
#include "dues/frmChangeDon.h"

#include "BulkFixture.h"
#include "LayoutCheck.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct ChangeDonWindow : ::testing::Test {
    ChangeDonWindow() {
        // Both members carry "30,000", the figure that default mode is later expected to write as
        // 30000.
        for (qint64 c : {1, 2}) f.addMember(c, QStringLiteral("30,000"));
        f.selection = {1, 2};
        w.show();
    }
    // The modal hook is process-wide, so one left set would act on the next test's dialogs too.
    ~ChangeDonWindow() override { ui::setModalHook({}); }

    // The window is built from f, so f comes first: it is constructed before w and destroyed after
    // it.
    BulkFixture f;
    ScriptedUi boxes;
    frmChangeDon w{f};
};

}  // namespace

TEST_F(ChangeDonWindow, OpensOnJanuaryWithEmptyBoxesAtItsLayout) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("찾기"));
    EXPECT_EQ(w.size(), twipsSize(6165, 2325));
    EXPECT_EQ(w.Command1[1]->geometry(), twipsRect(4680, 660, 1395, 435));
    EXPECT_EQ(w.txtFind[1]->geometry(), twipsRect(4200, 1860, 1875, 375));
    EXPECT_EQ(w.xChkKi->text(), QStringLiteral("기본금액적용"));
    EXPECT_FALSE(w.xChkKi->isHidden());
    EXPECT_EQ(w.xChkKi->font().pointSizeF(), 9.75);
    ASSERT_EQ(w.cboFind->count(), 12);
    EXPECT_EQ(w.cboFind->itemText(0), QStringLiteral("1월 금액"));
    EXPECT_EQ(w.cboFind->itemText(11), QStringLiteral("12월 금액"));
    EXPECT_EQ(w.cboFind->currentIndex(), 0);
    EXPECT_TRUE(w.txtFind[0]->isHidden());
    EXPECT_EQ(w.Label1[0]->text(), QStringLiteral("   항  목            변경할 단어    변경될 단어"));
    EXPECT_EQ(w.mode(), BulkAmounts::ChangeMode::Plain);
    // The old-amount switch stands on the heading box, as designed.
    layout::show(w);
    EXPECT_THAT(layout::problems(&w, {{w.Check1, w.Label1[0]}}), ::testing::IsEmpty());
}

TEST_F(ChangeDonWindow, OldAmountModeLastsUntilAMonthIsChosen) {
    w.Check1->click();
    EXPECT_FALSE(w.txtFind[0]->isHidden());
    EXPECT_EQ(w.mode(), BulkAmounts::ChangeMode::OldAmount);
    // With both switches on, the old-amount mode wins as long as its box is showing.
    w.xChkKi->setChecked(true);
    EXPECT_EQ(w.mode(), BulkAmounts::ChangeMode::OldAmount);

    w.txtFind[0]->setText(QStringLiteral("100"));
    w.cboFind->setCurrentIndex(2);
    w.cboFind_Click();
    EXPECT_TRUE(w.txtFind[0]->isHidden());
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_EQ(w.txtFind[0]->text(), QStringLiteral("100"));
    // Check1 is still ticked, yet the mode is now the default one: the tick alone does not give
    // old-amount mode once a month choice has hidden the box.
    EXPECT_EQ(w.mode(), BulkAmounts::ChangeMode::DefaultAmount);

    w.Check1->click();  // cleared: the old amount goes
    EXPECT_TRUE(w.txtFind[0]->text().isEmpty());
}

TEST_F(ChangeDonWindow, ChangeAsksThenWritesAndReportsAndStaysOpen) {
    w.cboFind->setCurrentIndex(2);
    w.txtFind[1]->setText(QStringLiteral("10,000원"));
    // Two boxes are expected, so two answers are queued in order: Yes to the question, Ok to the
    // report.
    boxes.then(ui::Answer::Yes).then(ui::Answer::Ok);
    w.Command1[1]->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("정말로 변경하시겠습니까?"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("데이타 변경"));
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("3월 금액의 2개 데이타를 \r\n'10,000원'로 변경하였습니다"));
    EXPECT_EQ(boxes.shown[1].title, gAppTitle);
    // Months are counted from zero: list index 2 reads "3월" in the report and is month 2 in the
    // dues row. The typed "10,000원" is stored as 10000, while the report repeats it as typed.
    EXPECT_EQ(f.dues(1, 2024, 2)->amount, 10000);
    EXPECT_EQ(f.dues(2, 2024, 2)->amount, 10000);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtFind[1]->text(), QStringLiteral("10,000원"));

    // Default mode for another month, the window still open.
    w.cboFind->setCurrentIndex(4);
    // The replacement box still holds "10,000원", but default mode ignores it and writes each
    // member's own 30000.
    w.xChkKi->setChecked(true);
    boxes.then(ui::Answer::Yes).then(ui::Answer::Ok);
    w.Command1[1]->click();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("5월 금액의 2개 데이타를 \r\n기본금액으로 적용하였습니다"));
    EXPECT_EQ(f.dues(2, 2024, 4)->amount, 30000);
}

TEST_F(ChangeDonWindow, NoToTheQuestionChangesNothing) {
    w.txtFind[1]->setText(QStringLiteral("5000"));
    boxes.then(ui::Answer::No);
    w.Command1[1]->click();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(f.duesRows(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ChangeDonWindow, EnterInAnAmountBoxMovesOnWithoutPressingAButton) {
    w.activateWindow();
    // This box starts hidden, and a hidden widget cannot hold the focus.
    w.txtFind[0]->show();
    w.txtFind[0]->setFocus();
    ASSERT_EQ(w.focusWidget(), w.txtFind[0]);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w.txtFind[0], &press);
    EXPECT_NE(w.focusWidget(), w.txtFind[0]);
    // Focus must land on another widget, not merely be lost.
    EXPECT_NE(w.focusWidget(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(w.isVisible());
}

TEST(ChangeDonMenu, TheListIsBusyWhileShownAndReturnsToItsMemberAfter) {
    BulkFixture f;
    bool busyWhileShown = false;
    int keptWhileShown = -1;
    ui::setModalHook([&](QDialog& d) {
        busyWhileShown = f.busy;
        // The state is sampled inside the hook because busy is false again once the menu function
        // returns. If the hook never ran, the starting values false and -1 would fail the checks
        // below.
        keptWhileShown = f.kept;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("찾기"));
        return 0;
    });
    mnuDonChange_Click(f);
    ui::setModalHook({});
    EXPECT_TRUE(busyWhileShown);
    EXPECT_EQ(keptWhileShown, 1);
    EXPECT_FALSE(f.busy);
    EXPECT_EQ(f.restored, 1);
}
