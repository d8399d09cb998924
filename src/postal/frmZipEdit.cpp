/*
 * Edits the postal register in one window at a time. A query fills gRsZipList and List1 shows one
 * line for each of its rows, so line n stands for record position n; moving to a line positions
 * the set and loads the four boxes, and saving or deleting acts on the row where the set then
 * stands. Whether the insert button is shown decides between browsing and entering a new row.
 * gDbZip and gRsZipList are shared with the bulk change window, which relies on the same match of
 * lines and rows and is therefore closed before the set.
 */
#include "postal/frmZipEdit.h"
#include "platform/ui/WholeRows.h"
#include "platform/ui/Pictures.h"

#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "postal/ZipEditText.h"
#include "postal/ZipRules.h"
#include "postal/frmChangeDDD.h"
#include "shared/FindState.h"
#include "shared/Answer.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>

namespace {

// The window deletes itself on closing and the QPointer then turns null, so instance() builds a
// new one the next time it is asked.
QPointer<frmZipEdit>& loaded() {
    static QPointer<frmZipEdit> editor;
    return editor;
}

// In twips and without the menu bar, whose height is added in pixels.
constexpr int kClientWidth = 11160, kClientHeight = 7305;

// Empty until setSearchDialog is called; Label1_Click then treats a search as cancelled.
std::function<void()>& searchDialog() {
    static std::function<void()> show;
    return show;
}

// Stands in row 0 of the pick list, which shifts the rows found by one.
const QString kPickHeading = QStringLiteral("우편번호      주    소       -선택하세요-");

// The columns of addr by position, the only names a search puts into SQL.
const QString kColumns[] = {QStringLiteral("zipcode"), QStringLiteral("Address"), QStringLiteral("ddd"),
                            QStringLiteral("Addressorgorg")};

const QString kTooLongToSave = QStringLiteral("데이타 길이를 초과하여 입력한 것이 \r\n있어서 저장이 안됩니다");

}  // namespace

frmZipEdit::frmZipEdit() {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("우편번호수정"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    // Remembers whether the last window to take the focus from this one was the progress note.
    // event() uses this to tell its coming and going from a real return of the user. A null
    // widget, when no widget has the focus, changes nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() == this) return;
        noteWasActive_ = qobject_cast<frmMsg*>(now->window()) != nullptr;
    });
    Form_Load();
    Gm::CenterForm(*this);
}

frmZipEdit::~frmZipEdit() = default;

frmZipEdit& frmZipEdit::instance() {
    if (!loaded()) loaded() = new frmZipEdit;
    return *loaded();
}

bool frmZipEdit::isLoaded() { return !loaded().isNull(); }

dao::Database& frmZipEdit::gDbZipRef() { return gDbZip; }

