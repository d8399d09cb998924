/*
 * Drives the real main frame together with a real main screen and checks placement, centring,
 * toolbar, panels, title and program end. The first show starts a handshake through the Tag texts
 * of both windows; it reads the placement file once and leaves the main screen's Tag at
 * "Control3". Later resizes go through MDIForm_Resize(), which acts on the frame's Tag. Lengths in
 * the file and in the layout are twips, 15 to the pixel, while Qt's geometry is in pixels.
 */
#include "shell/MainForm.h"
#include "shared/AppTitle.h"

#include "TestSupport.h"
#include "members/frmTop.h"
#include "planner/frmPlan.h"
#include "shell/EndProgram.h"
#include "platform/sys/Sys.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/Twips.h"
#include "shell/FramePlacement.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Holds one frame and one main screen for each test, joined but not yet shown, so a test can
// prepare the placement file before it calls open(). The program's end is counted in ended and
// does not happen.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gm::GetDir();
        setProgramEndHook([this] { ++ended; });
        frame.setMainScreen(&top);
        // The handshake and the centring run for this Tag; with another window's name in it the
        // content frame would stay where it is.
        frame.Tag = QStringLiteral("frmTop");
    }
    // The hook points into this fixture, so it is cleared before the members are destroyed.
    void TearDown() override { setProgramEndHook({}); }

    void makeOptions() { QDir(home.path()).mkpath(QStringLiteral("program/옵션")); }
    void writePlacement(const char* text) { home.write(QStringLiteral("옵션/처음위치.opt"), text); }
    // Shows the frame as the start-up does and lets the handshake run.
    void open() {
        // Two rounds of events follow the show, so that events posted while the first round is
        // handled are delivered too.
        frame.show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QPoint xFramePos() const { return top.xFrame->pos(); }

    // Members are built in this order and destroyed in reverse: the home exists before the frame
    // is built, and top goes before the frame it was handed to, so the frame can't delete it as a
    // child.
    TempHome home;
    ScriptedUi boxes;
    int ended = 0;
    MainForm frame;
    frmTop top;
};

TEST_F(MainFormTest, FirstShowRunsTheHandshakeAndMaximisesFromTheDefaultFile) {
    makeOptions();
    open();
    EXPECT_EQ(top.Tag(), QStringLiteral("Control3"));
    EXPECT_TRUE(frame.isMaximized());
    // The main screen fills the frame below the toolbar strip.
    EXPECT_EQ(top.geometry(), QRect(0, frame.Picture2->height(), frame.centralWidget()->width(),
                                    frame.centralWidget()->height() - frame.Picture2->height()));
    // No file was written beforehand, so its defaults were created during the show, and their
    // state 2 is what maximised the frame.
    EXPECT_EQ(home.read(QStringLiteral("옵션/처음위치.opt")), QByteArray("2\r\n11745\r\n8085\r\n-1\r\n-1\r\n"));
}

TEST_F(MainFormTest, PlacementFileRules) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no 옵션 folder at all
        bool maximised;
        std::optional<QSize> size;   // outer size in pixels, unset = the design size
        std::optional<QPoint> pos;   // unset = unchanged
    };
    // In pixels 9000 x 6000 twips is 600 x 400, and 1500, 750 is 100, 50. A width of exactly 1000
    // is still too small to be applied. State 1 takes the size but not the place, and a negative
    // left drops the place even though top is valid. Empty or unreadable files read as zeros: the
    // design size stays, yet the frame moves to 0, 0.
    const Case cases[] = {
        {"normal, size and place", "0\r\n9000\r\n6000\r\n1500\r\n750\r\n", false, QSize(600, 400), QPoint(100, 50)},
        {"size of exactly 1000", "0\r\n1000\r\n6000\r\n1500\r\n750\r\n", false, {}, QPoint(100, 50)},
        {"state 1 keeps the state", "1\r\n9000\r\n6000\r\n1500\r\n750\r\n", false, QSize(600, 400), {}},
        {"maximised", "2\r\n9000\r\n6000\r\n1500\r\n750\r\n", true, {}, {}},
        {"left not set", "0\r\n9000\r\n6000\r\n-1\r\n750\r\n", false, QSize(600, 400), {}},
        {"left negative", "0\r\n9000\r\n6000\r\n-15\r\n750\r\n", false, QSize(600, 400), {}},
        {"after the sign-in reset", "0\r\n\r\n\r\n\r\n\r\n", false, {}, QPoint(0, 0)},
        {"unreadable file", nullptr, false, {}, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome caseHome;
        // Has to be repeated after the new home is set up, since SetUp() called it for the
        // fixture's home.
        Gm::GetDir();
        if (c.file) {
            caseHome.write(QStringLiteral("옵션/처음위치.opt"), c.file);
        }
        // The placement is applied once per frame, so each case needs a frame and a main screen of
        // its own.
        MainForm f;
        frmTop t;
        f.setMainScreen(&t);
        f.Tag = QStringLiteral("frmTop");
        // A start that differs from both 0, 0 and 100, 50 lets "unchanged" be told from a place
        // that was applied.
        f.move(30, 20);
        const QSize design = f.size();
        f.show();
        QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(t.Tag(), QStringLiteral("Control3"));
        EXPECT_EQ(f.isMaximized(), c.maximised);
        if (c.maximised) continue;
        // A size from the file is the outer size with the window border, whereas the design size
        // was taken from size(), which leaves the border out.
        if (c.size) EXPECT_EQ(f.frameGeometry().size(), *c.size);
        else EXPECT_EQ(f.size(), design);
        EXPECT_EQ(f.frameGeometry().topLeft(), c.pos.value_or(QPoint(30, 20)));
    }
}

