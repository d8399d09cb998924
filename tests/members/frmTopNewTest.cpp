/*
 * Checks what the new-record, cancel and copy commands of the main screen leave in the boxes, in
 * the enabled state of the other commands and in the member table. A test prepares the table or
 * leaves the program folder empty, calls load(), sets the options it needs and then calls the
 * click handlers directly. The options have to be set before the click, because the handler fills
 * or keeps the boxes by them. expectBrowsing is the common check of which mode the screen is in.
 */
#include "LoadedScreen.h"

#include "members/FieldRoles.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

using NewRecordMode = LoadedScreen;

// The commands new-record mode switches off, and the save it keeps.
void expectBrowsing(frmTop* top, bool browsing) {
    // The Add button is hidden while a new record is typed, and that marks the mode. isHidden
    // reports the explicit hide, so it also holds when the window itself is not on screen.
    EXPECT_EQ(top->xCmdAddNew->isHidden(), !browsing);
    EXPECT_EQ(top->xCmdDelete->isEnabled(), browsing);
    EXPECT_EQ(top->xCmdCopy->isEnabled(), browsing);
    EXPECT_EQ(top->DBGrid1->isEnabled(), browsing);
    EXPECT_EQ(top->cmdAllSelect->isEnabled(), browsing);
    EXPECT_EQ(top->mnuFind->menuAction()->isEnabled(), browsing);
    EXPECT_EQ(top->mnuWrite->menuAction()->isEnabled(), browsing);
    EXPECT_EQ(top->xCmdExit->isEnabled(), browsing);
    EXPECT_EQ(top->SSTab1->tabBar()->isEnabled(), browsing);
    EXPECT_TRUE(top->xCmdSave->isEnabled());
}

}  // namespace

