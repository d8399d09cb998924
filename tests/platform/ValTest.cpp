/*
 * Runs a table of texts through text::valNumber and checks both the number and the type of the
 * QVariant that comes back.
 */
#include "platform/text/Val.h"

#include <gtest/gtest.h>

namespace {

// Plain digits take a shorter road than the rest: both give what VB's Val gives.
TEST(Val, ANumberReadsTheSameWhicheverRoadItTakes) {
    struct Case { const char* text; QVariant value; };
    const Case cases[] = {
        {"0", qlonglong(0)}, {"00002500", qlonglong(2500)}, {"123456789012345678", qlonglong(123456789012345678)},
        {"1234567890123456789", qlonglong(1234567890123456789)}, {"99999999999999999999", 1e20},
        {" 12", qlonglong(12)}, {"+12", qlonglong(12)}, {"-12", qlonglong(-12)}, {"12.", 12.0}, {"12a", qlonglong(12)},
        {"１２", qlonglong(0)}, {"", qlonglong(0)}, {"&H10", qlonglong(16)},
    };
    for (const Case& c : cases) {
        const QVariant v = text::valNumber(QString::fromUtf8(c.text));
        // Types are compared apart because QVariant's == converts between numeric types: a whole
        // 12 would pass for the double 12.0 expected of "12.".
        EXPECT_EQ(v.typeId(), c.value.typeId()) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

}  // namespace
