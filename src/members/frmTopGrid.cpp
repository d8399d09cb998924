// The member list grid and the controls around it: the two chosen columns,
// the selection kept in step with the current row, the list reset, and the
// group list that drops beside the group box.
#include "members/frmTop.h"

#include "members/EventHook.h"
#include "shared/PassOver.h"
#include "members/MemberListModel.h"
#include "members/StartupRules.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <vector>


// Wires the member list grid, its reset button and the group drop-down to the form, and keeps
// three things in step: the list's current record, the marks in SelBookmarks and the selection
// painted in the grid. A selection made by the user flows from the grid into the marks and then to
// the current record and the count label. showGridSelection goes the other way, painting the marks
// back, with followingList_ raised so that the two directions do not feed each other. The group
// list has a similar switch, groupPick, which separates a real choice from a mere change of
// highlight.
void frmTop::buildGridControls() {
    QWidget* listPanel = DBGrid1->parentWidget();
    cmdFirst = new QPushButton(QStringLiteral("처음"), listPanel);
    cmdFirst->setObjectName(QStringLiteral("cmdFirst"));
    setTwips(cmdFirst, 1260, 6120, 900, 360);
    // Without tracking, Qt sends move events only while a mouse button is held, and the help line
    // would not change on hover.
    cmdFirst->setMouseTracking(true);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    new EventHook(cmdFirst, [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove) cmdFirst_MouseMove();
        return false;
    });

    // The label may already have been made elsewhere; a second one would leave the first orphaned
    // in the frame.
    if (!lblHelp) {
        lblHelp = new QLabel(xFrame);
        lblHelp->setObjectName(QStringLiteral("lblHelp"));
        setTwips(lblHelp, 1200, 6650, 6500, 255);
    }

    for (int i = 0; i < 2; ++i)
        connect(xCboItem[i], qOverload<int>(&QComboBox::activated), this, [this, i] { xCboItem_Click(i); });

    // The grid: keyboard moves go through the list so that a selection of
    // several rows stays; Ctrl and Shift clicks add to the selection.
    DBGrid1->viewport()->setMouseTracking(true);
    // Mouse events of an item view arrive at its viewport, key events at the view itself, hence
    // one hook for each.
    new EventHook(DBGrid1->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseMove) DBGrid1_MouseMove();
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            gridExtending = static_cast<QMouseEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        if (e->type() == QEvent::MouseButtonRelease) gridExtending = false;
        return false;
    });
    // Key release brings the marks to the row the keys ended on. Key press takes over the plain
    // movement keys and leaves the others to the grid.
    new EventHook(DBGrid1, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease) {
            gridExtending = false;
            DBGrid1_KeyUp();
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        gridExtending = key->modifiers() & Qt::ShiftModifier;
        // Keys with Shift or Ctrl stay with the grid, whose own handling extends the selection.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return false;
        const int count = Data1->RecordCount();
        const int at = Data1->AbsolutePosition();
        // A page is the number of rows in view less one, so one row of the old page stays visible:
        // 400 pixels with rows of 20 give 400 / 20 - 1 = 19. The inner max avoids a division by
        // zero when row 0 has no height, the outer one makes a page at least one row.
        const int page = std::max(1, DBGrid1->viewport()->height() / std::max(1, DBGrid1->rowHeight(0)) - 1);
        int to;
        switch (key->key()) {
            case Qt::Key_Up: to = at - 1; break;
            case Qt::Key_Down: to = at + 1; break;
            case Qt::Key_PageUp: to = at - page; break;
            case Qt::Key_PageDown: to = at + page; break;
            case Qt::Key_Home: to = 0; break;
            case Qt::Key_End: to = count - 1; break;
            default: return false;
        }
        to = std::clamp(to, 0, count - 1);
        // Up on the first row is clamped back to that row: the position is not set again, yet the
        // key still counts as handled.
        if (count > 0 && to != at) passOver([&] { Data1->setAbsolutePosition(to); });
        return true;
    });
    // A new list or new columns leave the grid's marks to be set again.
    const auto forgetShownMarks = [this] { gridShownKnown_ = false; };
    connect(gridModel, &QAbstractItemModel::modelReset, this, forgetShownMarks);
    connect(gridModel, &QAbstractItemModel::columnsInserted, this, forgetShownMarks);
    connect(gridModel, &QAbstractItemModel::layoutChanged, this, forgetShownMarks);
    connect(gridModel, &QAbstractItemModel::rowsRemoved, this, forgetShownMarks);
    // The grid must have its model by now: setting a model gives a view a new selection model, and
    // this connection would stay with the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // The change comes from showGridSelection, which is painting the marks; writing
                // them back here would alter the very list it works from.
                if (followingList_) return;
                gridShownKnown_ = false;
                QVector<dao::Bookmark>& marks = DBGrid1->SelBookmarks;
                // Rows whose first column a range takes in, walked by range: a
                // whole-list selection is one range, not a cell per row and column.
                const auto firstColumnRows = [](const QItemSelection& sel) {
                    QList<int> rows;
                    for (const QItemSelectionRange& range : sel)
                        if (range.left() == 0)
                            for (int r = range.top(); r <= range.bottom(); ++r) rows << r;
                    return rows;
                };
                passOver([&] {
                    // Removal goes through a set, so that dropping a large selection takes one
                    // pass over the marks and not one pass per row.
                    QSet<dao::Bookmark> gone;
                    for (int r : firstColumnRows(deselected)) gone.insert(Data1->Recordset.BookmarkAt(r));
                    if (!gone.isEmpty()) marks.removeIf([&](dao::Bookmark b) { return gone.contains(b); });
                    QList<int> rows = firstColumnRows(selected);
                    // Ranges come in no promised order. Sorting makes new marks follow the rows,
                    // so the last mark, which DBGrid1_SelChange makes current, is the lowest of
                    // the rows just added.
                    std::sort(rows.begin(), rows.end());
                    // Built after the removal above, so a row that left and came back is marked
                    // anew, while a row still marked is not entered twice.
                    QSet<dao::Bookmark> have(marks.cbegin(), marks.cend());
                    for (int r : rows) {
                        const dao::Bookmark b = Data1->Recordset.BookmarkAt(r);
                        if (!have.contains(b)) {
                            marks << b;
                            have.insert(b);
                        }
                    }
                });
                // Must follow the update of the marks, since it reads both their number and the
                // last of them.
                DBGrid1_SelChange();
            });

    // The group list drops beside box 19, in the tooltip colour.
    listGroup->setParent(xFrame);
    listGroup->setObjectName(QStringLiteral("listGroup"));
    listGroup->resize(twipsSize(2895, 1860));
    QPalette tip = listGroup->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
    listGroup->setPalette(tip);
    listGroup->hide();
    xCmdGroup = new QPushButton(QStringLiteral("▼"), xFrame);
    xCmdGroup->setObjectName(QStringLiteral("xCmdGroup"));
    xCmdGroup->setToolTip(QStringLiteral("그룹 목록을 보여줍니다"));
    xCmdGroup->setGeometry(txtData[19]->geometry().right() + 2, txtData[19]->y(), txtData[19]->height(),
                           txtData[19]->height());
    new EventHook(xCmdGroup, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress) xCmdGroup_MouseDown();
        if (e->type() == QEvent::KeyRelease) xCmdGroup_KeyUp();
        return false;
    });
    // The hook sees the press before the list moves its highlight, so groupPick is already set
    // when the row change calls listGroup_Click.
    new EventHook(listGroup->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress) listGroup_MouseDown();
        return false;
    });
    new EventHook(listGroup, [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) listGroup_LostFocus();
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The comma expression runs the handler and then returns true, so the list does not also
        // act on the key. 13 and 27 are the character codes of Return and Escape.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return listGroup_KeyPress(13), true;
        if (k == Qt::Key_Escape) return listGroup_KeyPress(27), true;
        return false;
    });
    // Arrow keys and setCurrentRow also end up here; with groupPick false they only move the
    // highlight.
    connect(listGroup, &QListWidget::currentRowChanged, this, [this] { listGroup_Click(); });
    // A click on the entry already highlighted raises no row change.
    connect(listGroup, &QListWidget::itemClicked, this, [this] {
        if (listGroup->isVisible()) listGroup_Click();
    });

    wireSave();
}

