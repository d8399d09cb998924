#include "shared/FileDialogs.h"

#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "shared/AppTitle.h"

#include <gtest/gtest.h>

namespace {

using Kind = ui::FileDialogRequest::Kind;

TEST(FileDialogs, FilterItemsReachTheDialogAsDescriptionAndPatternPairs) {
    ScriptedFileDialog dialogs;
    dialogs.choose(QStringLiteral("/tmp/x.b"));
    clsFileShowSavePrivate d;
    d.filter(QStringLiteral("A|*.a|B|*.b;*.c"));
    d.FilterIndex(2);
    d.DialogTitle(QStringLiteral("화일 열기"));
    d.InitialDir(QStringLiteral("/tmp"));
    d.DefaultExt(QStringLiteral("mdb"));
    ASSERT_TRUE(d.FileShowSave(true));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const ui::FileDialogRequest& r = dialogs.shown[0];
    EXPECT_EQ(r.kind, Kind::Open);
    const QList<ui::FileFilter> expected{{"A", {"*.a"}}, {"B", {"*.b", "*.c"}}};
    EXPECT_EQ(r.filters, expected);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.title, QStringLiteral("화일 열기"));
    EXPECT_EQ(r.initialDir, QStringLiteral("/tmp"));
    EXPECT_EQ(r.defaultExt, QStringLiteral("mdb"));
    // With no flags an open dialog takes a name that does not exist yet.
    EXPECT_FALSE(r.fileMustExist);
    EXPECT_EQ(d.FileName(), QStringLiteral("/tmp/x.b"));
    EXPECT_EQ(d.FileTitle(), QStringLiteral("x.b"));
}

TEST(FileDialogs, FlagsReachTheDialog) {
    ScriptedFileDialog dialogs;
    clsFileShowSavePrivate d;
    d.Flags(clsFileShowSavePrivate::OFN_OVERWRITEPROMPT | clsFileShowSavePrivate::OFN_FILEMUSTEXIST);
    d.FileShowSave(false);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Save);
    EXPECT_TRUE(dialogs.shown[0].confirmOverwrite);
}

TEST(FileDialogs, CancelLeavesFileNameAndTitleAsTheyWere) {
    ScriptedFileDialog dialogs;
    dialogs.cancel();
    clsFileShowSavePrivate d;
    d.FileName(QStringLiteral("전.mdb"));
    d.FileTitle(QStringLiteral("전"));
    d.MaxFileSize(10);  // kept only: a longer name still goes to the dialog
    d.FileName(QString(200, u'a'));
    EXPECT_FALSE(d.FileShowSave(true));
    EXPECT_EQ(d.FileName(), QString(200, u'a'));
    EXPECT_EQ(d.FileTitle(), QStringLiteral("전"));
    EXPECT_EQ(dialogs.shown.at(0).fileName, QString(200, u'a'));
}

TEST(FileDialogs, NameLongerThanTheBufferIsLoggedAndRefused) {
    TempHome home;
    FixedClock clock(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    ScriptedFileDialog dialogs;
    clsFileShowSavePrivate d;
    d.FileName(QString(261, u'a'));
    EXPECT_FALSE(d.FileShowSave(true));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(home.read("Log/20260401.log")
                    .contains("clsFileShowSavePrivate\tFileShowSave\t5\t"));
}

TEST(FileDialogs, OneCallOpenAndSaveReturnThePathOrEmpty) {
    ScriptedFileDialog dialogs;
    dialogs.cancel().choose(QStringLiteral("/d/새 파일.mdb"));
    publicClass pc;
    EXPECT_EQ(pc.FileOpenDlgRet("열기", clsFileShowSavePrivate::OFN_FILEMUSTEXIST, 1,
                                "(*.mdb)|*.mdb", "/d"), QString());
    EXPECT_EQ(pc.FileSaveDlgRet("저장", 0, 1, "(*.mdb)|*.mdb", "/d"),
              QStringLiteral("/d/새 파일.mdb"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The flags argument is not passed on.
    EXPECT_FALSE(dialogs.shown[0].fileMustExist);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Open);
    EXPECT_EQ(dialogs.shown[1].kind, Kind::Save);
    EXPECT_EQ(dialogs.shown[1].initialDir, QStringLiteral("/d"));
    EXPECT_EQ(dialogs.shown[1].parent, nullptr);
}

TEST(FileDialogs, FailingStepIsShownAndTheCallGoesOn) {
    TempHome home;
    ScriptedUi boxes;
    ScriptedFileDialog dialogs;
    dialogs.choose(QStringLiteral("/d/a.mdb"));
    publicClass pc;
    // A filter index beyond 16 bits overflows; the dialog still runs.
    EXPECT_EQ(pc.FileOpenDlgRet("열기", 0, 40000, "A|*.a", "/d"), QStringLiteral("/d/a.mdb"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("6\t회원관리오버플로"));
    EXPECT_EQ(boxes.shown[0].title, gAppTitle);
    EXPECT_EQ(dialogs.shown.at(0).filterIndex, -1);
}

TEST(FileDialogs, BrowseForFolderGivesTheChosenFolderAsItIs) {
    ScriptedFileDialog dialogs;
    dialogs.choose(QStringLiteral("/home/사용자/백업 폴더")).cancel();
    publicClass pc;
    EXPECT_EQ(pc.BrowseForFolderRet("복사할 폴더를 선택하세요"), QStringLiteral("/home/사용자/백업 폴더"));
    EXPECT_EQ(pc.BrowseForFolderRet("복사할 폴더를 선택하세요"), QString());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Folder);
    EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("복사할 폴더를 선택하세요"));
}

}  // namespace
