/*
 * Drives dao::Database against real files in a temporary folder and checks the data that comes
 * back and the error numbers raised. The engine underneath is SQLite, but errors are expected
 * under Jet's numbers, and text compares without regard to letter case. Many tests open a second
 * connection or start the sqlite3 shell on the same file, since locking, transactions and foreign
 * schemas show themselves just from outside the first connection. Most tables come from
 * memberTable, which numbers the ages of the given names from 20 upwards. Objects that hold a
 * transaction are put in blocks, because their end is part of what is tested.
 */
#include "DaoTestSupport.h"
#include "PeerTools.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>
#include <unistd.h>

using namespace dao;

TEST(Database, OpenRefusesWhatIsNoDatabaseFileWithTheEngineNumbers) {
    DaoFile f;
    QFile jet(f.path(QStringLiteral("jet.mdb")));
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    // The length of 20 is given because the text begins with a NUL byte and would otherwise end
    // there: 4 bytes, the 15 letters of the name and a closing NUL.
    jet.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2048, '\x11'));
    jet.close();
    QDir(f.dir.path()).mkdir(QStringLiteral("folder"));

    struct Case { QString path; int number; };
    // Three kinds of missing target are told apart: a blank path or a folder is a bad name, a file
    // in a folder that does not exist is an invalid path, and a file missing from an existing
    // folder is not found.
    const Case cases[] = {
        {QString(), err::BadFileName},
        {QStringLiteral("   "), err::BadFileName},
        {f.path(QStringLiteral("folder")), err::BadFileName},
        {f.path(QStringLiteral("없는폴더/a.mdb")), err::InvalidPath},
        {f.path(QStringLiteral("없음.mdb")), err::FileNotFound},
        {f.path(QStringLiteral("jet.mdb")), err::NotADatabase},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jetErrorOf([&] { Database::Open(c.path); }), c.number) << c.path.toStdString();
    // SQLite creates a missing file when it is opened with its default flags, so a refused open
    // must be seen to leave nothing behind.
    EXPECT_FALSE(QFile::exists(f.path(QStringLiteral("없음.mdb"))));
}

TEST(Database, CreateRefusesAnExistingFileAndWritesARollbackJournalFile) {
    DaoFile f;
    Database db = Database::Create(f.path());
    // In "delete" mode the journal exists for the length of a write and is then removed, so a
    // closed database is a single file.
    EXPECT_EQ(db.Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    db.Close();
    // SQLite leaves a new file at 0 bytes until something is stored, so this shows that Create
    // wrote to it.
    EXPECT_GT(QFileInfo(f.path()).size(), 0);
    EXPECT_EQ(jetErrorOf([&] { Database::Create(f.path()); }), err::DatabaseExists);
    Database again = Database::Open(f.path());
    EXPECT_EQ(again.Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
}

TEST(Database, ReadOnlyFileIsNotWritable) {
    DaoFile f;
    Database::Create(f.path()).Close();
    ReadOnlyFile readOnly(f.path());
    if (!readOnly.available()) GTEST_SKIP() << "no way to make a file read-only here";
    EXPECT_EQ(jetErrorOf([&] { Database::Open(f.path()); }), err::NotWritable);
    // The same file must open when reading is all that is asked for.
    EXPECT_NO_THROW(Database::Open(f.path(), {.readOnly = true}));
}

TEST(Database, AFullDiskEndsTheWholeTransactionWithItsOwnMessage) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가"});
    // A size limit of the file stands in for a full disk: the engine answers alike.
    db.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(db.Scalar(QStringLiteral("PRAGMA page_count")).toInt()));
    // The order matters for what follows: the savepoint lies inside the transaction, and when the
    // disk fills SQLite may drop both on its own.
    db.BeginTrans();
    db.Execute(QStringLiteral("SAVEPOINT member"));
    // Filled in by the handler, so that the error can be examined after the try block.
    AppError full(0, {});
    try {
        // 1000 rows of 4000 characters need about 4 MB, while the page limit was set to the size
        // the file already has.
        for (int i = 0; i < 1000; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 메모) VALUES ('x', ?)"), {QString(4000, u'm')});
        FAIL() << "the file never filled";
    } catch (const AppError& e) {
        full = e;
    }
    EXPECT_EQ(full.number, err::DiskFull);
    EXPECT_EQ(full.description, QStringLiteral("디스크 공간이 부족하여 저장하지 못했습니다."));
    EXPECT_TRUE(full.detail.contains(QStringLiteral("full"))) << full.detail.toStdString();
    // What a per-row job does next raises the same cause, never "no such savepoint".
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("ROLLBACK TO member")); }), err::DiskFull);
    // A commit that succeeded here would tell the caller that rows were stored which the engine
    // has already thrown away. The error stays until Rollback ends the transaction.
    EXPECT_EQ(jetErrorOf([&] { db.CommitTrans(); }), err::DiskFull);
    db.Rollback();
    EXPECT_FALSE(db.inTransaction());
    // The one row left is the one memberTable stored before the transaction.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원")).toInt(), 1);

    // The next transaction is a real one again: its rollback takes its rows away.
    db.Execute(QStringLiteral("PRAGMA max_page_count = 100000"));
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('나')"));
    db.Rollback();
    EXPECT_FALSE(db.inTransaction());
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('다')"));
    db.CommitTrans();
    EXPECT_FALSE(db.inTransaction());
    // "나" went with its rollback and "다" was committed, which leaves "가,다".
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(성명) FROM 회원")).toString(), QStringLiteral("가,다"));
}

