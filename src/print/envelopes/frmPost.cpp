/*
 * Edits the shared values of the postage mark: its position, size, two gaps and two text lines.
 * The constructor builds the controls and then copies the globals into them through Form_Load. The
 * confirm button copies the texts back, while cancel leaves the globals untouched. Nothing is
 * written to a file here, so saving stays with the caller.
 */
#include "print/envelopes/frmPost.h"
#include "platform/ui/Pictures.h"

#include "print/envelopes/MarkOutline.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

frmPost::frmPost(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("그림 편집"));
    setFixedSize(twipsSize(6060, 4500));
    setObjectName(QStringLiteral("frmPost"));
    // The selector needs the object name set above, and it keeps the grey background off the child
    // widgets.
    setStyleSheet(QStringLiteral("QDialog#frmPost { background: #C0C0C0; }"));
    auto edit = [](QWidget* parent, double l, double t, double w, double h) {
        auto* e = new QLineEdit(parent);
        setTwips(e, l, t, w, h);
        return e;
    };
    auto label = [this](const QString& text, double l, double t, double w) {
        auto* lb = new QLabel(text, this);
        setTwips(lb, l, t, w, 300);
        return lb;
    };
    Picture1 = new MarkPicture(this);
    setTwips(Picture1, 1500, 600, 1695, 1695);
    // Both text lines are made by the picture and lie on it, at places relative to it; the gaps
    // and measures are ordinary boxes of the dialog.
    Text2[0] = Picture1->addLine(QString(), 135, 600);
    txtBul = Picture1->addLine(QString(), 120, 900);
    Text2[1] = edit(this, 480, 1050, 540, 300);
    label(QStringLiteral("mm"), 1050, 1050, 390);
    Text2[2] = edit(this, 1800, 180, 540, 300);
    label(QStringLiteral("mm"), 2370, 180, 390);
    Text1[2] = edit(this, 1800, 2400, 540, 300);
    label(QStringLiteral("<- 가로 길이(15-60mm)"), 2400, 2400, 2400);
    Text1[3] = edit(this, 3300, 1200, 540, 300);
    label(QStringLiteral("<- 세로 길이(15-60mm)"), 3900, 1200, 2100);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    setTwips(divider, 120, 2790, 5820, 60);
    label(QStringLiteral("그림이 봉투에 인쇄될 위치"), 240, 2940, 3000);
    Text1[1] = edit(this, 240, 3330, 540, 300);
    label(QStringLiteral("<- 가로 위치(50-320mm)"), 840, 3330, 2400);
    Text1[0] = edit(this, 240, 3720, 540, 300);
    label(QStringLiteral("<- 세로 위치(0-40mm)"), 840, 3720, 2400);
    const char* const icons[2] = {"go-next", "process-stop"};
    const char* tips[2] = {"확인", "취소"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setIcon(ui::picture(icons[i]));
        Command1[i]->setToolTip(QString::fromUtf8(tips[i]));
        setTwips(Command1[i], 4680, 3000 + i * 600, 1080, 480);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // Last, because it fills controls that must all exist.
    Form_Load();
}

void frmPost::Form_Load() {
    logAndRethrow("Post", "Form_Load", [&] {
        Gm::CenterForm(*this);
        // The order ties Text1[0] to the top, [1] to the left, [2] to the width and [3] to the
        // height. Command1_Click repeats this list, and the two must agree or confirming would
        // swap values.
        const QString* marks[4] = {&gMarkTop, &gMarkLeft, &gMarkWidth, &gMarkHeight};
        for (int i = 0; i < 4; ++i) Text1[i]->setText(*marks[i]);
        Text2[0]->setText(gPostOffice);
        Text2[1]->setText(gMarkGap1);
        Text2[2]->setText(gMarkGap2);
        txtBul->setText(gMarkText);
        // Shifts the centred dialog by a third of its size, about 2020 twips left and 1500 up, so
        // it must follow CenterForm.
        move(x() - width() / 3, y() - height() / 3);
    });
}

void frmPost::Command1_Click(int index) {
    logAndRethrow("Post", "Command1_Click", [&] {
        if (index == 0) {
            QString* marks[4] = {&gMarkTop, &gMarkLeft, &gMarkWidth, &gMarkHeight};
            // The texts go over as typed, without trimming or conversion to numbers.
            for (int i = 0; i < 4; ++i) *marks[i] = Text1[i]->text();
            gPostOffice = Text2[0]->text();
            gMarkGap1 = Text2[1]->text();
            gMarkGap2 = Text2[2]->text();
            gMarkText = txtBul->text();
        }
        // Ends the modal loop only after the globals are written, so the caller reads the new
        // values.
        done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
    });
}