TEST_F(NewRecordMode, ClearedScreenStartsWithDateGroupAndNextCode) {
    members(3);
    load();
    frame->DTPicker1->setDate(QDate(2025, 3, 4));
    // With this role ticked box 0 takes the picker's date, written 2025.03.04. The kept-screen
    // test unticks it and finds box 0 empty.
    top->roleMenus->mnuNalField[0]->setChecked(true);
    top->chkClear->setChecked(true);
    top->xChkNumber->setChecked(true);
    // The blanks around 100 must not reach the code: the expected 1000004 reads as 100 followed by
    // the four digits 0004.
    top->xTxtCount->setText(QStringLiteral(" 100 "));
    top->xTxtCount0->setText(QStringLiteral("4"));
    // Box 19 is filled from here even though the screen is cleared, so the group typed for one
    // member carries over to the next.
    top->lastSavedGroup = QStringLiteral("부산");
    top->lblDDD->setText(QStringLiteral("02"));

    top->xCmdAddNew_Click();
    expectBrowsing(top, false);
    EXPECT_EQ(top->txtData[0]->text(), QStringLiteral("2025.03.04"));
    EXPECT_EQ(top->txtData[1]->text(), QString());
    EXPECT_EQ(top->txtData[10]->text(), QString());
    EXPECT_EQ(top->txtData[19]->text(), QStringLiteral("부산"));
    EXPECT_EQ(top->txtData[33]->text(), QStringLiteral("1000004"));  // after 1000001..1000003
    EXPECT_TRUE(top->lblDDD->text().isEmpty());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(NewRecordMode, AFreshProgramFolderStartsNewRecordsEmpty) {
    load();  // an empty program folder: no option files, no members
    EXPECT_TRUE(top->chkClear->isChecked());
    top->Form_Activate();  // writes the two sample members
    ASSERT_EQ(top->Data1->RecordCount(), 2);
    top->DataRefresh(0);
    top->xtxtDon[0]->setText(QStringLiteral("10000"));
    // Without text on screen beforehand the empty boxes below would prove nothing; the amount put
    // into month 0 above serves the same end.
    ASSERT_FALSE(top->txtData[10]->text().isEmpty());  // the sample's telephone on screen
    top->xCmdAddNew_Click();
    // Boxes 0 and 33 stay out of the loop, since the date role and the numbering may fill them.
    for (int i = 1; i < 33; ++i) {
        if (i == 19) continue;  // the group of the last save
        EXPECT_EQ(top->txtData[i]->text(), QString()) << "box " << i;
    }
    for (int m = 0; m < 12; ++m) EXPECT_EQ(top->xtxtDon[m]->text(), QString()) << "month " << m;

    // The choice of the last run comes back at the next start.
    top->xcmdCancel_Click();
    // Unticked is the opposite of what an empty folder gives, so reading it back after the restart
    // shows that the choice was stored and not defaulted.
    top->chkClear->setChecked(false);
    top->Form_Unload();
    frame.reset();
    load();
    EXPECT_FALSE(top->chkClear->isChecked());
}

TEST_F(NewRecordMode, KeptScreenEmptiesOnlyTheName) {
    members(2);
    load();
    top->chkClear->setChecked(false);
    top->xChkNumber->setChecked(false);
    top->DataRefresh(1);
    top->xCmdAddNew_Click();
    EXPECT_EQ(top->txtData[1]->text(), QString());
    EXPECT_EQ(top->txtData[10]->text(), QStringLiteral("02-555-0001"));
    EXPECT_EQ(top->txtData[19]->text(), QStringLiteral("서울"));
    // Numbering would have given 1000003 here; with it off and the screen kept, the code of the
    // row on show stays in the box.
    EXPECT_EQ(top->txtData[33]->text(), QStringLiteral("1000002"));  // the shown member's code

    // Auto-numbering off with a cleared screen leaves the code empty.
    top->xcmdCancel_Click();
    top->chkClear->setChecked(true);
    top->roleMenus->mnuNalField[0]->setChecked(false);
    top->xCmdAddNew_Click();
    EXPECT_EQ(top->txtData[33]->text(), QString());
    EXPECT_EQ(top->txtData[0]->text(), QString());  // box 0 without the date role
}

TEST_F(NewRecordMode, CancelShowsTheStoredMemberAgain) {
    members(3);
    load();
    top->DataRefresh(1);
    top->xCmdAddNew_Click();
    top->txtData[1]->setText(QStringLiteral("입력중"));
    top->xcmdCancel_Click();
    expectBrowsing(top, true);
    // Positions count from 0, so row 1 is the second member, whose stored name is 회원1.
    EXPECT_EQ(top->Data1->AbsolutePosition(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원1"));
    EXPECT_EQ(memberCount(gDbMember), 3);
}

TEST_F(NewRecordMode, CancelOnAnEmptyListKeepsWhatWasTyped) {
    members(0);
    load();
    top->xCmdAddNew_Click();
    // With no stored row to go back to, cancel leaves the mode but has nothing to put over the
    // typed name.
    top->txtData[1]->setText(QStringLiteral("입력중"));
    top->xcmdCancel_Click();
    expectBrowsing(top, true);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("입력중"));
    EXPECT_EQ(memberCount(gDbMember), 0);
}

TEST_F(NewRecordMode, AfterADateSearchTheButtonsOnlyResetTheList) {
    members(3);
    load();
    int saves = 0;
    QObject::connect(top->xCmdSave, &QPushButton::clicked, [&] { ++saves; });
    for (auto press : {&frmTop::xCmdAddNew_Click, &frmTop::xCmdCopy_Click}) {
        // The search and the tag are set again for the second button, because the first press
        // clears both. The list must grow from the one row found back to 3.
        search(QStringLiteral(" where codeman = ?"), {1000001});
        top->xCmdSaveTag = QStringLiteral("날짜로검색");
        (top->*press)();
        EXPECT_TRUE(top->xCmdSaveTag.isEmpty());
        EXPECT_EQ(top->Data1->RecordCount(), 3);
        EXPECT_TRUE(gFindCond[0].text.isEmpty());
        expectBrowsing(top, true);
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(NewRecordMode, CopyKeepsEverythingButNameCodeAndDuesAndSaves) {
    members(2);
    {
        dao::Database db = dao::Database::Open(defaultFile());
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?,?,?,?,?,?)"),
                   {1000000, 2025, 2, 30000, 1, QStringLiteral("2025.03.05")});
    }
    load();
    top->xChkNumber->setChecked(true);
    top->xTxtCount->setText(QString());
    top->xTxtCount0->setText(QStringLiteral("4"));
    // Unticked here so that the ticked box after the copy is the command's own doing.
    top->chkClear->setChecked(false);
    top->DataRefresh(0);
    ASSERT_TRUE(top->xCheckNap[2]->isChecked());
    QStringList savedNames;
    // Collects the name box at every click of Save, so the one-entry list below shows both that a
    // single save was made and under which name.
    QObject::connect(top->xCmdSave, &QPushButton::clicked, [&] { savedNames << top->txtData[1]->text(); });

    top->xCmdCopy_Click();
    EXPECT_EQ(savedNames, QStringList{QStringLiteral("_사본_회원0")});
    EXPECT_EQ(top->txtData[33]->text(), QStringLiteral("1000003"));
    EXPECT_EQ(top->txtData[10]->text(), QStringLiteral("02-555-0000"));
    EXPECT_EQ(top->xtxtDon[2]->text(), QString());
    EXPECT_FALSE(top->xCheckNap[2]->isChecked());
    EXPECT_TRUE(top->chkClear->isChecked());
    // Emptying the panel wrote nothing to the member the copy was made from.
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT 납입여부 FROM 금액 WHERE 회원번호 = 1000000")), QVariant(1));

    // The save stored the copy as a new member.
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT COUNT(*) FROM 회원명부 WHERE 성명 = ?"),
                               {QStringLiteral("_사본_회원0")}),
              QVariant(1));

    // In new-record mode a copy does nothing.
    top->xCmdAddNew_Click();
    // The list still holds the name of the first copy and has to be emptied before it can show
    // that no further save came.
    savedNames.clear();
    top->xCmdCopy_Click();
    EXPECT_TRUE(savedNames.isEmpty());
}

TEST_F(NewRecordMode, CopyNeedsAMember) {
    members(0);
    load();
    int saves = 0;
    QObject::connect(top->xCmdSave, &QPushButton::clicked, [&] { ++saves; });
    // The menu entry stands for the copy button here; with no member to copy it must not press
    // Save or leave browsing mode.
    top->mnuCopyMan_Click();
    EXPECT_EQ(saves, 0);
    expectBrowsing(top, true);
}

TEST_F(NewRecordMode, CounterBoxesShowOnlyWhileAutoNumberingIsOn) {
    members(1);
    load();
    // Goes on, off and on again so that the boxes are seen to come back as well as to go.
    for (bool on : {true, false, true}) {
        top->xChkNumber->setChecked(on);
        EXPECT_EQ(top->xTxtCount->isHidden(), !on);
        EXPECT_EQ(top->xTxtCount0->isHidden(), !on);
    }
}
