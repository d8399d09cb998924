/*
 * Checks how the giro settings travel between the window's values and a set of small CP949 option
 * files. Each style has its own files, marked by a suffix, except the print month, which all
 * styles share. Opening runs three loaders over one GiroSettings, creating absent files with
 * defaults; saving writes everything back. The tests plant short, odd or unwritable files and then
 * look at the values, the files and the number of log entries.
 */
#include "print/giro/GiroSettings.h"

#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace GiroSettingsFiles;

namespace {

class GiroSettingsTest : public ::testing::Test {
protected:
    // The member home is constructed before this body, so the application folder is looked up, and
    // 옵션 created, inside the temporary home.
    GiroSettingsTest() {
        Gm::GetDir();
        QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    }
    // Text that ends in a line break yields one extra empty element at the end.
    QStringList lines(const QString& rel) {
        return Cp949::decode(home.read(rel)).split(QStringLiteral("\r\n"));
    }
    void put(const QString& rel, const QString& text) { home.write(rel, Cp949::encode(text)); }
    // Loads as the window does on opening. The three loaders fill the same object one after
    // another, so a value missing from one file doesn't disturb those read from the next.
    GiroSettings open(int style, const QString& year = QStringLiteral("2024")) {
        GiroSettings s;
        ViriEnv(s, style, QStringLiteral("우리모임"));
        LoadGiroOcrSettings(s, style);
        loadMonthAndCarryOver(s, style, year);
        return s;
    }
    // Counts occurrences of the procedure name over every file in the log folder, so tests can
    // tell how many errors a load or save recorded.
    int logLines(const char* procedure) {
        QDir log(home.file(QStringLiteral("Log")));
        int n = 0;
        for (const QString& f : log.entryList(QDir::Files)) n += Cp949::decode(home.read("Log/" + f)).count(QString::fromUtf8(procedure));
        return n;
    }
    TempHome home;
};

TEST_F(GiroSettingsTest, FirstOpeningWritesTheDefaults) {
    const GiroSettings s = open(0);
    EXPECT_EQ(s.paper, 1);
    EXPECT_FALSE(s.chkComma);
    EXPECT_EQ(s.txtLeftOcr, QStringLiteral("210"));
    EXPECT_EQ(s.txtTopOcr, QStringLiteral("10"));
    EXPECT_EQ(s.kind, GiroKind::Micr);
    EXPECT_EQ(s.txtHeight, QStringLiteral("88.92"));
    EXPECT_EQ(s.xTxtOver, QStringLiteral("5"));
    EXPECT_EQ(s.txtPersent, QStringLiteral("5"));
    EXPECT_EQ(s.txtCodeGap, QStringLiteral("3"));
    EXPECT_EQ(s.txtAmtGap, QStringLiteral("3"));
    EXPECT_FALSE(s.xChkOld);
    EXPECT_EQ(s.cboMonth, 0);
    EXPECT_EQ(s.cboFontOcr, 12);
    EXPECT_EQ(s.txtOcr0.size(), 7);
    EXPECT_EQ(s.xTxtCompany, QStringLiteral("우리모임"));
    EXPECT_EQ(s.xTxtHang[0], QStringLiteral("고객코드"));
    for (const char* f : {"간격등.opt", "간격등two.opt", "전체알림마당.opt", "온라인입금.opt", "ATM회사명.opt",
                          "항목정의.opt", "옵션/OCR위치.opt", "옵션/장표종류.opt", "옵션/PrnSu2.opt", "옵션/출력월분.opt"})
        EXPECT_TRUE(QFile::exists(home.file(QString::fromUtf8(f)))) << f;
    // Creating absent files is the normal first run and must not be logged as an error.
    EXPECT_EQ(logLines("ViriEnv"), 0);
}

TEST_F(GiroSettingsTest, StylesUseTheirSuffixAndShareThePrintMonth) {
    GiroSettings s = open(2);
    s.txtCodeGap = QStringLiteral("4.5");
    s.paper = 6;
    s.cboMonth = 4;
    s.kind = GiroKind::Ocr;
    s.xTxtJun[11] = QStringLiteral("마지막 알림");
    EXPECT_EQ(save(s, 2), QString());
    // Style 2 puts its number before the extension; style 0 has no suffix, so its files must not
    // appear yet.
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("간격등2.opt"))));
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("옵션/OCR위치2.opt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("간격등.opt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("옵션/출력월분2.opt"))));
    const GiroSettings back = open(2);
    EXPECT_EQ(back.txtCodeGap, QStringLiteral("4.5"));
    EXPECT_EQ(back.paper, 6);
    EXPECT_EQ(back.kind, GiroKind::Ocr);
    EXPECT_EQ(back.xTxtJun[11], QStringLiteral("마지막 알림"));
    // Style 0 sees the month saved under style 2 but keeps its own default paper.
    EXPECT_EQ(open(0).cboMonth, 4);
    EXPECT_EQ(open(0).paper, 1);
}

