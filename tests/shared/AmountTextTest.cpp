#include "shared/AmountText.h"

#include <gtest/gtest.h>

TEST(AmountText, DigitsCommasBlanksWonAndALeadingMinusAreAnAmountAnythingElseIsNot) {
    struct Case { const char* text; bool amount; };
    const Case cases[] = {
        {"", true},         {"10000", true},   {"10,000", true},  {" 10 000 ", true}, {"10,000원", true},
        {"-500", true},     {" -1,500원", true}, {"\t1000\u3000", true},
        {"abc", false},     {"1O,000", false}, {"1만", false},    {"10.000", false},  {"5-", false},
        {"--5", false},     {"1,000$", false}, {"１０００", false}, {"원원a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAmountText(QString::fromUtf8(c.text)), c.amount) << c.text;
}