void frmZipEdit::buildControls() {
    QFont windowFont(QStringLiteral("굴림체"));
    windowFont.setPointSizeF(11.25);
    setFont(windowFont);

    menuBar = new QMenuBar(this);
    mnuFind = menuBar->addMenu(QStringLiteral("찾  기"));
    const char* findItems[] = {"우편번호", "주    소", "DDD번호"};
    for (int i = 0; i < 3; ++i) {
        mnuFindList[i] = mnuFind->addAction(QString::fromUtf8(findItems[i]));
        connect(mnuFindList[i], &QAction::triggered, this, [this, i] { mnuFindList_Click(i); });
    }
    mnuFind->addSeparator();
    mnuFirst = mnuFind->addAction(QStringLiteral("리스트 처음상태로"));
    connect(mnuFirst, &QAction::triggered, this, [this] { mnuFirst_Click(); });
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, twipsToPx(kClientWidth), menuHeight);
    auto* client = new QWidget(this);
    // The client area starts below the menu bar, so the positions of the controls in twips do not
    // depend on the menu's height.
    client->setGeometry(0, menuHeight, twipsToPx(kClientWidth), twipsToPx(kClientHeight));
    setFixedSize(twipsToPx(kClientWidth), menuHeight + twipsToPx(kClientHeight));

    lblFind = new QLabel(QStringLiteral("찾    기"), client);
    QFont underlined = windowFont;
    underlined.setUnderline(true);
    lblFind->setFont(underlined);
    setTwips(lblFind, 360, 60, 1335, 300);  // clear of the first caption below it

    const char* captions[] = {"우 편 번 호", "주      소", "D D D 번호", "주 소 줄임"};
    const int tops[] = {360, 780, 1200, 1620};
    const int widths[] = {975, 7335, 615, 7335};
    // The boxes and the count take a smaller face: 11.25 points do not fit their 330 and 255 twips.
    QFont boxFont(QStringLiteral("굴림체"));
    boxFont.setPointSizeF(9.75);
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(captions[i]), client);
        setTwips(Label1[i], 240, tops[i], 1515, 345);
        // A QLabel has no click signal, so the event filter turns a mouse release on a caption
        // into a search in that column.
        Label1[i]->installEventFilter(this);
        txtData[i] = new QLineEdit(client);
        txtData[i]->setFont(boxFont);
        txtData[i]->setMaxLength(ZipEditText::kTypingLimit[size_t(i)]);
        setTwips(txtData[i], 1830, tops[i], widths[i], 330);
        txtData[i]->installEventFilter(this);
    }
    // textEdited reports only what the user types. Text set by the program, including the
    // corrected text set by the handler itself, does not fire it.
    connect(txtData[0], &QLineEdit::textEdited, this, [this] { txtData0_Change(); });
    lblCount = new QLabel(client);
    lblCount->setAlignment(Qt::AlignCenter);
    lblCount->setFont(boxFont);
    setTwips(lblCount, 3900, 360, 1335, 255);

    Command1 = new QPushButton(ui::picture("edit-find"), QString(), client);
    Command1->setToolTip(QStringLiteral("주소 찾기"));
    setTwips(Command1, 6000, 240, 915, 405);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    cmdChange = new QPushButton(ui::picture("edit-find-replace"), QStringLiteral("일괄 변경"), client);
    setTwips(cmdChange, 7020, 240, 1845, 405);
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });

    Frame1 = new QFrame(client);
    setTwips(Frame1, 9420, 0, 1455, 2640);
    struct Button {
        const char* text;
        const char* picture;
        int left, top;
    };
    const Button buttons[] = {{"저장", "document-save", 240, 180},
                              {"입력", "document-new", 270, 720},
                              {"삭제", "user-trash", 270, 1260},
                              {"취소", "edit-undo", 270, 720},
                              {"종료", "system-log-out", 270, 2070}};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(ui::picture(buttons[i].picture), QString::fromUtf8(buttons[i].text), Frame1);
        b->setAutoDefault(false);
        setTwips(b, buttons[i].left, buttons[i].top, 915, 405);
        b->installEventFilter(this);
        cmdButton[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }
    // Both buttons have the same place. Hiding "입력" uncovers "취소", and browseState() reads the
    // mode from exactly that.
    cmdButton[1]->raise();  // "취소" lies beneath "입력"

    CmdZipChange = new QPushButton(QStringLiteral("ddd변경"), client);
    setTwips(CmdZipChange, 9540, 2910, 1215, 435);
    connect(CmdZipChange, &QPushButton::clicked, this, [this] { CmdZipChange_Click(); });

    List1 = new QListView(client);
    List1Lines = new QStringListModel(this);
    List1->setModel(List1Lines);
    // Several lines can be selected for the bulk change, while the boxes follow the current line
    // alone.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    setTwips(List1, 240, 2040, 8925, 5010);
    List1->installEventFilter(this);
    // The selection model is created by setModel, so this connection has to come after it.
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { List1_Click(); });

    cmdAllSelect = new QPushButton(client);
    cmdAllSelect->setIcon(ui::picture("edit-select-all"));
    setTwips(cmdAllSelect, 9480, 6690, 1305, 375);
    connect(cmdAllSelect, &QPushButton::clicked, this, [this] { cmdAllSelect_Click(); });

    ListZipCode = new QListWidget(client);
    ListZipCode->setStyleSheet(QStringLiteral("QListWidget { background: #FFFF00; }"));
    ListZipCode->resize(twipsSize(7335, 2985));
    ui::showWholeRows(ListZipCode);
    ListZipCode->hide();
    ListZipCode->installEventFilter(this);
    // Mouse presses go to the viewport of the list and key presses to the list itself, so both are
    // watched.
    ListZipCode->viewport()->installEventFilter(this);
    // A click on the row that is already current changes no row, so itemClicked is needed too.
    // When a click fires both signals, PickArmed lets only the first one act.
    connect(ListZipCode, &QListWidget::currentRowChanged, this, [this] { ListZipCode_Click(); });
    connect(ListZipCode, &QListWidget::itemClicked, this, [this] { ListZipCode_Click(); });
}

