/*
 * Checks the member list of the main form: its columns, the marking of rows, the drop-down of
 * groups, and what is scrolled into view and painted. GridScreen stores its members before showing
 * the grid; the tests then click, press keys or move Data1. The record position, the grid's
 * current row, the selection and the text boxes have to agree after such a step. Where work is put
 * off until events are handled, a test runs the event loop before it looks, or leaves it out on
 * purpose to catch the state in between.
 */
#include "members/frmTop.h"

#include "RecordScreen.h"
#include "members/MemberListModel.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using fixture::RecordScreen;

struct GridScreen : RecordScreen {
    explicit GridScreen(int members) {
        // One transaction covers all inserts, up to 300 of them, and is committed before the grid
        // is shown so that it reads the finished list.
        dao::Transaction t(gDbMember);
        for (int i = 0; i < members; ++i)
            add(1000 + i, {{QStringLiteral("성명"), QStringLiteral("회원%1").arg(i)},
                           {QStringLiteral("참고14"), QString::number(500 + i)},
                           {QStringLiteral("그룹"), QStringList{"나", "", "가", "나"}[i % 4]}});
        t.commit();
        showGrid();
    }
    QString heading(int col) { return top->gridModel->headerData(col, Qt::Horizontal).toString(); }
    void click(int row, Qt::KeyboardModifiers mods) { clickRow(row, mods); }
    // Press and release are both sent, as a real key stroke does, and sendEvent returns after they
    // are handled, so results can be checked at once.
    void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier), release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
};

TEST(frmTopGrid, ColumnWidthsFollowTheListLength) {
    // 26 and 27 are the two sides of the limit: up to 26 members the columns are 2100 and 2200
    // twips, from 27 on 1950 and 2050.
    for (int n : {26, 27}) {
        GridScreen s(n);
        const int w = n > 26 ? 1950 : 2100;
        EXPECT_EQ(s.top->DBGrid1->columnWidth(0), twipsToPx(w)) << n;
        EXPECT_EQ(s.top->DBGrid1->columnWidth(1), twipsToPx(w + 100)) << n;
    }
}

TEST(frmTopGrid, ChosenItemsHeadTheTwoColumns) {
    GridScreen s(3);
    struct Case {
        int item;
        QString heading;
        QString firstValue;
    };
    const Case cases[] = {
        {34, QStringLiteral("고객코드"), QStringLiteral("500")},
        {35, QStringLiteral("고유번호"), QStringLiteral("1000")},
        {4, QStringLiteral("주소(회사)2"), QString()},
        {1, QStringLiteral("성명"), QStringLiteral("회원0")},
    };
    for (const Case& c : cases) {
        s.top->xCboItem[1]->setCurrentIndex(c.item);
        s.top->xCboItem_Click(1);
        EXPECT_EQ(s.heading(1), c.heading) << c.item;
        EXPECT_EQ(s.top->gridModel->data(s.top->gridModel->index(0, 1)).toString(), c.firstValue) << c.item;
    }
}

TEST(frmTopGrid, AnItemListWithNoChoiceKeepsTheColumn) {
    GridScreen s(3);
    s.top->xCboItem[1]->setCurrentIndex(1);
    s.top->xCboItem_Click(1);
    // With no entry chosen there is no field to show, so the earlier choice has to stay in the
    // column.
    s.top->xCboItem[1]->setCurrentIndex(-1);
    s.top->xCboItem_Click(1);
    EXPECT_EQ(s.heading(1), QStringLiteral("성명"));
}

TEST(frmTopGrid, ComboBeforeTheScreenIsReadyChangesNothing) {
    GridScreen s(3);
    // Item 35 would change the heading to 고유번호; while ready is false the click must be ignored.
    s.top->ready = false;
    s.top->xCboItem[0]->setCurrentIndex(35);
    s.top->xCboItem_Click(0);
    EXPECT_EQ(s.heading(0), QStringLiteral("성명"));
}

