/*
 * Scans the pixels of the image from markOutline() to pin down its size, the extent of its black
 * circle and the line through the middle.
 */
#include "print/envelopes/MarkOutline.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkOutlineTest, CircleTouchesItsEdgesWithALineAcross) {
    const QImage& img = markOutline();
    ASSERT_EQ(img.size(), QSize(114, 112));
    EXPECT_LE(img.colorCount(), 16);
    auto black = [&](int x, int y) { return img.pixelColor(x, y) == Qt::black; };
    // The bounds start outside the image, so a picture without black pixels fails the checks
    // below.
    int left = 114, right = -1, top = 112, bottom = -1;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 114; ++x)
            if (black(x, y) && y != 56) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 106);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 107);
    EXPECT_TRUE(black(56, 56));
    // Points above and below the line are not black, so the circle is an outline and not a filled
    // disc.
    EXPECT_FALSE(black(56, 40));
    EXPECT_FALSE(black(56, 70));
}

}  // namespace
