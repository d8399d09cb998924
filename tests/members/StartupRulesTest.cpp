/*
 * Checks the start-up rules one by one: whether a program folder may be run from, what a refusal
 * says, when the screen is maximised, and how grid columns are ordered, sized and captioned. The
 * folder and settings tests each hold a TempHome, so what they write shows up under the program
 * folder and setting changes start from a fresh home. The other tests pass plain values and need
 * none.
 */
#include "members/StartupRules.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Flattens a plan to "position:field" pairs in list order, so one string compare covers order and
// content; widths are left out and need their own checks.
QString plan(const QVector<Startup::GridColumnPlan>& p) {
    QStringList out;
    for (const auto& c : p) out << QStringLiteral("%1:%2").arg(c.position).arg(c.field);
    return out.join(u' ');
}

}  // namespace

TEST(StartupRules, InstallCheckWantsReadmeAndNoSetupFolder) {
    TempHome home;
    const QString folder = sys::programFolder();
    EXPECT_FALSE(Startup::installLooksRight(folder));
    home.write(QStringLiteral("ReadMe.TXT"), "x");
    EXPECT_TRUE(Startup::installLooksRight(folder));
    const QString setup = QDir(folder).filePath(QStringLiteral("my60Setup2"));
    QDir().mkpath(setup);
    // With a readme copied in, a missing file can't be the reason for the refusal below; the
    // folder itself is.
    QFile::copy(QDir(folder).filePath(QStringLiteral("ReadMe.TXT")), QDir(setup).filePath(QStringLiteral("readme.txt")));
    EXPECT_FALSE(Startup::installLooksRight(setup));
}

TEST(StartupRules, FirstStartSeedsTheFolderAndLaterStartsDoNot) {
    TempHome home;
    Startup::seedProgramFolder();
    EXPECT_TRUE(Startup::installLooksRight(sys::programFolder()));
    // The second seeding must not bring the readme back, which is why the check then fails.
    QFile::remove(home.file(QStringLiteral("readme.txt")));
    Startup::seedProgramFolder();
    EXPECT_FALSE(Startup::installLooksRight(sys::programFolder()));
}

TEST(StartupRules, RefusalNamesTheSupportNumberFromTheSettings) {
    TempHome home;
    EXPECT_EQ(Startup::installRefusalText(),
              QStringLiteral("실행화일을 잘못 복사하셨습니다.\r\n단축아이콘 만들기로 만드셔야 합니다.\r\n운영사에 문의 바랍니다"));
    setInstallSetting(QStringLiteral("operator/supportPhone"), QStringLiteral("02-123-4567"));
    EXPECT_TRUE(Startup::installRefusalText().endsWith(QStringLiteral("운영사에 문의 바랍니다(02-123-4567)")));
}

TEST(StartupRules, SmallScreensMaximiseAndTheWorkYearStartsTheMonth) {
    EXPECT_FALSE(Startup::mustMaximise({15360, 11520}));
    // Falling short in one dimension is enough; meeting both limits exactly is not.
    EXPECT_TRUE(Startup::mustMaximise({15345, 11520}));
    EXPECT_TRUE(Startup::mustMaximise({19200, 11505}));
    EXPECT_EQ(Startup::workYearDate(QDate(2025, 2, 28)), QDate(2025, 2, 1));
    EXPECT_EQ(Startup::workYearDate(QDate(2024, 12, 1)), QDate(2024, 12, 1));
    EXPECT_EQ(Startup::duesYearLabel(QDate(2025, 7, 9)), QStringLiteral("회비년도(2025년)"));
}

TEST(StartupRules, GridColumnsFollowTheListChoices) {
    EXPECT_EQ(Startup::gridColumnWidth(26), 2100);
    EXPECT_EQ(Startup::gridColumnWidth(27), 1950);
    const auto p = Startup::gridColumnPlan(27, 3, 5);
    EXPECT_EQ(p[0].width, 1950);
    EXPECT_EQ(p[1].width, 2050);
    EXPECT_EQ(p[2].width, 1950);
    // Chosen fields 3 and 5 lead, and the rest of 0 to 19 follow without them.
    EXPECT_EQ(plan(p), QStringLiteral("0:3 1:5 2:0 3:1 4:2 5:4 6:6 7:7 8:8 9:9 10:10 11:11 12:12 13:13 14:14 15:15 "
                                      "16:16 17:17 18:18 19:19"));
    // Choices 35 and 34 become fields 42 and 33, outside 0 to 19, so nothing is skipped and 22
    // entries result.
    EXPECT_EQ(plan(Startup::gridColumnPlan(1, 35, 34)),
              QStringLiteral("0:42 1:33 2:0 3:1 4:2 5:3 6:4 7:5 8:6 9:7 10:8 11:9 12:10 13:11 14:12 15:13 16:14 "
                             "17:15 18:16 19:17 20:18 21:19"));
    EXPECT_EQ(Startup::gridColumnPlan(26, 34, 34).size(), 23);
    // The 23rd entry puts field 20 at position 20, already used by field 18.
    EXPECT_EQ(plan(Startup::gridColumnPlan(26, 34, 34)).section(u' ', 20),
              QStringLiteral("20:18 21:19 20:20"));
}

TEST(StartupRules, GridCaptionsDropBlanks) {
    const auto label = [](int i) { return i == 3 ? QStringLiteral("주소 (회사)") : QStringLiteral("항 목%1").arg(i); };
    EXPECT_EQ(Startup::gridCaption(42, label), QStringLiteral("고유번호"));
    EXPECT_EQ(Startup::gridCaption(4, label), QStringLiteral("주소(회사)2"));
    // Field 7 takes label 6 plus a "2", not label 62.
    EXPECT_EQ(Startup::gridCaption(7, label), QStringLiteral("항목62"));
    EXPECT_EQ(Startup::gridCaption(1, label), QStringLiteral("항목1"));
}