TEST_F(GiroSettingsTest, ReadingRules) {
    // Paper 9 is out of range and read as 5, whereas 6 survives a round trip. A number is taken
    // from the start of its line, so "3mm" gives 3, and surrounding blanks are dropped. A blank
    // company line falls back to the name passed to ViriEnv, and saving then stores that name.
    put(QStringLiteral("옵션/장표종류1.opt"), QStringLiteral("9\r\n"));
    put(QStringLiteral("옵션/출력월분.opt"), QStringLiteral("-1\r\n"));
    put(QStringLiteral("간격등1.opt"), QStringLiteral("3mm\r\n 2.5 \r\n 1 \r\n7\r\n"));
    put(QStringLiteral("ATM회사명1.opt"), QStringLiteral("   \r\n"));
    GiroSettings s = open(1);
    EXPECT_EQ(s.paper, 5);
    // -1 means no month is chosen; it's kept on loading and written back unchanged.
    EXPECT_EQ(s.cboMonth, -1);
    EXPECT_EQ(s.txtCodeGap, QStringLiteral("3"));
    EXPECT_EQ(s.txtAmtGap, QStringLiteral("2.5"));
    EXPECT_TRUE(s.chkComma);
    EXPECT_EQ(s.xTxtCompany, QStringLiteral("우리모임"));
    save(s, 1);
    EXPECT_EQ(lines(QStringLiteral("ATM회사명1.opt")).first(), QStringLiteral("우리모임"));
    EXPECT_EQ(lines(QStringLiteral("옵션/출력월분.opt")).first(), QStringLiteral("-1"));

    // Kind 1 is OCR; 2, a letter or an empty line all end up as Fixed.
    for (const char* kind : {"2", "x", ""}) {
        put(QStringLiteral("옵션/OCR위치1.opt"), QString::fromUtf8(kind) + QStringLiteral("\r\n1\r\n2\r\n3\r\n0\r\n0\r\n9\r\n"));
        EXPECT_EQ(open(1).kind, GiroKind::Fixed) << kind;
    }
}

TEST_F(GiroSettingsTest, ShortOcrFileLeavesTheMissingLinesEmpty) {
    // Defaults are for a file that doesn't exist. In one that stops early the missing texts are
    // empty and the list choices 0, not 88.92 and 12 as on a first opening.
    put(QStringLiteral("옵션/OCR위치.opt"), QStringLiteral("1\r\n200\r\n15\r\n"));
    const GiroSettings s = open(0);
    EXPECT_EQ(s.kind, GiroKind::Ocr);
    EXPECT_EQ(s.txtLeftOcr, QStringLiteral("200"));
    EXPECT_EQ(s.txtOcr0, QString());
    EXPECT_EQ(s.txtHeight, QString());
    EXPECT_EQ(s.cboItemOcr, 0);
    EXPECT_EQ(s.cboFontOcr, 0);
}

