#include "members/frmSmallFind.h"

#include "members/FindConditions.h"
#include "postal/frmZipEdit.h"
#include "shared/ErrLog.h"
#include "shared/FindState.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {
constexpr int kZipEditItems = 1000;
}

frmSmallFind::frmSmallFind(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("찾기"));
    setFixedSize(twipsSize(5895, 1935));
    setFont(QFont(QStringLiteral("굴림체"), 12));

    optScope[0] = new QRadioButton(QStringLiteral("전체 자료"), this);
    optScope[1] = new QRadioButton(QStringLiteral("현재 검색된 자료"), this);
    setTwips(optScope[0], 120, 120, 1755, 330);
    setTwips(optScope[1], 1935, 120, 2295, 330);
    optScope[0]->setChecked(true);

    lblFind = new QLabel(this);
    lblFind->setAlignment(Qt::AlignCenter);
    setTwips(lblFind, 60, 1320, 1515, 330);
    cboFind = new QComboBox(this);
    cboFind->addItems({QStringLiteral("비슷"), QStringLiteral("아님"), QStringLiteral("같음"), QStringLiteral("시작"),
                       QStringLiteral("위치")});
    setTwips(cboFind, 1620, 1290, 1035, 390);
    txtFind = new QLineEdit(this);
    setTwips(txtFind, 2760, 1290, 3015, 390);

    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(style()->standardIcon(pictures[i]), i == 0 ? QStringLiteral("찾기") : QStringLiteral("취소"), this);
        setTwips(Command1[i], 4440, 120 + i * 480, 1305, 405);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);

    trap("SmallFind", "Form_Load", [&] { Form_Load(); });
    Gm::CenterForm(*this);
}

void frmSmallFind::Form_Load() {
    optScope[1]->setEnabled(!gFindCond[0].text.isEmpty());
    txtFind->clear();
    cboFind->setCurrentIndex(0);
    if (gFindItem >= kZipEditItems && frmZipEdit::isLoaded()) {
        const frmZipEdit& editor = frmZipEdit::instance();
        const int field = gFindItem - kZipEditItems;
        if (field >= 0 && field < int(editor.Label1.size())) lblFind->setText(editor.Label1[field]->text());
        txtFind->setInputMethodHints(editor.txtData[1]->inputMethodHints());
    }
}

void frmSmallFind::Command1_Click(int index) {
    trap("SmallFind", "Command1_Click", [&] {
        answered_ = true;
        if (index == 1) {
            gFindText = QStringLiteral("-1");
            gFindMode.clear();
            QDialog::reject();
            return;
        }
        static const QString modes[] = {QString(), QStringLiteral(" not "), QStringLiteral("Same"), QStringLiteral("  "),
                                        QStringLiteral("Position")};
        gFindText = txtFind->text();
        gFindMode = modes[qBound(0, cboFind->currentIndex(), 4)];
        if (optScope[0]->isChecked()) FindStack::saveAndClear();
        accept();
    });
}

// Esc and the close box cancel.
void frmSmallFind::reject() {
    if (!answered_) Command1_Click(1);
    else QDialog::reject();
}
