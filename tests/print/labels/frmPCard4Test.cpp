/*
 * Runs the frmPCard4 window against a temporary home and compares what its boxes show with what
 * its option files hold. A test opens the window through the fixture, edits or clicks its widgets
 * and reads the files back. Opening, the close box and the close button write different sets of
 * files, so a window is destroyed before the next one opens and reads what it left.
 */
#include "print/labels/frmPCard4.h"

#include "LayoutCheck.h"
#include "OptionLines.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"

#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class frmPCard4Test : public ::testing::Test {
protected:
    // The members are built before this body runs, so the home is in place when GetDir is called.
    // The globals outlive a test, hence the reset.
    frmPCard4Test() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
        gHonor = PrintEnvDefaults::honor;
        gAddrLines = PrintEnvDefaults::addrLines;
        gLineItem = PrintEnvDefaults::lineItem;
    }
    std::unique_ptr<frmPCard4> open() {
        auto w = std::make_unique<frmPCard4>(&host);
        layout::show(*w);
        return w;
    }
    QStringList lines(const QString& name) { return optionLines(home, name); }

    TempHome home;
    ScriptedUi ui;
    CountHost host;
};

TEST_F(frmPCard4Test, DefaultsLimitsAndTheRestoredNameSize) {
    auto w = open();
    EXPECT_EQ(lines("card4.opt"), (QStringList{"45", "300", "100", "3", "50", "220", "12"}));
    QStringList pos;
    for (int v : {120, 240, 120, 540, 120, 840, 180, 1680, 780, 1140, 2940, 1620}) pos << SettingsFile::formatNumber(v);
    EXPECT_EQ(lines("card4julpos.opt"), pos);
    EXPECT_EQ(w->txtHeight(), QStringLiteral("300"));
    EXPECT_EQ(w->txtHeight3(), QStringLiteral("3"));
    EXPECT_EQ(w->txtName(), QStringLiteral("12"));
    EXPECT_EQ(w->txtHeight3_->maxLength(), 1);
    EXPECT_EQ(w->txtHeight4->maxLength(), 2);
    EXPECT_EQ(w->txtHeight_->maxLength(), 7);
    EXPECT_EQ(gPrintWindows.frmPCard4, w.get());
    // 780 is the left of PicJul[4] in the list above; the sum is 4245 twips, and 15 twips is one
    // pixel at 96 dpi.
    EXPECT_NEAR(leftTwips(w->Text1[4]), 780 + 3435 + 30, 15);
    w->Command2->click();
    EXPECT_THAT(layout::problems(w.get(), {{w->Text1[4], nullptr}}), ::testing::IsEmpty());
    w->txtName_->setText("9");
    // Assigning open() directly would let the new window read the files before the old one had
    // written its 9.
    w.reset();
    EXPECT_EQ(gPrintWindows.frmPCard4, nullptr);
    w = open();
    EXPECT_EQ(w->txtName(), QStringLiteral("9"));
    ASSERT_TRUE(gPostcardLayout);
    const ContinuousLayout l = gPostcardLayout();
    // Fifth and sixth values of the file, 50 + 220. The 9 in the name box does not reach startRow,
    // which stays 1.
    EXPECT_DOUBLE_EQ(l.left + l.offset, 270);
    EXPECT_EQ(l.startRow, 1);
    EXPECT_FALSE(l.onePerson);
}

TEST_F(frmPCard4Test, CloseButtonWritesPositionsAndEnvironmentAndUnloadTheSizes) {
    auto w = open();
    int previews = 0;
    w->showPreview = [&](PrintHost*, QWidget*) { ++previews; };
    w->txtName_->setText("0");  // no check of any kind
    w->Command1[1]->click();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(ui.shown.empty());
    w->txtTop->setText(" 46");
    w->PicJul[5]->move(3000, 1700);
    QFile::remove(home.file("옵션/Env70.opt"));
    w->close();  // the close box: the sizes only
    EXPECT_EQ(lines("card4.opt").value(0), QStringLiteral(" 46"));
    // Left and top alternate in the file, so index 10 is the left of PicJul[5]; the move to 3000
    // is not saved here.
    EXPECT_EQ(lines("card4julpos.opt").value(10), SettingsFile::formatNumber(2940));
    EXPECT_FALSE(QFile::exists(home.file("옵션/Env70.opt")));
    w.reset();
    w = open();
    w->PicJul[5]->move(3000, 1700);
    w->Command1[0]->click();
    EXPECT_EQ(lines("card4julpos.opt").value(10), SettingsFile::formatNumber(3000));
    EXPECT_EQ(lines("Env70.opt").size(), 20);
    EXPECT_EQ(lines("card4.opt").value(0), QStringLiteral("46"));  // read back trimmed, written by the unload
}

}  // namespace