TEST(Database, TableDefinitionsReadBackInColumnOrderWithSizes) {
    DaoFile f;
    Database db = Database::Create(f.path());
    TableDef t;
    t.name = QStringLiteral("금액");
    t.fields = {FieldDef::longInt(QStringLiteral("회원번호")), FieldDef::text(QStringLiteral("납입날짜"), 10),
                FieldDef::memo(QStringLiteral("메모")), FieldDef::doubleNum(QStringLiteral("금액"))};
    // A partial index whose name holds brackets, as the condition is read back from its text.
    t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("회원번호"), QStringLiteral("납입날짜")}, true, true},
                 {QStringLiteral("날짜(있음)"), {QStringLiteral("납입날짜")}, false, false, QStringLiteral("납입날짜 <> '('")}};
    db.Append(t);
    // This table is made with plain SQL and not with Append, so its column types have to be
    // understood from the declaration: TEXT(50) gives a size of 50 and long gives a Long field.
    db.Execute(QStringLiteral("CREATE TABLE 둘째 (sid TEXT(50), codeman long)"));

    EXPECT_EQ(db.TableNames(), (QStringList{QStringLiteral("금액"), QStringLiteral("둘째")}));
    // Spaces around a name are ignored, but a part of a name does not match.
    EXPECT_TRUE(db.HasTable(QStringLiteral(" 금액 ")));
    EXPECT_FALSE(db.HasTable(QStringLiteral("금")));
    const TableDef back = *db.GetTableDef(QStringLiteral("금액"));
    // Asserted, not expected, since the lines below index into the list.
    ASSERT_EQ(back.fields.size(), 4);
    EXPECT_EQ(back.fields[0].type, FieldType::Long);
    EXPECT_EQ(back.fields[1].type, FieldType::Text);
    EXPECT_EQ(back.fields[1].size, 10);
    EXPECT_EQ(back.fields[2].type, FieldType::Memo);
    EXPECT_EQ(back.fields[3].type, FieldType::Double);
    ASSERT_EQ(back.indexes.size(), 2);
    EXPECT_EQ(back.indexes[0].name, QStringLiteral("PrimaryKey"));
    EXPECT_EQ(back.indexes[0].fields, (QStringList{QStringLiteral("회원번호"), QStringLiteral("납입날짜")}));
    EXPECT_TRUE(back.indexes[0].unique);
    EXPECT_TRUE(back.indexes[0].where.isEmpty());
    EXPECT_EQ(back.indexes[1].name, QStringLiteral("날짜(있음)"));
    EXPECT_EQ(back.indexes[1].where, QStringLiteral("납입날짜 <> '('"));
    // The name holds brackets, so the index can be dropped just when the name is quoted in the
    // SQL.
    db.DropIndex(QStringLiteral("금액"), QStringLiteral("날짜(있음)"));
    EXPECT_EQ(db.GetTableDef(QStringLiteral("금액"))->indexes.size(), 1);

    const TableDef second = *db.GetTableDef(QStringLiteral("둘째"));
    EXPECT_EQ(second.fields[0].size, 50);
    EXPECT_EQ(second.fields[1].type, FieldType::Long);
    // Appending the same definition again raises the table error, even though one of its indexes
    // has been dropped meanwhile.
    EXPECT_EQ(jetErrorOf([&] { db.Append(t); }), err::TableExists);
}

TEST(Database, TextLongerThanItsFieldAndDuplicateKeysAreRefused) {
    DaoFile f;
    Database db = memberTable(f.path());
    db.CreateIndex(QStringLiteral("회원"), {QStringLiteral("나이키"), {QStringLiteral("나이")}, true, false});
    // Ten characters, but 30 bytes in UTF-8. The insert below succeeds, so a field's size counts
    // characters, and one more character makes the text too long.
    const QString ten = QStringLiteral("가나다라마바사아자차");
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (?, 1)"), {ten}), 1);
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (?, 2)"), {ten + u'카'}); }),
              err::TooLong);
    // The age 1 is taken by the row stored above, and the index made at the start of the test is
    // unique.
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES ('a', 1)")); }),
              err::DuplicateKey);
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("SELECT * FROM 없는표")); }), err::NoSuchTable);
    // Jet takes a name it does not know for a parameter, so a wrong column counts as a missing
    // parameter and not as a missing field.
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("SELECT 없는열 FROM 회원")); }), err::TooFewParameters);
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("SELEC 1")); }), err::SyntaxError);
}

