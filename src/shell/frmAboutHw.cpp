/*
 * Builds a fixed-size window in the constructor and fills it in Form_Load, which the constructor
 * calls last because it writes into the labels made before it. Title and icon come from the
 * running application, the version from two build constants. Each way of closing it ends in
 * cmdOK_Click.
 */
#include "shell/frmAboutHw.h"

#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shell/WindowHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

QString aboutVersionText(int major, int minor) {
    return QStringLiteral("버전 ") + QString::number(major) + u'.' + QString::number(minor);
}

frmAboutHw::frmAboutHw(QWidget* parent) : QDialog(parent) {
    makeFixedDialog(*this, 5730, 3555);

    // Only the position is set here; Form_Load sizes the label once it knows whether there is an
    // icon.
    picIcon = new QLabel(this);
    picIcon->move(twipsToPx(240), twipsToPx(240));
    lblTitle = new QLabel(this);
    setTwips(lblTitle, 1050, 240, 3885, 480);
    QFont big = lblTitle->font();
    big.setPointSize(14);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(this);
    setTwips(lblVersion, 1050, 780, 3885, 225);
    lblDescription = new QLabel(this);
    setTwips(lblDescription, 1050, 1125, 4065, 1170);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The etched separator: a grey line over a white one.
    Line1[1] = new QFrame(this);
    Line1[1]->setFrameShape(QFrame::HLine);
    // The grey line starts at 2445 and is 15 high, so it ends at 2460, where the white one begins;
    // moving one means moving the other.
    setTwips(Line1[1], 120, 2445, 5490, 15);
    Line1[1]->setStyleSheet(QStringLiteral("background: #808080; border: none;"));
    Line1[0] = new QFrame(this);
    Line1[0]->setFrameShape(QFrame::HLine);
    setTwips(Line1[0], 120, 2460, 5490, 30);
    Line1[0]->setStyleSheet(QStringLiteral("background: white; border: none;"));

    lblDisclaimer = new QLabel(this);
    setTwips(lblDisclaimer, 255, 2625, 3510, 825);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = lblDisclaimer->font();
    small.setPointSize(8);
    lblDisclaimer->setFont(small);

    cmdOK = new QPushButton(QStringLiteral("확인(&C)"), this);
    setTwips(cmdOK, 3960, 3180, 1620, 345);
    // Enter presses this button.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    Form_Load();
}

void frmAboutHw::Form_Load() {
    trap("AboutHw", "Form_Load", [&] {
        setWindowTitle(gAppTitle + QStringLiteral(" 정보"));
        const QIcon icon = QApplication::windowIcon();
        // Without an application icon the label stays empty and adjustSize shrinks it accordingly.
        if (!icon.isNull()) picIcon->setPixmap(icon.pixmap(32, 32));
        picIcon->adjustSize();
        lblTitle->setText(gAppTitle);
        lblVersion->setText(aboutVersionText(HOEWON_VERSION_MAJOR, HOEWON_VERSION_MINOR));
        lblDescription->setText(QStringLiteral(
            "회원 명부와 월별 회비를 관리하고, 지로용지·봉투·라벨·명단 등을 인쇄하는 프로그램입니다."));
        lblDisclaimer->setText(QStringLiteral(
            "경고: 이 프로그램은 저작권법과 국제 협약의 보호를 받습니다. 이 프로그램의 전부 또는 "
            "일부를 무단으로 복제하거나 배포하면 민사 및 형사상의 처벌을 받을 수 있습니다."));
        Gm::CenterForm(*this);
    });
}

void frmAboutHw::cmdOK_Click() {
    // Esc and the title bar's close button reach this through the overridden reject, so the
    // dialog's result is Accepted for them too. It must not call reject, which would lead straight
    // back here.
    trap("AboutHw", "cmdOK_Click", [&] { accept(); });
}
