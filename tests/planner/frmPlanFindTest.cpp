#include "planner/frmPlanFind.h"

#include "TestSupport.h"
#include "LayoutCheck.h"
#include "planner/PlanSearch.h"
#include "shared/FindState.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct CleanStacks {
    CleanStacks() { reset(); }
    ~CleanStacks() { reset(); }
    static void reset() {
        gPlanCond.fill({});
        gPlanCondOld.fill({});
        gFindItem = 0;
        gFindText.clear();
        gFindMode.clear();
    }
};

TEST(frmPlanFind, TheLoadNamesTheColumnAndOffersTheNarrowingScopeOnlyOverAStack) {
    CleanStacks clean;
    gFindItem = 1;
    {
        frmPlanFind d(QStringLiteral("내                용"));
        EXPECT_EQ(d.lblFind->text(), QStringLiteral("내용"));
        EXPECT_FALSE(d.optScope[1]->isEnabled());
        EXPECT_TRUE(d.optScope[0]->isChecked());
        EXPECT_EQ(d.cboFind->currentText(), QStringLiteral("비슷"));
    }
    gPlanCond[0] = {QStringLiteral(" where (plancontent like ?) "), {QStringLiteral("*a*")}};
    frmPlanFind d(QStringLiteral("비  고"));
    EXPECT_TRUE(d.optScope[1]->isEnabled());
    EXPECT_TRUE(d.optScope[0]->isChecked());
}

TEST(frmPlanFind, SearchHandsBackWordAndModeAndTheWholeScopeSavesTheStack) {
    CleanStacks clean;
    const SqlCond earlier{QStringLiteral(" where (plantime = ?) "), {QString()}};
    gPlanCond[0] = earlier;
    gFindItem = 3;
    frmPlanFind d(QStringLiteral("비  고"));
    d.txtFind->setText(QStringLiteral("전화"));
    d.cboFind->setCurrentIndex(1);
    d.Command1_Click(0);
    EXPECT_EQ(gFindText, QStringLiteral("전화"));
    EXPECT_EQ(gFindMode, QStringLiteral(" not "));
    EXPECT_TRUE(gPlanCond[0].text.isEmpty());
    EXPECT_EQ(gPlanCondOld[0].text, earlier.text);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(frmPlanFind, TheNarrowingScopeKeepsTheStackAndATypedComparisonMeansSame) {
    CleanStacks clean;
    gPlanCond[0] = {QStringLiteral(" where (plantime = ?) "), {QString()}};
    gFindItem = 1;
    frmPlanFind d(QStringLiteral("내용"));
    d.optScope[1]->setChecked(true);
    d.cboFind->setEditText(QStringLiteral("포함"));
    d.txtFind->setText(QStringLiteral("회의"));
    QTest::keyClick(d.txtFind, Qt::Key_Return);
    EXPECT_EQ(gFindMode, QStringLiteral("Same"));
    EXPECT_FALSE(gPlanCond[0].text.isEmpty());
    EXPECT_TRUE(gPlanCondOld[0].text.isEmpty());
}

TEST(frmPlanFind, TheDoneColumnTakesTheStateAsItsWord) {
    CleanStacks clean;
    gFindItem = 4;
    for (int state : {0, 1}) {
        frmPlanFind d(QStringLiteral("완 결"));
        d.Form_Resize();
        EXPECT_FALSE(d.Frame1->isHidden());
        d.OptEnd[state]->setChecked(true);
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, state == 0 ? QStringLiteral("완결") : QString());
    }
}

TEST(frmPlanFind, CancelEscAndTheCloseBoxChangeNothing) {
    CleanStacks clean;
    const SqlCond earlier{QStringLiteral(" where (plantime = ?) "), {QString()}};
    gFindItem = 2;
    for (int way = 0; way < 3; ++way) {
        gPlanCond[0] = earlier;
        gFindMode = QStringLiteral("Same");
        frmPlanFind d(QStringLiteral("시간"));
        if (way == 0) d.Command1_Click(1);
        if (way == 1) QTest::keyClick(d.Command1[0], Qt::Key_Escape);
        if (way == 2) {
            d.show();
            d.close();
        }
        EXPECT_EQ(gFindText, QStringLiteral("-1")) << way;
        EXPECT_EQ(gFindMode, QString()) << way;
        EXPECT_EQ(gPlanCond[0].text, earlier.text) << way;
    }
}

}  // namespace

namespace {

TEST(frmPlanFindLayout, NothingIsClippedHiddenOrOverlapping) {
    CleanStacks clean;
    for (int item : {1, 4}) {
        gFindItem = item;
        frmPlanFind d(QStringLiteral("내용"));
        layout::show(d);
        // The state choice of the done column covers the word box.
        EXPECT_THAT(layout::problems(&d, {{d.Frame1, d.txtFind}}), ::testing::IsEmpty()) << item;
    }
}

}  // namespace