TEST(Database, TextsBoundInOneStatementReadBackAsWritten) {
    DaoFile f;
    Database db = Database::Create(f.path());
    db.Execute(QStringLiteral("CREATE TABLE t (a LONGTEXT, b LONGTEXT, c LONGTEXT, d LONGTEXT, e LONGTEXT, g LONGTEXT)"));
    // Half of a surrogate pair has no UTF-8 form and is replaced when converted, so the value to
    // expect is the text after the same trip through UTF-8.
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // Longer than the buffer kept on the stack, so the texts after it are
    // bound from a grown one; a NUL inside; a lone surrogate.
    const QVariantList row = {QString(QStringLiteral("가나다").repeated(3000)), QString(),
                              QStringLiteral("앞\0뒤"), lone, QVariant(), QStringLiteral("끝")};
    db.Execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)"), row);
    // typeof tells an empty text from a null, which toString() gives alike: a QString() is bound
    // as text, an invalid QVariant as null.
    db.ForEachRow(QStringLiteral("SELECT a, b, c, d, e, g, typeof(b), typeof(e) FROM t"), {}, [&](const QVariantList& r) {
        EXPECT_EQ(r[0].toString(), row[0].toString());
        EXPECT_EQ(r[1].toString(), QString());
        // The size is checked because a text bound up to its first NUL would come back with 1
        // character, not 3.
        EXPECT_EQ(r[2].toString().size(), 3);
        EXPECT_EQ(r[2].toString(), row[2].toString());
        EXPECT_EQ(r[3].toString(), QString::fromUtf8(lone.toUtf8()));
        EXPECT_TRUE(r[4].isNull());
        EXPECT_EQ(r[5].toString(), QStringLiteral("끝"));
        EXPECT_EQ(r[6].toString(), QStringLiteral("text"));
        EXPECT_EQ(r[7].toString(), QStringLiteral("null"));
    });
}

TEST(Database, PackedValuesBindAsTheValuesThemselves) {
    DaoFile f;
    Database db = Database::Create(f.path());
    db.Execute(QStringLiteral("CREATE TABLE t (a LONGTEXT, b LONGTEXT, c LONGTEXT, d LONGTEXT, e LONGTEXT, g, h)"));
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    const QVariantList row = {QString(QStringLiteral("가나다").repeated(3000)), QString(), QStringLiteral("앞\0뒤"),
                              lone, QVariant(), 42, QStringLiteral("바뀔 값")};
    // Values are packed first and changed afterwards. The replacements cover the last text, and a
    // null that becomes a number after longer texts were packed before it.
    dao::PackedValues packed(row);
    packed.set(6, QStringLiteral("바뀐 값"));  // a packed text replaced
    packed.set(4, 7);                           // a null replaced
    // Twice over one kept statement: the first row's texts must not stay bound.
    const QString insert = QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?)");
    EXPECT_EQ(db.Execute(insert, packed), 1);
    // One value for seven parameters: SQLite keeps bindings when a statement is used again, so the
    // other six must be null and not what the first row left there.
    EXPECT_EQ(db.Execute(insert, dao::PackedValues({QStringLiteral("둘째")})), 1);
    QVector<QVariantList> read;
    db.ForEachRow(QStringLiteral("SELECT a, b, c, d, e, g, h, typeof(b), typeof(g), typeof(c) FROM t"), {},
                  [&](const QVariantList& r) { read << r; });
    ASSERT_EQ(read.size(), 2);
    const QVariantList& r = read[0];
    EXPECT_EQ(r[0].toString(), row[0].toString());
    EXPECT_EQ(r[1].toString(), QString());
    EXPECT_EQ(r[2].toString().size(), 3);
    EXPECT_EQ(r[3].toString(), QString::fromUtf8(lone.toUtf8()));
    // The column has text affinity, so SQLite may store the 7 as text; it is read as a number.
    // Column g has no declared type and keeps its 42 as an integer.
    EXPECT_EQ(r[4].toInt(), 7);
    EXPECT_EQ(r[5].toInt(), 42);
    EXPECT_EQ(r[6].toString(), QStringLiteral("바뀐 값"));
    EXPECT_EQ(r[7].toString(), QStringLiteral("text"));
    EXPECT_EQ(r[8].toString(), QStringLiteral("integer"));
    EXPECT_EQ(read[1][0].toString(), QStringLiteral("둘째"));
    // Column c of the second row got no value. Had the first row's binding stayed, this would say
    // "text".
    EXPECT_EQ(read[1][9].toString(), QStringLiteral("null"));
}

TEST(Database, TextComparesSortsAndDeduplicatesWithoutLetterCase) {
    DaoFile f;
    Database db = memberTable(f.path(), {QStringLiteral("kim"), QStringLiteral("KIM"), QStringLiteral("Lee"),
                                          QStringLiteral("abe")});
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원 WHERE 성명 = 'Kim'")).toInt(), 2);
    // "kim" and "KIM" count as one, which leaves three names out of four.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(DISTINCT 성명) FROM 회원")).toInt(), 3);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 성명 FROM 회원 ORDER BY 성명"), RecordsetType::Snapshot);
    QStringList order;
    // Lowered before comparing, because the two spellings of one name sort as equal and may come
    // in either order.
    for (; !rs.isEOF(); rs.MoveNext()) order << rs.Value(0).toString().toLower();
    EXPECT_EQ(order, (QStringList{"abe", "kim", "kim", "lee"}));
}

