/*
 * Checks the conversions between the texts stored in a member's flag columns and what the form
 * works with. Billing periods go both ways, between one stored character and a choice index; the
 * flags are read one way, from text to yes or no. The number reader is compared with a separate
 * parse of the same text.
 */
#include "members/RecordFlags.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace RecordFlags;

TEST(RecordFlags, BillingPeriodReadsLettersDigitsAndEmpty) {
    struct Case {
        QVariant stored;
        int index;
    };
    const Case cases[] = {{QStringLiteral("C"), 2},  {QStringLiteral("A"), 0}, {QStringLiteral("0"), 0},
                          {QString(), 0},            {QStringLiteral("3"), 3}, {QStringLiteral("^"), 29},
                          {QStringLiteral("Zx"), 25}, {QStringLiteral(" 4 "), 4}};
    // A letter counts from A, so C is 2 and ^ (94 - 65) is 29; a digit stands for itself. Blanks
    // around it are dropped, only the first character counts, and empty gives 0.
    for (const Case& c : cases) EXPECT_EQ(kaeIndex(c.stored), c.index) << c.stored.toString().toStdString();
}

TEST(RecordFlags, BillingPeriodStoresOneCharacterPerChoice) {
    EXPECT_EQ(kaeStored(0), QStringLiteral("A"));
    EXPECT_EQ(kaeStored(25), QStringLiteral("Z"));
    EXPECT_EQ(kaeStored(29), QStringLiteral("^"));
    // Choices 26 to 29 go past Z into the characters that follow it in ASCII, so the round trip
    // has to cover them as well.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(kaeIndex(kaeStored(i)), i);
}

TEST(RecordFlags, OnlyTheMarkedValueTurnsAFlagOn) {
    struct Case {
        QVariant v;
        bool home, free, later, excluded;
    };
    const Case cases[] = {
        {QVariant(), false, false, false, false},
        {QString(), false, false, false, false},
        {QStringLiteral("0"), false, false, false, false},
        {QStringLiteral("1"), true, false, false, true},
        {QStringLiteral("2"), false, true, true, true},
        {QStringLiteral(" 1"), false, false, false, true},
        {QStringLiteral("abc"), false, false, false, false},
    };
    // Home delivery needs exactly 1, and free of dues and pay later exactly 2. Print exclusion
    // goes by the number instead, so 1, 2 and a 1 after a blank all exclude, while abc counts as
    // 0.
    for (const Case& c : cases) {
        const std::string name = c.v.isNull() ? "Null" : c.v.toString().toStdString();
        EXPECT_EQ(homeDelivery(c.v), c.home) << name;
        EXPECT_EQ(freeOfDues(c.v), c.free) << name;
        EXPECT_EQ(payLater(c.v), c.later) << name;
        EXPECT_EQ(printExcluded(c.v), c.excluded) << name;
    }
}

TEST(RecordFlags, NumericValueReadsTheLeadingNumber) {
    // Blanks between digits are skipped and do not end the number.
    EXPECT_EQ(numericValue(QStringLiteral("1 2")), 12);
    EXPECT_EQ(numericValue(QStringLiteral("-3.5kg")), -3.5);
    EXPECT_EQ(numericValue(QStringLiteral("")), 0);
    EXPECT_EQ(numericValue(QVariant(7)), 7);
    // Whole numbers read as the number parse reads them, sign, zeros and long ones too.
    for (const char* text : {"0", "1", "2", "-1", "+4", "-0", "007", "2024", "2024년", "12abc", "999999999999999",
                             "9007199254740993", "123456789012345678901", "3.", "-", "+", "년2", "1e3", "٣"}) {
        const QString t = QString::fromUtf8(text);
        // Finds the leading part by hand: one sign, ASCII digits, one point. For 2024년 that is
        // 2024 and for 1e3 just 1; the Arabic digit leaves nothing, so 0 is expected.
        qsizetype end = 0;
        if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
        while (end < t.size() && t[end] >= u'0' && t[end] <= u'9') ++end;
        if (end < t.size() && t[end] == u'.') ++end;
        bool ok = false;
        const double parsed = t.left(end).toDouble(&ok);
        const double got = numericValue(t);
        EXPECT_EQ(got, ok ? parsed : 0) << text;
        // 0 and -0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), ok && std::signbit(parsed)) << text;
    }
}

}  // namespace
