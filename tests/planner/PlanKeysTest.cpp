#include "planner/PlanKeys.h"

#include <gtest/gtest.h>

namespace {

// The box's text after each key, the key's character going in at the end.
QString typed(int box, const char* keys) {
    QString text;
    for (const QChar c : QString::fromUtf8(keys)) text = PlanKeys::withSeparators(box, text) + c;
    return text;
}

TEST(PlanKeys, SeparatorsGoInBeforeTheKeyThatFollowsThem) {
    struct Case {
        int box;
        const char* keys;
        const char* out;
    } cases[] = {
        {0, "20240105", "2024.01.05"}, {0, "2024.", "2024.."},   {0, "2024a", "2024.a"},
        {2, "1430", "14:30"},          {2, "930", "93:0"},       {2, "14:30", "14::30"},
        {1, "20240105", "20240105"},   {3, "1430", "1430"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.box, c.keys), QString::fromUtf8(c.out)) << c.keys;
    EXPECT_EQ(PlanKeys::withSeparators(0, QStringLiteral(" 2024 ")), QStringLiteral(" 2024 ."))
        << "blanks at the ends are not counted";
    EXPECT_EQ(PlanKeys::withSeparators(0, QStringLiteral("가나")), QStringLiteral("가나.")) << "bytes, not characters";
}

TEST(PlanKeys, TheDateCheckWantsTenBytesOfWhichEightAreDigits) {
    for (const char* good : {"2024-01-05", "2024.13.45", "2024.01.05"})
        EXPECT_TRUE(PlanKeys::dateWellWritten(QString::fromUtf8(good))) << good;
    for (const char* bad : {"2024.1.5", "2024.01.5", "2024.01.05.", "abcd.ef.gh"})
        EXPECT_FALSE(PlanKeys::dateWellWritten(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(PlanKeys::badDateMessage(QDate(2024, 3, 10)),
              QStringLiteral("날짜표기가 잘못 되었습니다\r\n'2024.03.10'과 같은 형태로 입력해 주세요"));
}

TEST(PlanKeys, StepsCarryOverMonthsAndYears) {
    struct Case {
        const char* in;
        int days;
        const char* out;
    } cases[] = {
        {"2024.01.31", 1, "2024.02.01"},  {"2024.03.01", -1, "2024.02.29"}, {"2024.12.31", 1, "2025.01.01"},
        {"2024-01-31", 1, "2024.02.01"},  {"2024.13.05", 1, "2025.01.06"},  {"2023.03.01", -1, "2023.02.28"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanKeys::steppedDate(QString::fromUtf8(c.in), c.days), QString::fromUtf8(c.out)) << c.in;
    for (const char* bad : {"2024.1.5", "", "2024.ab.05", "2024.01.5x"})
        EXPECT_FALSE(PlanKeys::steppedDate(QString::fromUtf8(bad), 1)) << bad;
    EXPECT_EQ(PlanKeys::badStepMessage(QDate(2024, 3, 10)),
              QStringLiteral("날짜 표기형식이 맞지 않습니다. '2024.03.10'과 같은 형식으로 입력하세요"));
}

}  // namespace
