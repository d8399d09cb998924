// New-record mode of the main screen: entering it with the boxes emptied or
// kept and the next customer code proposed, leaving it unsaved, and the copy
// of the shown member.
#include "members/frmTop.h"

#include "members/FieldRoles.h"
#include "members/NewRecord.h"
#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"
#include "shell/MainForm.h"
#include "shared/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Switches the main screen in and out of new-record mode. A hidden xCmdAddNew is the mark of that
// mode: xCmdAddNew_Click hides it and disables the browsing commands, and xcmdCancel_Click shows
// it, enables them again and rereads the stored member. Copying takes the same way in with the
// boxes kept, then presses save. The save and cancel buttons stay outside setBrowsingCommands,
// since they are the ways out.
QPushButton* commandButton(const char* name, const char* caption, const char* tip, QWidget* parent,
                           double left) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(tip));
    setTwips(b, left, 6600, 1000, 400);
    return b;
}

}  // namespace

void frmTop::buildNewRecordCommands() {
    xCmdCancel = commandButton("xCmdCancel", "취소", "입력을 취소합니다.", xFrame, 1180);
    xCmdCopy = commandButton("xCmdCopy", "복사", "성명만 다른 복사본을 만듭니다.", xFrame, 2240);
    xCmdDelete = commandButton("xCmdDelete", "삭제", "현재 선택된 사람을 삭제합니다", xFrame, 3300);
    xCmdAddNew->setToolTip(QStringLiteral("새로 입력할때 누르세요"));
    chkClear->setToolTip(QStringLiteral("입력 버튼을 누르면 화면을 지움"));
    mnuCopyMan = mnuFind->addAction(QStringLiteral("현재자료복사본 만듬"));
    mnuCopyMan->setShortcut(Qt::Key_F8);

    connect(xCmdAddNew, &QPushButton::clicked, this, [this] { xCmdAddNew_Click(); });
    connect(xCmdCancel, &QPushButton::clicked, this, [this] { xcmdCancel_Click(); });
    connect(xCmdCopy, &QPushButton::clicked, this, [this] { xCmdCopy_Click(); });
    connect(xCmdDelete, &QPushButton::clicked, this, [this] { xCmdDelete_Click(); });
    connect(mnuCopyMan, &QAction::triggered, this, [this] { mnuCopyMan_Click(); });
    connect(xChkNumber, &QCheckBox::toggled, this, [this] { xChkNumber_Click(); });
    // toggled fires only on a change, so one direct call brings the two number boxes in line with
    // the check box's starting state.
    xChkNumber_Click();
}

