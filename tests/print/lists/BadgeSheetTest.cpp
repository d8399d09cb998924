/*
 * Checks the badge sheet helpers: page arithmetic, spacing of a group name, reading of margins,
 * and the settings files. The first five tests feed tables or literals to plain functions and need
 * no set-up. The last one works on disk and points the global gAppPath at a temporary folder while
 * it runs.
 */
#include "print/lists/BadgeSheet.h"

#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(BadgeSheetTest, FourMembersASheet) {
    // The count is n / 4 rounded up: 4 members fill one sheet, 5 need a second, and 0 members give
    // no sheet at all.
    const std::pair<long, long> cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {1000, 250}};
    for (const auto& [n, sheets] : cases) EXPECT_EQ(badgeSheetCount(n), sheets) << n;
}

TEST(BadgeSheetTest, PageButtonsStopAtBothEnds) {
    struct Case { int index; long current, count, expected; };
    // Index 0 goes to the first page, 1 one back, 2 one on, 3 to the last. Steps are clamped to
    // 1..count, so {1, 1, 5} stays on 1 and {2, 5, 5} stays on 5.
    const Case cases[] = {{0, 3, 5, 1}, {3, 2, 5, 5}, {1, 1, 5, 1}, {1, 4, 5, 3},
                          {2, 5, 5, 5}, {2, 2, 5, 3}, {2, 1, 1, 1}, {1, 1, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(badgePageAfter(c.index, c.current, c.count), c.expected) << c.index << " " << c.current;
}

TEST(BadgeSheetTest, GroupIsSpacedByItsByteWidth) {
    // A Hangul syllable counts as two, a Latin letter as one. Widths 1-2 get four leading spaces,
    // 5-6 two, 7-8 one, and 9 or more none. Widths 3-4 show just the first and last characters,
    // each after two spaces, so "ABCD" becomes "  A  D".
    const std::pair<const char*, const char*> cases[] = {
        {"", "    "},          {"가", "    가"},         {"AB", "    AB"},
        {"가나", "  가  나"},   {"ABCD", "  A  D"},       {"ABC", "  A  C"},
        {"가나다", "  가나다"}, {"ABCDE", "  ABCDE"},     {"가나다라", " 가나다라"},
        {"ABCDEFG", " ABCDEFG"}, {"가나다라마", "가나다라마"}, {"ABCDEFGHI", "ABCDEFGHI"}};
    for (const auto& [group, shown] : cases)
        EXPECT_EQ(badgeGroupText(QString::fromUtf8(group)), QString::fromUtf8(shown)) << group;
}

TEST(BadgeSheetTest, MarginIsTheNumberTheTextBeginsWith) {
    const std::pair<const char*, double> cases[] = {
        {"0", 0}, {"2.5", 2.5}, {"-3", -3}, {"12mm", 12}, {"mm12", 0}, {"", 0}, {" 4.25 ", 4.25}};
    for (const auto& [text, mm] : cases) EXPECT_DOUBLE_EQ(badgeMarginMm(QString::fromUtf8(text)), mm) << text;
}

TEST(BadgeSheetTest, OnlyAnAnswerWithADigitIsKept) {
    EXPECT_EQ(badgeMarginAnswer(QStringLiteral("2.5")), QStringLiteral("2.5"));
    EXPECT_EQ(badgeMarginAnswer(QStringLiteral(" 3\r\n")), QStringLiteral("3"));
    // The result must be a null string, not merely an empty one, so a caller can tell a refused
    // answer by isNull().
    EXPECT_TRUE(badgeMarginAnswer(QString()).isNull());
    EXPECT_TRUE(badgeMarginAnswer(QStringLiteral("   ")).isNull());
    EXPECT_TRUE(badgeMarginAnswer(QStringLiteral("abc")).isNull());
}

TEST(BadgeSheetTest, SettingsAreCreatedWithDefaultsAndKept) {
    QTemporaryDir dir;
    const QString before = gAppPath;
    gAppPath = dir.path();
    QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    const BadgeSettings first = loadBadgeSettings();
    EXPECT_EQ(first.left, QStringLiteral("0"));
    EXPECT_EQ(first.top, QStringLiteral("0"));
    EXPECT_EQ(first.font, QStringLiteral("굴림체"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("옵션/명찰폰트.opt"))));

    saveBadgeSettings({QStringLiteral("2.5"), QStringLiteral("-1"), QStringLiteral("바탕체")});
    const BadgeSettings again = loadBadgeSettings();
    EXPECT_EQ(again.left, QStringLiteral("2.5"));
    EXPECT_EQ(again.top, QStringLiteral("-1"));
    EXPECT_EQ(again.font, QStringLiteral("바탕체"));
    EXPECT_EQ(SettingsFile::readLines(dir.filePath(QStringLiteral("옵션/Margine.opt"))),
              QStringList({QStringLiteral("2.5"), QStringLiteral("-1")}));
    // gAppPath is global, so it goes back before later tests use it. A failed EXPECT does not
    // leave the function, so this line is still reached.
    gAppPath = before;
}