TEST(frmTopGrid, ListResetDropsEverySearchCondition) {
    GridScreen s(5);
    gFindCond[0] = {QStringLiteral(" where 성명 = ?"), {QStringLiteral("회원2")}};
    // True for every member here, so the single row comes from the name and both slots are in use
    // when the list is reset.
    gFindCond[1] = {QStringLiteral(" and codeman > ?"), {0}};
    s.top->RefreshJuso();
    ASSERT_EQ(s.top->Data1->RecordCount(), 1);
    s.top->cmdFirst->click();
    EXPECT_EQ(s.top->Data1->RecordCount(), 5);
    // The bound values are checked with the text, because a condition is stored as the pair.
    for (const SqlCond& c : gFindCond) EXPECT_TRUE(c.text.isEmpty() && c.values.isEmpty());
}

TEST(frmTopGrid, CtrlClicksAddRowsAndArrowKeysKeepThem) {
    GridScreen s(6);
    frmTop& top = *s.top;
    s.click(0, Qt::NoModifier);
    s.click(2, Qt::ControlModifier);
    s.click(4, Qt::ControlModifier);
    EXPECT_EQ(top.DBGrid1->SelBookmarks.size(), 3);
    EXPECT_EQ(top.lblSelCount->text(), QStringLiteral("선택 : 3"));
    EXPECT_EQ(top.Data1->AbsolutePosition(), 4);
    EXPECT_EQ(top.txtData[1]->text(), QStringLiteral("회원4"));

    // The current record goes from 4 to 5, but the three rows picked with Ctrl stay marked; moving
    // must not cost the clerk a selection of several rows.
    s.key(top.DBGrid1, Qt::Key_Down);
    EXPECT_EQ(top.Data1->AbsolutePosition(), 5);
    EXPECT_EQ(top.DBGrid1->SelBookmarks.size(), 3);
    EXPECT_EQ(top.DBGrid1->selectionModel()->selectedRows().size(), 3);

    // A plain click goes back to a single row, which arrow keys then carry along.
    s.click(1, Qt::NoModifier);
    s.key(top.DBGrid1, Qt::Key_Down);
    EXPECT_EQ(top.Data1->AbsolutePosition(), 2);
    ASSERT_EQ(top.DBGrid1->SelBookmarks.size(), 1);
    // The one bookmark has to follow the arrow key as well, or the stored selection would name row
    // 1 while the grid marks row 2.
    EXPECT_EQ(top.DBGrid1->SelBookmarks[0], top.Data1->Recordset.bookmark());
    EXPECT_EQ(top.DBGrid1->selectionModel()->selectedRows().value(0).row(), 2);
}

TEST(frmTopGrid, GroupListIsDistinctSortedAndWithoutEmptyValues) {
    GridScreen s(8);
    s.top->RefreshGroup();
    // Eight members give 나 four times, 가 twice and the empty value twice; two entries remain.
    ASSERT_EQ(s.top->listGroup->count(), 2);
    EXPECT_EQ(s.top->listGroup->item(0)->text(), QStringLiteral("가"));
    EXPECT_EQ(s.top->listGroup->item(1)->text(), QStringLiteral("나"));

    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = NULL"));
    s.top->RefreshGroup();
    EXPECT_EQ(s.top->listGroup->count(), 0);
    s.top->xCmdGroup_MouseDown();  // nothing to show
    EXPECT_TRUE(s.top->listGroup->isHidden());
}

// The start-up reads the groups behind the first paint: the list fills once
// they are read, a pick asked for sooner waits for them, and a refresh made
// meanwhile is not overwritten by the older reading.
TEST(frmTopGrid, GroupsReadBehindFillTheListAndGiveWayToALaterRefresh) {
    GridScreen s(8);
    s.top->RefreshGroupBehind();
    // Waits for the background reading for about a second at most and stops as soon as the list
    // has entries.
    for (int i = 0; i < 500 && s.top->listGroup->count() == 0; ++i) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_EQ(s.top->listGroup->count(), 2);

    s.top->listGroup->clear();
    s.top->RefreshGroupBehind();
    // No events are handled after the reading starts, so the list can only be full here if the
    // press itself waited for it.
    s.top->xCmdGroup_MouseDown();
    ASSERT_TRUE(s.top->listGroup->isVisible());
    EXPECT_EQ(s.top->listGroup->count(), 2);
    s.top->listGroup->hide();

    s.top->RefreshGroupBehind();
    // The order matters: the reading is already under way when the groups change and the list is
    // refreshed. Its late result might hold 가 and 나 and must not replace 다.
    gDbMember.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = '다'"));
    s.top->RefreshGroup();
    // Gives the older reading time to arrive; checking at once would pass even if it overwrote the
    // list later.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    ASSERT_EQ(s.top->listGroup->count(), 1);
    EXPECT_EQ(s.top->listGroup->item(0)->text(), QStringLiteral("다"));
}