// Entering the mode passes false and leaving it passes true. Widgets not yet built are skipped, so
// a call during construction does no harm.
void frmTop::setBrowsingCommands(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(xCmdDelete), static_cast<QWidget*>(xCmdCopy),
                       static_cast<QWidget*>(cmdAllSelect), static_cast<QWidget*>(xCboItem[0]),
                       static_cast<QWidget*>(xCboItem[1]), static_cast<QWidget*>(DBGrid1),
                       static_cast<QWidget*>(OptSort[0]), static_cast<QWidget*>(OptSort[1])})
        if (w) w->setEnabled(enabled);
    // Only the tab strip stops switching pages: the save and the boxes
    // typed into sit on its pages and must stay usable.
    if (SSTab1) SSTab1->tabBar()->setEnabled(enabled);
    // Disabling a menu's own action greys the whole menu at once. The help menu is not listed and
    // stays open to use.
    for (QMenu* m : {mnuFile, mnuFind, mnuOption, mnuWrite})
        if (m) m->menuAction()->setEnabled(enabled);
    if (xCmdExit) xCmdExit->setEnabled(enabled);
    // Commands that other parts of the screen add, found by their names.
    for (const char* name : {"xCmdPrint", "cmdFirst", "CmdTerm", "FrameFind", "xCmdSheet", "xCmdEditZip"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setEnabled(enabled);
}

void frmTop::xCmdAddNew_Click() {
    trap("Top", "xCmdAddNew_Click", [&] {
        if (!xCmdSaveTag.isEmpty()) {
            // A payment-date result is listed: only back to the whole list.
            xCmdSaveTag.clear();
            cmdFirst_Click();
            return;
        }
        listGroup->hide();
        xCmdAddNew->hide();
        setBrowsingCommands(false);

        // True when box 0 carries the Nal role; it decides both the date filled in below and where
        // the cursor lands.
        const bool dateFirst = roleMenus && roleMenus->isOn(FieldRole::Nal, 0);
        if (chkClear->isChecked()) {
            // Has to come first: the group and date written after it would otherwise be wiped.
            txtClear();
            if (!lastSavedGroup.isEmpty()) txtData[19]->setText(lastSavedGroup);
            if (dateFirst) {
                MainForm* frame = MainForm::instance();
                // The main window's date picker wins over today's date when it exists. 5 March
                // 2024 is written as 2024.03.05.
                const QDate day = frame && frame->DTPicker1 ? frame->DTPicker1->date() : sys::today();
                txtData[0]->setText(day.toString(QStringLiteral("yyyy.MM.dd")));
            }
        } else {
            // The other boxes keep the shown member's values, which is what xCmdCopy_Click relies
            // on.
            txtData[1]->clear();
        }
        lblDDD->clear();
        if (xChkNumber->isChecked())
            txtData[33]->setText(NewRecord::nextCustomerCode(gDbMember, xTxtCount->text(), xTxtCount0->text()));

        // Box 0 without a date role; with one, box 1 if a code was just proposed, otherwise box
        // 33, where the code still has to be typed.
        if (!dateFirst) txtData[0]->setFocus();
        else if (xChkNumber->isChecked()) txtData[1]->setFocus();
        else txtData[33]->setFocus();
    });
}

void frmTop::xcmdCancel_Click() {
    trap("Top", "xcmdCancel_Click", [&] {
        listGroup->hide();
        xCmdAddNew->show();
        setBrowsingCommands(true);
        // Looked up by name, as the postal-code list may not exist.
        if (auto* zip = findChild<QWidget*>(QStringLiteral("ListZipCode"))) zip->hide();
        // Back to the stored member: what was typed is dropped.
        DataRefresh(float(Data1->AbsolutePosition()));
    });
}

void frmTop::xCmdCopy_Click() {
    trap("Top", "xCmdCopy_Click", [&] {
        // Refuses a second copy while a new record is open, and a copy from an empty list.
        if (xCmdAddNew->isHidden() || Data1->RecordCount() == 0) return;
        if (!xCmdSaveTag.isEmpty()) {
            xCmdSaveTag.clear();
            cmdFirst_Click();
            return;
        }
        chkClear->setChecked(false);
        // Read now, because the add step empties box 1.
        const QString name = txtData[1]->text();
        // The copy carries no dues.
        bSettingMonths = true;
        // With chkClear off the add step leaves the months alone, so the twelve amounts, dates and
        // ticks are emptied here.
        for (int m = 0; m < 12; ++m) {
            xtxtDon[m]->clear();
            xTxtDate[m]->clear();
            xCheckNap[m]->setChecked(false);
        }
        bSettingMonths = false;
        xCmdAddNew_Click();
        chkClear->setChecked(true);
        // A member named "Kim" is copied as "_사본_Kim".
        txtData[1]->setText(QStringLiteral("_사본_") + name);
        // Runs whatever is connected to the button, as a press by hand would; a disabled button
        // would ignore it.
        xCmdSave->click();
        txtData[33]->setFocus();
    });
}

void frmTop::mnuCopyMan_Click() {
    trap("Top", "mnuCopyMan_Click", [&] { xCmdCopy_Click(); });
}

void frmTop::xChkNumber_Click() {
    trap("Top", "xChkNumber_Click", [&] {
        // Both boxes only feed nextCustomerCode, so they show just while numbering is on.
        xTxtCount->setVisible(xChkNumber->isChecked());
        xTxtCount0->setVisible(xChkNumber->isChecked());
    });
}
