/*
 * Builds the find-and-replace window, turns its controls into a FindReplace::Request and reports
 * the outcome. mnuAllChange_Click opens it modally over the list; the constructor creates the
 * controls and ends with Form_Load, which puts them in their starting state. Command1_Click checks
 * the input, asks for confirmation and passes the request to FindReplace::run together with the
 * database and selection of the host. Check1 decides between replacing a word inside the field and
 * replacing the whole content.
 */
#include "maintenance/frmChange.h"
#include "platform/ui/Pictures.h"

#include "maintenance/ChangeHost.h"
#include "maintenance/FindReplace.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

frmChange::frmChange(ChangeHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmChange"));
    setWindowTitle(QStringLiteral("찾기"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(5685, 2325));
    setFont(QFont(QStringLiteral("굴림체"), 12));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    Label2 = new QLabel(QStringLiteral("변경하실 항목과 내용을 적어주세요"), this);
    setTwips(Label2, 60, 120, 4095, 315);
    const char* const pictures[] = {"system-log-out", "edit-find-replace"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setIcon(ui::picture(pictures[i]));
        Command1[i]->setToolTip(i ? QStringLiteral("변경") : QStringLiteral("닫기"));
        // Button 1, which runs the change, stands above button 0, which closes the window.
        setTwips(Command1[i], 4230, i ? 120 : 630, 1335, 405);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Option1[0] = new QRadioButton(QStringLiteral("전체데이타"), this);
    setTwips(Option1[0], 120, 540, 1515, 315);
    Option1[1] = new QRadioButton(QStringLiteral("현재 선택된 데이타"), this);
    setTwips(Option1[1], 120, 900, 2655, 315);
    Label1[0] = new QLabel(QStringLiteral("   항  목        변경할 단어    변경될 단어"), this);
    Label1[0]->setFrameShape(QFrame::Box);
    setTwips(Label1[0], 60, 1380, 5535, 315);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    setTwips(Check1, 1860, 1410, 195, 240);
    // Just before "변경할 단어", wherever the heading's font puts it.
    const int before = Label1[0]->fontMetrics().horizontalAdvance(QStringLiteral("   항  목        "));
    // Only the horizontal place is worked out anew; the height set above stays.
    Check1->move(Label1[0]->x() + Label1[0]->frameWidth() + before - Check1->width() - 2, Check1->y());
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    setTwips(line, 60, 1785, 5580, 30);
    cboFind = new QComboBox(this);
    cboFind->setObjectName(QStringLiteral("cboFind"));
    QPalette yellow = cboFind->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    yellow.setColor(QPalette::Button, QColor(255, 255, 0));
    cboFind->setPalette(yellow);
    setTwips(cboFind, 60, 1860, 1815, 360);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
    // why Form_Load calls cboFind_Click itself.
    connect(cboFind, qOverload<int>(&QComboBox::activated), this, [this] { cboFind_Click(); });
    for (int i = 0; i < 2; ++i) {
        txtFind[i] = new QLineEdit(this);
        txtFind[i]->setObjectName(QStringLiteral("txtFind%1").arg(i));
        txtFind[i]->installEventFilter(this);
    }
    setTwips(txtFind[0], 1920, 1860, 1755, 375);
    setTwips(txtFind[1], 3720, 1860, 1875, 375);
    // Must stay last, since Form_Load touches the combo box, both text boxes, the check box and
    // the option buttons.
    Form_Load();
}

void frmChange::Form_Load() {
    trap("Change", "Form_Load", [&] {
        cboFind->clear();
        cboFind->addItems(FindReplace::items(host_.fieldCaptions()));
        cboFind->setCurrentIndex(0);
        cboFind_Click();
        txtFind[0]->clear();
        txtFind[1]->clear();
        Check1->setChecked(false);
        // A new check box is already unchecked, so setChecked(false) emits no toggled signal and
        // Check1_Click does not run. The box for the old word therefore has to be hidden here.
        txtFind[0]->hide();
        Option1[1]->setChecked(true);
    });
}

// Explains the 0 and 1 values that some items expect. This is a hint only: what is typed is not
// checked against it, and the limit of 50 characters is the same for each item.
void frmChange::cboFind_Click() {
    const QString item = cboFind->currentText();
    if (item == u"인쇄위치")
        ui::message(QStringLiteral("인쇄위치가 회사일 경우 '0' 자택일 경우 '1' 입니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    else if (item == u"상호인쇄" || item == u"제외")
        ui::message(QStringLiteral("체크를 안하려면 '0' 체크를 하려면 '1' 입니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    for (QLineEdit* box : txtFind) box->setMaxLength(50);
}

// Hiding the box also empties it, so a word typed earlier does not come back when the box is shown
// again.
void frmChange::Check1_Click() {
    if (Check1->isChecked()) {
        txtFind[0]->show();
    } else {
        txtFind[0]->clear();
        txtFind[0]->hide();
    }
}

void frmChange::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The box for the new word takes the focus because the one for the old word starts hidden.
    txtFind[1]->setFocus();
}

// Without the filter a QDialog would take Enter in a text box as a click on its default button.
// Returning true ends the handling of the key here.
bool frmChange::eventFilter(QObject* watched, QEvent* e) {
    // Enter moves on to the next box, as Tab does.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (watched == txtFind[0] || watched == txtFind[1])) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Each check that fails returns with the window still open and nothing changed, so the user can
// correct the input and press again.
void frmChange::Command1_Click(int index) {
    if (index == 0) {
        close();
        return;
    }
    trap("Change", "Command1_Click", [&] {
        FindReplace::Request r;
        r.item = cboFind->currentIndex();
        r.itemText = cboFind->currentText();
        // isHidden tells whether the box itself was hidden, whatever the state of the window
        // around it.
        r.partial = Check1->isChecked() && !txtFind[0]->isHidden();
        r.wholeTable = Option1[0]->isChecked();
        r.oldWord = txtFind[0]->text();
        r.newWord = txtFind[1]->text();
        // Only the old word is required; an empty new word goes through without a message.
        if (r.partial && r.oldWord.isEmpty()) {
            ui::message(QStringLiteral("변경할 단어를 입력해 주세요"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        // The two memo items can be changed word by word only, so a request without the check mark
        // is refused before the confirmation.
        if (!r.partial && (r.itemText == u"인물메모" || r.itemText == u"기타메모")) {
            ui::message(QStringLiteral("메모는 전체내용 바꾸기를 할 수 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        if (!ui::askYesNo(QStringLiteral("정말로 변경하시겠습니까?"), QStringLiteral("데이타 변경"))) return;
        host_.setBusy(true);
        FindReplace::Result out;
        // An error skips the rest of the lambda, so the busy state is ended here before the error
        // goes on to trap.
        try {
            WaitCursor wait;
            // The selection is fetched at the moment of the run. For the whole table an empty list
            // is passed, and r.wholeTable tells run which case it is.
            out = FindReplace::run(host_.memberDb(), r, r.wholeTable ? QVector<qint64>() : host_.selectedRows());
        } catch (...) {
            host_.setBusy(false);
            throw;
        }
        // Finding nothing has its own message only for the whole table; a run over selected rows
        // always ends with the message built from the changed count.
        if (r.wholeTable && out.found == 0) {
            host_.setBusy(false);
            ui::message(QStringLiteral("해당되는 단어를 찾을 수 없습니다!!!"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        ui::message(withFailureLine(FindReplace::message(r, out.changed), out.failed), ui::Buttons::Ok, ui::Icon::None,
                    gAppTitle);
        host_.setBusy(false);
    });
}

void frmChange::mnuAllChange_Click(ChangeHost& host) {
    trap("Top", "mnuAllChange_Click", [&] {
        // The position is taken before the window opens, because changes made in it can affect the
        // list. The returned function may be empty, hence the test, and it is called after the
        // busy state has ended.
        const std::function<void()> back = host.keepPosition();
        host.setBusy(true);
        frmChange window(host, host.window());
        ui::showModal(window);
        host.setBusy(false);
        if (back) back();
    });
}
