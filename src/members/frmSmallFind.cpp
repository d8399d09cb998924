/*
 * Asks for one search word, a comparison and a scope for the field numbered in gFindItem, which
 * the caller must set before construction because the constructor runs Form_Load. Form_Load uses
 * that number to choose the caption and input hints, and offers a group list for one field. The OK
 * button, Enter in the word box and a click on a group all end in Command1_Click(0), which
 * publishes gFindText and gFindMode. Cancelling puts "-1" in gFindText.
 */
#include "members/frmSmallFind.h"
#include "platform/ui/WholeRows.h"

#include "members/FindDialogParts.h"

#include "members/frmTop.h"
#include "postal/frmZipEdit.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// Indexed by the position in cboFind, so the order must match the entries 비슷, 아님, 같음, 시작, 위치. The
// strings go into gFindMode as they stand, blanks included; trimming would lose differences
// between them.
const char* const kModes[5] = {"", " not ", "Same", "  ", "Position"};

// Fields whose default comparison is 같음 for the one account that asked for it.
bool sameByDefault(int item) { return gUserId == QLatin1String("daram514") && (item == 18 || (item >= 20 && item <= 29)); }

}  // namespace

frmSmallFind::frmSmallFind(QWidget* parent, const frmTop* top) : QDialog(parent), top_(top) {
    FindDialogParts::fixedDialog(*this, QStringLiteral("찾기"), 6600, 2460);

    Label2[0] = new QLabel(QStringLiteral("찾으시고자 하는 단어를 입력하세요."), this);
    Label2[1] = new QLabel(QStringLiteral("비슷/아님/같음의 조건검색 가능."), this);
    setTwips(Label2[0], 120, 90, 4800, 255);
    setTwips(Label2[1], 120, 360, 4800, 255);
    Label1[0] = new QLabel(QStringLiteral("   내  용     조건        검 색 단 어"), this);
    setTwips(Label1[0], 120, 660, 4800, 255);
    lblFind = new QLabel(this);
    setTwips(lblFind, 120, 990, 1200, 255);
    cboFind = new QComboBox(this);
    for (const char* entry : {"비슷", "아님", "같음", "시작", "위치"}) cboFind->addItem(QString::fromUtf8(entry));
    setTwips(cboFind, 1380, 960, 900, 315);
    txtFind = new QLineEdit(this);
    setTwips(txtFind, 2340, 960, 2280, 315);
    xCmdGroup = new QPushButton(QStringLiteral("▼"), this);
    xCmdGroup->setToolTip(QStringLiteral("그룹 목록을 보여줍니다"));
    setTwips(xCmdGroup, 4650, 960, 315, 315);
    listGroup = new QListWidget(this);
    setTwips(listGroup, 2340, 90, 2280, 870);
    ui::showWholeRows(listGroup);
    listGroup->hide();
    optScope = FindDialogParts::scopeOptions(*this, 1560);
    Command1 = FindDialogParts::okCancel(*this, 5160);
    Command1[0]->setDefault(false);  // Enter in the word box confirms through its own handler
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(xCmdGroup, &QPushButton::clicked, this, [this] { xCmdGroup_Click(); });
    connect(listGroup, &QListWidget::itemClicked, this, [this] { listGroup_Click(); });
    connect(txtFind, &QLineEdit::returnPressed, this, [this] { Command1_Click(0); });

    trap("SmallFind", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

void frmSmallFind::Form_Load() {
    const int item = gFindItem;
    // Numbers from 1000 up mean a field of the zip editor, so 1003 takes the caption of its
    // Label1[3]. 37 and 38 are the two memos, and 0 to 34 are read from the main window when one
    // was given. For any other number the caption stays blank.
    if (item >= 1000) {
        // Checked before instance(), as the captions can only be borrowed from an editor that is
        // loaded.
        if (frmZipEdit::isLoaded()) {
            const frmZipEdit& editor = frmZipEdit::instance();
            const int field = item - 1000;
            if (field < int(editor.Label1.size())) lblFind->setText(editor.Label1[field]->text());
            txtFind->setInputMethodHints(editor.txtData[1]->inputMethodHints());
        }
    } else if (item == 37 || item == 38) {
        lblFind->setText(item == 37 ? QStringLiteral("메모1") : QStringLiteral("메모2"));
    } else if (top_ && item >= 0 && item < 35) {
        lblFind->setText(Gm::xTrim(top_->Label1[item]->text()));
        txtFind->setInputMethodHints(top_->txtData[item]->inputMethodHints());
    }
    FindDialogParts::applyScope(optScope);
    // Index 2 is 같음 and 0 is 비슷, following the order in which the constructor fills the box.
    cboFind->setCurrentIndex(sameByDefault(item) ? 2 : 0);
    txtFind->clear();
    listGroup->hide();
    // Only field 19 gets the drop button and the list.
    const bool groups = item == 19;
    xCmdGroup->setVisible(groups);
    if (groups) {
        listGroup->clear();
        // The main window refreshes its own group list first, and the copy below is taken from
        // that. Texts are copied because a list item belongs to the one widget that holds it.
        if (top_) top_->groupsRead();
        if (top_)
            for (int i = 0; i < top_->listGroup->count(); ++i) listGroup->addItem(top_->listGroup->item(i)->text());
    }
}

void frmSmallFind::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The form is loaded before it is visible, so the cursor is put in the word box at each
    // showing.
    txtFind->setFocus();
}

void frmSmallFind::Command1_Click(int index) {
    trap("SmallFind", "Command1_Click", [&] {
        answered_ = true;
        if (index == 0) {
            gFindText = txtFind->text();
            FindDialogParts::saveAndClearIfAll(optScope);
            const int at = cboFind->currentIndex();
            // Position 4 and no selection (-1) both give the last mode, so the table is never
            // indexed out of range.
            gFindMode = QString::fromUtf8(at >= 0 && at <= 3 ? kModes[at] : kModes[4]);
            accept();
        } else {
            gFindText = QStringLiteral("-1");
            gFindMode.clear();
            QDialog::reject();
        }
    });
}

// isHidden() reads the list's own flag and does not depend on whether the dialog is on screen,
// which makes this a plain toggle.
void frmSmallFind::xCmdGroup_Click() { listGroup->setVisible(listGroup->isHidden()); }

void frmSmallFind::listGroup_Click() {
    if (QListWidgetItem* item = listGroup->currentItem()) txtFind->setText(item->text());
    listGroup->hide();
    // Choosing a group confirms at once, so the comparison and scope in force are those set before
    // the click.
    Command1_Click(0);
}

// Esc and the close box cancel.
void frmSmallFind::reject() {
    // Without an answer yet, the cancel branch runs first so that the caller finds "-1"; that
    // branch then closes the dialog through the base class.
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}
