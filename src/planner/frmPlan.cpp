/*
 * Runs the schedule window: a month list, a grid of that month's rows and an entry row for the
 * current one. AddYear rereads the months and opens the view; openView hands the record set to
 * Data1, whose Reposition signal leads through onReposition to the grid and the entry row. Three
 * flags keep this circle from feeding itself: ListArmed for the list, following_ for the grid,
 * Editing for the entry row. WherePrefix carries the current search into each month query, and
 * LastDate the month to return to.
 */
#include "planner/frmPlan.h"
#include "platform/ui/WholeRows.h"
#include "platform/ui/Pictures.h"

#include "planner/DataBar.h"
#include "planner/PlanDb.h"
#include "planner/PlanGridModel.h"
#include "planner/PlanKeys.h"
#include "planner/PlanSearch.h"
#include "planner/frmPlanFind.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Answer.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <cmath>

namespace {

// A QPointer turns null by itself when the form is deleted on closing, so instance() then makes a
// new form instead of returning a dead one.
QPointer<frmPlan>& loaded() {
    static QPointer<frmPlan> plan;
    return plan;
}

std::function<void()>& periodDialog() {
    static std::function<void()> show;
    return show;
}

// The character code a key gives, as the form's key-press event saw it; 0
// for keys that give none (arrows, Delete, F-keys).
int keyAscii(const QKeyEvent& k) {
    // Enter is tested before the text, whose code 13 would otherwise fall under the limit of 32
    // below and come out as 0.
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) return 13;
    if (k.key() == Qt::Key_Backspace) return 8;
    // These three codes let txtPlan_KeyPress tell copy, paste and cut from typed characters, so
    // that they add no separator.
    if (k.modifiers() & Qt::ControlModifier) {
        if (k.key() == Qt::Key_C) return 3;
        if (k.key() == Qt::Key_V) return 22;
        if (k.key() == Qt::Key_X) return 24;
    }
    const QString text = k.text();
    return text.isEmpty() || text[0].unicode() < 32 ? 0 : text[0].unicode();
}

QString todayText() { return sys::today().toString(QStringLiteral("yyyy.MM.dd")); }

const QString kDone = QStringLiteral("완결");

// The client area lies below the menu bar; controls are placed on it in twips.
constexpr int kClientWidth = 11445, kClientHeight = 7635;

}  // namespace

frmPlan::frmPlan() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("스케쥴 관리"));
    buildControls();
    // Notes where the focus went when it left for another window of the program; event() uses this
    // when the form is activated again. A null widget, as when the whole program loses the focus,
    // is not recorded, so coming back from another program rebuilds the view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() == this) return;
        wentAway_ = true;
        awayInOwnBox_ = !activationRebuilds(now->window());
    });
    // Needs the finished controls: it measures the headings for the column widths and fills the
    // list, grid and menu.
    Form_Load();
    Gm::CenterForm(*this);
}

frmPlan::~frmPlan() = default;

// Creates the form on first use and again after it was closed; the caller gets a reference and
// must not keep it past the close.
frmPlan& frmPlan::instance() {
    if (!loaded()) loaded() = new frmPlan;
    return *loaded();
}

bool frmPlan::isLoaded() { return !loaded().isNull(); }

