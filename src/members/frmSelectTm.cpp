/*
 * Lets the user type two row positions, corrects them against count_ and publishes them as whole
 * numbers in gFindFrom and gFindTo. Form_Load empties both globals first, and they are filled only
 * when OK accepts a range, so Esc needs no handling of its own here. Corrections run when a box
 * loses focus and again on OK. The event filter on both boxes supplies that focus handling and
 * lets Enter and the arrow keys move between controls.
 */
#include "members/frmSelectTm.h"
#include "platform/ui/Pictures.h"

#include "members/RecordFlags.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/OptionFolder.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

QString frmSelectTm::settingsPath() { return optionFile(QStringLiteral("STerm.opt")); }

frmSelectTm::frmSelectTm(int recordCount, QWidget* parent) : QDialog(parent), count_(recordCount) {
    setObjectName(QStringLiteral("frmSelectTm"));
    setWindowTitle(QStringLiteral("범위 선택"));
    setFixedSize(twipsSize(4575, 1410));
    setFont(QFont(QStringLiteral("굴림체"), 12));

    Label1[0] = new QLabel(QStringLiteral("처음위치"), this);
    setTwips(Label1[0], 120, 150, 1100, 285);
    Label1[4] = new QLabel(QStringLiteral(" 끝 위치"), this);
    setTwips(Label1[4], 120, 540, 1100, 285);
    for (int i = 0; i < 2; ++i) {
        txtTerm[i] = new QLineEdit(this);
        txtTerm[i]->setObjectName(QStringLiteral("txtTerm_%1").arg(i));
        txtTerm[i]->setMaxLength(8);
        setTwips(txtTerm[i], 1260, 120 + i * 390, 1300, 360);  // tall enough for its 12-point face
        // Routes focus and key events of the box through eventFilter below, the only place that
        // calls txtTerm_LostFocus.
        txtTerm[i]->installEventFilter(this);
    }
    Label2 = new QLabel(this);
    setTwips(Label2, 120, 960, 3000, 285);
    Command1[0] = new QPushButton(this);
    Command1[0]->setIcon(ui::picture("go-next"));
    setTwips(Command1[0], 3000, 120, 1400, 360);
    Command1[1] = new QPushButton(this);
    Command1[1]->setIcon(ui::picture("process-stop"));
    setTwips(Command1[1], 3000, 540, 1400, 360);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    trap("SelectTm", "Form_Load", [&] { Form_Load(); });
}

void frmSelectTm::Form_Load() {
    gFindFrom.clear();
    gFindTo.clear();
    Label2->setText(QStringLiteral("전체 레코드 수 : ") + QString::number(count_));
    const QString path = settingsPath();
    if (!SettingsFile::exists(path)) SettingsFile::writeLines(path, {QStringLiteral("1"), QString::number(count_)});
    // Pairs to the end of the file: the last pair counts.
    const QStringList lines = SettingsFile::readLines(path);
    // Each pair overwrites the one before. A single line gives no pair and leaves the boxes empty.
    // A remembered last row may exceed today's count; it is shown as stored and lowered later by
    // clampLast.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        txtTerm[0]->setText(lines[i]);
        txtTerm[1]->setText(lines[i + 1]);
    }
    Gm::CenterForm(*this);
}

double frmSelectTm::term(int index) const { return RecordFlags::numericValue(txtTerm[index]->text()); }

void frmSelectTm::clampFirst(bool notAboveZero) {
    // The two tests differ only between 0 and 1: a value of 0.5 passes the first, used on OK, but
    // is raised to 1 by the second, used on focus loss.
    if (notAboveZero ? term(0) <= 0 : term(0) < 1) txtTerm[0]->setText(QStringLiteral("1"));
}

void frmSelectTm::clampLast() {
    // Only the upper limit is handled: with 120 rows, 500 becomes 120. A last row below the first
    // is left for the check in Command1_Click.
    if (term(1) > count_) txtTerm[1]->setText(QString::number(count_));
}

void frmSelectTm::txtTerm_LostFocus(int index) {
    trap("SelectTm", "txtTerm_LostFocus", [&] {
        QString text = txtTerm[index]->text();
        txtTerm[index]->setText(Gm::Su(text));
        // Both ends are corrected whichever box was left.
        clampFirst(false);
        clampLast();
    });
}

void frmSelectTm::Command1_Click(int index) {
    trap("SelectTm", "Command1_Click", [&] {
        if (index == 1) {
            gFindFrom.clear();
            gFindTo.clear();
            reject();
            return;
        }
        clampFirst(true);
        clampLast();
        // As the last row is at most count_ by now, passing this test also keeps the first within
        // the list. With an empty list, 1 to 0 is refused here. The dialog stays open for another
        // try.
        if (term(1) < term(0)) {
            ui::message(QStringLiteral("시작번호가 끝번호보다 높을 수 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            gFindFrom.clear();
            gFindTo.clear();
            return;
        }
        SettingsFile::writeLines(settingsPath(), {txtTerm[0]->text(), txtTerm[1]->text()});
        // The cast drops any fraction, so 12.9 is handed back as "12", while the file keeps the
        // text as typed.
        gFindFrom = QString::number(static_cast<qint64>(term(0)));
        gFindTo = QString::number(static_cast<qint64>(term(1)));
        accept();
    });
}

bool frmSelectTm::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (watched != txtTerm[i]) continue;
        // Not swallowed: after the correction the event goes on to the base filter, so the box
        // still finishes its own focus handling.
        if (e->type() == QEvent::FocusOut) {
            txtTerm_LostFocus(i);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Up moves back only from the second box; in the first it falls through to normal
            // handling. Enter and Down move forward.
            if (key == Qt::Key_Up && i == 1) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
            else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
                Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
            else return QDialog::eventFilter(watched, e);
            // Stops the key here, so Enter moves on without also pressing a default button of the
            // dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
