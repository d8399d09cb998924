#include "members/frmSmallFind.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "TopScreen.h"
#include "postal/ZipDb.h"
#include "postal/frmZipEdit.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct CleanFind {
    ScriptedUi ui;
    CleanFind() { reset(); }
    ~CleanFind() { reset(); }
    static void reset() {
        gFindCond.fill({});
        gFindCondOld.fill({});
        gFindItem = 0;
    }
};

TEST(frmSmallFind, TheComparisonsAndACancelAreHandedBack) {
    CleanFind clean;
    const char* modes[] = {"", " not ", "Same", "  ", "Position"};
    for (int i = 0; i < 5; ++i) {
        frmSmallFind d;
        EXPECT_EQ(d.cboFind->count(), 5);
        d.cboFind->setCurrentIndex(i);
        d.txtFind->setText(QStringLiteral("충무로"));
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, QStringLiteral("충무로"));
        EXPECT_EQ(gFindMode, QString::fromUtf8(modes[i]));
    }
    frmSmallFind d;
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    EXPECT_EQ(gFindMode, QString());
}

TEST(frmSmallFind, TheWholeDataScopeEmptiesTheMainStackWhoeverAsked) {
    CleanFind clean;
    const SqlCond c{QStringLiteral(" where (성명 = ?) "), {QStringLiteral("김")}};
    gFindCond[0] = c;
    gFindItem = 1001;
    frmSmallFind d;
    EXPECT_TRUE(d.optScope[1]->isEnabled());
    d.Command1_Click(0);
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    EXPECT_EQ(gFindCondOld[0].text, c.text);
}

TEST(frmSmallFind, ForTheRegisterEditorItTakesTheEditorsCaption) {
    CleanFind clean;
    TempHome home;
    Gm::GetDir();
    ZipDb::ensureFile();
    gDbZip = dao::Database::Open(ZipDb::path());
    gFindItem = 1002;
    const frmZipEdit& editor = frmZipEdit::instance();
    {
        frmSmallFind d;
        EXPECT_EQ(d.lblFind->text(), editor.Label1[2]->text());
        layout::show(d);
        EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
    }
    frmZipEdit::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gRsZipList.Close();
    gDbZip.Close();
}

struct SmallFind : ::testing::Test {
    TopScreen screen;
    ~SmallFind() override {
        gFindCond = {};
        gFindCondOld = {};
        gUserId.clear();
        gFindItem = 0;
    }
};

TEST_F(SmallFind, OkHandsBackTheWordAndTheComparisonCancelGivesMinusOne) {
    const char* const modes[] = {"", " not ", "Same", "  ", "Position"};
    for (int i = 0; i < 5; ++i) {
        gFindItem = 1;
        frmSmallFind d(nullptr, screen.top.get());
        d.cboFind->setCurrentIndex(i);
        d.txtFind->setText(i == 0 ? QString() : QStringLiteral("김"));
        d.Command1_Click(0);
        EXPECT_EQ(gFindText, i == 0 ? QString() : QStringLiteral("김"));
        EXPECT_EQ(gFindMode, QString::fromUtf8(modes[i]));
    }
    frmSmallFind d(nullptr, screen.top.get());
    d.reject();  // Esc and the close box
    EXPECT_EQ(gFindText, QStringLiteral("-1"));
    EXPECT_EQ(gFindMode, QString());
}

TEST_F(SmallFind, WholeDataEmptiesTheStackOnOkOnlyAndTheNarrowScopeNeedsAStack) {
    gFindCond[0] = {QStringLiteral(" where (성명 = ?) "), {QStringLiteral("a")}};
    {
        frmSmallFind d(nullptr, screen.top.get());
        EXPECT_TRUE(d.optScope[1]->isEnabled());
        EXPECT_TRUE(d.optScope[0]->isChecked());
        d.Command1_Click(1);
        EXPECT_FALSE(gFindCond[0].text.isEmpty()) << "cancel never touches the stack";
    }
    {
        frmSmallFind d(nullptr, screen.top.get());
        d.optScope[1]->setChecked(true);
        d.Command1_Click(0);
        EXPECT_FALSE(gFindCond[0].text.isEmpty());
    }
    frmSmallFind d(nullptr, screen.top.get());
    d.Command1_Click(0);
    EXPECT_TRUE(gFindCond[0].text.isEmpty());
    EXPECT_EQ(gFindCondOld[0].values, QVariantList({"a"}));
    frmSmallFind empty(nullptr, screen.top.get());
    EXPECT_FALSE(empty.optScope[1]->isEnabled());
}

TEST_F(SmallFind, CaptionDefaultComparisonAndGroups) {
    screen.top->Label1[9]->setText(QStringLiteral("회사 / 부서"));
    gFindItem = 9;
    EXPECT_EQ(frmSmallFind(nullptr, screen.top.get()).lblFind->text(), QStringLiteral("회사/부서"));
    gFindItem = 37;
    EXPECT_EQ(frmSmallFind(nullptr, screen.top.get()).lblFind->text(), QStringLiteral("메모1"));
    gUserId = QStringLiteral("daram514");
    for (int item : {18, 20, 29, 17, 30}) {
        gFindItem = static_cast<qint16>(item);
        EXPECT_EQ(frmSmallFind(nullptr, screen.top.get()).cboFind->currentText(),
                  item == 18 || (item >= 20 && item <= 29) ? QStringLiteral("같음") : QStringLiteral("비슷"))
            << item;
    }
    gUserId.clear();
    gFindItem = 18;
    EXPECT_EQ(frmSmallFind(nullptr, screen.top.get()).cboFind->currentText(), QStringLiteral("비슷"));

    screen.top->listGroup->addItems({QStringLiteral("서울"), QStringLiteral("부산")});
    gFindItem = 19;
    frmSmallFind d(nullptr, screen.top.get());
    EXPECT_FALSE(d.xCmdGroup->isHidden());
    ASSERT_EQ(d.listGroup->count(), 2);
    d.xCmdGroup_Click();
    d.listGroup->setCurrentRow(1);
    d.listGroup_Click();
    EXPECT_EQ(gFindText, QStringLiteral("부산"));
    gFindItem = 1;
    EXPECT_TRUE(frmSmallFind(nullptr, screen.top.get()).xCmdGroup->isHidden());
}

TEST_F(SmallFind, EveryCaptionReadsWhole) {
    gFindItem = 19;
    frmSmallFind d(nullptr, screen.top.get());
    layout::show(d);
    EXPECT_THAT(layout::problems(&d), ::testing::IsEmpty());
}

}  // namespace
