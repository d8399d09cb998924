/*
 * Builds the dialog that changes one month's amount for the selected members and carries the
 * change out. The constructor creates the controls and ends in Form_Load; showing the window then
 * picks the first month and sets the final heading. The mode is kept nowhere: mode() derives it
 * from the old-amount box and the option whenever it is needed. A change checks the boxes that
 * this mode uses, asks the user, writes through the host and reports the outcome, with the window
 * still open for another month.
 */
#include "dues/frmChangeDon.h"

#include "shared/WaitCursor.h"
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "shared/AmountText.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The blanks count: placeCheck1 measures this text up to "변경할" to find the gap for the checkbox,
// so another wording or spacing moves the checkbox too.
const QString kHeading = QStringLiteral("   항  목            변경할 단어    변경될 단어");

}  // namespace

frmChangeDon::frmChangeDon(BulkListHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmChangeDon"));
    setWindowTitle(QStringLiteral("찾기"));
    setFixedSize(twipsSize(6165, 2325));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setFont(QFont(QStringLiteral("굴림체"), 12));

    Label2[0] = new QLabel(QStringLiteral("변경하실 항목과 내용을 적어주세요"), this);
    setTwips(Label2[0], 60, 120, 4095, 315);
    Label2[1] = new QLabel(QStringLiteral("블럭으로 설정된 회원만 변경됩니다."), this);
    setTwips(Label2[1], 60, 480, 4095, 315);

    const char* captions[] = {"닫   기", "바   꿈"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        QFont bold = font();
        bold.setBold(true);
        Command1[i]->setFont(bold);
        // Enter in a box moves on; it must not press a button.
        Command1[i]->setAutoDefault(false);
        setTwips(Command1[i], 4680, i == 0 ? 120 : 660, 1395, 435);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Label1[0] = new QLabel(QStringLiteral("   항  목            변경할 월      변경될 내용"), this);
    Label1[0]->setFrameShape(QFrame::Box);
    setTwips(Label1[0], 60, 1380, 6015, 315);

    Check1 = new QCheckBox(this);
    setTwips(Check1, 2400, 1410, 195, 240);
    // Needs the font and geometry of Label1[0] and the size of Check1, so it comes after both are
    // laid out.
    placeCheck1();
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setLineWidth(2);
    Line1->setGeometry(twipsToPx(60), twipsToPx(1800) - 1, twipsToPx(6060 - 60), 2);

    cboFind = new QComboBox(this);
    QPalette yellow = cboFind->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
    yellow.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0x00));
    cboFind->setPalette(yellow);
    // These two entries last only until Form_Load, at the end of the constructor, replaces them
    // with the months.
    cboFind->addItems({QStringLiteral("＝"), QStringLiteral("≠")});
    setTwips(cboFind, 60, 1860, 2295, 360);
    connect(cboFind, &QComboBox::activated, this, [this] { cboFind_Click(); });

    txtFind[0] = new QLineEdit(this);
    setTwips(txtFind[0], 2400, 1860, 1755, 375);
    // Hidden explicitly, since mode() takes a box that is not hidden as the old-amount mode.
    txtFind[0]->hide();
    xChkKi = new QCheckBox(QStringLiteral("기본금액적용"), this);
    xChkKi->setFont(ui::screenFont(QStringLiteral("굴림체"), 9.75));
    setTwips(xChkKi, 2490, 1950, 1575, 240);
    txtFind[1] = new QLineEdit(this);
    setTwips(txtFind[1], 4200, 1860, 1875, 375);
    // The old-amount box lies over the option while it is shown.
    txtFind[0]->raise();
    for (QLineEdit* box : txtFind)
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    Form_Load();
}

// The old-amount switch stands in the blanks just before "변경할 단어" of the
// heading, where the screen's face puts that word: at its designed place it
// covered a letter.
void frmChangeDon::placeCheck1() {
    const QFontMetrics fm(Label1[0]->font());
    // A framed QLabel without a set indent starts its text half the width of an "x" inside the
    // frame; the same offset is added here to find the first character.
    const int textLeft = Label1[0]->x() + Label1[0]->frameWidth() + fm.horizontalAdvance(u'x') / 2;
    const int word = textLeft + fm.horizontalAdvance(kHeading.left(kHeading.indexOf(QStringLiteral("변경할"))));
    Check1->move(word - Check1->width() - fm.horizontalAdvance(u' '), Check1->y());
}

