/*
 * Turns a plain table into a list with check marks, sorting, search and export. Grid row 0 holds
 * the captions but is hidden; syncHeader copies it into the table's header, so a click on a
 * heading is handled as a click on row 0. Mouse clicks, cell changes, headings, the search and a
 * finished fill meet in xGrdSMS2_Click, which reads the current cell to choose between sorting and
 * toggling. The flags handling_, pressing_ and pressHandled_ keep one action from being handled
 * twice. A fill calls reset, writes its cells and ends with finishFill.
 */
#include "cms/TransferGrid.h"

#include "platform/text/Like.h"
#include "platform/ui/Ui.h"
#include "platform/xl/XlWriter.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/GridRows.h"
#include "shared/OpenWorkbook.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kRowDataRole = Qt::UserRole + 1;

}  // namespace

TransferGrid::TransferGrid(QWidget& screen, QTableWidget& grid, QLineEdit& findBox, TransferGridParams params)
    : QObject(&screen), screen_(screen), grid_(grid), find_(findBox), params_(std::move(params)) {
    imgChecked = checkPicture(true);
    imgUnchecked = checkPicture(false);
    grid_.verticalHeader()->hide();
    grid_.setWordWrap(true);
    grid_.setSelectionMode(QAbstractItemView::NoSelection);
    grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_.horizontalHeader()->setSectionsClickable(true);
    grid_.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_.horizontalHeader()->setHighlightSections(false);
    grid_.horizontalHeader()->setMinimumSectionSize(1);
    grid_.verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A table's mouse events go to its viewport, so a filter on the grid itself would not see the
    // presses.
    grid_.viewport()->installEventFilter(this);
    find_.installEventFilter(this);

    // A press on another cell changes the current cell, which already runs the handling; the click
    // that follows on release is then swallowed, or the row would be toggled back. A press on the
    // cell that is already current changes nothing, so there the click does the work.
    connect(&grid_, &QTableWidget::cellClicked, this, [this](int, int) {
        if (pressHandled_) {
            pressHandled_ = false;  // the press's change of cell has handled it
            return;
        }
        xGrdSMS2_Click();
    });
    connect(&grid_, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (handling_) return;
        // Arrow keys arrive with pressing_ false: the handling runs, but no later click is marked
        // to be skipped.
        if (pressing_) pressHandled_ = true;
        xGrdSMS2_EnterCell();
    });
    // A press on a heading would make the top data row current first (the table's
    // column selection) and so run a cell click on it before the heading's own.
    disconnect(grid_.horizontalHeader(), &QHeaderView::sectionPressed, &grid_, nullptr);
    disconnect(grid_.horizontalHeader(), &QHeaderView::sectionEntered, &grid_, nullptr);
    connect(grid_.horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        handling_ = true;
        grid_.setCurrentCell(0, col);
        handling_ = false;
        xGrdSMS2_Click();
    });
}

