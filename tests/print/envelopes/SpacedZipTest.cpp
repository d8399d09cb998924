/*
 * Checks how spacedZip splits a postal code into pieces of text with their own x positions, by
 * running a table of codes through it and comparing each piece.
 */
#include "print/envelopes/SpacedZip.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* zip;
    bool hyphen;
    std::vector<std::pair<float, const char*>> pieces;
};

TEST(SpacedZip, PlacesEachFormAtItsPitch) {
    // With start 50, pitch 3 and hyphen gap 2, the third digit is at 56, the hyphen at 58 and the
    // fourth digit at 60. Five digits are trimmed and spaced by the pitch alone; the other forms,
    // even an empty one, come back as one piece at the start.
    const Case cases[] = {
        {"123-456", true, {{50, "1"}, {53, "2"}, {56, "3"}, {58, "-"}, {60, "4"}, {63, "5"}, {66, "6"}}},
        // No hyphen printed: the gap it stood in stays.
        {"123-456", false, {{50, "1"}, {53, "2"}, {56, "3"}, {60, "4"}, {63, "5"}, {66, "6"}}},
        {" 13579 ", true, {{50, "1"}, {53, "3"}, {56, "5"}, {59, "7"}, {62, "9"}}},
        {"7351", true, {{50, "7351"}}},
        {"12-3456", true, {{50, "12-3456"}}},
        {"", true, {{50, ""}}},
    };
    for (const Case& c : cases) {
        const auto pieces = spacedZip(QString::fromUtf8(c.zip), 50, 3, 2, c.hyphen);
        // Stops the test on a wrong count, since the loop below indexes the result by the expected
        // size.
        ASSERT_EQ(pieces.size(), static_cast<qsizetype>(c.pieces.size())) << c.zip;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_FLOAT_EQ(pieces[i].x, c.pieces[i].first) << c.zip << " " << i;
            EXPECT_EQ(pieces[i].text, QString::fromUtf8(c.pieces[i].second)) << c.zip << " " << i;
        }
    }
}

}  // namespace
