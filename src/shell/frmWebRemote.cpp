#include "shell/frmWebRemote.h"

#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
constexpr const char* kSource = "frmWebRemote";
constexpr int kTicksOpen = 300;
}  // namespace

frmWebRemote::frmWebRemote(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWebRemote"));
    setWindowTitle(QStringLiteral("원격지원요청"));

    WebBrowser1 = new QLabel(this);
    setTwips(WebBrowser1, 120, 120, 5760, 900);
    WebBrowser1->setWordWrap(true);
    WebBrowser1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    xCmdExit = new QPushButton(QStringLiteral("닫기"), this);
    setTwips(xCmdExit, 4680, 1140, 1200, 450);
    xCmdExit->setToolTip(QStringLiteral("End"));
    xCmdExit->setAutoDefault(false);
    connect(xCmdExit, &QPushButton::clicked, this, &frmWebRemote::xCmdExit_Click);

    resize(twipsSize(6000, 1800));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmWebRemote::Timer1_Timer);
    Timer1->start();
}

void frmWebRemote::Form_Resize() {
    trap(kSource, "Form_Resize", [&] {
        WebBrowser1->setText(gWebUrl);
        // An embedded browser reloaded the page at every resize; the desktop's
        // browser would open a new tab each time, so the page opens once.
        if (opened_ != gWebUrl) {
            opened_ = gWebUrl;
            sys::openUrl(QUrl(gWebUrl));
        }
        mTick = 0;
    });
}

void frmWebRemote::Timer1_Timer() {
    trap(kSource, "Timer1_Timer", [&] {
        if (++mTick >= kTicksOpen) close();
    });
}

void frmWebRemote::xCmdExit_Click() {
    trap(kSource, "xCmdExit_Click", [&] { close(); });
}

void frmWebRemote::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}