TEST(Database, TransactionsCommitOrRollBackAsAWhole) {
    DaoFile f;
    Database db = memberTable(f.path());
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('a')"));
    // The second BeginTrans nests inside the first: its Rollback takes back "b" alone, and the
    // outer commit still stores "a".
    db.BeginTrans();
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('b')"));
    db.Rollback();
    db.CommitTrans();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT group_concat(성명) FROM 회원")).toString(), QStringLiteral("a"));
    try {
        Transaction t(db);
        db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('c')"));
        // This name has 11 characters for a field of 10, so the insert throws and commit is not
        // reached. The Transaction then rolls back as it goes out of scope and takes "c" with it.
        db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('너무너무너무너무긴이름')"));
        t.commit();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::TooLong);
    }
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원")).toInt(), 1);
    EXPECT_FALSE(db.inTransaction());
}

TEST(Database, AStatementJournalWellPastEightMegabytesInsideATransactionIsWritten) {
    // Rewriting an indexed column of rows added in the same transaction
    // journals the index pages again and again: far past 8 MB here, where a
    // spill threshold of that size made the engine answer "disk full".
    DaoFile f;
    Database db = memberTable(f.path());
    Transaction t(db);
    // The recursive query makes 100000 rows in one statement, with an empty name and a memo of 100
    // characters each. The update below then gives each row a new name and so moves its index
    // entry.
    db.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                              "INSERT INTO 회원 (성명, 나이, 메모) SELECT '', i, printf('%.100c', 'x') FROM n"));
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE 회원 SET 성명 = printf('%06d', 나이)")), 100000);
    t.commit();
    // The rows are compared with the rule that made them, so a row missed by the update would
    // lower the count.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원 WHERE 성명 = printf('%06d', 나이)")).toInt(), 100000);
}

TEST(Database, RowsWalkedWhileEachRowRunsTheSameAndManyOtherStatements) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가", "나", "다"});
    // The ages are 20, 21 and 22. The outer walk from 20 sees three rows, the inner one from 22
    // just the last, so one round reads 가다, 나다, 다다.
    const QString sql = QStringLiteral("SELECT 성명 FROM 회원 WHERE 나이 >= ? ORDER BY 나이");
    QStringList seen;
    // The second round meets the statement as the first left it, after it was nested in itself and
    // pushed about in the cache.
    for (int round = 0; round < 2; ++round) {
        db.ForEachRow(sql, {20}, [&](const QVariantList& row) {
            seen << row.at(0).toString();
            // The same text again inside, and more new texts than the cache keeps.
            db.ForEachRow(sql, {22}, [&](const QVariantList& inner) { seen << inner.at(0).toString(); });
            // The 250 texts all differ, so the cache must drop old statements while the outer walk
            // is still in the middle of its own.
            for (int i = 0; i < 250; ++i) db.Scalar(QStringLiteral("SELECT %1").arg(i));
        });
    }
    const QString once = QStringLiteral("가다나다다다");
    EXPECT_EQ(seen.join(QString()), once + once);
}

TEST(Database, StoredRowsGiveEachColumnAsTheFileHoldsIt) {
    DaoFile f;
    Database db = memberTable(f.path());
    // The age column gets a whole number, a fraction, a text and a negative number, and the memo
    // column a null, two raw bytes, an empty text and a text. SQLite stores a value that does not
    // fit the declared type as it is.
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이, 메모) VALUES ('가', 20, NULL), ('나', 2.5, X'4142'), "
                              "('다', 'abc', ''), (NULL, -7, '메모')"));
    struct Seen {
        QString name;
        bool nameNull, ageWhole;
        qint64 age;
        QByteArray memo;
        bool memoNull;
        bool operator==(const Seen&) const = default;
    };
    QVector<Seen> seen;
    db.ForEachStoredRow(QStringLiteral("SELECT 성명, 나이, 메모 FROM 회원 WHERE rowid > ? ORDER BY rowid"), {0},
                        [&](const FunctionArgs& r) {
                            ASSERT_EQ(r.size(), 3);
                            // The age is read as a number just when it is whole; for the fraction
                            // and the text a 0 stands in its place.
                            seen.push_back({r.text(0), r.isNull(0), r.isWhole(1), r.isWhole(1) ? r.number(1) : 0,
                                            r.utf8(2).toByteArray(), r.isNull(2)});
                        });
    // memoNull is kept apart because a null QByteArray equals an empty one, so the memo alone
    // could not tell the first row from the third.
    const QVector<Seen> want{{QStringLiteral("가"), false, true, 20, QByteArray(), true},
                             {QStringLiteral("나"), false, false, 0, "AB", false},
                             {QStringLiteral("다"), false, false, 0, "", false},
                             {QString(), true, true, -7, "메모", false}};
    EXPECT_EQ(seen, want);
}

