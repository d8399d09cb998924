/*
 * Drives the member list screen of the form through its grid, selection, sort and search handlers,
 * then checks the widgets and recordset that result. A test fills the member table, loads the form
 * and activates it, in that order, before it calls handlers on top. The current record, the grid's
 * SelBookmarks and the text boxes are checked against each other, since a move of the list changes
 * all three. Searches go through FindStack, whose conditions stay in force across a refresh.
 */
#include "LayoutCheck.h"
#include "LoadedScreen.h"
#include "members/StartupRules.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <gmock/gmock.h>

namespace {

struct ListScreen : LoadedScreen {
    // Leaves the form activated with n members, numbered from 0: 회원0 has codeman 1000000, 회원3 has
    // 1000003. A test that needs the state before activation calls members and load itself.
    void start(int n) {
        members(n);
        load();
        top->Form_Activate();
    }
    // In pixels, so expected widths given in twips go through twipsToPx first.
    int columnWidth(int c) const { return top->DBGrid1->columnWidth(c); }
};

TEST_F(ListScreen, GridSizeGivesBothColumnsTheWidthOfTheListAfterTheFirstActivation) {
    members(27);
    load();
    const int before = columnWidth(1);
    top->psGridSize();
    EXPECT_EQ(columnWidth(1), before) << "nothing before the first activation";
    top->Form_Activate();
    top->psGridSize();
    EXPECT_EQ(columnWidth(0), twipsToPx(1950));
    EXPECT_EQ(columnWidth(1), twipsToPx(1950));
    // Of codes 1000000 to 1000026 this keeps 26 rows, one fewer than before. That single row
    // decides between 1950 and 2100 twips per column.
    search(QStringLiteral(" where codeman < ? "), {1000026});
    top->psGridSize();
    EXPECT_EQ(columnWidth(0), twipsToPx(2100));
    EXPECT_EQ(columnWidth(1), twipsToPx(2100));
}

TEST_F(ListScreen, TheSheetWidensOverTheRecordFormAndFoldsBack) {
    start(3);
    // isVisible is true only inside a shown window, so the frame must be on screen before the
    // visibility checks below.
    layout::show(*frame, QSize(904, 632));
    QWidget* list = top->DBGrid1->parentWidget();
    top->xCmdSheet_Click();
    EXPECT_EQ(top->xCmdSheet->property("Tag").toString(), QStringLiteral("접기"));
    EXPECT_EQ(list->width(), twipsToPx(12885));
    EXPECT_EQ(top->DBGrid1->width(), twipsToPx(12885));
    EXPECT_FALSE(top->txtData[0]->isVisible());
    EXPECT_FALSE(top->Label1[0]->isVisible());
    EXPECT_FALSE(top->gimgPhoto[0]->isVisible());
    EXPECT_THAT(layoutProblems(), ::testing::IsEmpty());
    top->xCmdSheet_Click();
    EXPECT_TRUE(top->xCmdSheet->property("Tag").toString().isEmpty());
    EXPECT_EQ(list->width(), twipsToPx(4575));
    EXPECT_TRUE(top->txtData[0]->isVisible());
    // Folded back, a click on a command under the list reaches it, not the list's panel.
    QWidget* const underList[] = {top->xCmdPrint,    top->xCmdExcel, top->xCmdSms,    top->xCmdMail,
                                  top->xCmdInternet, top->xCmdExit,  top->PicDialler};
    for (QWidget* w : underList) {
        // The commands may have different parents, so each centre goes through global coordinates
        // into the frame's own.
        const QPoint at = frame->mapFromGlobal(w->mapToGlobal(w->rect().center()));
        QWidget* hit = frame->childAt(at);
        // childAt returns the innermost widget, which may be a child of the command.
        EXPECT_TRUE(hit == w || w->isAncestorOf(hit)) << w->objectName().toStdString();
    }
    EXPECT_THAT(layoutProblems(), ::testing::IsEmpty());
}

TEST_F(ListScreen, ClearingTheSelectionMovesToTheFirstRecordEvenWhenNothingWasSelected) {
    start(4);
    top->Data1->setAbsolutePosition(2);
    // With no selection and the third record current, the click still has to move to the first
    // record and bring back the hidden button.
    top->DBGrid1->SelBookmarks.clear();
    top->cmdAllSelect->hide();
    top->xCmdUnSelect_Click();
    EXPECT_EQ(top->Data1->AbsolutePosition(), 0);
    EXPECT_TRUE(top->cmdAllSelect->isVisibleTo(top));
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원0"));
    top->cmdAllSelect_Click();
    ASSERT_FALSE(top->DBGrid1->SelBookmarks.isEmpty());
    top->xCmdUnSelect_Click();
    // The record display marks the shown member as the lone selection.
    ASSERT_EQ(top->DBGrid1->SelBookmarks.size(), 1);
    EXPECT_EQ(top->Data1->Recordset.PositionOf(top->DBGrid1->SelBookmarks[0]), 0);
    EXPECT_FALSE(gBusy);
}

TEST_F(ListScreen, TheDirectionReordersTheListOnlyWhenTheScreenIsReady) {
    start(3);
    // Checking the button is enough to run the sort; descending puts 회원2, the last of three,
    // first.
    top->OptSort[1]->setChecked(true);
    EXPECT_TRUE(top->sSort.contains(QStringLiteral("Desc")));
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원2"));
    // With ready off, the same kind of click must leave sSort as it was.
    top->ready = false;
    const QString before = top->sSort;
    top->OptSort[0]->setChecked(true);
    EXPECT_EQ(top->sSort, before);
}

TEST_F(ListScreen, ASearchShowsItsListFromTheFirstRecord) {
    start(5);
    top->cmdAllSelect->hide();
    FindStack::saveAndClear();
    // Among 회원0 to 회원4 the pattern 원3 matches one name, so the list shrinks to one row.
    EXPECT_EQ(top->runSearch([](int s) { return FindConditions::word(s, "성명", FindConditions::kLike, "원3"); },
                             false, QStringLiteral("test")),
              FindStack::Outcome::Shown);
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    EXPECT_EQ(top->txtData[1]->text(), QStringLiteral("회원3"));
    EXPECT_TRUE(top->cmdAllSelect->isVisibleTo(top));
    // A refresh keeps the stacked condition.
    top->RefreshJuso();
    EXPECT_EQ(top->Data1->RecordCount(), 1);
    // Emptied by hand so that no condition carries over into the next test.
    gFindCondOld = {};
}

TEST_F(ListScreen, ANewListDropsTheSelectionOfTheListBefore) {
    start(5);
    const auto selectAll = [&] {
        // Cleared first, so the row already marked by the display is not listed twice.
        top->DBGrid1->SelBookmarks.clear();
        for (int p = 0; p < top->Data1->RecordCount(); ++p)
            top->DBGrid1->SelBookmarks << top->Data1->Recordset.BookmarkAt(p);
    };
    selectAll();
    FindStack::saveAndClear();
    ASSERT_EQ(top->runSearch([](int s) { return FindConditions::word(s, "성명", FindConditions::kLike, "원3"); },
                             false, QStringLiteral("test")),
              FindStack::Outcome::Shown);
    // Only the member shown is selected, as after any move of a list with one row selected.
    ASSERT_EQ(top->DBGrid1->SelBookmarks.size(), 1);
    // 회원3 stood at position 3 in the full list and is at 0 in the new one, so the bookmark has to
    // belong to the new list.
    EXPECT_EQ(top->Data1->Recordset.PositionOf(top->DBGrid1->SelBookmarks[0]), 0);
    EXPECT_EQ(top->lblSelCount->text(), QStringLiteral("선 택 : 1"));
    EXPECT_THAT(top->selectedMembers(), ::testing::ElementsAre(1000003));

    // So does the list read again in another order.
    top->cmdFirst_Click();
    // All five rows must be back, or the reorder below would start from a selection of one and
    // prove nothing.
    ASSERT_EQ(top->Data1->RecordCount(), 5);
    selectAll();
    top->OptSort[1]->setChecked(true);
    EXPECT_EQ(top->DBGrid1->SelBookmarks.size(), 1);
    EXPECT_EQ(top->lblSelCount->text(), QStringLiteral("선 택 : 1"));
    gFindCondOld = {};
}

}  // namespace
