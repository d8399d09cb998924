/*
 * Checks three text helpers: a running number padded to four cells, a column caption without its
 * blanks, and a company name that gives way to the group.
 */
#include "print/lists/ListText.h"

#include "PlainPrintWindows.h"

#include <gtest/gtest.h>

TEST(ListTextTest, RunningNumbersStandRightInFourCells) {
    const std::pair<long, const char*> cases[] = {
        {7, "   7"}, {42, "  42"}, {999, " 999"}, {4711, "4711"}, {10000, "10000"}};
    // Four cells are a minimum, so 10000 comes back uncut.
    for (const auto& [n, text] : cases) EXPECT_EQ(runningNumber(n), QString::fromUtf8(text)) << n;
}

TEST(ListTextTest, CaptionsLoseEveryBlankAndAMissingHostGivesNone) {
    CountHost host;
    host.captions = {QStringLiteral(" 가입 일자 "), QStringLiteral("성명")};
    EXPECT_EQ(headerCaption(&host, 0), QStringLiteral("가입일자"));
    EXPECT_EQ(headerCaption(&host, 1), QStringLiteral("성명"));
    EXPECT_EQ(headerCaption(nullptr, 1), QString());
}

TEST(ListTextTest, ABlankCompanyGivesTheGroup) {
    // A company with any text keeps its outer blanks; only one of nothing but blanks counts as
    // empty.
    EXPECT_EQ(companyOrGroup(QStringLiteral(" 한빛 "), QStringLiteral("가")), QStringLiteral(" 한빛 "));
    EXPECT_EQ(companyOrGroup(QStringLiteral("   "), QStringLiteral("가")), QStringLiteral("가"));
    EXPECT_EQ(companyOrGroup(QString(), QString()), QString());
}
