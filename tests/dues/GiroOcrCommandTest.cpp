/*
 * Runs the giro button handler against a temporary home folder, a real member database and
 * scripted dialogs, then checks message boxes, paid months, file names and the remembered folder.
 * Each test builds a GetNap, which sets the globals the handler works from and clears them again
 * when it ends. A payment file is written with giroFile, and click hands its path to the scripted
 * dialog, runs the handler and counts refreshes through the callback. OtherPg.txt in the home
 * folder links the steps: it supplies the dialog's start folder and afterwards holds the folder of
 * the last file chosen.
 */
#include "dues/GiroOcrCommand.h"
#include "dues/GiroOcr.h"

#include "GiroFixture.h"
#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"
#include "shared/UserInfo.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using giro::Pay;

namespace {

// A signed-in program folder with one member database of giro account 1234567.
struct GetNap {
    TempHome home;
    ScriptedUi boxes;
    ScriptedFileDialog dialog;
    int refreshed = 0;
    dao::Database db;

    GetNap() {
        Gm::GetDir();
        // The trailing slash is needed, because the database name is appended to gDbPath as plain
        // text.
        gDbPath = home.file(QStringLiteral("데이타")) + u'/';
        gUserId = QStringLiteral("tester");
        gUserInfo[0] = QStringLiteral("테스트협회");
        db = giro::memberDb(gDbPath + QStringLiteral("Member.mdb"));
        giro::member(db, 1000000, QStringLiteral("123"));
        // Months are stored 0-based, so this due of month 0 is the one a record with month "01"
        // pays.
        giro::due(db, 1000000, 2024, 0, 10000);
    }
    // These globals outlive the struct, so without clearing them the next test would start with a
    // path into this test's temporary folder.
    ~GetNap() {
        gDbPath.clear();
        gUserId.clear();
        gUserInfo[0].clear();
    }
    QString giroFile(const char* relative, const QByteArray& content) {
        // Message boxes quote the path as it was chosen, so it is put into native form here for
        // the exact text comparisons.
        const QString path = QDir::toNativeSeparators(home.file(QString::fromUtf8(relative)));
        giro::writeFile(path, content);
        return path;
    }
    void click(const QString& chosen) {
        dialog.choose(chosen);
        // Drops the boxes of an earlier click, so texts() holds what this click showed.
        boxes.shown.clear();
        xCmdGetNap_Click([this] { ++refreshed; });
    }
    QString rememberedFolder() const { return Cp949::decode(home.read(QStringLiteral("OtherPg.txt"))).trimmed(); }
};

// Customer 123 has a member in GetNap and 999 has none, so one booking covers both a hit and a
// miss: "2건 중 1건" plus a notice for 999.
const QByteArray kPayments = giro::file(QVector<Pay>{{123, 2024, 1, 10000}, {999, 2024, 1, 5000}});

}  // namespace

