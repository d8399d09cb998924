#include "print/labels/frmPDiary.h"

#include "LayoutCheck.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/frmBomPrn.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class frmPDiaryTest : public ::testing::Test {
protected:
    frmPDiaryTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        gPrintWindows = {};
        gPrintWindows.frmPrint = &options;
    }
    ~frmPDiaryTest() override {
        gPrintWindows = {};
        ui::setModalHook({});
    }
    QStringList lines() const {
        QStringList l = Cp949::decode(home.read(QStringLiteral("옵션/Diary.opt"))).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    TempHome home;
    PrintKindOptions options;
    CountHost host;
};

}  // namespace

TEST_F(frmPDiaryTest, LoadsItsDefaultsAndWritesThemBackWhenClosed) {
    {
        frmPDiary w(&host);
        layout::show(w);
        EXPECT_THAT(layout::problems(&w), ::testing::IsEmpty());
        EXPECT_EQ(gPrintWindows.frmPDiary, &w);
        EXPECT_EQ(w.txtPos(0), "20");
        EXPECT_EQ(w.txtPos(3), "90");
        EXPECT_TRUE(w.OptTwo(0));
        EXPECT_TRUE(w.OptOdd(0));
        EXPECT_FALSE(w.FrameOdd->isVisible());
        EXPECT_THAT(lines(), ::testing::ElementsAre("20", "25", "18", "90", "0", "0"));
        w.OptTwo_[1]->click();
        EXPECT_TRUE(w.FrameOdd->isVisible());
        w.OptOdd_[1]->click();
        w.txtPos_[1]->setText(QStringLiteral("30"));
        w.Command1[0]->click();
    }
    EXPECT_EQ(gPrintWindows.frmPDiary, nullptr);
    EXPECT_THAT(lines(), ::testing::ElementsAre("20", "30", "18", "90", "1", "1"));
    // Read back: double-sided, even side, the face frame shown.
    frmPDiary again(&host);
    layout::show(again);
    EXPECT_TRUE(again.OptTwo(1));
    EXPECT_TRUE(again.OptOdd(1));
    EXPECT_TRUE(again.FrameOdd->isVisible());
    EXPECT_EQ(again.txtPos(1), "30");
    EXPECT_THAT(layout::problems(&again), ::testing::IsEmpty());
    if (!qEnvironmentVariableIsEmpty("DIARY_LOOK")) QTest::qWait(4000);
}

TEST_F(frmPDiaryTest, PrintOpensThePreviewOverTheLoadedWindow) {
    frmPDiary w(&host);
    layout::show(w);
    QString shown;
    const DiaryWindow* readable = nullptr;
    ui::setModalHook([&](QDialog& d) {
        shown = d.metaObject()->className();
        readable = gPrintWindows.frmPDiary;
        return 0;
    });
    gDocKind = dkAddrDiary;
    w.Command1[1]->click();
    EXPECT_EQ(shown, QStringLiteral("frmBomPrn"));
    EXPECT_EQ(readable, &w);
    EXPECT_TRUE(w.isVisible());  // stays loaded underneath
    gDocKind = 0;
}