// --- opening and closing ---------------------------------------------------------

void frmZipEdit::DefDbName() {
    logAndRethrow("ZipEdit", "DefDbName", [&] {
        // One connection serves the main screen and the editor.
        if (!gDbZip.isOpen()) {
            // Called before opening, so that the register file is there when the path is opened.
            ZipDb::ensureFile();
            gDbZip = dao::Database::Open(ZipDb::path());
        }
    });
}

void frmZipEdit::Form_Load() {
    passOver([&] { DefDbName(); });
    // Must be set before RefreshJuso, which appends it to its query.
    ListOrder = QStringLiteral(" order by zipcode");
    passOver([&] {
        // A table set of its own serves the area code run, so that run does not move the position
        // of the list. An index can be chosen only on a set of the table type.
        RsRules = gDbZip.OpenRecordset(QStringLiteral("addr"), dao::RecordsetType::Table);
        RsRules.setIndex(QStringLiteral("zipcode"));
    });
    passOver([&] { RefreshJuso(); });
    SelectingAll = false;
}

void frmZipEdit::Form_Unload() {
    trap("ZipEdit", "Form_Unload", [&] {
        // The change works on this list and its selection: it goes with them.
        if (change_) change_->close();
        // Only the two record sets are closed. The connection stays open, because the main screen
        // uses it as well.
        RsRules.Close();
        gRsZipList.Close();
    });
}

void frmZipEdit::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

