#include "members/frmSmallFind.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "postal/ZipDb.h"
#include "postal/frmZipEdit.h"
#include "shared/FindState.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

}  // namespace
