/*
 * Covers the making of scratch databases and the dropping of tables in them. CreateScratchDbLocal
 * works in the program folder and CreateScratchDb in the Windows folder; both replace an old file
 * unless its lock shows it in use. The tests open the file afterwards and count its fields, so
 * each call asks for a different number to reveal whether it took effect.
 */
#include "shared/ScratchDb.h"

#include "TestSupport.h"
#include "platform/sys/Sys.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString local(const QString& name) { return QDir(sys::programFolder()).filePath(name); }

// Returns the field names of 임시, or an empty list without that table. It also checks on the way
// that the fields are memos and that no other table exists, so a leftover table fails the caller's
// test here.
QStringList fieldsOf(const QString& path) {
    dao::Database db = dao::Database::Open(path);
    QStringList out;
    const auto def = db.GetTableDef(QStringLiteral("임시"));
    if (!def) return out;
    for (const dao::FieldDef& f : def->fields) {
        EXPECT_EQ(f.type, dao::FieldType::Memo);
        out << f.name;
    }
    EXPECT_EQ(db.TableNames(), QStringList{QStringLiteral("임시")});
    return out;
}

}  // namespace

TEST(ScratchDb, MakesAFreshFileWithOneTableOfMemoFields) {
    TempHome home;
    const QString path = local(QStringLiteral("_u임시.mdb"));
    // The number is the last field index, not a count: 1 makes 필드0 and 필드1, and 0 makes one field.
    Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 1);
    EXPECT_EQ(fieldsOf(path), (QStringList{QStringLiteral("필드0"), QStringLiteral("필드1")}));
    {
        dao::Database db = dao::Database::Open(path);
        db.Execute(QStringLiteral("CREATE TABLE 남은표 (a)"));
    }
    Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 3);  // a leftover file is replaced
    EXPECT_EQ(fieldsOf(path).size(), 4);

    Gm::CreateScratchDb(QStringLiteral("PC1지로연속출력"), 0);  // the engine adds .mdb
    EXPECT_EQ(fieldsOf(QDir(sys::windowsFolder()).filePath(QStringLiteral("PC1지로연속출력.mdb"))).size(), 1);
}

TEST(ScratchDb, AFileInUseIsLeftAlone) {
    TempHome home;
    const QString path = local(QStringLiteral("_u임시.mdb"));
    Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 1);
    {
        // openScratchDb marks the file as in use for as long as this handle lives. The create call
        // below must return without touching it, so the row is still readable through the handle.
        dao::Database open = Gm::openScratchDb(path);
        open.Execute(QStringLiteral("INSERT INTO 임시 VALUES ('행', '')"));
        Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 5);
        EXPECT_EQ(open.Scalar(QStringLiteral("SELECT 필드0 FROM 임시")).toString(), QStringLiteral("행"));
    }
    // Held by another program: its lock file stays locked while it runs.
    QProcess other;
    other.start(QStringLiteral("flock"), {Gm::scratchLockPath(path), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    // A started process has not necessarily reached its lock, so this waits up to a second, 100
    // times 10 ms, for the lock file to exist.
    for (int i = 0; i < 100 && !QFile::exists(Gm::scratchLockPath(path)); ++i) QThread::msleep(10);
    Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 5);
    // The sleep started by flock inherits the lock and is not killed with it. That is why the lock
    // file is removed before the last call.
    other.kill();
    other.waitForFinished();
    // Still the two fields of the first call; neither request for index 5 got through.
    EXPECT_EQ(fieldsOf(path).size(), 2);

    // Closed again: the next call makes it anew.
    QFile::remove(Gm::scratchLockPath(path));
    Gm::CreateScratchDbLocal(QStringLiteral("_u임시.mdb"), 5);
    EXPECT_EQ(fieldsOf(path).size(), 6);
}

TEST(ScratchDb, ANameInCapitalsIsItsOwnLockNameSoAnExistingFileCountsAsInUse) {
    TempHome home;
    EXPECT_EQ(Gm::scratchLockPath(QStringLiteral("/a/x.MDB")), QStringLiteral("/a/x.MDB"));
    // Every lower-case ".mdb" in the path is replaced, in folder names too, while ".MDB" is left
    // as it is. The lock path of X.MDB is therefore the database itself, and its mere existence
    // counts as a lock.
    EXPECT_EQ(Gm::scratchLockPath(QStringLiteral("/a.mdb/x.mdb")), QStringLiteral("/a.ldb/x.ldb"));
    Gm::CreateScratchDbLocal(QStringLiteral("X.MDB"), 0);
    ASSERT_TRUE(QFile::exists(local(QStringLiteral("X.MDB"))));
    {
        dao::Database db = dao::Database::Open(local(QStringLiteral("X.MDB")));
        db.Execute(QStringLiteral("INSERT INTO 임시 VALUES ('남음')"));
    }
    Gm::CreateScratchDbLocal(QStringLiteral("X.MDB"), 3);
    dao::Database db = dao::Database::Open(local(QStringLiteral("X.MDB")));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 필드0 FROM 임시")).toString(), QStringLiteral("남음"));
}

TEST(ScratchDb, DropTableMatchesTheNameExactly) {
    TempHome home;
    Gm::CreateScratchDbLocal(QStringLiteral("d.mdb"), 0);
    dao::Database db = dao::Database::Open(local(QStringLiteral("d.mdb")));
    db.Execute(QStringLiteral("CREATE TABLE Tmp (a)"));
    // Neither a name in other letter case nor an absent one is an error; the call just does
    // nothing.
    Gm::gSDropTable(db, QStringLiteral("TMP"));
    Gm::gSDropTable(db, QStringLiteral("없음"));
    EXPECT_TRUE(db.HasTable(QStringLiteral("Tmp")));
    Gm::gSDropTable(db, QStringLiteral("Tmp"));
    EXPECT_FALSE(db.HasTable(QStringLiteral("Tmp")));
    db.Close();
    // On a closed database the error is passed on to the caller after being logged, which creates
    // the Log folder.
    EXPECT_THROW(Gm::gSDropTable(db, QStringLiteral("임시")), AppError);
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Log"))));
}
