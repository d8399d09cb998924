/*
 * Implements two separate dialogs that share their frame, scope buttons and OK/cancel pair through
 * FindDialogParts. Each constructor builds the controls, connects the buttons to Command1_Click
 * and then runs Form_Load. The number dialog checks its range and remembers it in a file, while
 * the print-place dialog keeps nothing between uses. Results travel in the shared find globals,
 * and the two signal a cancel differently: the number dialog leaves both ends empty, the place
 * dialog writes "-1".
 */
#include "members/frmFindRange.h"

#include "members/FindDialogParts.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>


// --- 번호별 검색 ----------------------------------------------------------------

QString frmFindNo8::settingsPath() { return optionFile(QStringLiteral("no8.opt")); }

frmFindNo8::frmFindNo8(QWidget* parent) : QDialog(parent) {
    FindDialogParts::fixedDialog(*this, QStringLiteral("번호별 검색"), 5700, 1560);
    optScope = FindDialogParts::scopeOptions(*this, 120);
    Label1[0] = new QLabel(QStringLiteral("처음번호"), this);
    Label1[1] = new QLabel(QStringLiteral(" 끝번호"), this);
    txtFirstNal[0] = new QLineEdit(this);
    txtLastNal[0] = new QLineEdit(this);
    // One pass for each end of the range; the second label and box sit 2040 twips to the right of
    // the first, so the last number's box starts at 3060.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = i == 0 ? txtFirstNal[0] : txtLastNal[0];
        box->setMaxLength(8);
        QPalette yellow = box->palette();
        yellow.setColor(QPalette::Base, QColor(255, 255, 192));
        box->setPalette(yellow);
        setTwips(Label1[i], 120 + i * 2040, 600, 900, 255);
        setTwips(box, 1020 + i * 2040, 570, 1000, 315);
    }
    Command1 = FindDialogParts::okCancel(*this, 4260);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    trap("FindNo8", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

// Resets the globals and shows 0 to 1000 before the file is touched, so the boxes are filled even
// if reading fails.
void frmFindNo8::Form_Load() {
    FindDialogParts::applyScope(optScope);
    gFindFrom.clear();
    gFindTo.clear();
    txtFirstNal[0]->setText(QStringLiteral("0"));
    txtLastNal[0]->setText(QStringLiteral("1000"));
    const QString path = settingsPath();
    if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, {QStringLiteral("0"), QStringLiteral("1000")});
    // Read whole before anything is applied: a short file keeps the defaults.
    const QStringList lines = SettingsFile::readLines(path);
    if (lines.size() < 2) throw AppError(62, QStringLiteral("Input past end of file"));
    const int at = (lines.size() / 2 - 1) * 2;  // pairs to the end: the last counts
    txtFirstNal[0]->setText(lines[at]);
    txtLastNal[0]->setText(lines[at + 1]);
}

void frmFindNo8::Command1_Click(int index) {
    trap("FindNo8", "Command1_Click", [&] {
        if (index == 0) {
            const QString first = txtFirstNal[0]->text(), last = txtLastNal[0]->text();
            // The comparison is by value, not by text: 50 to 9 is refused although "9" sorts after
            // "50". Equal numbers pass and search for a single one.
            if (SettingsFile::number(last) < SettingsFile::number(first)) {
                ui::message(QStringLiteral("시작번호가 끝번호보다 높을 수 수 없습니다"), ui::Buttons::Ok, ui::Icon::None,
                            gAppTitle);
                gFindFrom.clear();
                gFindTo.clear();
                // Returns with the dialog still open and answered_ still false, so the user can
                // correct the range, and a later Esc still runs the cancel branch.
                return;
            }
            answered_ = true;
            FindDialogParts::saveAndClearIfAll(optScope);
            SettingsFile::writeLines(settingsPath(), {first, last});
            // The texts are handed on just as typed, the same strings that went into the file.
            gFindFrom = first;
            gFindTo = last;
            accept();
        } else {
            answered_ = true;
            gFindFrom.clear();
            gFindTo.clear();
            QDialog::reject();
        }
    });
}

void frmFindNo8::reject() {
    // An Esc or close box before any answer takes the cancel branch, which clears the globals and
    // then calls the base reject itself.
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}

// --- 인쇄위치 찾기 ---------------------------------------------------------------

frmFindPos::frmFindPos(QWidget* parent) : QDialog(parent) {
    FindDialogParts::fixedDialog(*this, QStringLiteral("인쇄위치 찾기"), 5700, 1800);
    optScope = FindDialogParts::scopeOptions(*this, 120);
    Label1[0] = new QLabel(QStringLiteral("인 쇄 위 치"), this);
    setTwips(Label1[0], 120, 540, 1200, 255);
    // Radio buttons under one parent exclude each other by default. The group keeps the place
    // choice independent, so picking 회사 or 자택 does not undo the scope choice.
    auto* place = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        OptNap[i] = new QRadioButton(i == 0 ? QStringLiteral("회사") : QStringLiteral("자택"), this);
        place->addButton(OptNap[i]);
        setTwips(OptNap[i], 1380 + i * 1000, 510, 900, 300);
    }
    OptNap[0]->setChecked(true);
    Label1[1] = new QLabel(QStringLiteral("조회하시는 조건을 선택해 주세요"), this);
    setTwips(Label1[1], 120, 960, 3900, 255);
    Command1 = FindDialogParts::okCancel(*this, 4260);
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    trap("FindPos", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

// Only the scope buttons need preparing; 회사 was already ticked in the constructor, so there is
// always a place selected.
void frmFindPos::Form_Load() { FindDialogParts::applyScope(optScope); }

void frmFindPos::Command1_Click(int index) {
    trap("FindPos", "Command1_Click", [&] {
        answered_ = true;
        if (index == 0) {
            FindDialogParts::saveAndClearIfAll(optScope);
            // On OK the text is emptied and the place goes into gFindFrom, "0" for 회사 and "1" for
            // 자택. Clearing also removes a "-1" left by an earlier cancel.
            gFindText.clear();
            gFindFrom = OptNap[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
            accept();
        } else {
            // Both globals get the cancel mark, so a caller can test either one.
            gFindText = QStringLiteral("-1");
            gFindFrom = QStringLiteral("-1");
            QDialog::reject();
        }
    });
}

void frmFindPos::reject() {
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}