void frmPlan::buildControls() {
    QFont windowFont(QStringLiteral("굴림체"));
    windowFont.setPointSizeF(12);
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xCF, 0xD8, 0xE0));
    setPalette(pal);
    setAutoFillBackground(true);

    menuBar = new QMenuBar(this);
    mnuFind = menuBar->addMenu(QStringLiteral("찾기"));
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, twipsToPx(kClientWidth), menuHeight);
    auto* client = new QWidget(this);
    client->setGeometry(0, menuHeight, twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    setFixedSize(twipsToPx(kClientWidth), menuHeight + twipsToPx(kClientHeight));

    // Pairs of left edge and width in twips; the boxes below use the same form.
    const std::array<std::pair<int, int>, 5> heads = {{{1200, 1215}, {2460, 4335}, {6840, 735}, {7620, 1875}, {9540, 855}}};
    const char* headText[] = {"날  짜", "내                용", "시간", "비  고", "완 결"};
    QFont headFont(QStringLiteral("굴림"));
    headFont.setPointSizeF(11.25);
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(QString::fromUtf8(headText[i]), client);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette lp = l->palette();
        lp.setColor(QPalette::Window, QColor(0x4D, 0x7E, 0xD0));
        lp.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(lp);
        l->setFont(headFont);
        setTwips(l, heads[i].first, 60, heads[i].second, 315);
        l->installEventFilter(this);
        Label1[i] = l;
    }

    const std::array<std::pair<int, int>, 4> boxes = {{{1200, 1215}, {2460, 4335}, {6840, 750}, {7620, 1845}}};
    QFont boxFont(QStringLiteral("굴림체"));
    boxFont.setPointSizeF(9.75);
    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(client);
        t->setFont(boxFont);
        setTwips(t, boxes[i].first, 480, boxes[i].second, 375);
        t->installEventFilter(this);
        txtPlan[i] = t;
    }
    QFont smallFont(QStringLiteral("굴림"));
    smallFont.setPointSizeF(9);
    chkEnd = new QCheckBox(kDone, client);
    chkEnd->setFont(smallFont);
    setTwips(chkEnd, 9600, 480, 705, 315);
    // Connected to clicked, which setChecked does not emit. Filling the entry row from a record
    // therefore does not write that record again.
    connect(chkEnd, &QCheckBox::clicked, this, [this] { chkEnd_Click(); });

    lblFirstUp = new QLabel(QStringLiteral("▲"), client);
    lblFirstDown = new QLabel(QStringLiteral("▼"), client);
    for (QLabel* l : {lblFirstUp, lblFirstDown}) {
        QFont stepFont(QStringLiteral("굴림체"));
        stepFont.setPointSizeF(6.75);  // the marks must fit their 13-pixel labels
        l->setFont(stepFont);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QPalette sp = l->palette();
        sp.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        l->setPalette(sp);
        l->installEventFilter(this);
    }
    setTwips(lblFirstUp, 900, 465, 255, 210);
    setTwips(lblFirstDown, 900, 675, 255, 195);
    lblfirst = new QLabel(QStringLiteral("년/월"), client);
    lblfirst->setFont(smallFont);
    lblfirst->setAlignment(Qt::AlignCenter);
    setTwips(lblfirst, 0, 660, 735, 255);

    List1 = new QListWidget(client);
    List1->setFont(boxFont);
    setTwips(List1, 60, 960, 1095, 6060);
    ui::showWholeRows(List1);
    List1->installEventFilter(this);
    // This signal also comes when code clears the list or sets its row, which is why AddYear
    // switches ListArmed off around such changes.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    DBGrid1 = new QTableView(client);
    QFont gridFont(QStringLiteral("굴림체"));
    gridFont.setPointSizeF(9);
    DBGrid1->setFont(gridFont);
    setTwips(DBGrid1, 1200, 960, 9195, 6075);
    model_ = new PlanGridModel(this);
    DBGrid1->setModel(model_);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(twipsToPx(300));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { gridline-color: #404040; }"));
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                // Ignores moves made by followInGrid and moves within the same row, so that grid
                // and record set do not keep setting each other.
                if (following_ || !now.isValid() || now.row() == Data1->data.AbsolutePosition()) return;
                passOver([&] { Data1->data.setAbsolutePosition(now.row()); });
            });
    connect(model_, &PlanGridModel::writeFailed, this, [](const AppError& e) {
        ErrLog(QStringLiteral("frmPlan"), QStringLiteral("DBGrid1"), e);
        showError(errInfoOf(e));
    });

    cmdFirst = new QPushButton(QStringLiteral("새로고침"), client);
    QFont refreshFont(QStringLiteral("굴림체"));
    refreshFont.setPointSizeF(9);
    cmdFirst->setFont(refreshFont);
    cmdFirst->setIcon(ui::picture("view-refresh"));
    Data1 = new DataBar(client, twipsToPx(1245));
    setTwips(Data1, 1200, 7080, 7515, 345);
    setTwips(cmdFirst, 1200, 7080, 1245, 315);
    // The refresh button lies over the left end of the data bar and must stay on top to be
    // clickable.
    cmdFirst->raise();
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(&Data1->data, &DataControl::Reposition, this, [this] { onReposition(); });

    struct Button {
        const char* text;
        const char* picture;
        int top;
    };
    // The position in this table is the index that CmdButton_Click switches on, and cmdButton[i]
    // is used by number throughout. Entries 1 and 3 share one place: hiding 1 uncovers 3.
    const Button buttons[] = {{"저장", "document-save", 60},
                              {"입력", "document-new", 600},
                              {"삭제", "user-trash", 1140},
                              {"취소", "edit-undo", 600},
                              {"종료", "system-log-out", 1950}};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(ui::picture(buttons[i].picture), QString::fromUtf8(buttons[i].text), client);
        b->setAutoDefault(false);
        setTwips(b, 10470, buttons[i].top, 915, 405);
        cmdButton[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }
    cmdButton[1]->raise();  // "취소" lies beneath "입력"

    // Enter in a box moves along this order.
    const QList<QWidget*> order = {txtPlan[0], txtPlan[1], txtPlan[2], txtPlan[3], chkEnd, List1, DBGrid1,
                                   cmdFirst, cmdButton[1], cmdButton[2], cmdButton[4], cmdButton[0], cmdButton[3]};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