// The group box sits near the top of the frame: a list dropped above it was
// cut off by the frame and a clerk picked from entries never seen.
TEST(frmTopGrid, GroupListOpensWhereEveryEntryIsSeen) {
    GridScreen s(8);
    frmTop& top = *s.top;
    top.RefreshGroup();
    ASSERT_EQ(top.listGroup->count(), 2);
    for (const QSize size : {QSize(1200, 800), QSize(904, 632)}) {
        top.resize(size);
        QApplication::processEvents();
        top.xCmdGroup_MouseDown();
        ASSERT_TRUE(top.listGroup->isVisible());
        QApplication::processEvents();
        // The visible region leaves out what parent widgets clip, which isVisible does not tell.
        const QRegion seen = top.listGroup->viewport()->visibleRegion();
        for (int i = 0; i < top.listGroup->count(); ++i) {
            const QRect entry = top.listGroup->visualItemRect(top.listGroup->item(i));
            // An empty rectangle would make the comparison below pass without showing anything.
            EXPECT_FALSE(entry.isEmpty()) << i;
            EXPECT_EQ(seen.intersected(entry), QRegion(entry)) << "entry " << i << " at " << size.width();
        }
        // Beside the box it fills, not over it.
        EXPECT_FALSE(top.listGroup->geometry().intersects(top.txtData[19]->geometry()));
        EXPECT_EQ(top.listGroup->x(), top.txtData[19]->x());
        // Closed again so that the next size opens the list anew and its place is worked out for
        // that size.
        top.xCmdGroup_MouseDown();
        EXPECT_TRUE(top.listGroup->isHidden());
    }
}

TEST(frmTopGrid, GroupPickCopiesOnlyOnEnterOrAMouseButton) {
    GridScreen s(8);
    frmTop& top = *s.top;
    top.RefreshGroup();
    top.txtData[19]->setText(QStringLiteral("원래"));
    top.xCmdGroup_MouseDown();
    ASSERT_TRUE(top.listGroup->isVisible());
    s.key(top.listGroup, Qt::Key_Down);
    EXPECT_EQ(top.listGroup->currentRow(), 1);
    // Moving through the entries must leave the box alone; the text changes on Enter.
    EXPECT_EQ(top.txtData[19]->text(), QStringLiteral("원래"));
    s.key(top.listGroup, Qt::Key_Return);
    EXPECT_EQ(top.txtData[19]->text(), QStringLiteral("나"));
    EXPECT_TRUE(top.listGroup->isHidden());

    top.xCmdGroup_MouseDown();
    // Escape closes the list without copying, so the box keeps 나 from the pick before.
    s.key(top.listGroup, Qt::Key_Escape);
    EXPECT_TRUE(top.listGroup->isHidden());
    EXPECT_EQ(top.txtData[19]->text(), QStringLiteral("나"));

    // A second press closes it.
    top.xCmdGroup_MouseDown();
    top.xCmdGroup_MouseDown();
    EXPECT_TRUE(top.listGroup->isHidden());
}

}  // namespace