TEST(GiroOcrCommand, BooksTheChosenFileReportsIntoTheStartFolderAndRenamesIt) {
    GetNap t;
    // Ends in a separator because the report's name is appended to it directly.
    const QString reports = QDir::toNativeSeparators(t.home.file(QStringLiteral("결과"))) + QDir::separator();
    QDir().mkpath(reports);
    t.home.write(QStringLiteral("OtherPg.txt"), Cp949::encode(reports + QStringLiteral("\r\n")));
    const QString path = t.giroFile("입금/GR15001.txt", kPayments);

    t.click(path);
    ASSERT_EQ(t.dialog.shown.size(), 1u);
    const ui::FileDialogRequest& req = t.dialog.shown[0];
    EXPECT_EQ(req.title, QStringLiteral("화일 열기"));
    EXPECT_EQ(req.initialDir, reports);
    EXPECT_EQ(req.filters, (QList<ui::FileFilter>{{QStringLiteral("(GR15*)"), {QStringLiteral("gr15*")}},
                                                  {QStringLiteral("(NGR15*)"), {QStringLiteral("ngr15*")}}}));

    // The date in the name comes from the fixture's default header date, 20240110, not from the
    // payment date 20240105.
    const QString report = reports + QStringLiteral("2024.01.10입금결과파일.txt");
    EXPECT_EQ(t.boxes.texts(), (QStringList{QStringLiteral("2건 중 1건 입금체크 하였습니다(") + path + u')',
                                            QStringLiteral("오류알림 999 ,(해당코드없음)\r\n"),
                                            QStringLiteral("저장결과는 ") + report + QStringLiteral("에 있습니다")}));
    EXPECT_EQ(giro::paidMonths(t.db, 1000000), QStringList{QStringLiteral("2024/0")});
    EXPECT_TRUE(QFileInfo::exists(report));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(t.home.file(QStringLiteral("입금/_GR15001.txt"))));
    // The remembered folder moves to that of the chosen file, while the report went to the folder
    // remembered before the click.
    EXPECT_EQ(t.rememberedFolder(), QDir::toNativeSeparators(t.home.file(QStringLiteral("입금"))) + QDir::separator());
    EXPECT_EQ(t.refreshed, 1);

    // The same payments under another name are not booked twice.
    t.db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0"));
    const QString copy = t.giroFile("입금/GR15002.txt", kPayments);
    t.click(copy);
    EXPECT_EQ(t.boxes.texts(), QStringList{QStringLiteral("이미 입금처리된 파일입니다.")});
    // The paid flags were reset above, so a second booking would show up here as "2024/0".
    EXPECT_TRUE(giro::paidMonths(t.db, 1000000).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(t.refreshed, 1);
}

