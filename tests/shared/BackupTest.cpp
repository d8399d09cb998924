/*
 * Runs Gm::BackupDB on a temporary program folder while the clock is moved by hand, and checks
 * what appears under 백업/202604. The first backup of a month copies whole folders, later days add
 * just the open database, and a second call on a day already recorded does nothing. The account
 * and the open database come from the globals gUserId, gDbPath and gDbName, which the fixture sets
 * before and clears after each test. The last tests call copyDatabase and VBCopyFolder directly,
 * without the monthly logic around them.
 */
#include "shared/Backup.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A small database with a table t of n rows.
void makeDb(const QString& path, int rows) {
    QDir().mkpath(QFileInfo(path).path());
    // An older file must go first: its table t would make CREATE TABLE fail, and the new rows
    // would be added to the old ones.
    QFile::remove(path);
    sqlite3* db = nullptr;
    // A failed ASSERT leaves makeDb alone, not the test that called it; that test goes on without
    // the database.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t(x); ", nullptr, nullptr, nullptr);
    for (int i = 0; i < rows; ++i) sqlite3_exec(db, "INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Returns -1 for a file that is no database or has no table t, so a missing copy differs from an
// empty table, which gives 0.
int rowsIn(const QString& path) {
    if (!isSqliteDatabase(path)) return -1;
    sqlite3* db = nullptr;
    // Opened read-only so that looking at a copy can neither change it nor create it.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

QStringList filesUnder(const QString& folder) {
    QStringList out;
    // Hidden files are included and subfolders are walked, so a comparison with the full list also
    // catches files that should not be there. The iterator promises no order, hence the sort
    // below.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before gAppPath is read for gDbPath below.
        Gm::GetDir();
        gUserId = "tester";
        gDbPath = gAppPath + "데이타/";
        gDbName = "Member.mdb";
        makeDb(home.file("데이타/Member.mdb"), 2);
    }
    void TearDown() override {
        // These globals outlive the test object; left set, they would reach the next test in the
        // process.
        gUserId.clear();
        gDbPath.clear();
        gDbName.clear();
    }
    // Without an argument this is the month's folder itself. The month is fixed to April 2026 like
    // the clock below, so a test that moves the clock into another month needs its own path.
    QString month(const QString& relative = {}) const {
        return home.file("백업/202604/" + relative);
    }

    TempHome home;
    ScriptedUi boxes;
    FixedClock clock{QDateTime(QDate(2026, 4, 10), QTime(9, 0))};
};

// The second call falls on the same day and still makes a backup, so the exempt call must leave no
// record of the day. The id in capitals is another account.
TEST_F(BackupTest, ExemptAccountMakesNoBackup) {
    gUserId = "sobaegi77";
    Gm::BackupDB();
    EXPECT_FALSE(QFileInfo::exists(home.file("백업")));
    gUserId = "SOBAEGI77";  // compared exactly
    Gm::BackupDB();
    EXPECT_TRUE(QFileInfo::exists(month("데이타")));
}

TEST_F(BackupTest, FirstBackupOfTheMonthCopiesTheThreeFolders) {
    home.write("데이타/Member.baz", "an older copy");
    home.write("데이타/사진/1000000.jpg", "jpg");
    makeDb(home.file("데이타/사진/old.mdb"), 1);
    home.write("옵션/Env70.opt", " 귀 하\r\n");
    makeDb(home.file("지로/viri1.mdb"), 3);
    Gm::BackupDB();

    // Databases directly in 데이타 and 지로 get the ending .baz, while old.mdb in a subfolder keeps its
    // name. Member.baz exists in the source too, as plain text; the count of 2 rows below shows
    // that the copy of Member.mdb takes that name in the backup.
    EXPECT_EQ(filesUnder(month()),
              QStringList({"데이타/Member.baz", "데이타/사진/1000000.jpg", "데이타/사진/old.mdb",
                           "옵션/Env70.opt", "지로/viri1.baz"}));
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_EQ(rowsIn(month("지로/viri1.baz")), 3);
    EXPECT_EQ(home.read("백업/202604/옵션/Env70.opt"), " 귀 하\r\n");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BackupTest, LaterDaysOfTheMonthCopyOnlyTheOpenDatabase) {
    Gm::BackupDB();
    makeDb(home.file("데이타/Member.mdb"), 5);
    home.write("옵션/new.opt", "x");
    Gm::BackupDB();  // same day: nothing
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_FALSE(QFileInfo::exists(month("Member.baz")));

    // From the second day on the copy lies directly in the month's folder, beside the first day's
    // copy in 데이타. The first stays at 2 rows all month, while the daily one goes from 5 to 7 as
    // each day overwrites the last.
    clock.set(QDateTime(QDate(2026, 4, 11), QTime(9, 0)));
    Gm::BackupDB();
    EXPECT_EQ(rowsIn(month("Member.baz")), 5);
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_FALSE(QFileInfo::exists(month("옵션/new.opt")));

    makeDb(home.file("데이타/Member.mdb"), 7);
    clock.set(QDateTime(QDate(2026, 4, 12), QTime(9, 0)));
    Gm::BackupDB();
    EXPECT_EQ(rowsIn(month("Member.baz")), 7);  // overwritten
}

// On the first day the program's own 데이타 is copied, with 2 rows, and the open database in the
// other folder is not. Its copy, with 4 rows, first appears on the next day.
TEST_F(BackupTest, DatabaseElsewhereIsCopiedDailyWhileTheFullCopyTakesTheProgramsData) {
    const QString other = home.path() + "/다른곳/";
    makeDb(other + "회사.mdb", 4);
    gDbPath = other;
    gDbName = "회사.mdb";
    Gm::BackupDB();
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_FALSE(QFileInfo::exists(month("회사.baz")));
    clock.set(QDateTime(QDate(2026, 4, 11), QTime(9, 0)));
    Gm::BackupDB();
    EXPECT_EQ(rowsIn(month("회사.baz")), 4);
}

// A month's folder without 데이타 does not count as a first backup, so the full copy runs. The old 지로
// file has to go even though there is no 지로 source folder to replace it.
TEST_F(BackupTest, LeftoverFoldersWithoutDataAreEmptiedFirst) {
    home.write("백업/202604/옵션/stale.opt", "old");
    home.write("백업/202604/지로/stale.txt", "old");
    home.write("옵션/Env70.opt", "new");
    Gm::BackupDB();
    EXPECT_FALSE(QFileInfo::exists(month("옵션/stale.opt")));
    EXPECT_FALSE(QFileInfo::exists(month("지로/stale.txt")));
    EXPECT_EQ(home.read("백업/202604/옵션/Env70.opt"), "new");
}

TEST_F(BackupTest, OpenDatabaseWithAPendingChangeIsCopiedAsCommittedAndWithoutJournal) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(home.file("데이타/Member.mdb").toUtf8().constData(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE keeps other writers out but still lets readers in, so the backup can go
    // ahead while the two new rows are uncommitted.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; INSERT INTO t VALUES (2); INSERT INTO t VALUES (3);",
                           nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(QFileInfo::exists(home.file("데이타/Member.mdb-journal")));

    Gm::BackupDB();
    clock.set(QDateTime(QDate(2026, 4, 11), QTime(9, 0)));
    Gm::BackupDB();
    // Committed after both backups, so each copy must show the 2 earlier rows and not 4.
    sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    EXPECT_EQ(filesUnder(month()), QStringList({"Member.baz", "데이타/Member.baz"}));
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_EQ(rowsIn(month("Member.baz")), 2);
}

// The missing file is noticed before the 백업 folder is created. BackupDB writes the error to the
// log itself, so its caller sees no exception.
TEST_F(BackupTest, MissingDatabaseIsLoggedAndNothingIsMade) {
    gDbName = "없음.mdb";
    EXPECT_NO_THROW(Gm::BackupDB());
    EXPECT_FALSE(QFileInfo::exists(home.file("백업")));
    EXPECT_TRUE(home.read("Log/20260410.log").contains("Gm2001\tBackupDB\t53\t"));
}

TEST_F(BackupTest, MissingSourceFolderIsReportedAndTheBackupGoesOn) {
    // With 옵션 present, 지로 is the one folder lacking, so exactly one box is expected.
    home.write("옵션/Env70.opt", "x");
    Gm::BackupDB();  // no 지로 folder
    EXPECT_TRUE(QFileInfo::exists(month("데이타/Member.baz")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("지로"));
}

TEST_F(BackupTest, AFullDiskRecordsNoBackupAndTheNextCallCopiesAgain) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(home.file("데이타/Member.mdb").toUtf8().constData(), &db), SQLITE_OK);
        // Far beyond the limit below.
        sqlite3_exec(db, "CREATE TABLE big(b); INSERT INTO big VALUES (zeroblob(400000))", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    home.write("옵션/Env70.opt", "x");
    {
        // The limit lasts as long as this object, and the inner block ends it before the retry.
        // The database holds 400000 bytes of data and the limit is 32768, so its copy must fail.
        FileSizeLimit full(32 * 1024);
        Gm::BackupDB();
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown[0].text.contains("Member.mdb")) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(home.read("백업/lastbackup.txt").contains("20260410"));
    // The failed copy may not leave 데이타 behind. If it did, the next call would take the month's
    // first backup as done and skip the other folders.
    EXPECT_FALSE(QFileInfo::exists(month("데이타")));

    // The same day, with room again: the whole month's copy is made.
    Gm::BackupDB();
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);
    EXPECT_EQ(home.read("백업/202604/옵션/Env70.opt"), "x");
    EXPECT_TRUE(home.read("백업/lastbackup.txt").contains("20260410"));
}

// Later in the month only the database is copied; a full disk then is told
// in a box as on the month's first copy, and the day stays without a backup.
TEST_F(BackupTest, AFullDiskLaterInTheMonthSaysSoAndTheNextCallCopiesAgain) {
    Gm::BackupDB();
    ASSERT_TRUE(QFileInfo::exists(month("데이타/Member.baz")));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(home.file("데이타/Member.mdb").toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE big(b); INSERT INTO big VALUES (zeroblob(400000))", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    clock.set(QDateTime(QDate(2026, 4, 11), QTime(9, 0)));
    // Emptied so that the single box counted below belongs to the failed copy.
    boxes.shown.clear();
    {
        FileSizeLimit full(32 * 1024);
        Gm::BackupDB();
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("다음 파일을 복사할 수 없습니다.")));
    EXPECT_TRUE(boxes.shown[0].text.contains("Member.mdb")) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(home.read("백업/lastbackup.txt").contains("20260411"));
    EXPECT_EQ(rowsIn(month("데이타/Member.baz")), 2);  // the older copy stays whole

    Gm::BackupDB();
    EXPECT_TRUE(home.read("백업/lastbackup.txt").contains("20260411"));
    // Still one: the second call succeeded and showed nothing.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(CopyDatabase, ReplacesAnOlderCopyAndItsStaleJournal) {
    TempHome home;
    makeDb(home.file("a.mdb"), 3);
    makeDb(home.file("b.baz"), 9);
    // SQLite can take a journal beside a database for an interrupted change and play it back into
    // the file. One left from the older copy must therefore not stay next to the new one.
    home.write("b.baz-journal", "stale journal");
    copyDatabase(home.file("a.mdb"), home.file("b.baz"));
    EXPECT_EQ(rowsIn(home.file("b.baz")), 3);
    EXPECT_FALSE(QFileInfo::exists(home.file("b.baz-journal")));
    EXPECT_THROW(copyDatabase(home.file("none.mdb"), home.file("c.baz")), AppError);
}

TEST(CopyDatabase, AFailedCopyLeavesTheOlderCopyWhole) {
    TempHome home;
    makeDb(home.file("a.mdb"), 3);
    makeDb(home.file("b.baz"), 9);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(home.file("a.mdb").toUtf8().constData(), &writer), SQLITE_OK);
    // BEGIN EXCLUSIVE shuts out readers as well, unlike BEGIN IMMEDIATE, so the source cannot be
    // read and the copy has to give up.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE; INSERT INTO t VALUES (2);", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        copyDatabase(home.file("a.mdb"), home.file("b.baz"), 300);
        ADD_FAILURE() << "the copy went through a held file";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 75);
    }
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_EQ(rowsIn(home.file("b.baz")), 9);
    // The pattern also finds names that begin with b.baz, so a partial file or journal left under
    // such a name would fail here.
    EXPECT_EQ(QDir(home.file(".")).entryList({"b.baz*"}, QDir::Files), QStringList{"b.baz"});
}

TEST(VBCopyFolder, CopiesTheFolderIntoTheDestinationAndOverwrites) {
    TempHome home;
    ScriptedUi boxes;
    home.write("src/옵션/a.opt", "new");
    home.write("src/옵션/sub/b.txt", "b");
    home.write("dst/옵션/a.opt", "old");
    // The folder 옵션 itself is placed into dst, not its contents loose, even though the source path
    // ends in a slash.
    Gm::VBCopyFolder(home.file("src/옵션/"), home.file("dst"));
    EXPECT_EQ(filesUnder(home.file("dst")), QStringList({"옵션/a.opt", "옵션/sub/b.txt"}));
    EXPECT_EQ(home.read("dst/옵션/a.opt"), "new");
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