// Read beside, the rows come on a thread of their own as the file holds them;
// inside a transaction they are read at once, the transaction's own rows too.
TEST(Database, StoredRowsReadBesideComeOnTheirOwnThreadOrAtOnceInATransaction) {
    DaoFile f;
    Database db = memberTable(f.path(), {QStringLiteral("가"), QStringLiteral("나")});
    // A fraction makes the callback below take both of its branches.
    db.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 2.5 WHERE 성명 = '나'"));
    const auto read = [&](bool inTransaction) {
        QStringList seen;
        std::set<std::thread::id> threads;
        // Left uncommitted, so the inserted row is rolled back when the lambda returns.
        std::optional<Transaction> t;
        if (inTransaction) {
            t.emplace(db);
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES ('다', 7)"));
        }
        // The callback writes to local variables, perhaps on another thread. get() waits until the
        // read has ended, so they are looked at after that and outlive it.
        db.ReadBehindStored(QStringLiteral("SELECT 성명, 나이 FROM 회원 WHERE rowid > ? ORDER BY rowid"), {0},
                            [&](const FunctionArgs& r) {
                                threads.insert(std::this_thread::get_id());
                                seen << r.text(0) + u':' + (r.isWhole(1) ? QString::number(r.number(1)) : QString::number(r.real(1)));
                            })
            .get();
        EXPECT_EQ(threads.size(), 1u);
        // The set holds one thread id. Inside a transaction it is the caller's own, as uncommitted
        // rows can be seen just by the connection that wrote them; outside it is another one.
        EXPECT_EQ(threads.count(std::this_thread::get_id()), inTransaction ? 1u : 0u);
        return seen.join(u' ');
    };
    EXPECT_EQ(read(false), QStringLiteral("가:20 나:2.5"));
    EXPECT_EQ(read(true), QStringLiteral("가:20 나:2.5 다:7"));
    // The faulty statement does not throw at the call. Its error is kept in the future and comes
    // out of get().
    KeptFuture<void> bad = db.ReadBehindStored(QStringLiteral("SELECT nosuch FROM 회원"), {}, [](const FunctionArgs&) {});
    EXPECT_NE(jetErrorOf([&] { bad.get(); }), 0);
}

TEST(Database, AWriterHeldByAnotherConnectionGivesFileInUse) {
    DaoFile f;
    memberTable(f.path()).Close();
    Database holder = Database::Open(f.path());
    holder.BeginTrans();
    // The insert takes the write lock, and the open transaction keeps it until the commit below.
    holder.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('a')"));
    // A short wait keeps the test quick; the lock is not released in that time.
    Database other = Database::Open(f.path(), {.busyTimeoutMs = 50});
    EXPECT_EQ(jetErrorOf([&] { other.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('b')")); }), err::InUse);
    holder.CommitTrans();
    EXPECT_EQ(other.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('b')")), 1);
}

TEST(Database, ADeferredTransactionHoldsAnAttachedFileItOnlyReadsForReadingAlone) {
    DaoFile f;
    memberTable(f.path()).Close();
    memberTable(f.path(QStringLiteral("read.mdb"))).Close();
    for (const Database::Locking locking : {Database::Locking::Immediate, Database::Locking::Deferred}) {
        Database copy = Database::Open(f.path());
        // The second file is attached to the connection, so one transaction can reach both: main
        // is written to and src is just read.
        copy.Execute(QStringLiteral("ATTACH DATABASE ? AS src"), {f.path(QStringLiteral("read.mdb"))});
        {
            Transaction t(copy, locking);
            copy.Execute(QStringLiteral("INSERT INTO main.회원 (성명) SELECT 성명 FROM src.회원"));
            copy.Execute(QStringLiteral("INSERT INTO main.회원 (성명) VALUES ('a')"));
            Database other = Database::Open(f.path(QStringLiteral("read.mdb")), {.busyTimeoutMs = 50});
            // Another writer may start on the file that is only read, though
            // not finish while it is read.
            const int writing = jetErrorOf([&] { other.BeginTrans(); });
            // An immediate transaction takes SQLite's write lock on attached files too, which
            // shuts out another writer. A deferred one takes its locks as statements need them,
            // and src is just read.
            if (locking == Database::Locking::Immediate) {
                EXPECT_EQ(writing, err::InUse);
            } else {
                EXPECT_EQ(writing, 0);
                // The other writer gives its lock up again before the copying transaction commits.
                other.Rollback();
            }
            t.commit();
        }
        // Both rounds add one "a" to the same file, so the count is 1 after the first and 2 after
        // the second.
        EXPECT_EQ(copy.Scalar(QStringLiteral("SELECT count(*) FROM main.회원 WHERE 성명 = 'a'")).toInt(),
                  locking == Database::Locking::Immediate ? 1 : 2);
        // Runs after the block above has ended the transaction, as SQLite does not detach a
        // database that is still in use by one.
        copy.Execute(QStringLiteral("DETACH DATABASE src"));
    }
}

TEST(Database, ALockFileIsHeldWhileAnyHandleOnItIsOpen) {
    DaoFile f;
    Database::Create(f.path()).Close();
    const QString lock = f.path(QStringLiteral("t.ldb"));
    EXPECT_FALSE(FileLock::isHeld(lock));
    Database a = Database::Open(f.path(), {.lockFile = lock});
    Database b = Database::Open(f.path(), {.lockFile = lock});
    EXPECT_TRUE(FileLock::isHeld(lock));
    // Two connections of one process name the same lock file. Closing the first must not release
    // what the second still holds.
    a.Close();
    EXPECT_TRUE(FileLock::isHeld(lock));
    b.Close();
    EXPECT_FALSE(FileLock::isHeld(lock));
}

TEST(Database, AQueryAfterCloseRaisesObjectClosed) {
    DaoFile f;
    Database db = memberTable(f.path(), {QStringLiteral("a")});
    // This recordset outlives the connection it came from. Requery must raise the closed error and
    // not reach for a connection that is gone.
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"));
    db.Close();
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("SELECT 1")); }), err::ObjectClosed);
    EXPECT_EQ(jetErrorOf([&] { rs.Requery(); }), err::ObjectClosed);
}