TEST(GiroOcrCommand, AFileNotNamedAsAGiroResultIsRefusedEvenInAGiroFolder) {
    GetNap t;
    // The content is a valid result file and the folder is called GR15, so only the file's own
    // name can cause the refusal.
    const QString path = t.giroFile("GR15/abc.txt", kPayments);
    t.click(path);
    EXPECT_EQ(t.boxes.texts(), QStringList{QStringLiteral("입금데이타가 아닙니다.")});
    EXPECT_TRUE(giro::paidMonths(t.db, 1000000).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(t.rememberedFolder(), QDir::toNativeSeparators(t.home.file(QStringLiteral("GR15"))) + QDir::separator());
    EXPECT_EQ(t.refreshed, 0);
}

TEST(GiroOcrCommand, AnEmptyOrPlainTextFileNamedAsAGiroResultIsRefusedAndNothingIsWritten) {
    // Three ways to hold no records of this kind: no bytes, less than one record, and 700 UTF-8
    // bytes, long enough to be cut into five records but without a usable header.
    for (const QByteArray& content : {QByteArray(), QByteArray("hello\r\n"), QByteArray("메모 ").repeated(100)}) {
        GetNap t;
        const QString reports = QDir::toNativeSeparators(t.home.file(QStringLiteral("결과"))) + QDir::separator();
        QDir().mkpath(reports);
        t.home.write(QStringLiteral("OtherPg.txt"), Cp949::encode(reports + QStringLiteral("\r\n")));
        const QString path = t.giroFile("입금/GR15001.txt", content);
        t.click(path);
        EXPECT_EQ(t.boxes.texts(), QStringList{QStringLiteral("입금데이타가 아닙니다.")});
        EXPECT_TRUE(QDir(reports).isEmpty());
        EXPECT_TRUE(QFileInfo::exists(path));
        // The table of booked files must not even be created when the content is refused.
        EXPECT_FALSE(t.db.HasTable(QString::fromUtf8(GiroOcr::kBookedTable)));
        EXPECT_EQ(t.refreshed, 0);
    }
}

TEST(GiroOcrCommand, AReportThatCannotBeWrittenIsShownAndTheJobGoesOn) {
    GetNap t;  // the remembered folder no longer exists
    const QString gone = QDir::toNativeSeparators(t.home.file(QStringLiteral("없는폴더"))) + QDir::separator();
    t.home.write(QStringLiteral("OtherPg.txt"), Cp949::encode(gone + QStringLiteral("\r\n")));
    const QString path = t.giroFile("입금/NGR15.txt", kPayments);
    t.click(path);
    EXPECT_EQ(t.dialog.shown[0].initialDir, gone);
    // The summary and the notice for 999 come first; the write error then takes the place of the
    // box that would name the report.
    ASSERT_EQ(t.boxes.shown.size(), 3u);
    EXPECT_EQ(t.boxes.shown[2].text, QStringLiteral("경로를 찾을 수 없습니다"));
    EXPECT_TRUE(QFileInfo::exists(t.home.file(QStringLiteral("입금/_NGR15.txt"))));
    EXPECT_EQ(t.refreshed, 1);
}

TEST(GiroOcrCommand, ATypedNameOfNoFileIsSaidAndNothingIsBookedOrWritten) {
    GetNap t;
    QDir().mkpath(t.home.file(QStringLiteral("결과")));
    t.home.write(QStringLiteral("OtherPg.txt"), Cp949::encode(t.home.file(QStringLiteral("결과/")) + QStringLiteral("\r\n")));
    // The name begins with GR15, so it gets past the name check and the refusal comes from the
    // missing file.
    const QString gone = QDir::toNativeSeparators(t.home.file(QStringLiteral("입금/GR15없음.txt")));
    t.click(gone);
    EXPECT_EQ(t.boxes.texts(), QStringList{QStringLiteral("파일이 없습니다.\r\n") + gone});
    EXPECT_TRUE(giro::paidMonths(t.db, 1000000).isEmpty());
    EXPECT_TRUE(QDir(t.home.file(QStringLiteral("결과"))).isEmpty());
    // Unlike a refused file that exists, a missing one leaves the remembered folder as it was.
    EXPECT_EQ(t.rememberedFolder(), QDir::toNativeSeparators(t.home.file(QStringLiteral("결과/"))));
    EXPECT_EQ(t.refreshed, 0);
}

TEST(GiroOcrCommand, ARenamedNameThatExistsKeepsBothFiles) {
    GetNap t;
    // Occupies the name that the processed file would be renamed to.
    t.home.write(QStringLiteral("입금/_GR15.txt"), "earlier");
    const QString path = t.giroFile("입금/GR15.txt", kPayments);
    t.click(path);
    // The booking stands although the rename cannot take place.
    EXPECT_EQ(giro::paidMonths(t.db, 1000000), QStringList{QStringLiteral("2024/0")});
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(t.home.read(QStringLiteral("입금/_GR15.txt")), QByteArray("earlier"));
}

TEST(GiroOcrCommand, AFileOfAnotherGiroAccountBooksNothingAndKeepsItsName) {
    GetNap t;
    QDir().mkpath(t.home.file(QStringLiteral("결과")));
    t.home.write(QStringLiteral("OtherPg.txt"), Cp949::encode(t.home.file(QStringLiteral("결과/")) + QStringLiteral("\r\n")));
    // The header carries account 7654321 while the database stores 1234567, so the database is
    // passed over and no record is examined, hence "0건 중 0건". Customer 123 is still listed as
    // having no member.
    const QString path = t.giroFile("입금/GR15.txt", giro::file(QVector<Pay>{{123, 2024, 1, 10000}}, "7654321"));
    t.click(path);
    EXPECT_EQ(t.boxes.texts().value(0), QStringLiteral("0건 중 0건 입금체크 하였습니다(") + path + u')');
    EXPECT_EQ(t.boxes.texts().value(1), QStringLiteral("오류알림 123 ,(해당코드없음)\r\n"));
    // The name has no date although the header holds one, as no database was processed.
    EXPECT_TRUE(QFileInfo::exists(t.home.file(QStringLiteral("결과/입금결과파일.txt"))));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(t.refreshed, 1);
}

TEST(GiroOcrCommand, NoFileChosenEndsQuietly) {
    GetNap t;
    t.boxes.shown.clear();
    // No choice was scripted, so the dialog returns without a file and the handler stops before
    // any message or refresh.
    xCmdGetNap_Click([&] { ++t.refreshed; });
    EXPECT_TRUE(t.boxes.shown.empty());
    // A missing last-folder file is made, starting at the home folder.
    EXPECT_EQ(t.rememberedFolder(), QDir::toNativeSeparators(QDir::homePath() + u'/'));
    EXPECT_EQ(t.refreshed, 0);
}
