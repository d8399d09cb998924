/*
 * Runs the three buttons that read a sheet of payment results, with scripted file dialogs in place
 * of real ones. A click asks for a file, marks the matching dues as paid, reports the count and
 * remembers both the file and its folder. Cancelling the dialog must leave all of that undone.
 */
#include "dues/ResultSheetCommands.h"

#include "ResultSheetFixture.h"
#include "ScriptedFileDialog.h"
#include "dues/LastFolder.h"
#include "shared/Account.h"
#include "shell/frmMyFile.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultSheetCommands, CancelReadsNothingAndChangesNoRow) {
    TempHome home;
    ScriptedUi ui;
    ScriptedFileDialog dialogs;
    DuesDb dues(home);
    const qint64 c = dues.member(1000000, "1");
    dues.months(c, 2024, 4, 1);
    // A readable sheet for this member lies ready, so a click that ignored the cancel would have
    // something to book.
    writeSheet(home, QStringLiteral("결과/6월.xlsx"), {cmsHeading(), cmsRow("1", "2024-06-25", "10000")});
    // A marker value that shows whether the click touched the global.
    gFileName = QStringLiteral("before");
    dialogs.cancel();
    EXPECT_FALSE(xCmdGetCMS_Click(dues.db));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ui::FileDialogRequest& r = dialogs.shown[0];
    EXPECT_EQ(r.title, QStringLiteral("화일 열기"));
    EXPECT_EQ(r.filters, QList<ui::FileFilter>({{QStringLiteral("(*.xls*)"), {QStringLiteral("*.xls*")}}}));
    EXPECT_EQ(r.initialDir, LastFolder::read(QStringLiteral("OtherPg.txt")));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(dues.paid(c).isEmpty());
    EXPECT_EQ(gFileName, QStringLiteral("before"));
}

TEST(ResultSheetCommands, EachButtonReadsItsSheetAndRemembersItsFolder) {
    // The handlers share one signature, so a plain function pointer is enough to run them through
    // the same steps.
    struct Case { bool (*click)(dao::Database&); const char* lastFolderFile; std::vector<Cells> rows; };
    // Each sheet kind has its own heading and date form. The first two buttons share a folder
    // file, the third has its own.
    const Case cases[] = {
        {xCmdGetCMS_Click, "OtherPg.txt", {cmsHeading(), cmsRow("1", "2024-06-25", "10000")}},
        {xCmdJaBank_Click, "OtherPg.txt", {bankHeading(), bankRow("1", "2024-05-25 09:00", "10000")}},
        {xCmdJaCms_Click, "OtherCms.txt", {autoHeading(), autoRow("1", "20240525", "10000")}},
    };
    for (const Case& k : cases) {
        // A new home for each button, so a folder remembered in one round cannot satisfy the next.
        TempHome home;
        FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 0)));
        ScriptedUi ui;
        ScriptedFileDialog dialogs;
        DuesDb dues(home);
        const qint64 c = dues.member(1000000, "1");
        dues.months(c, 2024, 4, 1);
        const QString path = writeSheet(home, QStringLiteral("결과/6월.xlsx"), k.rows);
        dialogs.choose(path);
        EXPECT_TRUE(k.click(dues.db));
        const QStringList paid = dues.paid(c);
        ASSERT_EQ(paid.size(), 1);
        // The payment settles April although the rows are dated May or June.
        EXPECT_TRUE(paid[0].startsWith(QStringLiteral("2024/4="))) << paid[0].toStdString();
        EXPECT_EQ(ui.texts(), QStringList({"1건 입금체크 하였습니다"}));
        EXPECT_EQ(gFileName, path);
        // Only the file name is cut off, so the expected folder keeps its closing separator.
        const QString folder = path.left(path.size() - QStringLiteral("6월.xlsx").size());
        EXPECT_EQ(LastFolder::read(QString::fromUtf8(k.lastFolderFile)), folder);
    }
}

}  // namespace
