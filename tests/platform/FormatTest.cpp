/*
 * Checks the number helpers of the text namespace against tables of inputs and expected results:
 * formatting by pattern, conversion to 32 bits, right alignment, and narrowing a double to an
 * integer type. The loops stream the input into the failure message, so that a broken row can be
 * told from its neighbours. The rounding rule depends on the helper: Format takes 2.5 to 3, away
 * from zero, while CLng and wholeIfFits take it to 2, the even neighbour.
 */
#include "platform/text/Format.h"

#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTest, AmountPatterns) {
    struct Case { double value; const char* pattern; const char* out; };
    // A # place shows nothing for a lone zero, so 0 under ##,###,### gives an empty string. A
    // value that rounds to zero loses its minus sign (-0.4 gives "0"), and the decimal point stays
    // even with no digit after it (5 under 0.## gives "5.").
    const Case cases[] = {
        {30000, "##,###,##0", "30,000"},   {0, "##,###,##0", "0"},         {1234567.5, "##,###,##0", "1,234,568"},
        {2.5, "#######0", "3"},            {-2.5, "#######0", "-3"},       {0, "##,###,###", ""},
        {0, "########", ""},               {12000, "###,###,##0", "12,000"}, {-1500, "##,###,##0", "-1,500"},
        {0.4, "##,###,###", ""},           {-0.4, "#######0", "0"},         {5, "0.##", "5."},
        {12.345, "0.00", "12.35"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out))
            << c.value << " " << c.pattern;
    // A pattern without number places gives an empty optional, not a text.
    EXPECT_FALSE(text::formatNumber(5, QStringLiteral("yyyy")).has_value());
}

TEST(FormatTest, CLngRoundsHalfToEvenWithin32Bits) {
    struct Case { double in; qint32 out; };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {1000.5, 1000}, {2147483647.0, 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(text::CLng(c.in), c.out) << c.in;
    EXPECT_THROW(text::CLng(2147483648.0), AppError);
}

TEST(FormatTest, AlignRightByCharacters) {
    EXPECT_EQ(text::alignRight(QStringLiteral("31,000"), 10), QStringLiteral("    31,000"));
    // Text longer than the width comes back whole: 11 characters in a width of 10 are not cut.
    EXPECT_EQ(text::alignRight(QStringLiteral("12345678901"), 10), QStringLiteral("12345678901"));
    EXPECT_EQ(text::alignRight(QStringLiteral("가나"), 4), QStringLiteral("  가나"));
}

}  // namespace

TEST(Whole, AWholeNumberIsTakenOnlyWhenItFitsItsType) {
    struct Case {
        double in;
        std::optional<qint64> asInt, asShort;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The range is judged after rounding: 32767.4 becomes 32767 and fits a short, 32767.6 becomes
    // 32768 and does not.
    const Case cases[] = {
        {2.5, 2, 2},  // half to even, as VB
        {3.5, 4, 4},
        {-0.5, 0, 0},
        {32767.4, 32767, 32767},
        {32767.6, 32768, std::nullopt},
        {-32768.0, -32768, -32768},
        {2147483647.0, 2147483647, std::nullopt},
        {2147483648.0, std::nullopt, std::nullopt},
        {-2147483648.0, -2147483648LL, std::nullopt},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e10, std::nullopt, std::nullopt},
        {-1e300, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<int> i = text::wholeIfFits<int>(c.in);
        const std::optional<short> h = text::wholeIfFits<short>(c.in);
        EXPECT_EQ(i ? std::optional<qint64>(*i) : std::nullopt, c.asInt) << c.in;
        EXPECT_EQ(h ? std::optional<qint64>(*h) : std::nullopt, c.asShort) << c.in;
    }
    // The largest qint64 has no double of its own and converts to this very number, so a plain
    // "not above the maximum" check would let it through.
    EXPECT_FALSE(text::wholeIfFits<qint64>(9223372036854775808.0));
    EXPECT_EQ(text::wholeIfFits<qint64>(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    try {
        text::whole<int>(1e10);
        ADD_FAILURE() << "1e10 went into an int";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 6);
    }
}
