/*
 * Checks how the frmPDiary window carries four positions and two radio choices between its widgets
 * and Diary.opt. The file holds six values, the positions first, then the sides and the face.
 * Tests prepare or omit the file, open the window, and compare the widgets and the rewritten file,
 * with ScriptedUi collecting the messages shown.
 */
#include "print/labels/frmPDiary.h"

#include "LayoutCheck.h"
#include "OptionLines.h"
#include "PlainPrintWindows.h"
#include "TestSupport.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class frmPDiaryTest : public ::testing::Test {
protected:
    frmPDiaryTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    }
    std::unique_ptr<frmPDiary> open() {
        // The window keeps a pointer into the fixture; being a local of the test body, it is
        // destroyed before host is.
        auto w = std::make_unique<frmPDiary>(&host);
        layout::show(*w);
        return w;
    }
    static QStringList positions(const frmPDiary& w) {
        QStringList out;
        for (const QLineEdit* b : w.txtPos_) out << b->text();
        return out;
    }

    TempHome home;
    ScriptedUi ui;
    CountHost host;
};

TEST_F(frmPDiaryTest, WithoutAFileTheDefaultsAreWrittenAndSingleSidedShows) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("연속용지 라벨 인쇄"));
    EXPECT_EQ(optionLines(home, QStringLiteral("Diary.opt")), (QStringList{"20", "25", "18", "90", "0", "0"}));
    EXPECT_EQ(positions(*w), (QStringList{"20", "25", "18", "90"}));
    EXPECT_TRUE(w->OptTwo(0));
    EXPECT_FALSE(w->FrameOdd->isVisible());
    EXPECT_EQ(gPrintWindows.frmPDiary, w.get());
    EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
    EXPECT_FALSE(gPrintWindows.frmPDiary->OptTwo(1));
    EXPECT_EQ(gPrintWindows.frmPDiary->txtPos(3), QStringLiteral("90"));
    w.reset();
    EXPECT_EQ(gPrintWindows.frmPDiary, nullptr);
}

TEST_F(frmPDiaryTest, SidesReadWrittenAndTheFaceFrame) {
    // Neither "x" nor "짝" is a number, yet each selects the second button of its pair; on writing,
    // the choices become 0 or 1.
    SettingsFile::writeLines(home.file("옵션/Diary.opt"), {"20", "25", "18", "90", "x", "짝"});
    auto w = open();
    EXPECT_TRUE(w->OptTwo(1));
    EXPECT_TRUE(w->FrameOdd->isVisible());
    EXPECT_TRUE(w->OptOdd_[1]->isChecked());
    EXPECT_TRUE(w->OptOdd(1));
    EXPECT_THAT(layout::problems(w.get()), ::testing::IsEmpty());
    w->OptTwo_[0]->click();
    EXPECT_FALSE(w->FrameOdd->isVisible());
    w->txtPos_[0]->setText("2.5");
    EXPECT_EQ(w->txtPos_[0]->text(), QStringLiteral("2.5"));
    // All three characters of 2.5 stay, while 100.5 keeps just its first three, 100.
    w->txtPos_[1]->setText("100.5");
    EXPECT_EQ(w->txtPos_[1]->text(), QStringLiteral("100"));
    // Printing writes nothing; the title bar's close box writes the file.
    int previews = 0;
    w->showPreview = [&](PrintHost*, QWidget*) { ++previews; };
    // The file prepared at the start would otherwise make the check after printing fail.
    QFile::remove(home.file("옵션/Diary.opt"));
    w->Command1[1]->click();
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(QFile::exists(home.file("옵션/Diary.opt")));
    w->close();
    // The fifth value is 0 from the click on OptTwo_[0]. The sixth is still 1, because hiding the
    // face frame does not clear the choice inside it.
    EXPECT_EQ(optionLines(home, QStringLiteral("Diary.opt")), (QStringList{"2.5", "100", "18", "90", "0", "1"}));
    w.reset();
    w = open();
    EXPECT_TRUE(w->OptTwo(0));
    EXPECT_TRUE(w->OptOdd_[1]->isChecked());
}

TEST_F(frmPDiaryTest, ShortFileIsReportedAndTheBoxesKeepTheirDesignValues) {
    // Four lines but five values, 30, 35, 28, 80 and 1, where six are needed. Not even the
    // readable ones reach the boxes, which stay at 10 rather than the 20, 25, 18, 90 written when
    // no file exists.
    SettingsFile::writeLines(home.file("옵션/Diary.opt"), {"30, 35", "28", "80", "1"});
    auto w = open();
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(positions(*w), (QStringList{"10", "10", "10", "10"}));
    // A comma ends a value as a line end does.
    w.reset();  // the unload writes the design values
    EXPECT_EQ(optionLines(home, QStringLiteral("Diary.opt")), (QStringList{"10", "10", "10", "10", "0", "0"}));
    SettingsFile::writeLines(home.file("옵션/Diary.opt"), {"30, 35", "28", "80", "1", "0"});
    // Drops the message from the short file, so that the next check sees only what this opening
    // reports.
    ui.shown.clear();
    w = open();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(positions(*w), (QStringList{"30", "35", "28", "80"}));
    EXPECT_TRUE(w->OptTwo(1));
}

}  // namespace