bool frmZipEdit::event(QEvent* e) {
    // The check is queued, so the activation has finished before a message box can open on top of
    // it.
    if (e->type() == QEvent::WindowActivate) {
        // The progress note of a fill coming and going is no activation by the user.
        if (!noteWasActive_ && !askedThisActivation_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
        // The mark holds for a single activation; the next one counts as the user's again.
        noteWasActive_ = false;
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Only the user leaving for another window ends the activation; a
        // box of ours on top of the window does not.
        if (!QApplication::activeModalWidget()) askedThisActivation_ = false;
    }
    return QWidget::event(e);
}

void frmZipEdit::Form_Activate() {
    trap("ZipEdit", "Form_Activate", [&] {
        if (gRsZipList.isOpen() && gRsZipList.RecordCount() > 0) return;
        // Set before the box opens: closing the box activates this window again, which would
        // otherwise bring the same question back without end.
        askedThisActivation_ = true;
        ui::info(QStringLiteral("데이타가 없습니다. 입력해 주세요"), gAppTitle);
        // An empty register leads straight into entering a new row.
        CmdButton_Click(1);
        RefreshJuso();
    });
}

// --- the list -------------------------------------------------------------------

void frmZipEdit::RefreshJuso() {
    logAndRethrow("ZipEdit", "RefreshJuso", [&] {
        fillList({QStringLiteral("Select * from addr") + ListOrder, {}}, true);
    });
}

// The list from a query: one line per row, every row (no cap), line 0 shown.
void frmZipEdit::fillList(const SqlCond& query, bool showNote) {
    // The text of the query on show is kept in Sql; the bound values are not part of it.
    Sql = query.text;
    gRsZipList = DbList().OpenRecordset(query.text, dao::RecordsetType::Dynaset, query.values);
    List1Lines->setStringList({});
    WaitCursor wait;
    if (showNote) frmMsg::DisplayWithDoEvents(QStringLiteral("우편번호 파일 Loding...."));
    // The destructor takes the note away on every way out, the early return for an empty result
    // and an exception included.
    struct Close {
        bool note;
        ~Close() {
            if (note) frmMsg::Unload();
        }
    } closeNote{showNote};
    const int n = gRsZipList.RecordCount();
    if (n == 0) return;
    QStringList lines;
    lines.reserve(n);
    // Line i is made from row i. DataRefresh, the delete and the bulk change all depend on this
    // match, so no row may be skipped or sorted here.
    for (int i = 0; i < n; ++i) lines << ZipEditText::listLine(gRsZipList.ValuesAt(i));
    List1Lines->setStringList(lines);
    selectLine(0);
}

// Gives -1 when no line is current; callers have to check before using it as a position.
int frmZipEdit::currentLine() const { return List1->currentIndex().isValid() ? List1->currentIndex().row() : -1; }

void frmZipEdit::selectLine(int line) {
    const QModelIndex at = List1Lines->index(line);
    List1->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    List1_Click();  // also when the line was current already
}

// Besides filling the boxes this moves gRsZipList to the row, and a later save or delete works on
// that position.
void frmZipEdit::DataRefresh(int position) {
    logAndRethrow("ZipEdit", "DataRefresh", [&] {
        if (!gRsZipList.isOpen() || gRsZipList.RecordCount() == 0) return;
        gRsZipList.setAbsolutePosition(position);
        for (int i = 0; i < 4; ++i) {
            // A null field is replaced by one space and saved at once, so merely showing a row can
            // write to the register.
            if (gRsZipList.Value(i).isNull()) {
                gRsZipList.Edit();
                gRsZipList.setValue(i, QStringLiteral(" "));
                gRsZipList.Update();
            }
            txtData[i]->setText(gRsZipList.Value(i).toString());
        }
    });
}

void frmZipEdit::txtClear() {
    logAndRethrow("ZipEdit", "txtClear", [&] {
        for (QLineEdit* t : txtData) t->clear();
    });
}

void frmZipEdit::List1_Click() {
    trap("ZipEdit", "List1_Click", [&] {
        const int line = currentLine();
        // While all lines are being selected or released, the boxes and the record position stay
        // as they are; only the count is refreshed.
        if (!SelectingAll && line >= 0) DataRefresh(line);
        const int count = gRsZipList.isOpen() ? gRsZipList.RecordCount() : 0;
        lblCount->setText(QStringLiteral("%1 / %2").arg(line + 1).arg(count));
    });
}

void frmZipEdit::List1_KeyDown(int keyCode) {
    // The Delete key takes the same way as the button, with its question.
    if (keyCode == Qt::Key_Delete) CmdButton_Click(2);
}

void frmZipEdit::cmdAllSelect_Click() {
    trap("ZipEdit", "cmdAllSelect_Click", [&] {
        // Keeps List1_Click from loading rows while the selection changes as a whole. It is reset
        // at the end, so normal clicks load again.
        SelectingAll = true;
        if (cmdAllSelect->text() == QStringLiteral("모두선택(&A)")) {
            cmdAllSelect->setText(QStringLiteral("선택해제(&A)"));
            List1->selectAll();
        } else {
            cmdAllSelect->setText(QStringLiteral("모두선택(&A)"));
            List1->clearSelection();
        }
        SelectingAll = false;
    });
}

void frmZipEdit::mnuFirst_Click() {
    // Runs the query without a condition, which ends any search and returns to the first line.
    trap("ZipEdit", "mnuFirst_Click", [&] { RefreshJuso(); });
}

void frmZipEdit::cmdChange_Click() {
    trap("ZipEdit", "cmdChange_Click", [&] {
        // A window that is still open is brought to the front instead of opening a second one.
        if (!change_) change_ = new frmChangeDDD(this);
        change_->show();
        change_->raise();
        change_->activateWindow();
    });
}

void frmZipEdit::CmdZipChange_Click() {
    trap("ZipEdit", "CmdZipChange_Click", [&] {
        // The set stays closed when opening it failed while the window was built; there is then
        // nothing to run over.
        if (!RsRules.isOpen()) return;
        ZipRules::setAreaCodes(gDbZip, RsRules);
    });
}

// --- the buttons ------------------------------------------------------------------

bool frmZipEdit::browseState() const { return !cmdButton[1]->isHidden(); }

// Index 0 saves, 1 starts a new row, 2 deletes, 3 cancels the entry and 4 closes. Other methods
// call it with an index too, for instance to go into entry mode when no row is left.
void frmZipEdit::CmdButton_Click(int index) {
    trap("ZipEdit", "CmdButton_Click", [&] {
        switch (index) {
        case 1:  // 입력
            // This is the change of mode itself: with the button hidden, browseState() is false
            // and saving adds a row. The list is locked, since moving in it would overwrite the
            // boxes.
            cmdButton[1]->hide();
            cmdButton[2]->setEnabled(false);
            cmdButton[4]->setEnabled(false);
            List1->setEnabled(false);
            txtClear();
            txtData[0]->setFocus();
            break;
        case 3:  // 취소
            cmdButton[1]->show();
            cmdButton[2]->setEnabled(true);
            cmdButton[4]->setEnabled(true);
            List1->setEnabled(true);
            ListZipCode->hide();
            if (gRsZipList.isOpen() && gRsZipList.RecordCount() > 0) {
                // The position can be below 0 when the set stands on no row; the first row is
                // shown then. Reloading the row throws away what was typed.
                const int at = qMax(0, gRsZipList.AbsolutePosition());
                DataRefresh(at);
                List1->selectionModel()->setCurrentIndex(List1Lines->index(at), QItemSelectionModel::ClearAndSelect);
            }
            break;
        case 0: {  // 저장
            // The code is brought into its stored form first, because both the length test and the
            // search for duplicates below use the text of the box.
            txtData[0]->setText(ZipEditText::withHyphen(txtData[0]->text()));
            bool tooLong = false;
            for (int i = 0; i < 3; ++i) {
                const int size = gRsZipList.isOpen() ? gRsZipList.FieldDefs().at(i).size : 0;
                // A size of 0 sets no limit. The loop goes on after a hit, so each field that is
                // too long brings its own message before the save is given up.
                if (size > 0 && Gm::LenH(txtData[i]->text()) > size) {
                    ui::info(kTooLongToSave, gAppTitle);
                    tooLong = true;
                }
            }
            if (tooLong) return;
            const int same = DbList()
                                 .Scalar(QStringLiteral("SELECT count(*) FROM addr WHERE zipcode = ?"),
                                         {txtData[0]->text()})
                                 .toInt();
            // Only a new row is refused for a code already present. When an existing row is
            // rewritten, the row counted may be that row itself.
            if (same > 0 && !browseState()) {
                ui::info(QStringLiteral("이미 입력된 ") + Gm::xTrim(Label1[0]->text()) + QStringLiteral("입니다."),
                         gAppTitle);
                txtData[0]->setFocus();
                return;
            }
            // Browsing an empty set has no row to edit, so the save adds one there as well.
            const bool rewrite = browseState() && gRsZipList.RecordCount() > 0;
            if (rewrite)
                gRsZipList.Edit();
            else
                gRsZipList.AddNew();
            for (int i = 0; i < 4; ++i) gRsZipList.setValue(i, txtData[i]->text());
            gRsZipList.Update();
            List1->setEnabled(true);
            if (browseState()) {
                // When a row is rewritten only the text of its line changes; the line keeps its
                // place even if the new code would sort elsewhere. Without a current line the list
                // becomes this one line.
                const int line = currentLine();
                if (line >= 0)
                    List1Lines->setData(List1Lines->index(line),
                                        ZipEditText::listLine(txtData[0]->text(), txtData[2]->text(), txtData[1]->text()));
                else
                    List1Lines->setStringList({ZipEditText::listLine(txtData[0]->text(), txtData[2]->text(),
                                                                     txtData[1]->text())});
            } else {
                // A row added to a dynaset stands at its end. The line is therefore appended at
                // the end of the list too, not sorted in by code, which keeps line and position
                // equal.
                gRsZipList.MoveLast();
                const int last = gRsZipList.AbsolutePosition();
                const int row = List1Lines->rowCount();
                List1Lines->insertRows(row, 1);
                List1Lines->setData(List1Lines->index(row), ZipEditText::listLine(gRsZipList.Values()));
                // Back to browsing before the new line is selected, so everything the selection
                // sets off sees the right mode.
                cmdButton[1]->show();
                selectLine(last);
            }
            cmdButton[2]->setEnabled(true);
            cmdButton[4]->setEnabled(true);
            cmdButton[1]->setFocus();
            List1->setEnabled(true);
            break;
        }
        case 2: {  // 삭제
            gAnswer = ui::message(QStringLiteral("정말로 삭제 하시겠습니까?"), ui::Buttons::YesNo, ui::Icon::Question,
                                  QStringLiteral("삭   제")) == ui::Answer::Yes
                          ? vbYes
                          : vbNo;
            if (gAnswer != vbYes) return;
            int p = gRsZipList.AbsolutePosition();
            // Chooses the row to show afterwards. Of five rows, deleting position 4 leads to 3,
            // while after deleting position 2 the next row has moved up to 2. With a single row p
            // becomes -1, which the test for an empty set and qMax below catch.
            if (p == List1Lines->rowCount() - 1) p = p - 1;
            gRsZipList.Delete();
            // The line goes quietly: the neighbour it makes current is shown
            // once the set is positioned again below, not on the deleted row.
            {
                const QSignalBlocker quiet(List1->selectionModel());
                if (const int line = currentLine(); line >= 0) List1Lines->removeRows(line, 1);
            }
            // With rows left, selectLine positions the set anew and fills the boxes; the deleted
            // row must not be read again.
            if (gRsZipList.RecordCount() > 0) {
                selectLine(qMax(0, p));
            } else {
                List1Lines->setStringList({});
                lblCount->setText(QStringLiteral("0 / 0"));
                ui::message(QStringLiteral("새로운 레코드를 추가하시오!"), ui::Buttons::Ok, ui::Icon::Exclamation,
                            QStringLiteral("자료없음"));
                // The last row is gone, so the window goes into entry mode, as it does when it is
                // activated with an empty register.
                CmdButton_Click(1);
            }
            break;
        }
        case 4:  // 종료
            close();
            break;
        }
    });
}

// --- the keyboard -------------------------------------------------------------------

void frmZipEdit::CmdButton_KeyDown(int index, int keyCode) {
    trap("ZipEdit", "CmdButton_KeyDown", [&] {
        // The arrows work as Tab and Shift+Tab between the buttons. Right does nothing on the
        // delete button and Left nothing on the save button.
        if (keyCode == Qt::Key_Right && index != 2) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
        if (keyCode == Qt::Key_Left && index != 0) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
    });
}

void frmZipEdit::txtData_GotFocus(int index) {
    trap("ZipEdit", "txtData_GotFocus", [&] {
        QLineEdit* box = txtData[index];
        // The line edit still handles the focus or the mouse press after this call and would undo
        // the selection, so the change waits for the next turn of the event loop. The focus may
        // have moved on by then, hence the test.
        QTimer::singleShot(0, box, [box, index] {
            if (!box->hasFocus()) return;
            // The address is usually continued, so its cursor goes to the end; the other boxes are
            // selected for overwriting.
            if (index == 1) box->setCursorPosition(int(box->text().size()));
            else box->selectAll();
        });
    });
}

void frmZipEdit::txtData_KeyDown(int index, int keyCode) {
    trap("ZipEdit", "txtData_KeyDown", [&] {
        if (keyCode == Qt::Key_Down) Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
        // Up does nothing in the first box, while Down from the last box goes on to the next
        // control.
        if (keyCode == Qt::Key_Up && index != 0) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
    });
}

// Returns the character to be typed, or 0 when the key has been used up; eventFilter then swallows
// the event.
int frmZipEdit::txtdata_KeyPress(int /*index*/, int KeyAscii) {
    int result = KeyAscii;
    trap("ZipEdit", "txtdata_KeyPress", [&] {
        if (KeyAscii == 13) {
            Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
            result = 0;
            return;
        }
    });
    return result;
}

void frmZipEdit::txtData0_Change() {
    trap("ZipEdit", "txtData_Change", [&] {
        QLineEdit* box = txtData[0];
        const QString after = ZipEditText::withHyphen(box->text());
        // Without a change the text is left alone, so that the cursor stays where the user is
        // editing.
        if (after == box->text()) return;
        box->setText(after);
        box->setCursorPosition(int(after.size()));
    });
}

void frmZipEdit::txtData_LostFocus(int index) {
    trap("ZipEdit", "txtData_LostFocus", [&] {
        QLineEdit* box = txtData[index];
        if (Gm::LenH(box->text()) > ZipEditText::allowedWidth(index)) {
            ui::info(QStringLiteral("길이의 범위가 넘었습니다"), gAppTitle);
            // The focus is on its way to another control at this moment, so the box takes it back
            // only after that move has finished.
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
        // The order of the tests matters: addressSearch runs only on leaving the address box and
        // only while browsing, never during the entry of a new row. When it starts no search, the
        // cursor stays where it is.
        if (index == 1 && browseState() && !addressSearch()) return;
        box->setCursorPosition(0);
    });
}

bool frmZipEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        List1_KeyDown(key);
        // Delete is consumed here, after CmdButton_Click has dealt with it; other keys go on to
        // the list so that it can move.
        if (key == Qt::Key_Delete) return true;
    }
    for (int i = 0; i < 4; ++i)
        if (watched == Label1[i] && e->type() == QEvent::MouseButtonRelease) Label1_Click(i);
    if (!ListZipCode) return QWidget::eventFilter(watched, e);  // still being built
    // The press arrives here before the view changes the current row, so the pick is armed in time
    // for ListZipCode_Click.
    if (watched == ListZipCode->viewport() && e->type() == QEvent::MouseButtonPress) listZipCode_MouseDown();
    if (watched == ListZipCode && e->type() == QEvent::FocusOut) ListZipCode_LostFocus();
    if (watched == ListZipCode && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Enter picks and Escape gives up. Both are consumed so that they do not reach the window
        // behind the list.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            ListZipCode_KeyPress(key == Qt::Key_Escape ? 27 : 13);
            return true;
        }
    }
    for (int i = 0; i < 5; ++i)
        if (watched == cmdButton[i] && e->type() == QEvent::KeyPress)
            CmdButton_KeyDown(i, static_cast<QKeyEvent*>(e)->key());
    for (int i = 0; i < 4; ++i) {
        if (watched != txtData[i]) continue;
        if (e->type() == QEvent::FocusIn) txtData_GotFocus(i);
        if (e->type() == QEvent::FocusOut) txtData_LostFocus(i);
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Up and Down are used for moving between the boxes and never reach the line edit.
            if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
                txtData_KeyDown(i, k->key());
                return true;
            }
            // Turns the key into a character code: 13 for both Enter keys, 8 for Backspace, else
            // the first character typed. Control characters below 32 and keys without text stay 0
            // and are not passed on.
            int ascii = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
            else if (k->key() == Qt::Key_Backspace) ascii = 8;
            else if (!k->text().isEmpty() && k->text()[0].unicode() >= 32) ascii = k->text()[0].unicode();
            if (ascii != 0 && txtdata_KeyPress(i, ascii) == 0) return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// --- the searches ------------------------------------------------------------------

