#include "members/frmFindRange.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace {

struct FindRange : ::testing::Test {
    TempHome home;
    ScriptedUi ui;
    FindRange() {
        Gm::GetDir();
        QDir().mkpath(home.file(QStringLiteral("옵션")));
    }
    ~FindRange() override {
        gFindCond = {};
        gFindCondOld = {};
    }
};

TEST_F(FindRange, NumbersStartAtZeroToThousandAndComeBackAsTyped) {
    frmFindNo8 d;
    EXPECT_EQ(d.txtFirstNal[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(d.txtLastNal[0]->text(), QStringLiteral("1000"));
    EXPECT_EQ(home.read(QStringLiteral("옵션/no8.opt")), QByteArray("0\r\n1000\r\n"));
    d.txtFirstNal[0]->setText(QStringLiteral("12abc"));
    d.txtLastNal[0]->setText(QStringLiteral("12"));
    d.Command1_Click(0);  // equal numbers pass; "12abc" counts 12
    EXPECT_EQ(gFindFrom, QStringLiteral("12abc"));
    EXPECT_EQ(gFindTo, QStringLiteral("12"));
    frmFindNo8 again;
    EXPECT_EQ(again.txtFirstNal[0]->text(), QStringLiteral("12abc"));
}

TEST_F(FindRange, ALastBelowTheFirstIsRefusedAndTheDialogStays) {
    frmFindNo8 d;
    d.show();
    d.txtFirstNal[0]->setText(QStringLiteral("50"));
    d.txtLastNal[0]->setText(QStringLiteral("7"));
    d.Command1_Click(0);
    EXPECT_EQ(ui.texts(), QStringList({"시작번호가 끝번호보다 높을 수 수 없습니다"}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(d.txtFirstNal[0]->text(), QStringLiteral("50"));
    d.reject();
    EXPECT_EQ(gFindFrom, QString());
    EXPECT_EQ(gFindTo, QString());
}

TEST_F(FindRange, PrintPlaceHandsBackTheFlagAndEmptiesTheStackForAllData) {
    gFindCond[0] = {QStringLiteral(" where x "), {}};
    {
        frmFindPos d;
        EXPECT_TRUE(d.optScope[1]->isEnabled());
        d.OptNap[1]->setChecked(true);
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, QString());
        EXPECT_EQ(gFindFrom, QStringLiteral("1"));
        EXPECT_TRUE(gFindCond[0].text.isEmpty());
    }
    frmFindPos d;
    d.reject();
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    EXPECT_EQ(gFindFrom, QStringLiteral("-1"));
}

TEST_F(FindRange, EveryCaptionReadsWhole) {
    frmFindNo8 no8;
    layout::show(no8);
    EXPECT_THAT(layout::problems(&no8), ::testing::IsEmpty());
    frmFindPos pos;
    layout::show(pos);
    EXPECT_THAT(layout::problems(&pos), ::testing::IsEmpty());
}

}  // namespace
