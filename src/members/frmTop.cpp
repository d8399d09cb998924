#include "members/frmTop.h"

#include "planner/frmPlan.h"
#include "shared/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

frmTop::frmTop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTop"));

    xFrame = new QFrame(this);
    xFrame->setObjectName(QStringLiteral("xFrame"));
    setTwips(xFrame, 0, 0, 11400, 7200);

    Label1[3] = new QLabel(QStringLiteral("주소(회사)"), xFrame);
    setTwips(Label1[3], 120, 2490, 1000, 255);

    FrameMain2 = new QFrame(xFrame);
    FrameMain2->setObjectName(QStringLiteral("FrameMain2"));
    FrameMain2->setFrameShape(QFrame::Box);
    setTwips(FrameMain2, 105, 2460, 5800, 3600);
    FrameMain2->hide();

    FrameMain3 = new QFrame(xFrame);
    FrameMain3->setObjectName(QStringLiteral("FrameMain3"));
    FrameMain3->setFrameShape(QFrame::Box);
    setTwips(FrameMain3, 105, 2460, 5800, 3600);
    FrameMain3->hide();

    FrameMain4 = new QGroupBox(QStringLiteral("회비관리"), xFrame);
    FrameMain4->setObjectName(QStringLiteral("FrameMain4"));
    setTwips(FrameMain4, 105, 2460, 5800, 3600);
    FrameMain4->hide();

    buildShellMenus();
}

void frmTop::Form_Resize() {
    // The main screen's first layout: the frame applies its placement next.
    if (!ready && tag_.isEmpty()) tag_ = QStringLiteral("Control");
}

void frmTop::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

QWidget* frmTop::contentFrame() { return xFrame; }
QWidget* frmTop::extraFieldsPanel() { return FrameMain2; }
QWidget* frmTop::memoPanel() { return FrameMain3; }
QWidget* frmTop::duesPanel() { return FrameMain4; }
QWidget* frmTop::panelAnchor() { return Label1[3]; }

void frmTop::showPlanner() {
    frmPlan& plan = frmPlan::instance();
    plan.show();
    plan.raise();
    plan.activateWindow();
}