// --- loading and closing ----------------------------------------------------

void frmPlan::Form_Load() {
    // Each step has its own trap, so the window still gets its columns and menu when the database
    // cannot be opened.
    auto step = [](auto&& body) { trap("frmPlan", "Form_Load", body); };
    step([&] { DefDbName(); });
    // No search yet: the month condition follows " Where " directly. A search replaces this with
    // its own clauses and " and ".
    WherePrefix = {QStringLiteral(" Where "), {}};
    // Must be set before AddYear, which opens the month of LastDate: today's month at the start.
    LastDate = todayText();
    step([&] {
        // Path and name are simply joined, so PlanPath has to end in a separator.
        PlanDb = dao::Database::Open(PlanPath + PlanName);
        Data1->data.DatabaseName = PlanPath + PlanName;
    });
    step([&] { AddYear(); });
    step([&] {
        // Grid column and field have the same number here, and the widths follow the headings
        // above. Columns 1 to 4 get 60 twips more than their heading.
        AddGrid(0, 0, widthTwips(Label1[0]));
        for (int i = 1; i < 5; ++i) AddGrid(i, i, widthTwips(Label1[i]) + 60);
    });
    // Set again here in case AddYear failed between switching it off and on.
    ListArmed = true;
    step([&] {
        for (int i = 0; i < 5; ++i) {
            mnuFindSql[i] = mnuFind->addAction(Gm::xTrim(Label1[i]->text()));
            mnuFindSql[i]->setVisible(true);
        }
        mnuFind->addSeparator();
        mnuFindSub3 = mnuFind->addAction(QStringLiteral("원래상태로"));
        for (int i = 0; i < 5; ++i)
            connect(mnuFindSql[i], &QAction::triggered, this, [this, i] { mnuFindSql_Click(i); });
        connect(mnuFindSub3, &QAction::triggered, this, [this] { mnuFindSub3_Click(); });
    });
    Editing = false;
}

// Rereads the months and the view, then puts the focus on the content box. It is reached through
// event(), which skips it after one of the form's own boxes.
void frmPlan::Form_Activate() {
    trap("frmPlan", "Form_Activate", [&] {
        AddYear();
        txtPlan[1]->setFocus();
    });
}

void frmPlan::Form_Unload() {
    trap("frmPlan", "Form_Unload", [&] {
        // The model lets go of the record set before it is closed, and both record sets are closed
        // before their database.
        model_->setRecordset(nullptr);
        Data1->data.Recordset.Close();
        MonthRs.Close();
        PlanDb.Close();
    });
}

// False only when the window before was a box whose parent belongs to this form, such as one of
// its messages. Any other window, or none, calls for a rebuild.
bool frmPlan::activationRebuilds(const QWidget* previous) const {
    if (!previous) return true;
    const bool box = ui::isBox(previous);
    return !(box && previous->parentWidget() && previous->parentWidget()->window() == this);
}

bool frmPlan::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // After the form's own message or search dialog the view stays as it is; a rebuild there
        // would replace what is in the entry row. The mark is cleared at once, so it counts for
        // one activation.
        const bool rebuild = !wentAway_ || !awayInOwnBox_;
        wentAway_ = false;
        if (rebuild) Form_Activate();
    }
    return QWidget::event(e);
}

void frmPlan::closeEvent(QCloseEvent* e) {
    // The record sets are closed here, while the controls still exist; the base class then goes on
    // with the close, and the form is deleted afterwards.
    Form_Unload();
    QWidget::closeEvent(e);
}