TEST_F(MainFormTest, PlacementIsAppliedOncePerRun) {
    makeOptions();
    writePlacement("0\r\n9000\r\n6000\r\n1500\r\n750\r\n");
    open();
    // If the file were applied again on a later resize, the frame would jump back to 600 x 400 at
    // 100, 50.
    frame.move(200, 100);
    frame.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(frame.frameGeometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(frame.size(), QSize(700, 500));
}

TEST_F(MainFormTest, EveryResizeAfterThePlacementCentresTheContentFrame) {
    makeOptions();
    writePlacement("0\r\n9000\r\n6000\r\n0\r\n0\r\n");
    open();
    // Worked out anew at each call from the current sizes, with the same twips arithmetic and
    // rounding to pixels as the layout.
    const auto expected = [&] {
        const QPointF at = centredFrameOrigin(frame.frameWidth(), frame.frameHeight(),
                                              widthTwips(top.xFrame), heightTwips(top.xFrame));
        return QPoint(twipsToPx(static_cast<float>(at.x())), twipsToPx(static_cast<float>(at.y())));
    };
    EXPECT_EQ(xFramePos(), expected());
    // resize() sets the inner size but the centring uses the outer one, so the border is taken off
    // to get exactly 900 x 700 outside.
    const QSize border = frame.frameGeometry().size() - frame.size();
    frame.resize(QSize(900, 700) - border);
    QApplication::processEvents();
    EXPECT_EQ(xFramePos(), expected());
    // Outside 900 x 700 px is 13500 x 10500 twips: (13500 - 13510) / 2 is not a pixel,
    // (10500 - 8280) / 2 - 1000 = 110.
    EXPECT_EQ(xFramePos(), QPoint(0, twipsToPx(110)));
}

TEST_F(MainFormTest, AnotherWindowsTagStopsTheCentringButNotTheToolbar) {
    makeOptions();
    writePlacement("0\r\n9000\r\n6000\r\n0\r\n0\r\n");
    open();
    // Any Tag other than the main screen's own stands for another window being in front; the
    // content frame then stays put while the date picker still follows the new width.
    frame.Tag = QStringLiteral("frmPrintJun");
    const QPoint kept = xFramePos();
    frame.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(xFramePos(), kept);
    EXPECT_EQ(frame.DTPicker1->x(), twipsToPx(datePickerLeft(frame.frameWidth(), widthTwips(frame.DTPicker1))));
}

TEST_F(MainFormTest, FrameTagIsMatchedWithoutCaseForTheMainScreenOnly) {
    makeOptions();
    frame.Tag = QStringLiteral("FRMTOP");
    // MDIForm_Resize() is called directly on a frame that was never shown, so the step from
    // "Control" to "Control3" comes from this call.
    top.setTag(QStringLiteral("Control"));
    frame.MDIForm_Resize();
    EXPECT_EQ(top.Tag(), QStringLiteral("Control3"));

    // Unlike the main screen's name, "End" must match in letter case.
    frame.Tag = QStringLiteral("end");
    frame.MDIForm_Resize();
    EXPECT_EQ(ended, 0);
    frame.Tag = QStringLiteral("End");
    frame.MDIForm_Resize();
    EXPECT_EQ(ended, 1);
}

TEST_F(MainFormTest, ClosingTheMainScreenAfterEndEndsTheProgram) {
    makeOptions();
    open();
    // Setting the Tag alone does nothing, and no resize follows, so the one end counted comes from
    // closing the main screen.
    frame.Tag = QStringLiteral("End");
    top.close();
    EXPECT_EQ(ended, 1);
}

TEST_F(MainFormTest, ResizeWhileMinimisedChangesNothing) {
    makeOptions();
    top.setTag(QStringLiteral("Control"));
    frame.showMinimized();
    QApplication::processEvents();
    // Set again because the events of minimising have run in between; what follows then measures
    // the direct call alone.
    top.setTag(QStringLiteral("Control"));
    const QPoint picker = frame.DTPicker1->pos();
    frame.MDIForm_Resize();
    EXPECT_EQ(top.Tag(), QStringLiteral("Control"));
    EXPECT_EQ(frame.DTPicker1->pos(), picker);
    // The folder exists, so a read would have created the file. Its absence shows that the
    // placement was not touched while minimised.
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("옵션/처음위치.opt"))));
}