// --- the list columns and the grid ----------------------------------------------

void frmTop::EditGrid(int col, int field, double width) {
    // An empty item list chooses nothing: the column stays as it is.
    if (field < 0) return;
    gridModel->setGridColumn(col, field, Startup::gridCaption(field, [&](int i) { return listedCaption(i); }));
    DBGrid1->setColumnWidth(col, twipsToPx(width));
}

// The index is ignored: whichever box changed, both columns are set again, because they share a
// width worked out from the record count. The second column gets 100 twips more.
void frmTop::xCboItem_Click(int) {
    trap("Top.frm", "xcboitem_Click", [&] {
        if (!ready) return;
        const double w = Startup::gridColumnWidth(Data1->RecordCount());
        EditGrid(0, Startup::fieldOfListItem(xCboItem[0]->currentIndex()), w);
        EditGrid(1, Startup::fieldOfListItem(xCboItem[1]->currentIndex()), w + 100);
        BuildListOrder();
        RefreshJuso();
    });
}

// Runs a change of the current row with the selection model silenced, which spares the view its
// reaction to each signal. The few effects that still matter are then made up for by hand. Where
// something depends on those signals, such as accessibility, an open editor, editing on row change
// or a model with rows still to fetch, the change runs with signals on. While silenced, the form's
// selectionChanged handler does not run either.
void MemberGrid::followList(const std::function<void()>& change) {
    const bool quiet = isVisible() && updatesEnabled() && !QAccessible::isActive() && state() != EditingState &&
                       !(editTriggers() & CurrentChanged) && model() && !model()->canFetchMore(rootIndex());
    if (!quiet) return change();
    {
        const QSignalBlocker silent(selectionModel());
        change();
    }
    const QModelIndex current = currentIndex();
    // Normally the view sets this itself when the current cell changes; input methods should be on
    // only over an editable cell.
    setAttribute(Qt::WA_InputMethodEnabled, current.isValid() && (current.flags() & Qt::ItemIsEditable));
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void frmTop::showGridSelection() {
    // Nothing is repainted while the marks equal those last painted and no model or selection
    // change has cleared gridShownKnown_.
    if (gridShownKnown_ && gridShown_ == DBGrid1->SelBookmarks) return;
    followingList_ = true;
    passOver([&] {
        const int last = gridModel->columnCount() - 1;
        const int count = gridModel->rowCount();
        std::vector<int> marked;
        marked.reserve(DBGrid1->SelBookmarks.size());
        if (Data1->Recordset.isOpen() && last >= 0) {
            for (dao::Bookmark b : DBGrid1->SelBookmarks) {
                const int r = Data1->Recordset.PositionOf(b);
                // A mark without a row in the model is left out of the painting but stays in
                // SelBookmarks.
                if (r >= 0 && r < count) marked.push_back(r);
            }
        }
        std::sort(marked.begin(), marked.end());
        // One range per run of neighbouring rows, not one per row.
        QItemSelection rows;
        // Marked rows 2, 3, 4 and 7 become two ranges, 2 to 4 and 7 to 7. The test with <= also
        // lets a repeated row join its run.
        for (size_t i = 0; i < marked.size();) {
            size_t j = i;
            while (j + 1 < marked.size() && marked[j + 1] <= marked[j] + 1) ++j;
            rows.select(gridModel->index(marked[i], 0), gridModel->index(marked[j], last));
            i = j + 1;
        }
        // With no marked rows the selection is empty, and this call then simply clears the grid.
        DBGrid1->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        gridShown_ = DBGrid1->SelBookmarks;
        gridShownKnown_ = true;
    });
    // selectionChanged is delivered inside the select call, so the flag can drop as soon as that
    // is over.
    followingList_ = false;
}

// With at most one mark, the mark moves to the current record; a selection of several rows is left
// as it is.
void frmTop::DBGrid1_KeyUp() {
    if (Data1->RecordCount() == 0 || DBGrid1->SelBookmarks.size() > 1) return;
    passOver([&] { DBGrid1->SelBookmarks = {Data1->Recordset.bookmark()}; });
    showGridSelection();
}

void frmTop::DBGrid1_SelChange() {
    passOver([&] {
        // A single mark does not move the current record; from two on, the record follows the mark
        // added last.
        if (Data1->RecordCount() > 0 && DBGrid1->SelBookmarks.size() >= 2)
            Data1->setBookmark(DBGrid1->SelBookmarks.last());
    });
    passOver([&] { lblSelCount->setText(QStringLiteral("선택 : %1").arg(DBGrid1->SelBookmarks.size())); });
}

void frmTop::DBGrid1_MouseMove() {
    trap("Top.frm", "DBGrid1_MouseMove",
         [&] { lblHelp->setText(QStringLiteral("< Ctrl + 마우스 클릭(회색부분) : 한개씩 선택 >")); });
}

// --- the list reset -------------------------------------------------------------

void frmTop::cmdFirst_Click() {
    trap("Top.frm", "cmdFirst_Click", [&] {
        // The conditions must be emptied before RefreshJuso, or the list would be read with the
        // old search. The import's reloadList comes through here as well.
        for (SqlCond& c : gFindCond) c = {};
        // A quick search widens the frame; the whole list has it back at its place.
        if (FrameFind) placeFindFrame(false);
        RefreshJuso();
    });
}

void frmTop::cmdFirst_MouseMove() {
    trap("Top.frm", "cmdFirst_MouseMove", [&] { lblHelp->setText(QStringLiteral("데이타 처음 상태로 재정렬시키는 버튼")); });
}

// --- the group list -------------------------------------------------------------

void frmTop::xCmdGroup_MouseDown() {
    if (listGroup->isVisible()) return listGroup->hide();
    // Refills the list on each opening, so the test for an empty list has to come after it.
    groupsRead();
    if (listGroup->count() == 0) return;
    // Above the box where the frame has the room, else below it: the box
    // sits near the frame's top, and a list above it was cut off by the frame.
    const QRect box = txtData[19]->geometry();
    const QRect room = listGroup->parentWidget()->rect();
    // For a box from y 30 to 49 and a list 120 high, 30 - 120 = -90 lies above the frame, so the
    // list goes to 50. The min pulls it up if it would pass the frame's foot. The + 1 is there
    // because bottom() and right() of a QRect name the last pixel inside.
    int top = box.top() - listGroup->height();
    if (top < room.top()) top = std::min(box.bottom() + 1, room.bottom() + 1 - listGroup->height());
    // The max keeps the upper bound from falling below the lower one when the list is wider than
    // the frame, which std::clamp does not allow.
    const int left = std::clamp(box.left(), room.left(), std::max(room.left(), room.right() + 1 - listGroup->width()));
    listGroup->move(left, std::max(top, room.top()));
    // Must precede setCurrentRow, whose row change would otherwise put the first group into the
    // box and close the list at once.
    groupPick = false;
    listGroup->raise();
    listGroup->show();
    listGroup->setCurrentRow(0);
    // The list needs the focus to receive Return and Escape, and to close through its FocusOut.
    listGroup->setFocus();
}

void frmTop::xCmdGroup_KeyUp() { xCmdGroup_MouseDown(); }

void frmTop::listGroup_MouseDown() { groupPick = true; }

void frmTop::listGroup_Click() {
    if (!groupPick) return;
    QListWidgetItem* item = listGroup->currentItem();
    if (!item) return;
    txtData[19]->setText(item->text());
    // Moving the focus already hides the list through listGroup_LostFocus; the hide below covers
    // the case where the list did not have it.
    txtData[19]->setFocus();
    listGroup->hide();
}

void frmTop::listGroup_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        // Return counts as a choice, so the highlighted group is taken just as a mouse press would
        // take it.
        groupPick = true;
        listGroup_Click();
    } else if (keyAscii == 27) {
        listGroup->hide();
        txtData[19]->setFocus();
    }
}

void frmTop::listGroup_LostFocus() { listGroup->hide(); }
