/*
 * Checks the small option files of the list window and the envelope settings: which defaults are
 * written when a file is absent, which values stay when it is short, and how its lines are read
 * back. DefEnvironment loads Env70.opt into global settings, and LoadListOptions reads the other
 * files into a returned struct, three widgets and the global postal lookup. Both may set that
 * lookup, so their order matters: the later call decides it.
 */
#include "members/PrintEnvFiles.h"

#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/PrintEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QByteArray cp949Lines(const QStringList& lines) {
    QByteArray b;
    // The last line gets its line end too, so splitting the text again gives one empty piece more
    // than there are lines. An empty list makes an empty file.
    for (const QString& l : lines) b += Cp949::encode(l) + "\r\n";
    return b;
}

class PrintEnvFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(home.file(u("옵션")));
        scramble();
        // Set apart from scramble(), because a file without its sixth line leaves this value as it
        // was and a test may want to choose it.
        gZipLookup = 0;
    }
    // Values no file or default holds, to see what a load really set.
    static void scramble() {
        // If a load skips one of these, the odd value survives and the comparison fails instead of
        // passing on a value from an earlier test.
        gHonor = gStartNo = gFooter = u("x");
        gNoTitle = gTitleRight = gAddrLines = gMarkTextOnly = 9;
        gZipGap.fill(99);
        gLineItem.fill(99);
    }
    QByteArray read(const char* name) const { return home.read(u("옵션/") + u(name)); }
    void write(const char* name, const QStringList& lines) const {
        home.write(u("옵션/") + u(name), cp949Lines(lines));
    }
    ListOptions loadList() { return LoadListOptions(&xChkNumber, &xTxtCount, &xTxtCount0); }

    TempHome home;
    QCheckBox xChkNumber;
    QLineEdit xTxtCount, xTxtCount0;
};

TEST_F(PrintEnvFilesTest, FirstStartWritesEveryDefault) {
    DefEnvironment();
    const ListOptions o = loadList();

    EXPECT_EQ(read("Env70.opt"),
              cp949Lines({u(" 귀 하"), "1", QString(50, ' '), " 0 ", " 1 ", " 0 ", " 6 ", " 6 ", " 1 ",
                          " 10 ", " 10 ", " 1 ", " 1 ", " 3 ", " 4 ", " 9 ", " 18 ", " 1 ", " 5 ", " 0 "}));
    EXPECT_EQ(gHonor, u(" 귀 하"));
    EXPECT_EQ(gFooter, QString(50, ' '));
    EXPECT_EQ(gTitleRight, 1);
    EXPECT_EQ(gZipGap, (std::array<double, 6>{6, 6, 1, 10, 10, 1}));
    EXPECT_EQ(gLineItem, (std::array<int, 6>{3, 4, 9, 18, 1, 5}));

    EXPECT_EQ(read("Main65.opt"), cp949Lines({" 0 ", " 10 ", " 1 ", " 1 ", " 0 "}));
    EXPECT_EQ(read("정순.opt"), cp949Lines({"1"}));
    EXPECT_EQ(read("자동증가2.opt"), cp949Lines({"1", "100", "4"}));
    EXPECT_EQ(o.firstSortItem, 1);
    EXPECT_EQ(o.secondSortItem, 10);
    EXPECT_EQ(o.sortDirection, u("1"));
    EXPECT_TRUE(xChkNumber.isChecked());
    EXPECT_EQ(xTxtCount.text(), u("100"));
    EXPECT_EQ(xTxtCount0.text(), u("4"));
}

TEST_F(PrintEnvFilesTest, ShortEnvFileKeepsTheOtherDefaultsAndTheBlanksOfWholeLines) {
    write("Env70.opt", {u(" 님 "), u(" 7 ,8"), u("  끝, 꼬리말  ")});
    gZipLookup = 1;
    DefEnvironment();
    EXPECT_EQ(gHonor, u(" 님 "));
    // This line is cut at the comma and trimmed, so " 7 ,8" gives 7, while the footer below keeps
    // both its comma and its blanks.
    EXPECT_EQ(gStartNo, u("7"));
    EXPECT_EQ(gFooter, u("  끝, 꼬리말  "));
    EXPECT_EQ(gNoTitle, 0);
    EXPECT_EQ(gTitleRight, 1);
    EXPECT_EQ(gZipLookup, 1);  // line 6 missing: the current value stays
    EXPECT_EQ(gZipGap[3], 10);
    EXPECT_EQ(gAddrLines, 1);
    EXPECT_EQ(gLineItem[5], 5);
    EXPECT_EQ(gMarkTextOnly, 0);
}