bool TransferGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &find_ && event->type() == QEvent::KeyPress)
        return xTxtFind_KeyDown(static_cast<QKeyEvent*>(event)->key());
    if (watched == grid_.viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressing_ = true;
            pressHandled_ = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // After the release has raised its click.
            QTimer::singleShot(0, this, [this] {
                // The filter sees the release before the table does; clearing the flags right
                // there would let the click run the handling a second time.
                pressing_ = false;
                pressHandled_ = false;
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

// rows counts row 0, so it is at least 1, and captions needs an entry for column 0, which
// setUnchecked(0) then blanks for the check picture. handling_ stays set while the table changes
// shape, so a moving current cell triggers nothing. Clearing Tag makes the next heading click sort
// ascending.
void TransferGrid::reset(int rows, const QStringList& captions) {
    handling_ = true;
    grid_.clearContents();
    grid_.setColumnCount(int(captions.size()));
    grid_.setRowCount(rows);
    for (int c = 0; c < captions.size(); ++c) setText(0, c, captions[c]);
    setUnchecked(0);
    grid_.setRowHidden(0, true);
    grid_.setProperty("Tag", QString());
    const int line = grid_.verticalHeader()->defaultSectionSize();
    grid_.horizontalHeader()->setFixedHeight(2 * line);
    syncHeader();
    handling_ = false;
}

QString TransferGrid::text(int row, int col) const {
    const QTableWidgetItem* item = grid_.item(row, col);
    return item ? item->text() : QString();
}

void TransferGrid::setText(int row, int col, const QString& value, Qt::Alignment align) {
    QTableWidgetItem* item = grid_.item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid_.setItem(row, col, item);
    }
    item->setText(value);
    item->setTextAlignment(align | Qt::AlignVCenter);
}

void TransferGrid::setUnchecked(int row) {
    setText(row, 0, QString());
    grid_.item(row, 0)->setIcon(imgUnchecked);
    if (row == 0) syncHeader();
}

// Compares the picture's identity, not its look: copies of one QIcon share a cache key. Replacing
// imgChecked while rows are filled would make the existing checks read as unchecked.
bool TransferGrid::isChecked(int row) const {
    const QTableWidgetItem* item = grid_.item(row, 0);
    return item && item->icon().cacheKey() == imgChecked.cacheKey();
}

int TransferGrid::rows() const { return grid_.rowCount(); }

void TransferGrid::addRows(int n) { grid_.setRowCount(grid_.rowCount() + n); }

// The column 0 item holds the data, so a blank one is made when the row has none; reset drops the
// data along with the items.
void TransferGrid::setRowData(int row, const QVariant& data) {
    if (!grid_.item(row, 0)) setText(row, 0, QString());
    grid_.item(row, 0)->setData(kRowDataRole, data);
}

QVariant TransferGrid::rowData(int row) const {
    const QTableWidgetItem* item = grid_.item(row, 0);
    return item ? item->data(kRowDataRole) : QVariant();
}

void TransferGrid::setFilledBy(ListKind kind, const QString& period) {
    kind_ = kind;
    period_ = period;
}

void TransferGrid::finishFill() {
    if (rows() >= 2) {
        // setCurrentCell sends no signal when (1, 1) is already current, so the click handling is
        // called explicitly; the flag prevents a second run when the signal does come.
        handling_ = true;
        grid_.setCurrentCell(1, 1);
        handling_ = false;
        xGrdSMS2_Click();
    }
    grid_.show();
    screen_.setWindowTitle(QStringLiteral("검색결과 : ") + QString::number(std::max(0, rows() - 1)));
}

// The header takes ownership of each new item and deletes the one it replaces.
void TransferGrid::syncHeader() {
    for (int c = 0; c < grid_.columnCount(); ++c) {
        auto* h = new QTableWidgetItem(text(0, c));
        if (const QTableWidgetItem* cell = grid_.item(0, c)) h->setIcon(cell->icon());
        grid_.setHorizontalHeaderItem(c, h);
    }
}

void TransferGrid::xGrdSMS2_Click() {
    // Each step of the click handling stands alone; nothing is reported.
    try {
        if (rows() == 2) return;
        const int row = grid_.currentRow(), col = grid_.currentColumn();
        // A current cell moved by the sort or the toggle would otherwise come back here through
        // xGrdSMS2_EnterCell. The catch clears the flag too, or later cell changes would be
        // ignored.
        handling_ = true;
        if (row == 0 && col > 0) {
            // Tag holds the direction of the next sort and is shared by the columns. After reset
            // the first click sorts ascending and stores "desc"; the second sorts descending and
            // stores "asc", even on another column.
            const bool descending = grid_.property("Tag").toString() == u"desc";
            grid_.setProperty("Tag", descending ? QStringLiteral("asc") : QStringLiteral("desc"));
            sortBy(col, descending);
            grid_.setCurrentCell(0, col);
        } else {
            // The toggle ends on the last column; the list keeps its sideways place,
            // also when a hidden list (a fill) would scroll there on being shown.
            const bool autoScroll = grid_.hasAutoScroll();
            grid_.setAutoScroll(false);
            Gm::GridToggleCheck(imgChecked, imgUnchecked, grid_);
            grid_.setAutoScroll(autoScroll);
            syncHeader();
        }
        handling_ = false;
    } catch (...) {
        handling_ = false;
    }
}

void TransferGrid::sortBy(int column, bool descending) { sortGridRows(grid_, column, descending); }

void TransferGrid::run(const char* procedure, const std::function<void()>& body) {
    trap(params_.source, procedure, body);
}

void TransferGrid::xGrdSMS2_EnterCell() {
    run("xGrdSMS2_EnterCell", [&] {
        if (grid_.currentRow() > 0) xGrdSMS2_Click();
    });
}

void TransferGrid::xCmdFind_Click() {
    run("xCmdFind_Click", [&] {
        const int wide = twipsToPx(5745);
        // A narrow, empty box is just opened for typing. Otherwise the search runs, and the box is
        // narrowed again after a hit or a miss.
        if (find_.width() != wide && find_.text().isEmpty()) {
            find_.resize(wide, find_.height());
            find_.show();
            find_.raise();
            return;
        }
        // Typing 12 gives "*12*", which matches anywhere in a cell; an empty wide box gives "**",
        // which matches any text.
        const QString pattern = QStringLiteral("*") + find_.text() + QStringLiteral("*");
        int found = -1;
        for (int r = 1; r < rows() && found < 0; ++r)
            for (int c : params_.searchColumns)
                if (text::vbLike(text(r, c), pattern)) {
                    found = r;
                    break;
                }
        if (found > 0) {
            handling_ = true;
            // currentColumn is -1 while no cell is current, hence the floor of 0.
            grid_.setCurrentCell(found, std::max(0, grid_.currentColumn()));
            handling_ = false;
            if (QTableWidgetItem* item = grid_.item(found, std::max(0, grid_.currentColumn())))
                grid_.scrollToItem(item, QAbstractItemView::PositionAtTop);
            xGrdSMS2_Click();
        } else {
            ui::message(QStringLiteral("리스트에 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        }
        find_.resize(twipsToPx(1035), find_.height());
    });
}

bool TransferGrid::xTxtFind_KeyDown(int keyCode) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter && keyCode != Qt::Key_Down) return false;
    run("xtxtFind_KeyDown", [&] { xCmdFind_Click(); });
    return true;
}

void TransferGrid::xCmdExcel_Click() {
    run("DBToExcel", [&] {
        WaitCursor wait;
        std::vector<int> picked;
        for (int r = 0; r < rows(); ++r)
            if (isChecked(r)) picked.push_back(r);
        if (picked.empty()) {
            ui::message(QStringLiteral("좌측에 체크하신후 다시 엑셀출력을 눌러주세요"), ui::Buttons::Ok, ui::Icon::None,
                        gAppTitle);
            return;
        }
        const QString path = xl::newWorkbookPath();
        xl::XlWriter book(path);
        int sheetRow = 0;
        // Checked rows 0, 3 and 7 land in sheet rows 1, 2 and 3, without gaps; the captions are
        // exported when row 0 is checked.
        for (int r : picked) {
            ++sheetRow;
            for (int c = 0; c < grid_.columnCount(); ++c) book.text(sheetRow, c + 1, text(r, c));
        }
        book.close();
        openWorkbook(path);
    });
}

void TransferGrid::xCmdExit_Click() {
    run("xCmdExit_Click", [&] { screen_.close(); });
}

void TransferGrid::xOptJong_Click() {
    if (params_.optJong) params_.optJong();
}