// Moves made before events are handled scroll the shown grid once; what it
// shows then is the current row, in view, as a scroll at each move gave.
TEST(frmTopGrid, MovesBetweenEventsLeaveTheCurrentRowInView) {
    // Far more rows than the grid shows at once, so the moves below really need scrolling.
    GridScreen s(300);
    QTableView* grid = s.top->DBGrid1;
    const auto rowInView = [&](int row) {
        const QRect r = grid->visualRect(grid->model()->index(row, 0));
        return grid->viewport()->rect().contains(r.center());
    };
    struct Case {
        int to;
        bool fromEnd;
    };
    // Rows are approached from the start and from the end, since scrolling down and scrolling up
    // bring a row in at opposite edges.
    for (const Case c : {Case{250, false}, Case{299, false}, Case{10, true}, Case{0, true}, Case{120, false}}) {
        if (c.fromEnd) s.top->Data1->MoveLast();
        else s.top->Data1->MoveFirst();
        // One step at a time with no events handled in between, so the scrolling for up to 299
        // moves is left to the single processEvents below.
        while (s.top->Data1->AbsolutePosition() != c.to) {
            if (c.fromEnd) s.top->Data1->MovePrevious();
            else s.top->Data1->MoveNext();
        }
        QApplication::processEvents();
        EXPECT_EQ(grid->currentIndex().row(), c.to);
        EXPECT_EQ(grid->currentIndex().column(), 0);
        EXPECT_TRUE(rowInView(c.to)) << c.to;
        // The same place a scroll to the row right away reaches.
        const int value = grid->verticalScrollBar()->value();
        // If the grid already stands where an immediate scroll would have put it, this call
        // changes nothing and the bar keeps its value.
        grid->scrollTo(grid->model()->index(c.to, 0));
        EXPECT_EQ(grid->verticalScrollBar()->value(), value) << c.to;
    }
}

// A move of the list repaints the grid where its marks changed: what the
// screen shows after the moves is what a fresh paint of the grid gives, the
// current row marked in the grid and in its row headers, the row left not.
TEST(frmTopGrid, TheScreenShowsTheMarksOfTheRowMovedTo) {
    GridScreen s(30);
    frmTop& top = *s.top;
    QTableView* grid = top.DBGrid1;
    // Selection colours can differ in an inactive window, so the window is made active before
    // pictures are compared.
    top.activateWindow();
    QApplication::processEvents();
    const auto onScreen = [&] {
        QApplication::processEvents();
        // The picture is taken from the top-level window, so the grid's corner is needed in that
        // window's coordinates.
        const QPoint at = grid->mapTo(grid->window(), QPoint(0, 0));
        // Reads the pixels already on the screen, whereas grab paints the grid again; a mark that
        // was never repainted shows up as a difference between the two.
        return grid->screen()->grabWindow(grid->window()->winId(), at.x(), at.y(), grid->width(), grid->height()).toImage();
    };
    // Images of different formats do not compare equal, so the fresh paint is brought to the
    // format of the screen picture.
    const auto freshPaint = [&] { return grid->grab().toImage().convertToFormat(onScreen().format()); };
    // Each case: the moves made before the screen is looked at.
    const std::vector<std::vector<int>> cases = {{3}, {4, 5, 6}, {2}, {9, 1}, {1}};
    for (const std::vector<int>& moves : cases) {
        for (int row : moves) top.Data1->setAbsolutePosition(row);
        const int row = moves.back();
        const QImage shown = onScreen();
        EXPECT_EQ(shown, freshPaint()) << row;
        ASSERT_EQ(grid->selectionModel()->selectedRows().size(), 1) << row;
        EXPECT_EQ(grid->selectionModel()->selectedRows()[0].row(), row);
        EXPECT_EQ(grid->currentIndex().row(), row);
        // The marked row shows in another colour than its neighbours.
        const QRect marked = grid->visualRect(grid->model()->index(row, 0));
        // The last row moved to is 6 at most, so with 30 members there is always a row below to
        // compare with.
        const QRect other = grid->visualRect(grid->model()->index(row + 1, 0));
        // visualRect counts from the viewport, but the picture covers the whole grid with its
        // headers, so the point is mapped before its pixel is read.
        const QPoint inView = grid->viewport()->mapTo(grid, QPoint(marked.left() + 2, marked.center().y()));
        const QPoint otherInView = grid->viewport()->mapTo(grid, QPoint(other.left() + 2, other.center().y()));
        EXPECT_NE(shown.pixel(inView), shown.pixel(otherInView)) << row;
    }
}
