/*
 * Adds a white panel with the deposit details and message prices to the web page window it derives
 * from. The constructor creates the panel and labels first, because Form_Load writes into them at
 * once. placeControls then arranges browser, panel and exit button from the size it is given.
 */
#include "sms/frmWeb.h"

#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmWeb::frmWeb(const QString& smsPrice, const QString& lmsPrice, QWidget* parent)
    : WebPageWindow("frmWeb", QStringLiteral("결재 화면"), false, parent) {
    setObjectName(QStringLiteral("frmWeb"));
    Frame1 = new QFrame(this);
    // Without this the frame would not fill its background, and the white set in the palette would
    // not show.
    Frame1->setAutoFillBackground(true);
    QPalette white = Frame1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(white);
    Label1 = new QLabel(Frame1);
    Label2 = new QLabel(Frame1);
    gLblOneMoney = new QLabel(QStringLiteral("건당발송비용 : "), Frame1);
    setFixedSize(twipsSize(8400, 3300));
    Form_Load(smsPrice, lmsPrice);
}

void frmWeb::Form_Load(const QString& smsPrice, const QString& lmsPrice) {
    trap("frmWeb", "Form_Load", [&] {
        Label1->setText(installSetting(QStringLiteral("operator/depositAccount")));
        Label2->setText(installSetting(QStringLiteral("operator/depositHolder")));
        gLblOneMoney->setText(QStringLiteral("건당발송비용 : 단문-") + smsPrice + QStringLiteral("원  장문-") + lmsPrice +
                              QStringLiteral("원"));
    });
}

void frmWeb::placeControls(double width, double height) {
    // Positions are in twips and tied to the bottom edge. At a height of 3300 the browser spans
    // 120 to 1620, the panel 1680 to 2580 and the button 2700 to 3150, so nothing overlaps.
    setTwips(WebBrowser1, 120, 120, width - 240, height - 1800);
    setTwips(Frame1, 120, height - 1620, width - 240, 900);
    setTwips(Label1, 120, 60, width - 480, 255);
    setTwips(Label2, 120, 330, width - 480, 255);
    setTwips(gLblOneMoney, 120, 600, width - 480, 255);
    setTwips(xCmdExit, width - 1320, height - 600, 1200, 450);
}
