/*
 * Checks the wrapper columns, where column 2 is 10 + 2 × (130 - 10) = 250, and the mapping from
 * window twips to paper millimetres.
 */
#include "print/envelopes/EnvelopeSample.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvelopeSampleTest, WrapperColumnsAndPaperPlaces) {
    EXPECT_DOUBLE_EQ(EnvelopeSample::newsColumnLeft(2, 10, 130), 250);
    EXPECT_DOUBLE_EQ(EnvelopeSample::newsColumnLeft(1, 10, 130), 130);
    EXPECT_DOUBLE_EQ(EnvelopeSample::paperX(10, 1020 + 567, 1020), 20);
    EXPECT_DOUBLE_EQ(EnvelopeSample::paperY(93.13, 45, 3420, 3420), 138.13);
}

}  // namespace