TEST(Database, AReadTransactionHoldsOneViewAndCommitsWhatIsWrittenInside) {
    DaoFile f;
    Database db = memberTable(f.path());
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('a')"));
    Database other = Database::Open(f.path(), {.busyTimeoutMs = 50});
    {
        ReadTransaction reading(db);
        EXPECT_TRUE(db.inTransaction());
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원")).toInt(), 1);
        // Another writer can start but not finish while the view is held.
        EXPECT_EQ(jetErrorOf([&] { other.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('x')")); }), err::InUse);
        {
            Transaction t(db);  // nests as a savepoint
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('b')"));
            t.commit();
        }
        ReadTransaction inner(db);  // inside one already: nothing
    }
    EXPECT_FALSE(db.inTransaction());
    // "b" was stored when the reading transaction ended, not at the inner commit, which merely
    // closed a savepoint. "x" is missing because its insert was refused.
    EXPECT_EQ(other.Scalar(QStringLiteral("SELECT group_concat(성명) FROM 회원")).toString(), QStringLiteral("a,b"));
    EXPECT_EQ(other.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('c')")), 1);
    // Inside a writing transaction it leaves the transaction alone.
    db.BeginTrans();
    { ReadTransaction reading(db); }
    // The ReadTransaction in the braces has ended by now, and the transaction begun before it must
    // still be open.
    EXPECT_TRUE(db.inTransaction());
    db.Rollback();
}

TEST(Database, OnlyAWritingTransactionHoldsTheLargerPageCache) {
    DaoFile f;
    Database db = memberTable(f.path());
    // SQLite gives cache_size in pages when it is positive and in KiB when it is negative.
    const auto cache = [&] { return db.Scalar(QStringLiteral("PRAGMA cache_size")).toInt(); };
    const int idle = cache();
    {
        Transaction t(db);
        const int writing = cache();
        EXPECT_LT(writing, idle);  // negative: KiB, so more
        {
            // The end of a nested transaction must not shrink the cache while the outer one is
            // still writing.
            Transaction inner(db);
            inner.commit();
        }
        EXPECT_EQ(cache(), writing);
        t.commit();
    }
    EXPECT_EQ(cache(), idle);
    {
        // No commit here: the rollback on leaving the block has to give the cache back just as a
        // commit does.
        Transaction t(db);
        db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('a')"));
    }
    EXPECT_EQ(cache(), idle);
}

TEST(Database, AListOfTheSameTextSeesAChangedTable) {
    DaoFile f;
    Database db = memberTable(f.path());
    db.Execute(QStringLiteral("INSERT INTO 회원 (성명) VALUES ('a')"));
    // Both lists use the same text. A statement kept from before the ALTER would have expanded *
    // to the old columns, so the new one must appear the second time.
    const QString text = QStringLiteral("SELECT * FROM 회원");
    const int before = db.OpenRecordset(text, RecordsetType::Snapshot).FieldCount();
    db.Execute(QStringLiteral("ALTER TABLE 회원 ADD COLUMN 별명 TEXT(10)"));
    db.Execute(QStringLiteral("UPDATE 회원 SET 별명 = 'b'"));
    Recordset rs = db.OpenRecordset(text, RecordsetType::Snapshot);
    ASSERT_EQ(rs.FieldCount(), before + 1);
    EXPECT_EQ(rs.FieldDefs().last().name, QStringLiteral("별명"));
    // Fields count from 0, so the old number of columns is the index of the new one.
    EXPECT_EQ(rs.Value(before).toString(), QStringLiteral("b"));
}

// A file from elsewhere may carry triggers and views the program never made:
// they are taken out when the file is opened for writing, and none runs on
// any connection of ours meanwhile.
TEST(Database, APlantedTriggerOrViewNeverRunsOnOurWrites) {
    PlantedTriggersRefused asTheProgramRuns;
    DaoFile f;
    {
        Database db = memberTable(f.path(), {"가", "나"});
        db.Execute(QStringLiteral("CREATE TABLE 금액 (회원번호 INTEGER, 금액 INTEGER)"));
        db.Execute(QStringLiteral("INSERT INTO 금액 VALUES (1, 1000), (2, 2000)"));
        // If this trigger ran it would empty 금액 and add a third member, so the two counts at the
        // end show whether it did.
        db.Execute(QStringLiteral("CREATE TRIGGER t AFTER UPDATE ON 회원 BEGIN DELETE FROM 금액; "
                                  "INSERT INTO 회원 (성명, 나이) VALUES ('planted', 999); END"));
        // The doubled quotes make a name with a space and quotes in it, 보기 "v", which has to be
        // quoted again before the view can be dropped.
        db.Execute(QStringLiteral("CREATE VIEW \"보기 \"\"v\"\"\" AS SELECT 성명 FROM 회원"));
        db.Execute(QStringLiteral("CREATE TRIGGER \"t 2\" INSTEAD OF DELETE ON \"보기 \"\"v\"\"\" BEGIN DELETE FROM 금액; END"));
    }
    const auto countOf = [](Database& db, const char* sql) { return db.Scalar(QString::fromUtf8(sql)).toInt(); };
    {
        // A reader leaves the file as it is, and its triggers still do nothing.
        Database reader = Database::Open(f.path(), {.readOnly = true});
        // Two triggers and one view, all still in the file after a read-only open.
        EXPECT_EQ(countOf(reader, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), 3);
        EXPECT_EQ(reader.Scalar(QStringLiteral("PRAGMA trusted_schema")).toInt(), 0);
    }
    QStringList told;
    setForeignSchemaHook([&](const QString& path, const QString& type, const QString& name) {
        told << QFileInfo(path).fileName() + u' ' + type + u' ' + name;
    });
    Database db = Database::Open(f.path());
    // Cleared straight after the open, because the hook refers to the local list told.
    setForeignSchemaHook({});
    // One report for each object, in the order they were made, with the name as it reads without
    // SQL quoting.
    EXPECT_EQ(told, QStringList({"t.mdb trigger t", "t.mdb view 보기 \"v\"", "t.mdb trigger t 2"}));
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), 0);
    // The statement would have fired the trigger. The result of 2 counts the two members
    // themselves.
    EXPECT_EQ(db.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 나이 + 1")), 2);
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM 금액"), 2);
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM 회원"), 2);
    // Nor can plain SQL write the schema behind the engine's back.
    EXPECT_NE(jetErrorOf([&] {
                  // Either of the two statements may be the one that fails; it is enough that the
                  // pair does not get through.
                  db.Execute(QStringLiteral("PRAGMA writable_schema = ON"));
                  db.Execute(QStringLiteral("UPDATE sqlite_master SET sql = '' WHERE name = '회원'"));
              }),
              0);
}

namespace {

// Runs SQL text through the sqlite3 shell on a file, as another program would.
QString shellRun(const QString& file, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file});
    p.write(sql.toUtf8());
    // The end of its input is what makes the shell finish, and the wait below depends on it.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(10000));
    // Error output is joined to the result, so a failed statement shows up in whatever the caller
    // compares.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

QByteArray bytesOfFile(const QString& path) {
    QFile f(path);
    // A file that cannot be read gives an empty array, so a caller comparing two readings should
    // first make sure that one is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A CHECK may call the full-text tokenizer function with an address of its
// own choosing, which the full-text table then calls through. Run in a child,
// so that a crash shows as this test failing and not as the end of the run.
TEST(Database, APointerPlantedByACheckIsNeverCalled) {
    SKIP_WITHOUT_TOOL(hasProgram("sqlite3"), "sqlite3");
    DaoFile f;
    const QString path = f.path();
    shellRun(path, QStringLiteral(
                       "CREATE TABLE 회원명부 (성명 TEXT(50), codeman INTEGER);"
                       "CREATE VIRTUAL TABLE 항목이름 USING fts3(항목0, tokenize=simple);"
                       "PRAGMA writable_schema = ON;"
                       "UPDATE sqlite_master SET sql = 'CREATE TABLE 회원명부 (성명 TEXT(50), codeman INTEGER, "
                       "CHECK (fts3_tokenizer(''simple'', X''4141414141414141'') IS NOT NULL))' WHERE name = '회원명부';"));
    // Checks that the altered schema really is in the file. Without it the test would pass with
    // nothing to guard against.
    ASSERT_TRUE(shellRun(path, QStringLiteral(".schema 회원명부")).contains(QLatin1String("fts3_tokenizer")));
    // In this style the child starts the test program anew and does not go on from a copy made by
    // fork, which is unsound once other threads run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two outcomes pass: the file is refused, or the full-text table works and finds its one row.
    // A crash gives neither exit code 0 nor the expected output.
    EXPECT_EXIT(
        {
            try {
                Database db = Database::Open(path);
                // A refused insert is caught here, so that the full-text table is still used
                // afterwards, which is where a planted address would be called.
                try {
                    db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, codeman) VALUES ('가', 1000000)"));
                } catch (const AppError&) {
                }
                db.GetTableDef(QStringLiteral("항목이름"));
                db.Execute(QStringLiteral("INSERT INTO 항목이름 (항목0) VALUES ('가 나')"));
                std::fprintf(stderr, "rows %d\n",
                             db.Scalar(QStringLiteral("SELECT count(*) FROM 항목이름 WHERE 항목0 MATCH '가'")).toInt());
            } catch (const AppError& e) {
                std::fprintf(stderr, "refused %d\n", e.number);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "rows 1|refused");
}

// The engine's functions that take or hand out an address fail on every
// connection, whoever calls them.
TEST(Database, FunctionsThatTakeOrHandOutAnAddressFail) {
    DaoFile f;
    Database db = memberTable(f.path());
    const char* const calls[] = {
        "SELECT fts3_tokenizer('simple')",
        "SELECT fts3_tokenizer('porter')",
        "SELECT fts3_tokenizer('mine', X'4141414141414141')",
        "SELECT fts5(NULL)",
        "SELECT load_extension('/nowhere/x.so')",
        "SELECT load_extension('/nowhere/x.so', 'init')",
    };
    // The check is for some error, not for a particular number, since the functions may be turned
    // down in different ways.
    for (const char* sql : calls) EXPECT_NE(jetErrorOf([&] { db.Scalar(QString::fromUtf8(sql)); }), 0) << sql;
    // The full-text tables themselves still work with their own tokenizers.
    db.Execute(QStringLiteral("CREATE VIRTUAL TABLE 찾기 USING fts3(항목, tokenize=porter)"));
    db.Execute(QStringLiteral("INSERT INTO 찾기 VALUES ('running members')"));
    // The porter tokenizer reduces "running" to "run", so a match shows that the chosen tokenizer
    // really is at work.
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 찾기 WHERE 항목 MATCH 'run'")).toInt(), 1);
}

// A sound file whose schema calls instr, LIKE or format, which are ours on
// our connections and answer as Jet did, not as the engine that wrote the
// file's indexes and checks: it is refused by name, never as damaged, and
// left as it was. A check binds no reader (the engine leaves a read-only
// file's checks aside), so such a file still opens to be read.
TEST(Database, ASchemaCallingOurOwnFunctionsIsRefusedByNameAndLeftAsItWas) {
    SKIP_WITHOUT_TOOL(hasProgram("sqlite3"), "sqlite3");
    struct Case {
        const char* schema;
        const char* function;
        bool readable;  // opens read-only
    };
    // The functions appear in checks, in generated columns, in an index on an expression and in
    // the condition of a partial index. Just the files with a check are expected to open for
    // reading.
    const Case cases[] = {
        {"CREATE TABLE 회원명부 (성명 TEXT, CHECK (instr(성명, 'x') = 0))", "instr", true},
        {"CREATE TABLE 회원명부 (성명 TEXT, 자리 INTEGER AS (instr(성명, '가')))", "instr", false},
        {"CREATE TABLE 회원명부 (성명 TEXT, 자리 INTEGER AS (instr(성명, '가')) STORED)", "instr", false},
        {"CREATE TABLE 회원명부 (성명 TEXT); CREATE INDEX 찾기 ON 회원명부 (instr(성명, '가'))", "instr", false},
        {"CREATE TABLE 회원명부 (성명 TEXT, CHECK (성명 NOT LIKE '%x%'))", "LIKE", true},
        {"CREATE TABLE 회원명부 (성명 TEXT, 첫자 INTEGER AS (성명 LIKE '가%'))", "LIKE", false},
        {"CREATE TABLE 회원명부 (성명 TEXT); CREATE INDEX 찾기 ON 회원명부 (성명) WHERE 성명 LIKE '가%'", "LIKE", false},
        {"CREATE TABLE 회원명부 (성명 TEXT, 보기 TEXT AS (format('%s!', 성명)))", "format", false},
    };
    for (const Case& c : cases) {
        DaoFile f;
        const QString path = f.path();
        // The shell makes the file and its row with SQLite's own functions, so the contents are
        // sound by that engine's reckoning.
        shellRun(path, QString::fromUtf8(c.schema) + QStringLiteral("; INSERT INTO 회원명부 (성명) VALUES ('가나');"));
        const QByteArray before = bytesOfFile(path);
        // An empty reading here would make the comparison of bytes further down meaningless.
        ASSERT_FALSE(before.isEmpty()) << c.schema;
        for (const bool readOnly : {false, true}) {
            std::optional<AppError> refused;
            try {
                Database db = Database::Open(path, {.readOnly = readOnly});
                // The row is read inside the try block, because the refusal may come from the open
                // or from the first query.
                EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 성명 FROM 회원명부")).toString(), QStringLiteral("가나"));
            } catch (const AppError& e) {
                refused = e;
            }
            EXPECT_EQ(!refused, readOnly && c.readable) << c.schema << (readOnly ? " read-only" : "");
            if (!refused) continue;
            EXPECT_EQ(refused->number, err::NotSupported) << c.schema;
            EXPECT_TRUE(refused->description.contains(QString::fromUtf8(c.function))) << refused->description.toStdString();
            EXPECT_TRUE(refused->description.contains(QStringLiteral("회원명부")) ||
                        refused->description.contains(QStringLiteral("찾기")))
                << refused->description.toStdString();
            EXPECT_FALSE(refused->description.contains(QStringLiteral("손상"))) << refused->description.toStdString();
        }
        // Compared after both opens, the writable one included, which would be the one to change
        // the file.
        EXPECT_EQ(bytesOfFile(path), before) << c.schema;
        // The shell calls its own functions again, so "ok" means the indexes and checks still
        // agree with the engine that wrote them.
        EXPECT_EQ(shellRun(path, QStringLiteral("PRAGMA integrity_check; SELECT 성명 FROM 회원명부;")),
                  QStringLiteral("ok\n가나"))
            << c.schema;
    }
}
