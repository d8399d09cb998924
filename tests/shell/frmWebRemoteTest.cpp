/*
 * Tests the remote support window, which opens gWebUrl in the browser when shown and closes itself
 * after a count of timer ticks. The URL opener is replaced by one that records addresses, so no
 * browser starts, and the timer's handler is called directly to avoid waiting.
 */
#include "shell/frmWebRemote.h"

#include "LayoutCheck.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "platform/AppError.h"
#include "shared/Account.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class frmWebRemoteTest : public ::testing::Test {
protected:
    TempHome home;
    std::vector<QUrl> opened;
    void SetUp() override {
        gWebUrl = QStringLiteral("http://127.0.0.1:1/remote.htm");
        sys::setUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return true;
        });
    }
    // The opener captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { sys::setUrlOpener({}); }
};

TEST_F(frmWebRemoteTest, ShowingOpensThePageOnceAndResizingRestartsTheCount) {
    frmWebRemote f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("원격지원요청"));
    EXPECT_EQ(f.xCmdExit->toolTip(), "End");
    EXPECT_EQ(f.Timer1->interval(), 1000);
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), gWebUrl);
    // With a one-second interval, 300 ticks make five minutes; 299 must leave the window open. The
    // resize then sets the count to 0, and another full 300 are needed.
    for (int i = 0; i < 299; ++i) f.Timer1_Timer();
    EXPECT_TRUE(f.isVisible());
    f.Form_Resize();  // the border is fixed: a resize comes from the program only
    EXPECT_EQ(f.mTick, 0);
    EXPECT_EQ(opened.size(), 1u) << "a resize does not open another browser page";
    for (int i = 0; i < 299; ++i) f.Timer1_Timer();
    EXPECT_TRUE(f.isVisible());
    f.Timer1_Timer();
    EXPECT_FALSE(f.isVisible()) << "closes at the 300th tick";
}

TEST_F(frmWebRemoteTest, AFailedResizeIsPassedOverWithoutAWord) {
    ScriptedUi boxes;
    // An opener that throws must neither bring up a message box nor close the window.
    sys::setUrlOpener([](const QUrl&) -> bool { throw AppError(5, "no browser"); });
    frmWebRemote f;
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.size(), f.minimumSize()) << "a fixed border";
}

TEST_F(frmWebRemoteTest, NothingIsClippedOrCovered) {
    frmWebRemote f;
    layout::show(f);
    EXPECT_THAT(layout::problems(&f), ::testing::IsEmpty());
}

TEST_F(frmWebRemoteTest, ExitClosesAtOnce) {
    frmWebRemote f;
    f.show();
    f.xCmdExit->click();
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
