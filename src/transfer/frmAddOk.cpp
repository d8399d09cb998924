/*
 * Asks whether merged rows go into the open file or a new one and leaves the answer in the global
 * gFindFrom. ask() fills in the names, lets Form_Activate decide whether a question is needed at
 * all, and shows the dialog only then. The answered_ flag separates a button's answer from every
 * other way out, which counts as a cancel.
 */
#include "transfer/frmAddOk.h"
#include "platform/ui/Pictures.h"

#include "platform/ui/Ui.h"
#include "shared/FindState.h"
#include "shared/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

frmAddOk::frmAddOk(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAddOk"));
    setWindowTitle(QStringLiteral("현재 파일에 추가"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(5400, 2250));
    Label1 = new QLabel(QStringLiteral("◈ 저장할 파일을 선택해 주세요"), this);
    setTwips(Label1, 240, 150, 4900, 300);
    for (int i = 0; i < 2; ++i) {
        xOptFile[i] = new QRadioButton(this);
        xOptFile[i]->setObjectName(QStringLiteral("xOptFile%1").arg(i));
        setTwips(xOptFile[i], 360, 600 + i * 420, 4800, 330);
    }
    xOptFile[0]->setChecked(true);
    const char* const pictures[] = {"go-next", "process-stop"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setIcon(ui::picture(pictures[i]));
        setTwips(Command1[i], 3060 + i * 1080, 1530, 960, 450);
        // i is captured by value: the loop variable is gone by the time a button is clicked.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

bool frmAddOk::Form_Activate() {
    // With the open file and the new one both named "A", there is nothing to choose: ask() returns
    // "0" without showing a window. The comparison is exact, case included.
    if (Command1Tag[1] == Tag) {
        gFindFrom = QStringLiteral("0");
        answered_ = true;
        return false;
    }
    xOptFile[0]->setText(QStringLiteral("현재 파일(") + Command1Tag[1] + QStringLiteral(")에 추가"));
    xOptFile[1]->setText(Tag + QStringLiteral("를 만들고 추가"));
    return true;
}

void frmAddOk::Command1_Click(int index) {
    // Button 0 confirms the chosen option, button 1 cancels. The constructor checks option 0, so
    // confirming without a choice gives "0".
    if (index == 0) gFindFrom = xOptFile[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    else gFindFrom.clear();
    // Set before accept(), so that the checks in closeEvent and ask() leave the answer alone.
    answered_ = true;
    accept();
}

void frmAddOk::closeEvent(QCloseEvent* e) {
    // The close box is a cancel.
    if (!answered_) gFindFrom.clear();
    QDialog::closeEvent(e);
}

QString frmAddOk::ask(const QString& newName, const QString& sourceName, const QString& openName,
                      QWidget* parent) {
    frmAddOk dialog(parent);
    dialog.Tag = newName;
    dialog.Command1Tag = {sourceName, openName};
    // Cleared first, so an answer from an earlier merge cannot pass for this one's.
    gFindFrom.clear();
    if (dialog.Form_Activate()) {
        ui::showModal(dialog);
        // Escape or any other way out without a button: cancelled.
        if (!dialog.answered_) gFindFrom.clear();
    }
    return gFindFrom;
}
