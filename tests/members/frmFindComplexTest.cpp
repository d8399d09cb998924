#include "members/frmFindComplex.h"

#include "LayoutCheck.h"
#include "LoadedScreen.h"

#include "shared/FindState.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace {

TEST(ComplexCondition, RowsJoinWithOneConnective) {
    const auto col = [](int n) { return QStringLiteral("F%1").arg(n); };
    const SqlCond c = complexCondition({{true, 1, 0, "김"}, {true, 2, 1, "x"}, {false, 3, 0, "no"}, {true, 4, 1, "  "},
                                        {true, 5, 2, ""}},
                                       true, col);
    EXPECT_EQ(c.text, "Where ((instr(F1, ?)<>0)  or (instr(F2, ?)=0)  or (trim(F4) <> '' ) or F5 = ? )");
    EXPECT_EQ(c.values, QVariantList({"김", "x", ""}));
    EXPECT_EQ(complexCondition({{true, 1, 0, "a"}, {true, 2, 0, "b"}}, false, col).text,
              "Where ((instr(F1, ?)<>0)  and (instr(F2, ?)<>0) )");
    EXPECT_TRUE(complexCondition({{false, 1, 0, "a"}}, false, col).text.isEmpty());
}

struct Complex : LoadedScreen {
    void start(int n) {
        members(n);
        load();
        top->Form_Activate();
        QDir().mkpath(home.file(QStringLiteral("옵션")));
        ui.shown.clear();
    }
    ~Complex() override {
        ui::setModalHook({});
        gFindCondOld = {};
    }
};

TEST_F(Complex, AMissingFileGivesTheDefaultsAndASearchWritesTheRows) {
    start(4);
    {
        frmFindComplex d(*top);
        EXPECT_EQ(home.read(QStringLiteral("옵션/FindAll.opt")).count('\n'), 37);
        EXPECT_EQ(d.cboHang[4]->itemText(4), top->Label1[3]->text() + "2");
        EXPECT_EQ(d.cboHang[8]->currentIndex(), 8);
        d.chkFind[1]->setChecked(true);
        d.txtFind[1]->setText(QStringLiteral("회원2"));
        d.txtFind[2]->setText(QStringLiteral("  a,b"));
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, QStringLiteral("Where ((instr(\"성명\", ?)<>0) )"));
        EXPECT_EQ(d.found.values, QVariantList({"회원2"}));
    }
    frmFindComplex again(*top);
    EXPECT_TRUE(again.chkFind[1]->isChecked());
    EXPECT_EQ(again.txtFind[2]->text(), QStringLiteral("  a,b"));
}

TEST_F(Complex, NoMemberKeepsTheDialogAndNoTickedRowHandsBackMinusOne) {
    start(3);
    frmFindComplex d(*top);
    d.show();
    d.chkFind[1]->setChecked(true);
    d.txtFind[1]->setText(QStringLiteral("없는이름"));
    d.Command1_Click(0);
    EXPECT_EQ(ui.texts(), QStringList({"해당되는 데이타가 없습니다."}));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    d.Command1_Click(2);  // clear: rows reset, nothing written
    EXPECT_FALSE(d.chkFind[1]->isChecked());
    d.Command1_Click(0);
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(Complex, AShortFileAppliesNothing) {
    start(1);
    home.write(QStringLiteral("옵션/FindAll.opt"), "1\r\n1\r\n");
    frmFindComplex d(*top);
    EXPECT_FALSE(d.chkFind[0]->isChecked());
    EXPECT_EQ(d.cboHang[1]->currentIndex(), 1);
    EXPECT_EQ(ui.shown.size(), 1u) << "reported through the error trap";
}

TEST_F(Complex, TheMenuInstallsTheConditionAloneAndRememberAddsToIt) {
    start(5);
    gFindCondOld[0] = {QStringLiteral(" where 1 "), {}};
    gFindCond[3] = {QStringLiteral(" and 0 "), {}};
    ui::setModalHook([](QDialog& d) {
        auto& c = dynamic_cast<frmFindComplex&>(d);
        c.chkFind[1]->setChecked(true);
        c.txtFind[1]->setText(QStringLiteral("회원"));
        c.Command1_Click(0);
        return 1;
    });
    top->mnuFindAll_Click();
    EXPECT_EQ(gFindCond[0].text, QStringLiteral("Where ((instr(\"성명\", ?)<>0) )"));
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(gFindCond[i].text.isEmpty());
    EXPECT_EQ(gFindCondOld[0].text, QStringLiteral(" where 1 "));
    EXPECT_EQ(top->Data1->RecordCount(), 5);
    top->xChkRem->setChecked(true);
    top->xCboFindItem->setCurrentIndex(2);
    top->cboFind->setEditText(QStringLiteral("비슷"));
    top->txtFind->setText(QStringLiteral("회원3"));
    top->xCmdFind_Click();
    EXPECT_EQ(gFindCond[1].text, QStringLiteral(" and (instr(\"성명\", ?)<>0) "));
    EXPECT_EQ(top->Data1->RecordCount(), 1);
}

TEST_F(Complex, EveryCaptionReadsWhole) {
    start(1);
    frmFindComplex d(*top);
    layout::show(d);
    EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
}

}  // namespace