void frmZipEdit::setSearchDialog(std::function<void()> show) { searchDialog() = std::move(show); }

void frmZipEdit::Label1_Click(int index) {
    trap("ZipEdit", "Label1_Click", [&] {
        // No search while a new row is being entered, because filling the list would overwrite the
        // boxes.
        if (!browseState()) return;
        const QString& column = kColumns[index];
        // Tells the search dialog which column is meant: a click on the address caption gives
        // 1001.
        gFindItem = 1000 + index;
        if (searchDialog()) searchDialog()();
        else gFindText = QStringLiteral("-1");
        // "-1" stands for a cancelled search, and the list stays as it is.
        if (gFindText == QStringLiteral("-1")) return;
        // The contains test of the member searches, the text bound; "Position" takes it plain.
        const QString test = QStringLiteral("jet_like(%1, ?)").arg(dao::quoteName(column));
        // The mode " not " turns the test round. The search text is bound between two asterisks:
        // "중앙" becomes "*중앙*" and fits anywhere in the column.
        const SqlCond cond{gFindMode == QStringLiteral(" not ") ? QStringLiteral("not ") + test : test,
                           {QStringLiteral("*") + gFindText + QStringLiteral("*")}};
        // Counted first, so that a search without a result leaves the present list and its
        // position untouched.
        const int found =
            DbList().Scalar(QStringLiteral("SELECT count(*) FROM addr WHERE ") + cond.text, cond.values).toInt();
        if (found == 0) {
            ui::info(QStringLiteral("일치되는 데이타가 없습니다."), gAppTitle);
            return;
        }
        fillList({QStringLiteral("Select * from addr where ") + cond.text + ListOrder, cond.values}, false);
    });
}