bool frmPlan::eventFilter(QObject* watched, QEvent* e) {
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        List1_KeyDown(static_cast<QKeyEvent*>(e)->key());
        // Delete has been dealt with and must not reach the list itself; other keys go on to it.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) return true;
    }
    for (int i = 0; i < int(txtPlan.size()); ++i) {
        if (watched != txtPlan[i]) continue;
        if (e->type() == QEvent::FocusIn) txtPlan_GotFocus(i);
        if (e->type() == QEvent::FocusOut) txtPlan_LostFocus(i);
        if (e->type() == QEvent::KeyPress) {
            const int ascii = keyAscii(*static_cast<QKeyEvent*>(e));
            // Returning true swallows the key. Keys without a character code, such as the arrows,
            // skip the handler and reach the box unchanged.
            if (ascii != 0 && txtPlan_KeyPress(i, ascii) == 0) return true;
        }
    }
    for (int i = 0; i < int(Label1.size()); ++i)
        if (watched == Label1[i] && e->type() == QEvent::MouseButtonPress) Label1_MouseDown(i);
    // The two arrows are labels, which have no click signal, so releasing the mouse button on them
    // stands for the click.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == lblFirstUp) lblFirstUp_Click();
        if (watched == lblFirstDown) lblFirstDown_Click(0);
    }
    if (watched == DBGrid1 && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        DBGrid1_KeyUp(k->key(), int(k->modifiers()));
    }
    return QWidget::eventFilter(watched, e);
}

void frmPlan::DefDbName() { PlanDb::DefDbName(PlanPath, PlanName); }

void frmPlan::PlanDirnameSave() { PlanDb::PlanDirnameSave(PlanPath, PlanName); }

// --- the month list and the view ---------------------------------------------

void frmPlan::openView(const SqlCond& query) {
    dao::Recordset rs = PlanDb.OpenRecordset(query.text, dao::RecordsetType::Dynaset, query.values);
    // Set before the hand-over, because setRecordset may raise Reposition while it runs;
    // onReposition then ties the model to the new record set and clears the flag. If the flag is
    // still set afterwards, no signal came and the call is made by hand.
    viewChanged_ = true;
    Data1->data.setRecordset(std::move(rs));
    if (viewChanged_) onReposition();  // a record set without rows raised nothing
}

// Rebuilds the month list, then opens the view. Callers use it whenever the set of months or the
// search may have changed.
void frmPlan::AddYear() {
    auto step = [](auto&& body) { trap("frmPlan", "AddYear", body); };
    step([&] {
        PlanSql = PlanDb::monthListQuery();
        MonthRs = PlanDb.OpenRecordset(PlanSql, dao::RecordsetType::Dynaset);
    });
    // No months at all: the list is emptied, the view is opened over the whole table, and the date
    // box gets today's date for a first entry.
    if (!MonthRs.isOpen() || MonthRs.RecordCount() == 0) {
        step([&] { openView({PlanDb::allRowsQuery(), {}}); });
        step([&] {
            ListArmed = false;
            List1->clear();
            ListArmed = true;
        });
        step([&] { txtPlan[0]->setText(todayText()); });
        return;
    }
    step([&] {
        // Clearing and filling the list changes its current row; disarmed, List1_Click does not
        // open a view for each of these changes.
        ListArmed = false;
        List1->clear();
        for (MonthRs.MoveFirst(); !MonthRs.isEOF(); MonthRs.MoveNext())
            List1->addItem(MonthRs.Value(QStringLiteral("Yearmonth")).toString());
        // Row 0, the newest month, is marked when the month of LastDate is not in the list. With
        // LastDate "2024.05.07" the loop looks for "2024.05".
        int pick = 0;
        for (int i = 0; i < List1->count(); ++i) {
            if (List1->item(i)->text().left(7) == LastDate.left(7)) {
                pick = i;
                break;
            }
        }
        List1->setCurrentRow(pick);
        ListArmed = true;
    });
    step([&] {
        const QString month = List1->currentItem() ? List1->currentItem()->text() : QString();
        // A remembered date decides the month; the list's marked row is used only when LastDate is
        // empty.
        const SqlCond q = !LastDate.isEmpty() ? PlanDb::monthOfDateQuery(WherePrefix, LastDate)
                                              : PlanDb::monthFromListQuery(WherePrefix, month);
        PlanSql = q.text;
        openView(q);
    });
}

// Opens the month marked in the list under the current search. LastDate is left alone, so a later
// AddYear goes back to the remembered month.
void frmPlan::newList1() {
    trap("frmPlan", "newList1", [&] {
        const QString month = List1->currentItem() ? List1->currentItem()->text() : QString();
        const SqlCond q = PlanDb::monthFromListQuery(WherePrefix, month);
        PlanSql = q.text;
        openView(q);
        DBGrid1->viewport()->update();
    });
}

void frmPlan::List1_Click() {
    if (ListArmed) newList1();
}

