#include "cms/xfrmCMSViri.h"

#include "cms/CmsMonth.h"
#include "cms/ShowOnce.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPointer<xfrmCMSViri> gLoaded;
}

xfrmCMSViri::xfrmCMSViri() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("xfrmCMSViri"));
    setWindowTitle(QStringLiteral("금융결제원 CMS 자동이체 내역"));
    resize(twipsSize(14385, 9285));

    lblViriNo2 = new QLabel(QStringLiteral("년월선택"), this);
    setTwips(lblViriNo2, 2460, 150, 735, 315);
    xDtJobYear = new QDateEdit(this);
    xDtJobYear->setObjectName(QStringLiteral("xDtJobYear"));
    xDtJobYear->setDisplayFormat(QStringLiteral("yyyy"));
    setTwips(xDtJobYear, 3240, 120, 900, 315);
    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboMonth->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 192); }"));
    for (int m = 1; m <= 12; ++m) cboMonth->addItem(QString::number(m) + QStringLiteral(" 월내역"));
    setTwips(cboMonth, 4200, 120, 1300, 315);

    Frame1 = new QFrame(this);
    setTwips(Frame1, 1410, 8100, 11415, 1065);
    xCmdIPCheck = new QPushButton(QStringLiteral("미입금처리"), Frame1);
    xCmdIPCheck->setObjectName(QStringLiteral("xCmdIPCheck"));
    setTwips(xCmdIPCheck, 2580, 510, 1695, 345);
    xTxtNal = new QLineEdit(QStringLiteral("25"), Frame1);
    setTwips(xTxtNal, 4400, 510, 500, 345);
    auto* day = new QLabel(QStringLiteral("일"), Frame1);
    setTwips(day, 4950, 540, 300, 315);
}

void xfrmCMSViri::Form_Load(QObject* opener) {
    // The month as the main screen handed it over: "yyyyMM".
    const int year = gCmsMonth.left(4).toInt();
    const int month = gCmsMonth.right(2).toInt();
    const QDate first(year, 1, 1);
    if (first.isValid()) {
        xDtJobYear->setDate(first);
        xDtJobYear->setProperty("Tag", first.toString(QStringLiteral("yyyy")));
    }
    if (month >= 1 && month <= 12) cboMonth->setCurrentIndex(month - 1);

    const bool fromDuesTab = opener && opener->property("Tag").toString() == u"1";
    if (fromDuesTab) opener->setProperty("Tag", QString());
    xCmdIPCheck->setVisible(fromDuesTab);
    Gm::CenterForm(*this);
}

xfrmCMSViri* xfrmCMSViri::Show(QObject* opener) {
    return showOnce(gLoaded, [opener](xfrmCMSViri& w) { w.Form_Load(opener); });
}

xfrmCMSViri* xfrmCMSViri::loaded() { return gLoaded; }