TEST_F(PrintEnvFilesTest, SettingsWindowValuesRoundTrip) {
    DefEnvironment();
    gZipGap[0] = 7.5;
    gNoTitle = 1;
    gLineItem[2] = 33;
    gHonor = u(" 귀하 ");
    writeEnv70();
    const QStringList lines = Cp949::decode(read("Env70.opt")).split("\r\n");
    EXPECT_EQ(lines[6], u(" 7.5 "));
    EXPECT_EQ(lines.size(), 21);  // 20 lines and the end of the last

    // Without this the globals would still hold the values just written, and the load would prove
    // nothing.
    scramble();
    DefEnvironment();
    EXPECT_EQ(gZipGap[0], 7.5);
    EXPECT_EQ(gNoTitle, 1);
    EXPECT_EQ(gLineItem[2], 33);
    EXPECT_EQ(gHonor, u(" 귀하 "));

    // A numeric line without a number reads as 0.
    QStringList edited = lines.mid(0, 20);
    edited[12] = u("abc");
    write("Env70.opt", edited);
    readEnv70();
    EXPECT_EQ(gAddrLines, 0);
}

TEST_F(PrintEnvFilesTest, PostalLookupOfTheRunComesFromMain65) {
    write("Env70.opt", {u(" 귀 하"), "1", "", " 0 ", " 1 ", " 1 "});
    DefEnvironment();
    EXPECT_EQ(gZipLookup, 1);
    loadList();
    // Main65.opt does not exist yet, so loading writes its defaults, and the 0 among them replaces
    // the 1 that came from Env70.opt.
    EXPECT_EQ(gZipLookup, 0);
    EXPECT_EQ(read("Main65.opt"), cp949Lines({" 0 ", " 10 ", " 1 ", " 1 ", " 0 "}));

    write("Main65.opt", {" 1 ", "0", " 0 ", " 35 "});
    const ListOptions o = loadList();
    EXPECT_EQ(gZipLookup, 1);
    EXPECT_EQ(o.secondSortItem, 0);
    EXPECT_EQ(o.clearAfterSave, 0);
    EXPECT_EQ(o.firstSortItem, 35);
    // The file has four lines; the missing fifth leaves its default.
    EXPECT_EQ(o.box3Hidden, 0);
}

TEST_F(PrintEnvFilesTest, SortDirectionIsKeptAsText) {
    struct Case { QStringList file; const char* direction; };
    const Case cases[] = {{{"0"}, "0"}, {{" 0 "}, "0"}, {{"abc"}, "abc"}, {{" 1 "}, "1"}};
    for (const Case& c : cases) {
        write("정순.opt", c.file);
        EXPECT_EQ(loadList().sortDirection, u(c.direction));
    }
    // A file that exists but is empty is not filled with the default; the direction only has to
    // differ from 0.
    write("정순.opt", {});
    EXPECT_NE(loadList().sortDirection, u("0"));
    EXPECT_EQ(read("정순.opt"), QByteArray());
}

TEST_F(PrintEnvFilesTest, AutoNumberingFileSetsOnlyTheLinesItHas) {
    xTxtCount.setText(u("prev"));
    xTxtCount0.setText(u("9"));
    write("자동증가2.opt", {"0"});
    // The single line clears the check box, and both text boxes keep what they showed before.
    loadList();
    EXPECT_FALSE(xChkNumber.isChecked());
    EXPECT_EQ(xTxtCount.text(), u("prev"));
    EXPECT_EQ(xTxtCount0.text(), u("9"));

    write("자동증가2.opt", {" 1 ", "A7", " 6 "});
    loadList();
    EXPECT_TRUE(xChkNumber.isChecked());
    EXPECT_EQ(xTxtCount.text(), u("A7"));
    EXPECT_EQ(xTxtCount0.text(), u("6"));
}

TEST_F(PrintEnvFilesTest, MissingOptionFolderLeavesTheDefaults) {
    // With no folder the files can be neither read nor written; loading has to fall back on the
    // defaults and must not create the folder.
    QDir(home.file(u("옵션"))).removeRecursively();
    gZipLookup = 1;
    DefEnvironment();
    EXPECT_EQ(gHonor, u(" 귀 하"));
    EXPECT_EQ(gZipGap[0], 6);
    const ListOptions o = loadList();
    EXPECT_EQ(gZipLookup, 0);
    EXPECT_EQ(o.secondSortItem, 10);
    EXPECT_TRUE(xChkNumber.isChecked());
    EXPECT_EQ(xTxtCount.text(), u("100"));
    EXPECT_EQ(xTxtCount0.text(), u("4"));
    EXPECT_FALSE(QDir(home.file(u("옵션"))).exists());
}

}  // namespace