void frmZipEdit::Command1_Click() { Label1_Click(1); }

void frmZipEdit::mnuFindList_Click(int index) { Label1_Click(index); }

// Returns true when a search has run, whatever it found, and false when the text did not call for
// one.
bool frmZipEdit::addressSearch() {
    const QString text = txtData[1]->text();
    const QString trimmed = Gm::Trim(text);
    // Searches only for a short text: at least two characters and at most one space inside. "서울
    // 강남구" is searched, while "서울 강남구 역삼동" with its two spaces counts as a full address and is
    // left alone.
    if (trimmed.size() <= 1 || trimmed.count(u' ') >= 2) return false;
    {
        WaitCursor wait;
        frmMsg::DisplayWithDoEvents(QStringLiteral("우편번호 검색중...."));
        // Takes the note away at the end of this block, also when the query throws.
        struct Close {
            ~Close() { frmMsg::Unload(); }
        } closeNote;
        gRsZipFind = gDbZip.OpenRecordset(QStringLiteral("Select * from addr where jet_like(Address, ?)") + ListOrder,
                                          dao::RecordsetType::Dynaset, {QStringLiteral("*") + text + QStringLiteral("*")});
        const int n = gRsZipFind.RecordCount();
        if (n == 0) {
            ui::info(QStringLiteral("우편번호 명부에 없는 주소입니다."), gAppTitle);
        } else if (n == 1) {
            // A single hit goes straight into the boxes without the pick list.
            gRsZipFind.MoveFirst();
            fillFromFound();
        } else {
            ListZipCode->move(Label1[1]->x(), Label1[1]->y() + Label1[1]->height());
            ListZipCode->show();
            ListZipCode->raise();
            // Clearing and filling change the current row several times; the signals stay off so
            // that none of this reaches ListZipCode_Click.
            ListZipCode->blockSignals(true);
            ListZipCode->clear();
            ListZipCode->addItem(kPickHeading);
            for (int i = 0; i < n; ++i) {
                const QVariantList row = gRsZipFind.ValuesAt(i);
                // Found row i stands in line i + 1, below the heading. It shows the code and the
                // short address from column 3.
                ListZipCode->addItem(u' ' + row.value(0).toString() + u' ' + row.value(3).toString());
            }
            // The first hit is preselected but not picked. Only a mouse press or Enter arms the
            // choice, so the arrow keys can move through the list freely.
            PickArmed = false;
            ListZipCode->setCurrentRow(1);
            ListZipCode->blockSignals(false);
            ListZipCode->setFocus();
        }
    }
    return true;
}