// Deletes the marked month after a question. WherePrefix is part of the statement, so during a
// search the rows that do not match stay. AddYear afterwards rereads the list and the view.
void frmPlan::List1_KeyDown(int keyCode) {
    if (keyCode != Qt::Key_Delete) return;
    trap("frmPlan", "List1_KeyDown", [&] {
        gAnswer = ui::message(QStringLiteral("현재 선택된 년/월의 모든 데이타를 정말로 삭제 하시겠습니까?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("삭   제")) == ui::Answer::Yes
                      ? vbYes
                      : vbNo;
        if (gAnswer != vbYes) return;
        const QString month = List1->currentItem() ? List1->currentItem()->text() : QString();
        const SqlCond q = PlanDb::deleteMonthStatement(WherePrefix, month);
        PlanSql = q.text;
        PlanDb.Execute(q.text, q.values);
        AddYear();
    });
}

// --- the current row -----------------------------------------------------------

int frmPlan::viewRows() const { return Data1->data.RecordCount(); }

// Whether a new row is being entered is kept in the visibility of button 1: shown means browsing,
// hidden means entry. isHidden tells the button's own state, so the answer also holds before the
// window is on the screen.
bool frmPlan::browseMode() const { return !cmdButton[1]->isHidden(); }

// The order counts: the model must hold the new record set before followInGrid looks up a row in
// it, and the entry row comes last.
void frmPlan::onReposition() {
    if (viewChanged_) {
        viewChanged_ = false;
        model_->setRecordset(&Data1->data.Recordset);
    }
    followInGrid();
    Data1_Reposition();
}

// The grid's current row follows the record set's; the selection is left
// to the display's rule.
void frmPlan::followInGrid() {
    const int at = Data1->data.AbsolutePosition();
    // Nothing to follow when there is no current record or the model does not have the row yet.
    if (at < 0 || at >= model_->rowCount()) return;
    // Tells the currentRowChanged handler that this move came from the record set.
    following_ = true;
    // Keeps the user's column; without a current cell the column is -1 and becomes 0.
    const int column = qMax(0, DBGrid1->currentIndex().column());
    DBGrid1->selectionModel()->setCurrentIndex(model_->index(at, column), QItemSelectionModel::NoUpdate);
    following_ = false;
}

void frmPlan::showPosition() {
    const dao::Recordset& rs = Data1->data.Recordset;
    QString caption = PlanPath + PlanName;
    // Positions count from 0 and the caption from 1: position 2 of 12 rows reads "(3/12)".
    if (rs.isOpen() && rs.RecordCount() > 0)
        caption += QStringLiteral("(%1/%2)").arg(rs.AbsolutePosition() + 1).arg(rs.RecordCount());
    Data1->setCaption(caption);
}

void frmPlan::Data1_Reposition() {
    dao::Recordset& rs = Data1->data.Recordset;
    if (!rs.isOpen() || rs.RecordCount() == 0) {
        // During entry the boxes hold what the user is typing, so an empty view clears them only
        // while browsing.
        if (browseMode()) passOver([&] { txtClear(); });
        Data1->setCaption(PlanPath + PlanName);
        return;
    }
    // While Editing is on, the entry row belongs to the user: saving and entering may move the
    // record set without overwriting the boxes.
    if (!Editing) {
        const int at = rs.AbsolutePosition();
        for (int i = 0; i < PlanDb::kShownColumns; ++i) {
            passOver([&] {
                // A null field is replaced in the database itself by an empty text, so merely
                // showing such a row writes to it. Each field has its own passOver, so one that
                // cannot be written does not keep the others from being shown.
                if (rs.Value(i).isNull()) {
                    rs.Edit();
                    rs.setValue(i, QString());
                    rs.Update();
                    model_->reloadRow(at);
                }
            });
            passOver([&] {
                const QString value = rs.Value(i).toString();
                if (i == 4)
                    chkEnd->setChecked(value == kDone);
                else
                    txtPlan[i]->setText(value);
            });
        }
        passOver([&] {
            QItemSelectionModel* sel = DBGrid1->selectionModel();
            // Marks the current row unless several rows are selected; a multiple selection made by
            // the user is kept.
            if (sel->selectedRows().size() <= 1 && at >= 0 && at < model_->rowCount())
                sel->select(model_->index(at, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        });
    }
    passOver([&] { showPosition(); });
}

// Moves to a position counted from 0. The callers make sure that the view has rows and pass at
// most its last position.
void frmPlan::DataRefresh(float position) {
    logAndRethrow("frmPlan", "DataRefresh", [&] {
        // Whole numbers from a single round halves to even, as the conversion did.
        Data1->data.setAbsolutePosition(int(std::nearbyint(position)));
    });
}

void frmPlan::txtClear() {
    logAndRethrow("frmPlan", "txtClear", [&] {
        for (QLineEdit* t : txtPlan) t->clear();
        chkEnd->setChecked(false);
    });
}

// The field number also picks the heading label whose trimmed text becomes the column's caption.
void frmPlan::AddGrid(int column, int field, float width) {
    logAndRethrow("frmPlan", "AddGrid", [&] {
        const QString caption = Gm::xTrim(Label1[field]->text());
        model_->insertGridColumn(column, field, caption);
        DBGrid1->setColumnWidth(column, twipsToPx(width));
        DBGrid1->setColumnHidden(column, false);
    });
}

// --- the buttons -------------------------------------------------------------

void frmPlan::CmdButton_Click(int index) {
    auto step = [](auto&& body) { trap("frmPlan", "CmdButton_Click", body); };
    dao::Recordset& rs = Data1->data.Recordset;
    switch (index) {
    case 0: {  // 저장
        Editing = true;
        // Without months and rows there is nothing to edit. Hiding the button switches to entry
        // mode, so the code below adds a row and then rebuilds the list as after a normal entry.
        if (browseMode() && List1->count() == 0 && viewRows() == 0) cmdButton[1]->hide();
        bool added = false;
        step([&] {
            // Browsing changes the current row; otherwise a new one is added. Only a new row gets
            // a stamp, so a changed row keeps its place in the order by stamp.
            if (browseMode() && viewRows() > 0) {
                rs.Edit();
            } else {
                rs.AddNew();
                added = true;
                rs.setValue(5, PlanDb::stamp(sys::now()));
            }
        });
        step([&] {
            for (int i = 0; i < 4; ++i) rs.setValue(i, txtPlan[i]->text());
            rs.setValue(4, chkEnd->isChecked() ? kDone : QString());
            rs.Update();
        });
        step([&] {
            // An added row changes the number of rows and needs a full reload; a changed one needs
            // just its own line.
            if (added)
                model_->reload();
            else
                model_->reloadRow(rs.AbsolutePosition());
        });
        // Switched off before the view is moved or rebuilt, so that the entry row is filled again.
        Editing = false;
        // The rebuild below refills the entry row; the date remembered is the one saved.
        const QString saved = txtPlan[0]->text();
        if (!browseMode()) {
            step([&] {
                const QString month = List1->currentItem() ? List1->currentItem()->text() : QString();
                // One row in the view means it was empty before, so the list may lack the month; a
                // date outside the marked month calls for a rebuild too. Otherwise the view moves
                // to its last row: with 8 rows, position 7.
                if (viewRows() == 1)
                    AddYear();
                else if (saved.left(7) != month)
                    AddYear();
                else
                    DataRefresh(float(viewRows() - 1));
            });
            // Back to browsing; the button covers the cancel button again.
            cmdButton[1]->show();
        }
        LastDate = saved;
        cmdButton[2]->setEnabled(true);
        cmdButton[4]->setEnabled(true);
        cmdButton[1]->setFocus();
        List1->setEnabled(true);
        break;
    }
    case 1:  // 입력
        // Starts a new entry but touches no record; the row is added when it is saved. Deleting,
        // closing by the button and changing the month are blocked until the entry is saved or
        // cancelled.
        Editing = true;
        cmdButton[1]->hide();
        cmdButton[2]->setEnabled(false);
        cmdButton[4]->setEnabled(false);
        List1->setEnabled(false);
        step([&] { txtClear(); });
        // Offers the date last saved, so that several entries for one day need no retyping.
        txtPlan[0]->setText(LastDate.isEmpty() ? todayText() : LastDate);
        txtPlan[1]->setFocus();
        break;
    case 2: {  // 삭제
        gAnswer = ui::message(QStringLiteral("현재 선택된 데이타를 정말로 삭제 하시겠습니까?"), ui::Buttons::YesNo,
                              ui::Icon::Question, QStringLiteral("삭   제")) == ui::Answer::Yes
                      ? vbYes
                      : vbNo;
        if (gAnswer != vbYes) return;
        // The view has no row to delete: the marked month is taken out of the list instead,
        // disarmed because this moves the current row, and everything is read again.
        if (viewRows() == 0) {
            step([&] {
                if (QListWidgetItem* item = List1->currentItem()) {
                    ListArmed = false;
                    delete List1->takeItem(List1->row(item));
                    ListArmed = true;
                }
            });
            step([&] { AddYear(); });
            return;
        }
        int at = 0;
        step([&] {
            // Remembered before the delete, to find the neighbouring row afterwards.
            at = rs.AbsolutePosition();
            rs.Delete();
        });
        if (viewRows() == 0) {
            step([&] { model_->reload(); });
            step([&] { txtClear(); });
            return;
        }
        // The query is run again so that the deleted row leaves the count. Deleting position 4 of
        // 5 rows leaves 4, and the smaller of 4 and 3 shows the new last row.
        step([&] {
            rs.Requery();
            model_->reload();
        });
        // The row after the last one deleted is gone too: show the new last row.
        step([&] { DataRefresh(float(qMin(at, viewRows() - 1))); });
        break;
    }
    case 3:  // 취소
        cmdButton[1]->show();
        cmdButton[2]->setEnabled(true);
        cmdButton[4]->setEnabled(true);
        List1->setEnabled(true);
        // Must be off before the move below, otherwise Data1_Reposition would leave the abandoned
        // text in the boxes.
        Editing = false;
        if (viewRows() > 0) step([&] { DataRefresh(float(rs.AbsolutePosition())); });
        break;
    case 4:  // 종료
        close();
        break;
    }
}

void frmPlan::chkEnd_Click() {
    // During an entry, or without rows, the tick is just part of the entry row and is stored by
    // the save button.
    if (!browseMode() || viewRows() == 0) return;
    trap("frmPlan", "chkEnd_Click", [&] {
        dao::Recordset& rs = Data1->data.Recordset;
        Editing = true;
        // Editing has to be reset on failure too; left on, the entry row would no longer follow
        // the current record. The error goes on to the trap.
        try {
            rs.Edit();
            rs.setValue(4, chkEnd->isChecked() ? kDone : QString());
            rs.Update();
        } catch (...) {
            Editing = false;
            throw;
        }
        Editing = false;
        model_->reloadRow(rs.AbsolutePosition());
    });
}

void frmPlan::cmdFirst_Click() {
    trap("frmPlan", "cmdFirst_Click", [&] {
        // Drops the search from the month queries; AddYear then shows the month of LastDate in
        // full.
        WherePrefix = {QStringLiteral(" Where "), {}};
        AddYear();
    });
}

// --- the entry row's keys ------------------------------------------------------

void frmPlan::txtPlan_GotFocus(int index) {
    trap("frmPlan", "txtPlan_GotFocus", [&] {
        // The date box is left out, so its text is not selected and typing does not replace the
        // whole date.
        if (index == PlanKeys::kDateBox) return;
        // Caret at the start, all selected, so that typing replaces the text;
        // after the box's own focus handling (and a mouse press) is done.
        QTimer::singleShot(0, txtPlan[index], [box = txtPlan[index]] {
            // The focus may have moved on before this queued call runs; then nothing is selected.
            if (box->hasFocus()) box->setSelection(int(box->text().size()), -int(box->text().size()));
        });
    });
}

// Returns the code to let the key through or 0 to swallow it. The result starts as the key itself,
// so a failure inside the trap does not lose the character.
int frmPlan::txtPlan_KeyPress(int index, int KeyAscii) {
    int result = KeyAscii;
    trap("frmPlan", "txtPlan_keypress", [&] {
        if (KeyAscii == 8 || KeyAscii == 3 || KeyAscii == 22 || KeyAscii == 24) return;
        QLineEdit* box = txtPlan[index];
        if (KeyAscii == 13) {
            box->deselect();
            box->setCursorPosition(0);
            // Enter moves on by sending a Tab, which follows the order set in buildControls.
            Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
            result = 0;  // a single-line box has no use for the Enter itself
            return;
        }
        // Runs before the box gets the character: with "2024" in the date box, typing 0 first
        // makes it "2024." and the 0 then lands behind the caret, giving "2024.0".
        const QString before = box->text();
        const QString after = PlanKeys::withSeparators(index, before);
        if (after != before) {
            box->setText(after);
            box->setCursorPosition(Gm::LenH(Gm::Trim(after)));
        }
    });
    return result;
}

void frmPlan::txtPlan_LostFocus(int index) {
    if (index != PlanKeys::kDateBox) return;
    trap("frmPlan", "txtPlan_LostFocus", [&] {
        const QString text = txtPlan[index]->text();
        // An empty date is accepted silently. A badly written one brings a message, but the text
        // stays and the focus is not pulled back.
        if (text.isEmpty() || PlanKeys::dateWellWritten(text)) return;
        ui::info(PlanKeys::badDateMessage(sys::today()), gAppTitle);
    });
}

// Moves the date in the entry row, not the stored record. Text that cannot be read as a date
// brings a message and is replaced by today's date. The procedure name is for the error log.
void frmPlan::stepDate(int days, const char* procedure) {
    trap("frmPlan", procedure, [&] {
        if (const auto stepped = PlanKeys::steppedDate(txtPlan[0]->text(), days)) {
            txtPlan[0]->setText(*stepped);
            return;
        }
        ui::info(PlanKeys::badStepMessage(sys::today()), gAppTitle);
        txtPlan[0]->setText(todayText());
    });
}

void frmPlan::lblFirstUp_Click() { stepDate(1, "lblFirstUp_Click"); }

void frmPlan::lblFirstDown_Click(int) { stepDate(-1, "lblFirstDown_Click"); }

// After a key in the grid, a single selected row is made to match the current one, since the
// arrows may have moved on; a multiple selection stays. The entry row is then filled again.
void frmPlan::DBGrid1_KeyUp(int, int) {
    trap("frmPlan", "DBGrid1_KeyUp", [&] {
        QItemSelectionModel* sel = DBGrid1->selectionModel();
        const QModelIndex current = DBGrid1->currentIndex();
        if (sel->selectedRows().size() == 1 && current.isValid())
            sel->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Data1_Reposition();
    });
}

// --- the search ----------------------------------------------------------------

void frmPlan::setPeriodDialog(std::function<void()> show) { periodDialog() = std::move(show); }

// Makes one search on the column under heading index. Returns false only when nothing was found
// and the dialog should come again; a cancel, a hit, entry mode and a trapped error return true,
// so a failing query cannot keep Label1_MouseDown looping.
bool frmPlan::searchOnce(int index) {
    bool askAgain = false;
    trap("frmPlan", "Label1_MouseDown", [&] {
        if (!browseMode()) return;
        const dao::Recordset& view = Data1->data.Recordset;
        // The name comes from the open view or, without one, from the table's definition, so a
        // search also works when no view could be opened.
        const QString column = view.isOpen() ? view.FieldDefs().at(index).name : PlanDb::planTable().fields.at(index).name;
        gFindItem = index;
        gFindFrom.clear();
        if (index == 0) {
            // "-1" is the mark for a cancelled dialog. It is set here when no period dialog was
            // registered, so the date search ends without adding a clause.
            if (periodDialog()) periodDialog()();
            else gFindFrom = QStringLiteral("-1");
            if (gFindFrom == QStringLiteral("-1")) return;
        } else {
            frmPlanFind dialog(Label1[index]->text(), this);
            ui::showModal(dialog);
            if (gFindText == QStringLiteral("-1")) return;
        }
        // The clause joins those of earlier searches, so each search narrows the one before. The
        // joined text is tried on the whole table first, not just on the month shown.
        const PlanSearch::Pushed pushed = PlanSearch::push(gPlanCond, [&](int slot) {
            return index == 0 ? PlanSearch::dateClause(slot, column, gFindFrom, gFindTo)
                              : PlanSearch::wordClause(slot, column, gFindMode, gFindText);
        });
        PlanSql = pushed.joined.text;
        dao::Recordset found = PlanDb.OpenRecordset(QStringLiteral("Select * from [plan] ") + PlanSql,
                                                    dao::RecordsetType::Dynaset, pushed.joined.values);
        if (found.RecordCount() > 0) {
            // The trailing " and " lets the month condition follow directly. From here on, month
            // views and month deletes are limited to the matches.
            WherePrefix = {PlanSql + QStringLiteral(" and "), pushed.joined.values};
            AddYear();
            return;
        }
        // The clause that led to no match is taken out again. No slot is set when the stack was
        // already full, and then there is nothing to free.
        if (pushed.slot) gPlanCond[*pushed.slot] = {};
        ui::info(QStringLiteral("일치되는 데이타가 없습니다."), gAppTitle);
        gPlanCond = gPlanCondOld;
        askAgain = true;
    });
    return !askAgain;
}

void frmPlan::Label1_MouseDown(int index) {
    // Nothing found: the same dialog opens again until a match or a cancel.
    while (!searchOnce(index)) {
    }
}

void frmPlan::mnuFindSql_Click(int index) { Label1_MouseDown(index); }

// Goes through the button, so that the menu entry and the refresh button do the same.
void frmPlan::mnuFindSub3_Click() { cmdFirst->click(); }
