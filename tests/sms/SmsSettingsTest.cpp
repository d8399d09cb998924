/*
 * Pins what the message window keeps between runs and the prices it shows. Some files carry a
 * token for the computer in their names, others are shared. Saved messages lie in one text with
 * ~,~ after each, and are parsed from lines and collected back into that form. The remembered
 * message has its own rules for trimming, cutting and the long flag.
 */
#include "sms/SmsSettings.h"

#include "TestSupport.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"

#include <gtest/gtest.h>

namespace {

QString syllables(int n) { return QString(n, QChar(0xAC00)); }

TEST(SmsSettings, PerComputerFilesEndInTheComputersSafeToken) {
    TempHome home;
    qputenv("COMPUTERNAME", "OFFICE-PC");
    // Runs after the computer's name is set and before any path is read, as the expected paths
    // start from gAppPath.
    Gm::GetDir();
    // The hyphen becomes -2d, its character code in hex after a hyphen. The sender number and site
    // files below have no token.
    EXPECT_EQ(SmsSettings::messageListPath(), gAppPath + QStringLiteral("옵션/MessageListOFFICE-2dPC.sms"));
    EXPECT_EQ(SmsSettings::messageRemPath(), gAppPath + QStringLiteral("옵션/MessageRemOFFICE-2dPC.sms"));
    EXPECT_EQ(SmsSettings::chkNaePath(), gAppPath + QStringLiteral("옵션/chknaeOFFICE-2dPC.sms"));
    EXPECT_EQ(SmsSettings::sendNoPath(), gAppPath + QStringLiteral("옵션/sendno.opt"));
    EXPECT_EQ(SmsSettings::siteFilePath(), gAppPath + QStringLiteral("idx3.opt"));
    qunsetenv("COMPUTERNAME");
}

TEST(SmsSettings, SavedMessagesEndAtEachSeparatorAndStopAt201) {
    // Lines are joined by CRLF before splitting, so a message may span two of them. Two separators
    // in a row give an empty message, and 남은, with no separator after it, is dropped.
    EXPECT_EQ(SmsSettings::parseSavedMessages({"첫째~,~둘째", "줄~,~~,~남은"}),
              QStringList({"첫째", "둘째\r\n줄", ""}));
    EXPECT_TRUE(SmsSettings::parseSavedMessages({""}).isEmpty());
    QStringList lines;
    for (int i = 0; i < 250; ++i) lines << QStringLiteral("m%1~,~").arg(i);
    const QStringList items = SmsSettings::parseSavedMessages(lines);
    ASSERT_EQ(items.size(), 201);
    EXPECT_EQ(items[0], "m0");
    // Each separator ends its line, so the line break lands at the front of the next message; only
    // the first has none.
    EXPECT_EQ(items[200], "\r\nm200");
}

TEST(SmsSettings, TheCollectedTextSkipsItemsItAlreadyHolds) {
    // An item is skipped when the text so far contains it anywhere, even inside a longer word: 하세요
    // is part of 안녕하세요.
    EXPECT_EQ(SmsSettings::collectSavedMessages("  안녕하세요 ", {"하세요", "반갑습니다", "하세요"}),
              "안녕하세요~,~반갑습니다~,~");
    EXPECT_EQ(SmsSettings::collectSavedMessages("", {}), "~,~");
    QStringList many;
    // Padded numbers and a closing blank keep one item from being contained in another, which
    // would skip it. The limit falls after item101.
    for (int i = 0; i < 201; ++i) many << QStringLiteral("item%1 ").arg(i, 3, 10, QLatin1Char('0'));
    const QString text = SmsSettings::collectSavedMessages("box", many);
    EXPECT_TRUE(text.contains("item101 ~,~"));
    EXPECT_FALSE(text.contains("item102"));
}

TEST(SmsSettings, TheRememberedMessageComesBackTrimmedOfEmptyLinesAndLineEnds) {
    struct Case { QStringList lines; QString text; bool longFlag; };
    // Four characters are too few to be restored, five are enough. The flag ignores trailing
    // blanks: 90 letters and three blanks are 93 bytes, yet not long, though the text keeps the
    // blanks.
    const Case cases[] = {
        {{"", "", "첫 줄", "둘째 줄", "", ""}, "첫 줄\r\n둘째 줄", false},
        {{"abcd"}, "", false},
        {{"abcde"}, "abcde", false},
        {{QString(91, u'a')}, QString(91, u'a'), true},
        {{QString(90, u'a') + "   "}, QString(90, u'a') + "   ", false},
        {{""}, "", false},
    };
    for (const Case& c : cases) {
        const SmsSettings::RememberedMessage m = SmsSettings::restoreMessage(c.lines);
        EXPECT_EQ(m.text, c.text) << c.lines.join('|').toStdString();
        EXPECT_EQ(m.longFlag, c.longFlag) << c.lines.join('|').toStdString();
    }
    const SmsSettings::RememberedMessage cut = SmsSettings::restoreMessage({QString(1999, u'a') + syllables(100)});
    EXPECT_EQ(cut.text, QString(1999, u'a'));
    EXPECT_TRUE(cut.longFlag);
    // The cut comes before the trim: two blanks and 999 syllables fill 2000 bytes, then the blanks
    // go. Trimming first would have left 1000 syllables.
    EXPECT_EQ(SmsSettings::messageToRemember("  " + syllables(1001)), syllables(999));
}

TEST(SmsSettings, PricesFollowTheAccountTable) {
    struct Case { const char* id; int sms, lms; };
    // Ids are compared with their case, so the upper-case form of a listed id gets the same prices
    // as an unknown or empty one, 19 and 49.
    for (const Case& c : {Case{"hwasan2731", 13, 34}, Case{"hwasan3365", 13, 34}, Case{"HWASAN2731", 19, 49},
                          Case{"pebkin77", 19, 39}, Case{"b7305qz", 19, 40}, Case{"tkyun64", 18, 40},
                          Case{"member1", 19, 49}, Case{"", 19, 49}})
        EXPECT_EQ(SmsSettings::pricesFor(QString::fromUtf8(c.id)), std::make_pair(c.sms, c.lms)) << c.id;
}

}  // namespace
