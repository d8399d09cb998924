#include "members/frmSmallFind.h"

#include "LayoutCheck.h"
#include "TopScreen.h"
#include "shared/FindState.h"
#include "shared/MemberState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace {

struct SmallFind : ::testing::Test {
    TopScreen screen;
    ~SmallFind() override {
        gFindCond = {};
        gFindCondOld = {};
        gUserId.clear();
        gFindItem = 0;
        setZipEditFields({});
    }
};

TEST_F(SmallFind, OkHandsBackTheWordAndTheComparisonCancelGivesMinusOne) {
    const char* const modes[] = {"", " not ", "Same", "  ", "Position"};
    for (int i = 0; i < 5; ++i) {
        gFindItem = 1;
        frmSmallFind d(screen.top.get());
        d.cboFind->setCurrentIndex(i);
        d.txtFind->setText(i == 0 ? QString() : QStringLiteral("김"));
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, i == 0 ? QString() : QStringLiteral("김"));
        EXPECT_EQ(gFindMode, QString::fromUtf8(modes[i]));
    }
    frmSmallFind d(screen.top.get());
    d.reject();  // Esc and the close box
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    EXPECT_EQ(gFindMode, QString());
}

TEST_F(SmallFind, WholeDataEmptiesTheStackOnOkOnlyAndTheNarrowScopeNeedsAStack) {
    gFindCond[0] = {QStringLiteral(" where (성명 = ?) "), {QStringLiteral("a")}};
    {
        frmSmallFind d(screen.top.get());
        EXPECT_TRUE(d.optScope[1]->isEnabled());
        EXPECT_TRUE(d.optScope[0]->isChecked());
        d.Command1_Click(1);
        EXPECT_FALSE(gFindCond[0].text.isEmpty()) << "cancel never touches the stack";
    }
    {
        frmSmallFind d(screen.top.get());
        d.optScope[1]->setChecked(true);
        d.Command1_Click(0);
        EXPECT_FALSE(gFindCond[0].text.isEmpty());
    }
    frmSmallFind d(screen.top.get());
    d.Command1_Click(0);
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    EXPECT_EQ(gFindCondOld[0].values, QVariantList({"a"}));
    frmSmallFind empty(screen.top.get());
    EXPECT_FALSE(empty.optScope[1]->isEnabled());
}

TEST_F(SmallFind, CaptionDefaultComparisonAndGroups) {
    screen.top->Label1[9]->setText(QStringLiteral("회사 / 부서"));
    gFindItem = 9;
    EXPECT_EQ(frmSmallFind(screen.top.get()).lblFind->text(), QStringLiteral("회사/부서"));
    gFindItem = 37;
    EXPECT_EQ(frmSmallFind(screen.top.get()).lblFind->text(), QStringLiteral("메모1"));
    setZipEditFields({[](int n) { return QStringLiteral("주 소 %1").arg(n); }, {}});
    gFindItem = 1002;
    EXPECT_EQ(frmSmallFind(nullptr).lblFind->text(), QStringLiteral("주 소 2"));
    gUserId = QStringLiteral("daram514");
    for (int item : {18, 20, 29, 17, 30}) {
        gFindItem = static_cast<qint16>(item);
        EXPECT_EQ(frmSmallFind(screen.top.get()).cboFind->currentText(),
                  item == 18 || (item >= 20 && item <= 29) ? QStringLiteral("같음") : QStringLiteral("비슷"))
            << item;
    }
    gUserId.clear();
    gFindItem = 18;
    EXPECT_EQ(frmSmallFind(screen.top.get()).cboFind->currentText(), QStringLiteral("비슷"));

    screen.top->listGroup->addItems({QStringLiteral("서울"), QStringLiteral("부산")});
    gFindItem = 19;
    frmSmallFind d(screen.top.get());
    EXPECT_FALSE(d.xCmdGroup->isHidden());
    ASSERT_EQ(d.listGroup->count(), 2);
    d.xCmdGroup_Click();
    d.listGroup->setCurrentRow(1);
    d.listGroup_Click();
    EXPECT_EQ(gFindText, QStringLiteral("부산"));
    gFindItem = 1;
    EXPECT_TRUE(frmSmallFind(screen.top.get()).xCmdGroup->isHidden());
}

TEST_F(SmallFind, EveryCaptionReadsWhole) {
    gFindItem = 19;
    frmSmallFind d(screen.top.get());
    layout::show(d);
    EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
}

}  // namespace