TEST_F(GiroSettingsTest, NumbersBeyondAnIntAreReadAsTheFilesBadValues) {
    // Lines five and six are the item and font choices and line seven the height. 1e10 doesn't fit
    // an int, so it must be limited before conversion: the lists stop at 1 and 19, and below zero
    // at 0. The month takes -1 instead of the nearest end.
    put(QStringLiteral("옵션/OCR위치.opt"), QStringLiteral("1\r\n200\r\n15\r\n0\r\n1e10\r\n1e10\r\n9\r\n"));
    put(QStringLiteral("옵션/출력월분.opt"), QStringLiteral("1e10\r\n"));
    const GiroSettings s = open(0);
    // Held at the ends of their lists, as any number past them.
    EXPECT_EQ(s.cboItemOcr, 1);
    EXPECT_EQ(s.cboFontOcr, 19);
    EXPECT_EQ(s.txtHeight, QStringLiteral("9"));
    EXPECT_EQ(s.cboMonth, -1);
    put(QStringLiteral("옵션/OCR위치.opt"), QStringLiteral("1\r\n200\r\n15\r\n0\r\n-1e10\r\n-1e10\r\n9\r\n"));
    EXPECT_EQ(open(0).cboItemOcr, 0);
    EXPECT_EQ(open(0).cboFontOcr, 0);
}

TEST_F(GiroSettingsTest, TaxDateFromWorkYearAndMonth) {
    // The stored month is zero-based, so 2 with work year 2025 gives March 25, 2025.
    put(QStringLiteral("옵션/출력월분.opt"), QStringLiteral("2\r\n"));
    EXPECT_EQ(open(0, QStringLiteral("2025")).xDtTax, QDate(2025, 3, 25));
}

// A short file used to stop the loading: later files kept the window's
// initial values and closing overwrote them.
TEST_F(GiroSettingsTest, ShortFileDoesNotStopTheLaterFiles) {
    put(QStringLiteral("간격등.opt"), QStringLiteral("4\r\n"));
    put(QStringLiteral("온라인입금.opt"), QStringLiteral("납부1\r\n"));
    put(QStringLiteral("항목정의.opt"), QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n상호\r\n전화\r\n주소\r\n기타\r\n기타2\r\n"));
    put(QStringLiteral("전체알림마당.opt"), QStringLiteral("알림\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n끝\r\n"));
    GiroSettings s = open(0);
    EXPECT_EQ(s.txtCodeGap, QStringLiteral("4"));
    EXPECT_EQ(s.txtAmtGap, QString());  // the window's initial value
    EXPECT_TRUE(s.chkComma);
    EXPECT_EQ(s.xTxtOn[0], QStringLiteral("납부1"));
    EXPECT_EQ(s.xTxtJun[11], QStringLiteral("끝"));
    EXPECT_EQ(s.xTxtHang[8], QStringLiteral("상호"));
    // One entry for each file that ends early, 간격등 and 온라인입금; the other two are complete.
    EXPECT_EQ(logLines("ViriEnv"), 2);
    save(s, 0);
    // The thirteenth entry must survive loading and saving, as a load cut off earlier would write
    // something else over it.
    EXPECT_EQ(lines(QStringLiteral("항목정의.opt")).at(12), QStringLiteral("기타2"));
}

TEST_F(GiroSettingsTest, SaveAttemptsEveryFileAndReportsTheFirstFailure) {
    GiroSettings s = open(0);
    s.xTxtOn[6] = QStringLiteral("2024.01.01");
    // The file has to go first, since a folder can't be created under a name that is taken.
    QFile::remove(home.file(QStringLiteral("간격등.opt")));
    QDir().mkpath(home.file(QStringLiteral("간격등.opt")));  // a folder where the file should be
    QDir(home.file(QStringLiteral("옵션"))).removeRecursively();
    EXPECT_FALSE(save(s, 0).isEmpty());
    EXPECT_EQ(lines(QStringLiteral("온라인입금.opt")).at(6), QStringLiteral("2024.01.01"));
    // Five writes fail: 간격등, now a folder, and the four files whose 옵션 folder is gone. The online
    // deposit file is still written.
    EXPECT_EQ(logLines("Form_Unload"), 5);
}

}  // namespace
