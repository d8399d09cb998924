/*
 * Checks how a folder is kept in a text file per caller and read back through LastFolder, each
 * case in its own temporary home.
 */
#include "dues/LastFolder.h"

#include "TestSupport.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(LastFolder, MissingFileStartsAtTheHomeFolder) {
    TempHome home;
    const QString expected = QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/'));
    EXPECT_EQ(LastFolder::read(QStringLiteral("OtherPg.txt")), expected);
    // Reading has a side effect: the default folder is written to the file, as one CP949 line
    // ending in CR LF.
    EXPECT_EQ(home.read(QStringLiteral("OtherPg.txt")), Cp949::encode(expected) + "\r\n");
}

TEST(LastFolder, RemembersTheChosenFilesFolderWithItsSeparator) {
    TempHome home;
    LastFolder::remember(QStringLiteral("OtherCms.txt"), QStringLiteral("/data/결과/6월.xls"),
                         QStringLiteral("6월.xls"));
    EXPECT_EQ(home.read(QStringLiteral("OtherCms.txt")), Cp949::encode(QStringLiteral("/data/결과/")) + "\r\n");
    EXPECT_EQ(LastFolder::read(QStringLiteral("OtherCms.txt")), QStringLiteral("/data/결과/"));
    // The other caller's file stays empty, so the two names do not share a folder.
    EXPECT_FALSE(home.read(QStringLiteral("OtherPg.txt")).size());
}

TEST(LastFolder, FolderReadBackStopsAtAComma) {
    TempHome home;
    LastFolder::remember(QStringLiteral("OtherPg.txt"), QStringLiteral("/data/1,2월/a.xlsx"),
                         QStringLiteral("a.xlsx"));
    // The stored line is cut before its comma, so the closing separator is lost as well.
    EXPECT_EQ(LastFolder::read(QStringLiteral("OtherPg.txt")), QStringLiteral("/data/1"));
}

}  // namespace
