/*
 * Checks how amounts typed by users or stored in data become whole numbers, and how they are shown
 * again. Text is first judged as an amount or not, then read as a 64-bit value, and for a month's
 * dues also held to the narrower 32-bit range. A refusal is a message, with an empty one meaning
 * accepted, while the reading function throws an AppError in the same cases.
 */
#include "shared/AmountText.h"

#include "platform/AppError.h"

#include <gtest/gtest.h>

// Commas, blanks and a closing "원" are tolerated around the digits, also a tab and the wide blank
// U+3000. A minus counts in front only, and full-width digits are refused.
TEST(AmountText, DigitsCommasBlanksWonAndALeadingMinusAreAnAmountAnythingElseIsNot) {
    struct Case { const char* text; bool amount; };
    const Case cases[] = {
        {"10000", true},    {"10,000", true},  {" 10 000 ", true}, {"10,000원", true}, {"-500", true},
        {" -1,500원", true}, {"\t1000\u3000", true},
        // At least one digit: these were stored as 0.
        {"", false},        {"  ", false},     {"-", false},       {"원", false},      {",", false},
        {"abc", false},     {"1O,000", false}, {"1만", false},     {"10.000", false},  {"5-", false},
        {"--5", false},     {"1,000$", false}, {"１０００", false}, {"원원a", false},   {"1E+20", false},
        {"12500.5", false}, {"1.5만", false},   {"+5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAmountText(QString::fromUtf8(c.text)), c.amount) << c.text;
}

// The two limits are checked at their edges. 2,147,483,647 still fits a month and 2147483648 does
// not, though it is a valid amount. One past the 64-bit maximum gives no value at all.
TEST(AmountText, ValuesAreExactTo64BitsAndAMonthIsTheDuesColumnsLong) {
    struct Case { const char* text; std::optional<qint64> value; bool month; };
    const Case cases[] = {
        {"30,000", 30000, true},
        {"-2,147,483,648", qint64(-2147483648LL), true},
        {"2,147,483,647원", 2147483647, true},
        {"2147483648", 2147483648LL, false},
        {"3,000,000,000", 3000000000LL, false},
        {"99999999999", 99999999999LL, false},
        {"9,223,372,036,854,775,807", std::numeric_limits<qint64>::max(), false},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), false},
        {"9223372036854775808", std::nullopt, false},
        {"100000000000000000000", std::nullopt, false},
        {"1O,000", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(amountValue(t), c.value) << c.text;
        EXPECT_EQ(monthAmountRefusal(t, Blank::Refused).isEmpty(), c.month) << c.text;
        // Dereferencing is sound here, as the table gives a value to every row marked as fitting a
        // month.
        if (c.month) EXPECT_EQ(readMonthAmount(t, Blank::Refused), *c.value) << c.text;
    }
}

// Blank::Zero lets an empty box through as 0, but a lone "-" is not blank and is refused under
// either choice.
TEST(AmountText, RefusalsSayWhyInKoreanAndABlankBoxIsZeroOnlyWhereAsked) {
    EXPECT_EQ(readMonthAmount(QStringLiteral("  "), Blank::Zero), 0);
    EXPECT_EQ(monthAmountRefusal(QString(), Blank::Zero), QString());
    EXPECT_EQ(monthAmountRefusal(QString(), Blank::Refused), notAmountMessage(QString()));
    EXPECT_EQ(monthAmountRefusal(QStringLiteral("-"), Blank::Zero), notAmountMessage(QStringLiteral("-")));
    EXPECT_EQ(monthAmountRefusal(QStringLiteral("2147483648"), Blank::Zero), monthRangeMessage(QStringLiteral("2147483648")));
    EXPECT_TRUE(monthRangeMessage(QStringLiteral("1")).contains(QStringLiteral("2,147,483,647원")));
    struct Case { const char* text; int number; };
    // Number 13 stands for text that is no amount, 6 for an amount outside the month range.
    // 99999999999 gets 6 even though it fits 64 bits.
    for (const Case& c : {Case{"원", 13}, {"1.5만", 13}, {"99999999999", 6}, {"100000000000000000000", 6}}) {
        try {
            readMonthAmount(QString::fromUtf8(c.text), Blank::Zero);
            // Reached when nothing was thrown; without it a wrongly accepted text would pass
            // unnoticed.
            ADD_FAILURE() << c.text << " was read";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.text;
            EXPECT_FALSE(e.description.contains(QStringLiteral("Overflow"))) << c.text;
        }
    }
    // Without the month limit 99999999999 is accepted, while 100000000000000000000 still exceeds
    // 64 bits.
    EXPECT_EQ(amountRefusal(QStringLiteral("99999999999")), QString());
    EXPECT_FALSE(amountRefusal(QStringLiteral("100000000000000000000")).isEmpty());
}

TEST(AmountText, AmountsShowWithTheirExactDigits) {
    EXPECT_EQ(groupedAmount(0), QStringLiteral("0"));
    EXPECT_EQ(groupedAmount(-1500), QStringLiteral("-1,500"));
    EXPECT_EQ(groupedAmount(9223372036854775000LL), QStringLiteral("9,223,372,036,854,775,000"));
    // The smallest value has no positive counterpart in 64 bits, so simply negating it before
    // grouping would overflow.
    EXPECT_EQ(groupedAmount(std::numeric_limits<qint64>::min()), QStringLiteral("-9,223,372,036,854,775,808"));
    // However long, as typed: never through a double.
    EXPECT_EQ(groupedAmountText(QStringLiteral("12345678901234567890")), QStringLiteral("12,345,678,901,234,567,890"));
    // Leading zeros, the old comma and the "원" go and the digits are grouped anew. Text that is no
    // amount comes back unchanged, as the next check shows.
    EXPECT_EQ(groupedAmountText(QStringLiteral("-0012,000원")), QStringLiteral("-12,000"));
    EXPECT_EQ(groupedAmountText(QStringLiteral("1O,000")), QStringLiteral("1O,000"));
}

// A fraction gives no value rather than a rounded one: 12500.5 is refused. The stored text
// "30000.0" is whole and reads as 30000, although typed text with a point is no amount.
TEST(AmountText, StoredAmountsAreWholeOrNone) {
    struct Case { QVariant stored; std::optional<qint64> value; };
    const Case cases[] = {
        {QVariant(qlonglong(9223372036854775000LL)), 9223372036854775000LL},
        {QVariant(2147483648.0), 2147483648LL},
        {QVariant(12500.5), std::nullopt},
        {QVariant(QStringLiteral("30,000")), 30000},
        {QVariant(QStringLiteral("30000.0")), 30000},
        {QVariant(QStringLiteral("1O,000")), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(storedAmount(c.stored), c.value) << c.stored.toString().toStdString();
    EXPECT_EQ(cellAmount(QStringLiteral("30000"), false), 30000);
    EXPECT_EQ(cellAmount(QString(), true), std::nullopt);  // a formula's error
    EXPECT_EQ(cellAmount(QStringLiteral("3333.33333333333"), false), std::nullopt);
}
