// The member list's width, its selection, its direction, and where a
// filtering search hands its list to the main screen.
#include "members/frmTop.h"

#include "members/StartupRules.h"
#include "shared/ErrLog.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr double kNarrowSheet = 4575, kWideSheet = 12885;

}  // namespace

void frmTop::buildSearchControls() {
    QWidget* listPanel = DBGrid1->parentWidget();
    xCmdSheet = new QPushButton(QStringLiteral("넓게보기"), listPanel);
    xCmdSheet->setObjectName(QStringLiteral("xCmdSheet"));
    xCmdSheet->setToolTip(QStringLiteral("목록을 넓게 보거나 접습니다"));
    xCmdSheet->setProperty("Tag", QString());
    xCmdUnSelect = new QPushButton(QStringLiteral("선택해제"), listPanel);
    xCmdUnSelect->setObjectName(QStringLiteral("xCmdUnSelect"));
    xCmdUnSelect->setToolTip(QStringLiteral("선택된 사람을 모두 해제합니다"));
    connect(xCmdSheet, &QPushButton::clicked, this, [this] { xCmdSheet_Click(); });
    connect(xCmdUnSelect, &QPushButton::clicked, this, [this] { xCmdUnSelect_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(OptSort[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptSort_Click(i);
        });
}

void frmTop::psGridSize() {
    if (!ready) return;
    passOver([&] {
        const int w = twipsToPx(Startup::gridColumnWidth(Data1->RecordCount()));
        DBGrid1->setColumnWidth(0, w);
        DBGrid1->setColumnWidth(1, w);
    });
}

void frmTop::xCmdSheet_Click() {
    trap("Top", "xCmdSheet_Click", [&] {
        QWidget* listPanel = DBGrid1->parentWidget();
        const bool widen = xCmdSheet->property("Tag").toString().isEmpty();
        xCmdSheet->setProperty("Tag", widen ? QStringLiteral("접기") : QString());
        // Wide, it covers the record form; folded, it goes back under the
        // commands laid over its foot, or they would take no click.
        if (widen) listPanel->raise();
        else listPanel->lower();
        listPanel->setAutoFillBackground(widen);
        // The wide list opens leftwards over the record form, from the list's right edge.
        const int right = listPanel->geometry().right();
        const int width = twipsToPx(widen ? kWideSheet : kNarrowSheet);
        listPanel->setGeometry(right + 1 - width, listPanel->y(), width, listPanel->height());
        DBGrid1->resize(width, DBGrid1->height());
        for (QWidget* w : {static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(txtData[0]),
                           static_cast<QWidget*>(gimgPhoto[0])})
            w->setVisible(!widen);
    });
}

void frmTop::xCmdUnSelect_Click() {
    trap("Top", "xCmdUnSelect_Click", [&] {
        gBusy = true;
        cmdAllSelect->setVisible(true);
        DBGrid1->SelBookmarks.clear();
        showGridSelection();
        gBusy = false;
        if (Data1->RecordCount() > 0) DataRefresh(0);
    });
}

void frmTop::OptSort_Click(int) {
    // Set while the record form is emptied or the screen loads, the option changes no order.
    if (!txtData[0]->property("Tag").toString().isEmpty() || !ready) return;
    xCboItem_Click(0);
}

void frmTop::showSearchList(dao::Recordset rs) {
    setListRecordset(std::move(rs));
    psGridSize();
    cmdAllSelect->setVisible(true);
    DataRefresh(0);
}

FindStack::Outcome frmTop::runSearch(const std::function<SqlCond(int slot)>& build, bool byteSwitch,
                                     const QString& procedure) {
    return FindStack::pushAndShow(*this, build, byteSwitch, procedure);
}