// Boxes 0 to 3 from the row found: its code, the short address twice, its area code.
void frmZipEdit::fillFromFound() {
    txtData[0]->setText(gRsZipFind.Value(0).toString());
    txtData[1]->setText(gRsZipFind.Value(3).toString());
    txtData[2]->setText(gRsZipFind.Value(2).toString());
    txtData[3]->setText(gRsZipFind.Value(3).toString());
    // Goes to the area code, not back to the address box, since leaving that one again could start
    // another search.
    txtData[2]->setFocus();
}

void frmZipEdit::ListZipCode_Click() {
    trap("ZipEdit", "ListZipCode_Click", [&] {
        if (!PickArmed) return;
        // Disarmed at once, so a second signal from the same click does nothing.
        PickArmed = false;
        const int line = ListZipCode->currentRow();
        if (line >= 1) {
            gRsZipFind.setAbsolutePosition(line - 1);
            fillFromFound();
        } else {
            txtData[2]->setFocus();
        }
        ListZipCode->hide();
    });
}

void frmZipEdit::ListZipCode_KeyPress(int KeyAscii) {
    trap("ZipEdit", "ListZipCode_KeyPress", [&] {
        if (KeyAscii == 13) {
            // Enter has no mouse press before it and arms the pick itself.
            PickArmed = true;
            ListZipCode_Click();
        } else if (KeyAscii == 27) {
            ListZipCode->hide();
            // The address is emptied first, so leaving the box again does not repeat the search
            // that was just given up.
            txtData[1]->clear();
            txtData[1]->setFocus();
        }
    });
}

void frmZipEdit::listZipCode_MouseDown() { PickArmed = true; }

void frmZipEdit::ListZipCode_LostFocus() {
    // Moving the focus elsewhere counts as giving up the choice: the list goes and the boxes keep
    // their text.
    trap("ZipEdit", "ListZipCode_LostFocus", [&] { ListZipCode->hide(); });
}

frmChangeDDD* frmZipEdit::changeWindow() const { return change_.data(); }
