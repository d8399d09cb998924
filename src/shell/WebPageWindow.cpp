/*
 * Shows the address in gWebUrl as text while the desktop's browser displays the page itself.
 * Sizing drives it: resizeEvent lays out the controls and runs Form_Resize, which opens the
 * address and starts the countdown afresh. A one-second timer raises mTick until the window closes
 * itself.
 */
#include "shell/WebPageWindow.h"

#include "platform/sys/Sys.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kTicksOpen = 300;
}  // namespace

WebPageWindow::WebPageWindow(const char* source, const QString& caption, bool quietResize, QWidget* parent)
    : QDialog(parent), source_(source), quietResize_(quietResize) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    WebBrowser1 = new QLabel(this);
    WebBrowser1->setWordWrap(true);
    WebBrowser1->setAlignment(Qt::AlignCenter);
    WebBrowser1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    xCmdExit = new QPushButton(QStringLiteral("닫기"), this);
    xCmdExit->setToolTip(QStringLiteral("End"));
    xCmdExit->setAutoDefault(false);
    connect(xCmdExit, &QPushButton::clicked, this, [this] { xCmdExit_Click(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

// In a window of 6000 x 4000 twips the text spans 120 to 5880 across and ends at 3280 down; the
// button starts at 4680, 3400, so it stays below the text with the same right margin.
void WebPageWindow::placeControls(double width, double height) {
    setTwips(WebBrowser1, 120, 120, width - 240, height - 840);
    setTwips(xCmdExit, width - 1320, height - 600, 1200, 450);
}

void WebPageWindow::Form_Resize() {
    const auto resize = [&] {
        WebBrowser1->setText(gWebUrl);
        // An embedded browser reloaded the page at every resize; the desktop's
        // browser would open a new tab each time, so the page opens once.
        if (opened_ != gWebUrl) {
            // opened_ starts empty, so an empty gWebUrl opens nothing.
            opened_ = gWebUrl;
            sys::openUrl(QUrl(gWebUrl));
        }
        mTick = 0;
    };
    // The same steps run either way; quietResize_ only chooses how an error in them is handled.
    if (quietResize_) passOver(resize);
    else trap(source_, "Form_Resize", resize);
}

void WebPageWindow::Timer1_Timer() {
    trap(source_, "Timer1_Timer", [&] {
        if (++mTick >= kTicksOpen) close();
    });
}

void WebPageWindow::xCmdExit_Click() {
    trap(source_, "xCmdExit_Click", [&] { close(); });
}

void WebPageWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Called from here and not from the constructor, where a derived class's placeControls would
    // not yet be reached.
    placeControls(widthTwips(this), heightTwips(this));
    Form_Resize();
}

void WebPageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Gm::CenterForm(*this);
}
