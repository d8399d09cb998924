/*
 * Builds the planner's search dialog and turns the answer into shared state for whoever opened it.
 * The column to search comes in through gFindItem and its title through the constructor; the word
 * goes out in gFindText, the comparison in gFindMode, and gPlanCond is emptied when the whole data
 * is to be searched. Buttons, keys and the close box all end in Command1_Click, so an answer is
 * written in one place.
 */
#include "planner/frmPlanFind.h"
#include "platform/ui/Pictures.h"

#include "planner/PlanSearch.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {
// The gFindItem value whose answer is picked from 완결 and 미결 instead of being typed.
constexpr int kDoneColumn = 4;
}

// Form_Load must come after the controls, since it fills them. The resize here reaches resizeEvent
// only when the dialog is about to show, so Form_Resize finds Frame1 and txtFind already made.
frmPlanFind::frmPlanFind(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("찾기"));
    resize(twipsSize(5895, 2595));
    setFont(QFont(QStringLiteral("굴림체"), 12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // A disabled choice must still be read on the grey.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
    setPalette(pal);
    setAutoFillBackground(true);

    QFont prompt(QStringLiteral("굴림체"));
    prompt.setPointSizeF(9.75);
    Label2[0] = new QLabel(QStringLiteral("찾으시고자 하는 단어를 입력하세요."), this);
    Label2[1] = new QLabel(QStringLiteral("비슷/아님/같음의 조건검색 가능."), this);
    setTwips(Label2[0], 120, 120, 3855, 255);
    setTwips(Label2[1], 120, 420, 3975, 255);
    for (QLabel* l : Label2) l->setFont(prompt);

    optScope[0] = new QRadioButton(QStringLiteral("전체 자료"), this);
    optScope[1] = new QRadioButton(QStringLiteral("현재 검색된 자료"), this);
    setTwips(optScope[0], 120, 900, 1755, 360);  // its last pixel would lie under the next one
    setTwips(optScope[1], 120, 1260, 2295, 375);
    optScope[0]->setChecked(true);
    optScope[1]->setEnabled(false);

    Label1 = new QLabel(QStringLiteral("   내  용     조건        검 색 단 어"), this);
    Label1->setFrameShape(QFrame::Box);
    setTwips(Label1, 60, 1680, 5715, 315);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setLineWidth(2);
    setTwips(Line1, 0, 2025, 5760, 30);

    lblFind = new QLabel(QStringLiteral("입 력 일 자"), this);
    lblFind->setAlignment(Qt::AlignCenter);
    lblFind->setFont(prompt);  // the window's 12 points do not fit the row's height
    setTwips(lblFind, 60, 2160, 1515, 255);
    cboFind = new QComboBox(this);
    cboFind->setEditable(true);
    cboFind->setFont(prompt);
    // Typed text never joins the list, so the indexes handed to modeOfIndex stay 0, 1 and 2 for
    // these three entries.
    cboFind->setInsertPolicy(QComboBox::NoInsert);
    cboFind->addItems({QStringLiteral("비슷"), QStringLiteral("아님"), QStringLiteral("같음")});
    cboFind->setStyleSheet(QStringLiteral("QComboBox { background: #FFFF00; }"));
    setTwips(cboFind, 1620, 2100, 1035, 360);
    txtFind = new QLineEdit(this);
    setTwips(txtFind, 2760, 2100, 3015, 375);
    txtFind->installEventFilter(this);

    Frame1 = new QFrame(this);
    Frame1->setAutoFillBackground(true);
    // Same rectangle as txtFind: once shown, the filled frame covers the text field completely.
    setTwips(Frame1, 2760, 2100, 3015, 375);
    // With Frame1 as parent these two exclude each other only; as children of the dialog they
    // would join the optScope group and clear its choice.
    OptEnd[0] = new QRadioButton(QStringLiteral("완결"), Frame1);
    OptEnd[1] = new QRadioButton(QStringLiteral("미결"), Frame1);
    setTwips(OptEnd[0], 300, 60, 855, 315);
    setTwips(OptEnd[1], 1380, 60, 855, 315);
    OptEnd[0]->setChecked(true);
    Frame1->hide();

    const char* const pictures[] = {"edit-find", "process-stop"};
    const char* tips[] = {"찾기", "취소"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(ui::picture(pictures[i]), QString::fromUtf8(tips[i]), this);
        // Keeps QDialog from pressing a button by itself on Enter; the event filter decides what
        // Enter does.
        Command1[i]->setAutoDefault(false);
        setTwips(Command1[i], 4440, i == 0 ? 150 : 630, 1305, 405);
        Command1[i]->installEventFilter(this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    trap("PlanFind", "Form_Load", [&] { Form_Load(caption); });
    Gm::CenterForm(*this);
}

void frmPlanFind::Form_Load(const QString& caption) {
    lblFind->setText(Gm::xTrim(caption));
    // Searching within the current result is offered only when a first condition is already in
    // force.
    optScope[1]->setEnabled(!gPlanCond[0].text.isEmpty());
    optScope[0]->setChecked(true);
    cboFind->setCurrentIndex(0);
    txtFind->clear();
}

void frmPlanFind::Form_Resize() {
    trap("PlanFind", "Form_Resize", [&] {
        // gFindItem has to be set before the dialog is shown, because it is read here and again
        // when the answer is taken.
        if (gFindItem == kDoneColumn) {
            Frame1->show();
            Frame1->raise();
            OptEnd[0]->setChecked(true);
            OptEnd[0]->setFocus();
        } else {
            txtFind->setFocus();
        }
    });
}

void frmPlanFind::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmPlanFind::Command1_Click(int index) {
    trap("PlanFind", "Command1_Click", [&] {
        answered_ = true;
        if (index == 1) {
            // Cancelling is reported as the text "-1" with an empty mode; gPlanCond stays as it
            // was.
            gFindText = QStringLiteral("-1");
            gFindMode.clear();
            QDialog::reject();
            return;
        }
        // The choice is passed through the covered text field, 완결 as that word and 미결 as empty
        // text, so one line below serves every column.
        if (gFindItem == kDoneColumn) txtFind->setText(OptEnd[0]->isChecked() ? QStringLiteral("완결") : QString());
        gFindText = txtFind->text();
        if (optScope[0]->isChecked()) {
            // The copy must precede the clearing, or the former conditions would be lost. With the
            // other scope both stay untouched.
            gPlanCondOld = gPlanCond;
            gPlanCond.fill({});
        }
        // A typed comparison that is none of the list's entries has no index.
        gFindMode = PlanSearch::modeOfIndex(cboFind->findText(cboFind->currentText(), Qt::MatchExactly));
        accept();
    });
}

// Esc and the close box cancel.
void frmPlanFind::reject() {
    // Command1_Click(1) sets answered_ and calls the base reject directly, so this does not call
    // itself again.
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}

bool frmPlanFind::eventFilter(QObject* watched, QEvent* e) {
    // Enter searches and Esc cancels from any of the three watched controls, so Enter searches
    // even while 취소 has the focus. Returning true stops the key there, and the control or dialog
    // does not handle it a second time.
    if (e->type() == QEvent::KeyPress && (watched == txtFind || watched == Command1[0] || watched == Command1[1])) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const char* procedure = watched == txtFind ? "txtFind_KeyPress" : "Command1_KeyPress";
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            trap("PlanFind", procedure, [&] { Command1_Click(0); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            trap("PlanFind", procedure, [&] { Command1_Click(1); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
