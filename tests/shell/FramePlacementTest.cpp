/*
 * Checks how the frame's saved placement is read and how positions are worked out from it, without
 * opening a window. The file holds five lines: state, width, height, left and top, with lengths in
 * twips. In the file tests TempHome comes first, then Gm::GetDir(), and then framePlacementPath()
 * is asked. The remaining tests feed plain numbers to the layout functions.
 */
#include "shell/FramePlacement.h"

#include "TestSupport.h"
#include "shared/GmSys.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString placementFile() { return QStringLiteral("옵션/처음위치.opt"); }

TEST(FramePlacement, MissingFileIsCreatedWithItsDefaults) {
    TempHome home;
    Gm::GetDir();
    // The reader creates the file but not its folder, as the next test shows, so the folder has to
    // exist first.
    QDir(home.path()).mkpath(QStringLiteral("program/옵션"));
    const FramePlacement p = readFramePlacement(framePlacementPath());
    EXPECT_EQ(home.read(placementFile()), QByteArray("2\r\n11745\r\n8085\r\n-1\r\n-1\r\n"));
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.width, 11745.0f);
    EXPECT_EQ(p.height, 8085.0f);
    EXPECT_EQ(p.left, -1.0f);
    EXPECT_EQ(p.top, -1.0f);
}

TEST(FramePlacement, FileThatCannotBeCreatedReadsAllZero) {
    TempHome home;  // no 옵션 folder
    Gm::GetDir();
    const FramePlacement p = readFramePlacement(framePlacementPath());
    EXPECT_FALSE(QFile::exists(home.file(placementFile())));
    // The defaults are not used when they can't be written: the state is 0 and not 2, and left and
    // top are 0 and not -1.
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.width, 0.0f);
    EXPECT_EQ(p.height, 0.0f);
    EXPECT_EQ(p.left, 0.0f);
    EXPECT_EQ(p.top, 0.0f);
}

TEST(FramePlacement, LinesReadAsNumbersAndMissingOnesAsZero) {
    struct Case {
        const char* file;
        FramePlacement want;
    };
    // Each line is read by itself, so a bad one spoils no other: "x" gives state 0 while -15 and
    // 9000 after it still count. A file that stops after two lines leaves the other three values
    // at 0.
    const Case cases[] = {
        {" 0 \r\n 9000.5 \r\n 6000 \r\n 15 \r\n 30 \r\n", {0, 9000.5f, 6000, 15, 30}},
        {"0\r\n\r\n\r\n\r\n\r\n", {0, 0, 0, 0, 0}},  // after the sign-in window's reset
        {"2\r\n12000", {2, 12000, 0, 0, 0}},
        {"70000\r\n12000\r\n9000\r\n0\r\n0\r\n", {0, 12000, 9000, 0, 0}},  // no 16-bit state
        {"x\r\n-15\r\n9000\r\n-1\r\n-1\r\n", {0, -15, 9000, -1, -1}},
    };
    for (const Case& c : cases) {
        TempHome home;
        Gm::GetDir();
        home.write(placementFile(), c.file);
        const FramePlacement p = readFramePlacement(framePlacementPath());
        SCOPED_TRACE(c.file);
        EXPECT_EQ(p.state, c.want.state);
        EXPECT_EQ(p.width, c.want.width);
        EXPECT_EQ(p.height, c.want.height);
        EXPECT_EQ(p.left, c.want.left);
        EXPECT_EQ(p.top, c.want.top);
    }
}

TEST(FramePlacement, ContentFrameIsCentredKeepingFractions) {
    struct Case {
        float W, H, w, h, left, top;
    };
    // Left is (W - w) / 2 - 55 and top is (H - h) / 2 - 1000, so the first case gives 1080 - 55 =
    // 1025 and 1140 - 1000 = 140. Top stops at 0, but left may go negative: 25 - 55 = -30 in the
    // last case.
    const Case cases[] = {
        {13560, 9480, 11400, 7200, 1025, 140},
        {13561, 9481, 11400, 7200, 1025.5f, 140.5f},
        {11400, 9480, 11400, 7200, 0, 140},   // not narrower than the frame
        {13560, 7200, 11400, 7200, 1025, 0},  // not lower than the frame
        {13560, 9200, 11400, 7200, 1025, 0},  // (H - h) / 2 - 1000 is 0
        {13560, 8000, 11400, 7200, 1025, 0},  // and below 0
        {11450, 9480, 11400, 7200, -30, 140}, // narrower, yet the margin pushes it left
    };
    for (const Case& c : cases) {
        const QPointF at = centredFrameOrigin(c.W, c.H, c.w, c.h);
        EXPECT_FLOAT_EQ(static_cast<float>(at.x()), c.left) << c.W << "x" << c.H;
        EXPECT_FLOAT_EQ(static_cast<float>(at.y()), c.top) << c.W << "x" << c.H;
    }
}

TEST(FramePlacement, ToolbarItemsAreRightAligned) {
    // The picker keeps 200 twips free at the right: 13560 - 2385 - 200 = 10975.
    EXPECT_FLOAT_EQ(datePickerLeft(13560, 2385), 10975);
    // Label i stands at W + 150 - (w + 90) * (6 - i). For i = 0 that is 13710 - 540 * 6 = 10470,
    // and for i = 4 it is 13710 - 540 * 2 = 12630.
    EXPECT_FLOAT_EQ(toolbarLabelLeft(13560, 450, 0), 10470);
    EXPECT_FLOAT_EQ(toolbarLabelLeft(13560, 450, 4), 12630);
    EXPECT_FLOAT_EQ(toolbarLabelLeft(13560, 457.5f, 3), 13710 - 547.5f * 3);
}

}  // namespace
