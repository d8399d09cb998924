#include "cms/xfrmCMS.h"

#include "CmsTestHost.h"
#include "LayoutCheck.h"
#include "TestSupport.h"
#include "cms/TransferGrid.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Screen {
    TempHome home;
    CmsTestHost host;
    xfrmCMS* w = nullptr;
    Screen() { gAppPath = sys::programFolder(); }
    xfrmCMS* show() { return w = xfrmCMS::Show(host); }
    ~Screen() { delete w; }
};

TEST(xfrmCMS, IsLoadedOnceAndOnlyComesToTheFrontWhenShownAgain) {
    Screen s;
    xfrmCMS* w = s.show();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("금융결제원 CMS 자동이체 내역"));
    w->xTxtFind->setText(QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::Show(s.host), w);
    EXPECT_EQ(w->xTxtFind->text(), QStringLiteral("kept"));
    EXPECT_EQ(xfrmCMS::loaded(), w);
    delete w;
    s.w = nullptr;
    EXPECT_EQ(xfrmCMS::loaded(), nullptr);
}

TEST(xfrmCMS, OpensWithTheListTheFileBoxAndTheMonthOfToday) {
    Screen s;
    FixedClock clock(QDateTime(QDate(2024, 12, 3), QTime(9, 0)));
    s.home.write(QStringLiteral("금융결제원자동이체/GW8190123456780925"), "x");
    s.home.write(QStringLiteral("금융결제원자동이체/gw81second"), "x");
    s.home.write(QStringLiteral("금융결제원자동이체/GW8290123456780925"), "x");
    xfrmCMS* w = s.show();
    EXPECT_EQ(w->xtxtNapH->text(), QStringLiteral("1225"));
    EXPECT_TRUE(w->gLblHap->text().isEmpty());
    QStringList files;
    for (int i = 0; i < w->xCboFile->count(); ++i) files << w->xCboFile->itemText(i);
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("GW8190123456780925"), QStringLiteral("gw81second")}));
    EXPECT_EQ(w->xCboFile->currentIndex(), -1);
    EXPECT_EQ(w->xCboKun->property("Tag").toString(), QStringLiteral("Started"));

    QTableWidget* g = w->xGrdSMS2;
    EXPECT_EQ(g->columnCount(), 18);
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->horizontalHeaderItem(6)->text(), QStringLiteral("납부자번호\r\n(변경후)"));
    EXPECT_EQ(g->horizontalHeaderItem(17)->text(), QStringLiteral("처리\r\n"));
    EXPECT_EQ(g->horizontalHeaderItem(0)->icon().cacheKey(), w->grid->imgUnchecked.cacheKey());
    EXPECT_TRUE(g->horizontalHeaderItem(1)->icon().isNull());
    EXPECT_EQ(g->columnWidth(0), twipsToPx(300));
    EXPECT_EQ(g->columnWidth(10), twipsToPx(2000));
    EXPECT_EQ(g->horizontalHeader()->height(), 2 * g->verticalHeader()->defaultSectionSize());
    layout::show(*w);
    EXPECT_THAT(layout::problems(w, {{w->xCmdFind, w->Frame1}, {w->xTxtFind, w->Frame1}, {w->xCboFile, w->lblViriNo2}, {w->Line1, w->lblViriNo2}}), ::testing::IsEmpty());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->xChkLoad, w->xCboGW, w->Label1, w->Label2, w->xCmd83Get,
                                                          w->xCmd83Save, w->xCboFail, w->xOptJong[0], w->xOptJong[1],
                                                          w->xCmdIPCheck, w->glblCount, w->gLblCodeman, w->xCboKun})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

TEST(xfrmCMS, OpensWithAnEmptyFileBoxWithoutItsFolder) {
    Screen s;
    ScriptedUi ui;
    xfrmCMS* w = s.show();
    EXPECT_EQ(w->xCboFile->count(), 0);
    EXPECT_TRUE(ui.shown.empty());
}

TEST(xfrmCMS, ResizeMovesTheBottomBarWithTheListAndLeavesTheFindBox) {
    Screen s;
    xfrmCMS* w = s.show();
    const QRect find = w->xTxtFind->geometry(), findButton = w->xCmdFind->geometry();
    w->resize(twipsSize(12000, 8000));
    EXPECT_EQ(w->xGrdSMS2->width(), twipsToPx(12000 - 300));
    EXPECT_EQ(w->xGrdHeader->width(), twipsToPx(12000 - 300));
    EXPECT_NEAR(heightTwips(w->xGrdSMS2), 8000 - 1470 - 330 - 1000, 15);
    EXPECT_NEAR(w->xCmdExcel->y(), w->xGrdSMS2->geometry().bottom() + 1 + twipsToPx(60), 1);
    EXPECT_NEAR(w->Frame1->y(), w->xCmdExcel->y() - twipsToPx(60), 1);
    EXPECT_EQ(w->xTxtFind->geometry(), find);
    EXPECT_EQ(w->xCmdFind->geometry(), findButton);

    const QRect list = w->xGrdSMS2->geometry(), excel = w->xCmdExcel->geometry();
    w->resize(twipsToPx(150), twipsToPx(1100));
    EXPECT_EQ(w->xGrdSMS2->geometry(), list);
    EXPECT_EQ(w->xCmdExcel->geometry(), excel);
}

}  // namespace
