/*
 * Backs up the program's option, giro and data folders to a chosen folder and checks both the
 * copies and the messages. The fixture fills the program folder and keeps its member database open
 * inside a transaction, so each backup runs against a file in use. Scripted dialog and box answers
 * steer mnuBackup_Click through success, refusal, failure and cancelling. Files on disk then show
 * what was really done.
 */
#include "members/DataCopy.h"

#include "ScriptedFileDialog.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "shared/AppTitle.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* kDone = "데이타 복사가 성공적으로 이루어 졌습니다";

class DataCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gm::GetDir();
        home.write("옵션/Env70.opt", "env");
        home.write("지로/설정.txt", "giro");
        MemberDb::ensureTemplate();
        QDir().mkpath(gAppPath + "데이타");
        ASSERT_TRUE(MemberDb::copyTemplateTo(gAppPath + "데이타/Member.mdb"));
        // The member file stays open, with a change not yet written, while it is copied.
        open = dao::Database::Open(gAppPath + "데이타/Member.mdb");
        // Written before BeginTrans, so it is committed and must reach the copy; the row inserted
        // after it must not.
        open.Execute("INSERT INTO viriAdd (ViriNo) VALUES ('7001234')");
        open.BeginTrans();
        open.Execute("INSERT INTO viriAdd (ViriNo) VALUES ('uncommitted')");
    }
    // Ends the transaction SetUp left open, before the database handle is destroyed.
    void TearDown() override { open.Rollback(); }

    QString dest(const QString& relative = {}) const { return QDir(target.path()).filePath(relative); }
    void write(const QString& path, const QByteArray& bytes) const {
        // Opening a file for writing doesn't create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    TempHome home;
    QTemporaryDir target;
    ScriptedUi boxes;
    ScriptedFileDialog dialog;
    dao::Database open;
};

TEST_F(DataCopyTest, CopiesTheThreeFoldersAndTheOpenDatabaseSoundly) {
    dialog.choose(QDir::toNativeSeparators(target.path()));  // no final separator
    EXPECT_TRUE(DataCopy::mnuBackup_Click());
    EXPECT_EQ(dialog.shown[0].prompt, "파일을 저장할 위치를 선택하세요");
    EXPECT_EQ(boxes.texts(), QStringList({kDone}));
    // The original is still there: the folder is copied, not moved.
    EXPECT_EQ(home.read("옵션/Env70.opt"), "env");
    QFile f(dest("옵션/Env70.opt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "env");
    EXPECT_TRUE(QFileInfo::exists(dest("지로/설정.txt")));
    dao::Database copy = dao::Database::Open(dest("데이타/Member.mdb"));
    // Joins all rows, so a leaked pending row would show up as a second value beside 7001234.
    EXPECT_EQ(copy.Scalar("SELECT group_concat(ViriNo) FROM viriAdd").toString(), "7001234");
}

TEST_F(DataCopyTest, AsksBeforeEmptyingOptionAndGiroFoldersAndKeepsTheDataFolder) {
    write(dest("옵션/old.opt"), "old");
    write(dest("지로/old.mdb"), "old");
    write(dest("데이타/keep.mdb"), "keep");

    boxes.then(ui::Answer::No);
    dialog.choose(target.path());
    DataCopy::mnuBackup_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(boxes.shown[0].text.contains("옵션, 지로"));
    EXPECT_TRUE(QFileInfo::exists(dest("옵션/old.opt")));
    // After No, nothing new has arrived either: the question comes before any option file is
    // copied.
    EXPECT_FALSE(QFileInfo::exists(dest("옵션/Env70.opt")));

    boxes.then(ui::Answer::Yes);
    dialog.choose(target.path());
    DataCopy::mnuBackup_Click();
    // The boxes from the first run are still in the list, so only the last text belongs to this
    // outcome.
    EXPECT_EQ(boxes.texts().last(), kDone);
    EXPECT_FALSE(QFileInfo::exists(dest("옵션/old.opt")));
    EXPECT_FALSE(QFileInfo::exists(dest("지로/old.mdb")));
    // The data folder is added to, not emptied, so a database that was only in the target
    // survives.
    EXPECT_TRUE(QFileInfo::exists(dest("데이타/keep.mdb")));
    EXPECT_TRUE(QFileInfo::exists(dest("옵션/Env70.opt")));
}

TEST_F(DataCopyTest, RefusesTheProgramFolderWhatLiesInItAndWhatHoldsIt) {
    const QString inside = gAppPath + "데이타";
    // gAppPath ends in a slash, and path() would then return the folder itself; cleanPath drops
    // the slash so that the parent comes out.
    const QString holder = QFileInfo(QDir::cleanPath(gAppPath)).path();
    for (const QString& d : {QString(gAppPath), inside, holder, QString("/")}) {
        SCOPED_TRACE(d.toStdString());
        EXPECT_TRUE(DataCopy::overlapsProgramFolder(d));
    }
    EXPECT_FALSE(DataCopy::overlapsProgramFolder(target.path()));
    // A name that merely begins like the program folder is another folder.
    EXPECT_FALSE(DataCopy::overlapsProgramFolder(QDir::cleanPath(gAppPath) + "2"));

    // The same rule through the command itself: one box other than the success text, and no option
    // folder made inside the data folder.
    dialog.choose(inside);
    DataCopy::mnuBackup_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text, kDone);
    EXPECT_TRUE(QFileInfo::exists(gAppPath + "데이타/Member.mdb"));
    EXPECT_FALSE(QFileInfo::exists(inside + "/옵션"));
}

TEST_F(DataCopyTest, AFileThatCouldNotBeCopiedIsAFailure) {
    FixedClock clock(QDateTime(QDate(2026, 6, 1), QTime(9, 0, 0)));
    // A broken database: its copy cannot be made.
    write(gAppPath + "데이타/broken.mdb", QByteArray("SQLite format 3\0", 16) + QByteArray(100, 'x'));
    // The broken file has the 16-byte SQLite header, its closing zero kept by the explicit length,
    // then 100 bytes of filler. It passes for a database at first sight but can't be read as one.
    dialog.choose(target.path());
    EXPECT_FALSE(DataCopy::mnuBackup_Click());
    EXPECT_FALSE(boxes.texts().contains(kDone));
    EXPECT_TRUE(boxes.texts().last().startsWith("복사본을 확인할 수 없습니다.")) << boxes.texts().join("|").toStdString();
    EXPECT_TRUE(home.read("Log/20260601.log").contains("mnuBackup_Click"));
}

TEST_F(DataCopyTest, CancelDoesNothing) {
    dialog.cancel();
    DataCopy::mnuBackup_Click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

}  // namespace