TEST_F(MainFormTest, ToolbarLabelsArePlacedFromTheirOwnWidths) {
    makeOptions();
    writePlacement("0\r\n9000\r\n6000\r\n0\r\n0\r\n");
    open();
    frame.resize(1000, 700);
    QApplication::processEvents();
    // The outer width in twips, read after the resize, since the labels are aligned to the right
    // edge.
    const float W = frame.frameWidth();
    for (int i = 0; i < 5; ++i) {
        QLabel* l = frame.zLblDisplay[static_cast<size_t>(i)];
        EXPECT_EQ(l->x(), twipsToPx(toolbarLabelLeft(W, widthTwips(l), i))) << i;
        EXPECT_EQ(l->y(), twipsToPx(390)) << i;
    }
    // Label 3 is hidden but still gets its place in the loop above, so the spacing of the others
    // does not depend on it.
    EXPECT_TRUE(frame.zLblDisplay[3]->isHidden());
    EXPECT_EQ(frame.zLblDisplay[0]->text(), QStringLiteral("초기"));
    EXPECT_EQ(frame.zLblDisplay[4]->text(), QStringLiteral("일정"));
}

TEST_F(MainFormTest, PanelSwitches) {
    // isHidden() tells each panel's own state. isVisible() would be false throughout, because the
    // main screen is never shown in this test.
    const auto shown = [&] {
        return std::vector<bool>{!top.FrameMain2->isHidden(), !top.FrameMain3->isHidden(),
                                 !top.FrameMain4->isHidden()};
    };
    // Shown beforehand so that the click on label 1 has a panel to hide, not just one to show.
    top.FrameMain4->show();
    frame.zLblDisplay_Click(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    const QPoint anchor = top.Label1[3]->pos();
    // The panel is placed 15 twips left of Label1[3] and 30 above it, which is 1 and 2 pixels.
    EXPECT_EQ(top.FrameMain2->pos(),
              QPoint(twipsToPx(leftTwips(top.Label1[3]) - 15), twipsToPx(topTwips(top.Label1[3]) - 30)));
    EXPECT_NE(top.FrameMain2->pos(), anchor);
    // A second click on the same label closes its panel again.
    frame.zLblDisplay_Click(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    frame.zLblDisplay_Click(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // Label 4 opens the schedule window and leaves the panels as they are.
    frame.zLblDisplay_Click(4);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(frmPlan::isLoaded());
    EXPECT_TRUE(frmPlan::instance().isVisible());
    EXPECT_EQ(frmPlan::instance().windowTitle(), QStringLiteral("스케쥴 관리"));
    // The schedule window is reached through a shared instance, so it is closed here and not left
    // open for later tests.
    frmPlan::instance().close();

    top.FrameMain4->show();
    // Label 3 changes no panel, while label 0 below hides all three.
    frame.zLblDisplay_Click(3);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    frame.zLblDisplay_Click(0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainFormTest, WorkingDateIsTodayAndHomePageIsTheSetting) {
    FixedClock clock(QDateTime(QDate(2026, 4, 30), QTime(9, 0)));
    // The date is taken when the frame is built. The fixture's frame was built before the clock
    // was fixed, so a second one is needed, and instance() then returns this newer frame.
    MainForm f;
    EXPECT_EQ(f.DTPicker1->date(), QDate(2026, 4, 30));
    EXPECT_EQ(MainForm::instance(), &f);

    std::vector<QUrl> opened;
    sys::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    // Without an address in the settings the click opens nothing.
    f.gLblHomePage_Click();
    EXPECT_TRUE(opened.empty());
    setInstallSetting(QStringLiteral("operator/homePage"), QStringLiteral("https://example.com/"));
    QTest::mouseClick(f.gLblHomePage, Qt::LeftButton);
    // The opener holds a reference to the local vector, so it is removed before the assertion
    // below can leave the test early.
    sys::setUrlOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.com/")));
}

}  // namespace

namespace {

// As a maximised child's caption did, the main screen's caption (the open
// file) shows in the frame's title.
TEST_F(MainFormTest, TitleShowsTheMainScreensCaption) {
    // The caption reaches the frame's title at once, with no events run in between.
    top.setWindowTitle(QStringLiteral("/data/휴지통.mdb"));
    EXPECT_EQ(frame.windowTitle(), gAppTitle + QStringLiteral(" - [/data/휴지통.mdb]"));
    top.setWindowTitle(QStringLiteral("/data/Member.mdb"));
    // The frame keeps its own title apart from the caption: setting a new one replaces the first
    // part and the bracketed part is added again.
    frame.setWindowTitle(QStringLiteral("다른 제목"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("다른 제목 - [/data/Member.mdb]"));
    // An empty caption drops the dash and the brackets as well, leaving the frame's own title.
    top.setWindowTitle(QString());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("다른 제목"));
}

}  // namespace