void frmChangeDon::Form_Load() {
    trap("ChangeDon.frm", "Form_Load", [&] {
        // The index of an entry is its 0-based month, which change() passes on as it is, so the
        // twelve labels must stay in this order with nothing before them.
        cboFind->clear();
        for (int m = 0; m < 12; ++m) cboFind->addItem(BulkAmounts::monthLabel(m));
        txtFind[0]->clear();
        txtFind[1]->clear();
    });
}

void frmChangeDon::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Form_Resize();
}

// Runs on show, not after a change, so the chosen month stays while the user goes on working.
// setCurrentIndex does not emit activated, hence the direct call of cboFind_Click.
void frmChangeDon::Form_Resize() {
    trap("ChangeDon.frm", "Form_Resize", [&] {
        cboFind->setCurrentIndex(0);
        cboFind_Click();
    });
}

void frmChangeDon::cboFind_Click() {
    trap("ChangeDon.frm", "cboFind_Click", [&] {
        txtFind[0]->hide();
        Label1[0]->setText(kHeading);
        txtFind[1]->show();
    });
}

void frmChangeDon::Check1_Click() {
    trap("ChangeDon.frm", "Check1_Click", [&] {
        if (Check1->isChecked()) {
            txtFind[0]->show();
        } else {
            txtFind[0]->clear();
            txtFind[0]->hide();
        }
        txtFind[1]->setFocus();
    });
}

// The old-amount box is asked first because it lies over the option: with the box shown, a ticked
// option does not count. isHidden is used because isVisible would also be false while the dialog
// itself is not on screen.
BulkAmounts::ChangeMode frmChangeDon::mode() const {
    if (!txtFind[0]->isHidden()) return BulkAmounts::ChangeMode::OldAmount;
    if (xChkKi->isChecked()) return BulkAmounts::ChangeMode::DefaultAmount;
    return BulkAmounts::ChangeMode::Plain;
}

void frmChangeDon::Command1_Click(int index) {
    trap("ChangeDon.frm", "Command1_Click", [&] {
        if (index == 0) {
            accept();
            return;
        }
        change();
    });
}

void frmChangeDon::change() {
    // Read once, so the checks before the question and the write after it work with the same mode.
    const BulkAmounts::ChangeMode m = mode();
    // Only the boxes the mode uses are checked: the old amount in OldAmount alone, the new one in
    // every mode but DefaultAmount. The two differ in how a blank is treated, and a refused text
    // ends the change with the dialog still open.
    if (m == BulkAmounts::ChangeMode::OldAmount && saidNotMonthAmount(txtFind[0]->text(), Blank::Zero)) return;
    if (m != BulkAmounts::ChangeMode::DefaultAmount && saidNotMonthAmount(txtFind[1]->text(), Blank::Refused)) return;
    if (!ui::askYesNo(QStringLiteral("정말로 변경하시겠습니까?"), QStringLiteral("데이타 변경"))) return;
    QString message;
    {
        // Lives in this inner block so that the wait cursor is gone before the result message
        // opens.
        WaitCursor wait;
        BulkAmounts::MonthChange c;
        c.year = host_.workYear().toInt();
        // 0-based: the third entry gives 2.
        c.month = cboFind->currentIndex();
        c.mode = m;
        c.oldAmount = txtFind[0]->text();
        c.newAmount = txtFind[1]->text();
        // Taken once, so writeSelection and changeMonth get the same rows.
        const QVector<qint64> rows = host_.selectedRows();
        BulkAmounts::Outcome o;
        // The lambda fills o, which is read only after writeSelection has returned true; on false
        // the method ends without a result message.
        if (!host_.writeSelection("Command1_Click", rows, [&] { o = BulkAmounts::changeMonth(host_.memberDb(), rows, c); }))
            return;
        message = BulkAmounts::changeMessage(cboFind->currentText(), c, o);
    }
    ui::message(message, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}

void mnuDonChange_Click(BulkListHost& host, QWidget* parent) {
    trap("Top", "mnuDonChange_Click", [&] {
        // The modal call blocks inside the lambda, so the list is kept for the whole life of the
        // window, however many changes are made in it.
        withListKept(host, [&] {
            frmChangeDon window(host, parent);
            ui::showModal(window);
        });
    });
}
