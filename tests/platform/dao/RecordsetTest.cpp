/*
 * Exercises Recordset, dao's cursor over a query or a table, on database files made for each test.
 * An updatable set keeps the keys of its rows and reads the rows from the file as they are wanted,
 * so much here concerns what it shows after another connection, a rollback or its own write has
 * changed the file. A Snapshot refuses edits and serves as the plain reading to compare with in
 * several tests. Writing follows one order: AddNew or Edit, then setValue, then Update; a move in
 * between drops the edit. Row order is checked against the same query sorted by SQLite.
 */
#include "DaoTestSupport.h"

#include <QFile>

#include <sqlite3.h>

using namespace dao;

namespace {

// Starts from the first row whatever the current one is, and leaves the set at its end; a test
// that goes on with rs has to bring it back to a row first.
QStringList names(Recordset& rs) {
    QStringList out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) out << rs.Value(QStringLiteral("성명")).toString();
    return out;
}

// The members 가, 나, 다 listed by name and standing on 나, with the writer
// behind the list once the list's own connection and once another.
template <class Body>
void onEitherConnection(Body body) {
    for (const bool sameConnection : {true, false}) {
        SCOPED_TRACE(sameConnection ? "same connection" : "other connection");
        DaoFile f;
        Database db = memberTable(f.path(), {"가", "나", "다"});
        // Opened in both rounds, so that the rounds differ just in which connection writes.
        Database other = Database::Open(f.path());
        Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
        // A set opens on its first row, so one step reaches 나.
        rs.MoveNext();
        body(db, sameConnection ? db : other, rs);
    }
}

// The bookmarks of the list in its order, and the row ids of the file in the order given.
QVector<Bookmark> listOrder(const Recordset& rs) {
    QVector<Bookmark> out;
    for (int p = 0; p < rs.RecordCount(); ++p) out << rs.BookmarkAt(p);
    return out;
}
// The first column of the query must be the row id, which is also what a Bookmark holds; that
// makes the result comparable with listOrder.
QVector<Bookmark> fileOrder(Database& db, const QString& sql) {
    QVector<Bookmark> out;
    db.ForEachRow(sql, {}, [&](const QVariantList& row) { out << row.value(0).toLongLong(); });
    return out;
}

}  // namespace

TEST(Recordset, DynasetWalksInQueryOrderWithPositionsAndBookmarks) {
    DaoFile f;
    Database db = memberTable(f.path(), {"다", "가", "라", "나"});
    // The members get the ages 20, 21, 22 and 23 in the order given, so the bound 20 drops 다 and
    // leaves three rows.
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 where 나이 > ? order by 성명"),
                                    RecordsetType::Dynaset, {20});
    EXPECT_TRUE(rs.Updatable());
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(names(rs), (QStringList{"가", "나", "라"}));
    EXPECT_TRUE(rs.isEOF());
    // At the end there is no current row: the position is -1, and a further MoveNext or a read is
    // an error rather than a null value.
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(jetErrorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
    EXPECT_EQ(jetErrorOf([&] { rs.Value(0); }), err::NoCurrentRecord);

    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    const Bookmark last = rs.bookmark();
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.Value(QStringLiteral("성명")).toString(), QStringLiteral("나"));
    // 나 was the fourth member added, so its age is 20 + 3. Whole numbers come back as 64-bit
    // values.
    EXPECT_EQ(rs.Value(QStringLiteral("나이")), QVariant(qlonglong(23)));
    rs.setBookmark(last);
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("라"));
    // From position 2 the three steps give 1, 0 and then the place before the first row.
    rs.MovePrevious();
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.isBOF());
    // Positions count from 0, so with three rows 2 is the highest.
    EXPECT_EQ(jetErrorOf([&] { rs.setAbsolutePosition(3); }), err::BadArgument);
}

TEST(Recordset, FieldsGiveNameTypeAndDeclaredSize) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가"});
    // A bare table name is accepted in place of a SELECT.
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Dynaset);
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.Fields(0).Name(), QStringLiteral("성명"));
    EXPECT_EQ(rs.Fields(0).Type(), FieldType::Text);
    // The size is the one declared for the column, not the length of the stored 가.
    EXPECT_EQ(rs.Fields(0).Size(), 10);
    EXPECT_EQ(rs.Fields(QStringLiteral("나이")).Type(), FieldType::Long);
    EXPECT_EQ(rs.Fields(2).Type(), FieldType::Memo);
    EXPECT_TRUE(rs.Value(2).isNull());
    EXPECT_EQ(jetErrorOf([&] { rs.Fields(QStringLiteral("없음")); }), err::NoSuchItem);
}

TEST(Recordset, RowsAddedStayAtTheEndAndDeletedRowsCloseUp) {
    DaoFile f;
    Database db = memberTable(f.path(), {"나", "라", "다"});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
    rs.MoveFirst();
    // AddNew fills a row of its own and leaves the current row where it is; LastModified is the
    // way to reach the new one after Update.
    rs.AddNew();
    rs.setValue(QStringLiteral("성명"), QStringLiteral("가"));
    // Text given to a Long field is converted, so the value reads back as the number 31.
    rs.setValue(QStringLiteral("나이"), QStringLiteral("31"));
    rs.Update();
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("나"));  // still the row before AddNew
    rs.setBookmark(rs.LastModified());
    // 가 would sort first, but a row added through the set goes behind the places 0 to 2 and stays
    // there until Requery runs the query again.
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    EXPECT_EQ(rs.Value(QStringLiteral("나이")), QVariant(qlonglong(31)));
    EXPECT_EQ(names(rs), (QStringList{"나", "다", "라", "가"}));

    rs.setAbsolutePosition(1);
    // The set now stands on the gap that 다 left, and reading is an error until a move. 라 slides
    // from place 2 to 1, so MoveNext lands on position 1 and skips nothing.
    rs.Delete();
    EXPECT_EQ(jetErrorOf([&] { rs.Value(0); }), err::RecordDeleted);
    rs.MoveNext();
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("라"));
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(rs.RecordCount(), 3);

    rs.Requery();
    EXPECT_EQ(names(rs), (QStringList{"가", "나", "라"}));
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원")).toInt(), 3);
}

TEST(Recordset, EditWritesOnlyOnUpdateAndChecksTheValues) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가"});
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Dynaset);
    // Outside AddNew and Edit there is no pending row to write into, so setValue and Update are
    // both refused.
    EXPECT_EQ(jetErrorOf([&] { rs.setValue(0, QStringLiteral("x")); }), err::UpdateWithoutEdit);
    EXPECT_EQ(jetErrorOf([&] { rs.Update(); }), err::UpdateWithoutEdit);
    rs.Edit();
    // The memo keeps its text as given; the zeros would be lost if 007 were taken for a number.
    rs.setValue(QStringLiteral("메모"), QStringLiteral("007"));
    EXPECT_EQ(rs.Value(QStringLiteral("메모")).toString(), QStringLiteral("007"));
    // The name has twelve characters and the field holds ten. A refused value leaves the edit open
    // with what was set before, which is why the Update below still writes 007.
    EXPECT_EQ(jetErrorOf([&] { rs.setValue(0, QStringLiteral("열한글자가넘는긴이름이다")); }), err::TooLong);
    EXPECT_EQ(jetErrorOf([&] { rs.setValue(1, QStringLiteral("스물")); }), err::ConversionError);
    // The set already shows 007 from its pending row, while the file has nothing of it before
    // Update.
    EXPECT_TRUE(db.Scalar(QStringLiteral("SELECT 메모 FROM 회원")).isNull());
    rs.Update();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 메모 FROM 회원")).toString(), QStringLiteral("007"));
    EXPECT_EQ(rs.editMode(), EditMode::None);

    rs.Edit();
    rs.setValue(1, 99);
    rs.MoveFirst();  // moving drops the edit
    EXPECT_EQ(rs.Value(1), QVariant(qlonglong(20)));
}

TEST(Recordset, ARunOfUpdatesWritesEachRowsOwnFields) {
    DaoFile f;
    Database db = memberTable(f.path(), {});
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Table);
    // An invalid QVariant means the field is not set at all, so the four adds write different
    // columns: name and age twice, then name and memo, then none. Nothing of one add may carry
    // over into the next.
    const auto add = [&](const QVariantList& values) {
        rs.AddNew();
        for (int i = 0; i < values.size(); ++i)
            if (values[i].isValid()) rs.setValue(i, values[i]);
        rs.Update();
    };
    add({QStringLiteral("가"), 30, QVariant()});
    add({QStringLiteral("나"), 40, QVariant()});
    add({QStringLiteral("다"), QVariant(), QStringLiteral("m")});
    add({QVariant(), QVariant(), QVariant()});
    rs.setIndex(QStringLiteral("성명"));
    rs.Seek(QStringLiteral("="), {QStringLiteral("가")});
    // This edit changes the memo alone and the next one both age and memo, so 가 has to keep its
    // age 30.
    rs.Edit();
    rs.setValue(2, QStringLiteral("x"));
    rs.Update();
    rs.Seek(QStringLiteral("="), {QStringLiteral("나")});
    rs.Edit();
    rs.setValue(1, 41);
    rs.setValue(2, QStringLiteral("y"));
    rs.Update();
    // The row ids follow the order of adding, so the expected rows stand in the order of the add
    // calls.
    Recordset all = db.OpenRecordset(QStringLiteral("SELECT 성명, 나이, 메모 FROM 회원 ORDER BY rowid"),
                                     RecordsetType::Snapshot);
    QList<QVariantList> rows;
    for (; !all.isEOF(); all.MoveNext()) rows << all.Values();
    // QVariant compares numbers by value across types, so the int 30 here equals the 64-bit number
    // read from the file.
    EXPECT_EQ(rows, (QList<QVariantList>{{QStringLiteral("가"), 30, QStringLiteral("x")},
                                         {QStringLiteral("나"), 41, QStringLiteral("y")},
                                         {QStringLiteral("다"), QVariant(), QStringLiteral("m")},
                                         {QVariant(), QVariant(), QVariant()}}));
}

TEST(Recordset, TextSizeCountsCharactersAsTheFileDoes) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가"});
    // Ten characters outside the basic plane are twenty UTF-16 units.
    const QString tenEmoji = QString::fromUtf8("😀😀😀😀😀𠀋𠀋𠀋𠀋𠀋");
    db.Execute(QStringLiteral("UPDATE 회원 SET 성명 = ?"), {tenEmoji});
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Dynaset);
    rs.Edit();
    // A value just read must be accepted when it is written back. It has twenty UTF-16 units, but
    // the ten characters are what counts against the declared size.
    rs.setValue(0, rs.Value(0));
    rs.Update();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 성명 FROM 회원")).toString(), tenEmoji);
    rs.Edit();
    // The eleventh character is refused on both ways in: by the set when the value is given, and
    // by the file when plain SQL writes it.
    EXPECT_EQ(jetErrorOf([&] { rs.setValue(0, tenEmoji + u'a'); }), err::TooLong);
    EXPECT_EQ(jetErrorOf([&] { db.Execute(QStringLiteral("UPDATE 회원 SET 성명 = ?"), {tenEmoji + u'a'}); }), err::TooLong);
}

TEST(Recordset, ARowDeletedByAnotherUserReadsAsDeleted) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가", "나"});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
    Database other = Database::Open(f.path());
    other.Execute(QStringLiteral("DELETE FROM 회원 WHERE 성명 = '나'"));
    // The list has held the key of 나 since its opening, so MoveLast still goes to that place; the
    // row is found missing when it is read or edited.
    rs.MoveLast();
    EXPECT_EQ(jetErrorOf([&] { rs.Value(0); }), err::RecordDeleted);
    EXPECT_EQ(jetErrorOf([&] { rs.Edit(); }), err::RecordDeleted);
}

TEST(Recordset, SnapshotsAndJoinsAreReadOnly) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가", "나"});
    Recordset snap = db.OpenRecordset(QStringLiteral("Select * from 회원"), RecordsetType::Snapshot);
    EXPECT_EQ(snap.RecordCount(), 2);
    EXPECT_EQ(jetErrorOf([&] { snap.Edit(); }), err::ReadOnly);
    // A sum has no single row of the table behind it, so the set cannot be written to although a
    // Dynaset was asked for. The two ages give 20 + 21 = 41.
    Recordset sum = db.OpenRecordset(QStringLiteral("Select sum(나이) as hap from 회원 where 나이 > ?"),
                                     RecordsetType::Dynaset, {0});
    EXPECT_EQ(sum.RecordCount(), 1);
    EXPECT_EQ(sum.Value(QStringLiteral("hap")).toInt(), 41);
    EXPECT_FALSE(sum.Updatable());
    // Two members paired with each other and themselves give 2 x 2 = 4 rows.
    Recordset join = db.OpenRecordset(QStringLiteral("Select a.성명, b.성명 from 회원 a, 회원 b"));
    EXPECT_EQ(join.RecordCount(), 4);
    EXPECT_FALSE(join.Updatable());
    // An empty set is before its first row and past its last at once, so a loop that runs until
    // isEOF() does nothing.
    Recordset none = db.OpenRecordset(QStringLiteral("Select * from 회원 where 1 = 0"));
    EXPECT_TRUE(none.isBOF());
    EXPECT_TRUE(none.isEOF());
    EXPECT_EQ(none.RecordCount(), 0);
}

TEST(Recordset, ATablesOwnRowsJoinedToASubQueryStayEditableEachTimeTheyAreListed) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가", "나"});
    // 가 three times, 나 once: a row listed for each row of the sub-query.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("Select 회원.* from 회원, (Select 성명 as n from 회원 where 성명 = ? union all Select ? union all "
                       "Select ? union all Select ?) b where 회원.성명 = b.n order by 회원.성명"),
        RecordsetType::Dynaset, {QStringLiteral("가"), QStringLiteral("가"), QStringLiteral("가"), QStringLiteral("나")});
    // The first part of the sub-query finds 가 in the table and the other three are bound
    // constants, which gives 가, 가, 가, 나. Selecting 회원.* alone ties each listed row to one stored
    // row, and so the set can be edited in spite of the join.
    ASSERT_EQ(rs.RecordCount(), 4);
    EXPECT_TRUE(rs.Updatable());
    QStringList names;
    for (; !rs.isEOF(); rs.MoveNext()) names << rs.Value(QStringLiteral("성명")).toString();
    EXPECT_EQ(names, QStringList({"가", "가", "가", "나"}));
    // A row listed three times is found at its first place, look-up after
    // look-up, past the first few that walk the list.
    const Bookmark listedThrice = rs.BookmarkAt(0);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(rs.PositionOf(listedThrice), 0) << i;
        rs.setBookmark(listedThrice);
        EXPECT_EQ(rs.AbsolutePosition(), 0) << i;
    }
    // Place 1 is the second listing of 가; an edit there writes the one stored row that places 0 to
    // 2 share.
    rs.setAbsolutePosition(1);
    rs.Edit();
    rs.setValue(QStringLiteral("나이"), 99);
    rs.Update();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 나이 FROM 회원 WHERE 성명 = '가'")).toInt(), 99);
    // Any other column list over a join stays read-only.
    EXPECT_FALSE(db.OpenRecordset(QStringLiteral("Select 회원.*, b.n from 회원, (Select 성명 as n from 회원) b "
                                                 "where 회원.성명 = b.n")).Updatable());
}

TEST(Recordset, ExpressionColumnsReadButDoNotWrite) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가"});
    // Ordering by an expression does not stop the set from being updatable; the refusal below
    // concerns the computed field alone.
    Recordset rs = db.OpenRecordset(QStringLiteral("Select 성명, 나이 + 1 as 다음 from 회원 order by 다음"));
    EXPECT_EQ(rs.Value(1), QVariant(qlonglong(21)));
    rs.Edit();
    // The refusal leaves the edit open, so the name can still be set and saved.
    EXPECT_EQ(jetErrorOf([&] { rs.setValue(1, 5); }), err::FieldNotUpdatable);
    rs.setValue(0, QStringLiteral("나"));
    rs.Update();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 성명 FROM 회원")).toString(), QStringLiteral("나"));
}

TEST(Recordset, TableSeekFindsByTheCurrentIndex) {
    DaoFile f;
    Database db = Database::Create(f.path());
    TableDef t;
    t.name = QStringLiteral("금액");
    t.fields = {FieldDef::longInt(QStringLiteral("회원번호")), FieldDef::longInt(QStringLiteral("년도")),
                FieldDef::longInt(QStringLiteral("월")), FieldDef::doubleNum(QStringLiteral("금액"))};
    // The order of these columns is the order of the values in a Seek key: 회원번호, 년도, 월.
    t.indexes = {{QStringLiteral("PrimaryKey"),
                  {QStringLiteral("회원번호"), QStringLiteral("년도"), QStringLiteral("월")}, true, true}};
    db.Append(t);
    // Months 0, 3 and 7 leave gaps for the inexact comparisons below to step over.
    for (int m : {0, 3, 7}) db.Execute(QStringLiteral("INSERT INTO 금액 VALUES (1000000, 2024, ?, ?)"), {m, m * 1000});
    Recordset rs = db.OpenRecordset(QStringLiteral("금액"), RecordsetType::Table);
    EXPECT_EQ(jetErrorOf([&] { rs.Seek(QStringLiteral("="), {1}); }), err::NoCurrentIndex);
    EXPECT_EQ(jetErrorOf([&] { rs.setIndex(QStringLiteral("없음")); }), err::NotAnIndex);
    rs.setIndex(QStringLiteral("PrimaryKey"));

    // month is the month of the row that must be found, or -1 when nothing may match. Month 0 is a
    // stored one, so 0 could not stand for a miss.
    struct Case { const char* op; QVariantList key; int month; };
    // >= 4 goes up to 7 and <= 6 goes down to 3, the nearest row on the side asked for; below
    // month 0 there is none. A key with fewer values than the index has columns matches on those
    // given and finds the first such row, month 0. A year given as text still matches the numeric
    // column.
    const Case cases[] = {
        {"=", {1000000, QStringLiteral("2024"), 3}, 3},
        {"=", {1000000, 2024, 4}, -1},
        {">=", {1000000, 2024, 4}, 7},
        {">", {1000000, 2024, 3}, 7},
        {"<=", {1000000, 2024, 6}, 3},
        {"<", {1000000, 2024, 0}, -1},
        {"=", {1000000}, 0},
    };
    for (const Case& c : cases) {
        rs.Seek(QString::fromLatin1(c.op), c.key);
        EXPECT_EQ(rs.NoMatch(), c.month < 0) << c.op;
        // The value is read just for the cases that must match; for a miss, NoMatch is the whole
        // answer.
        if (c.month >= 0) EXPECT_EQ(rs.Value(QStringLiteral("월")).toInt(), c.month) << c.op;
    }

    rs.Seek(QStringLiteral("="), {1000000, 2024, 3});
    rs.MoveNext();  // walks on in index order from the found row
    EXPECT_EQ(rs.Value(QStringLiteral("월")).toInt(), 7);
    // Look up, add when missing, look up again: the added row is found through the index without a
    // Requery.
    rs.Seek(QStringLiteral("="), {1000000, 2024, 5});
    ASSERT_TRUE(rs.NoMatch());
    rs.AddNew();
    rs.setValue(QStringLiteral("회원번호"), 1000000);
    rs.setValue(QStringLiteral("년도"), 2024);
    rs.setValue(QStringLiteral("월"), 5);
    rs.Update();
    rs.Seek(QStringLiteral("="), {1000000, 2024, 5});
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs.setValue(QStringLiteral("금액"), QStringLiteral("5000"));
    rs.Update();
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 월 = 5")).toDouble(), 5000.0);
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.AddNew();
    rs.setValue(QStringLiteral("회원번호"), 1000000);
    rs.setValue(QStringLiteral("년도"), 2024);
    rs.setValue(QStringLiteral("월"), 5);
    // The key 1000000, 2024, 5 is stored already. AddNew and setValue do not complain about it;
    // the row is refused when Update tries to write it.
    EXPECT_EQ(jetErrorOf([&] { rs.Update(); }), err::DuplicateKey);

    // Opened without RecordsetType::Table, the same table name gives a set that cannot Seek.
    Recordset dyn = db.OpenRecordset(QStringLiteral("금액"));
    EXPECT_EQ(jetErrorOf([&] { dyn.Seek(QStringLiteral("="), {1}); }), err::NotSupported);
}

TEST(Recordset, TableWalksAndDeletesInIndexOrder) {
    DaoFile f;
    Database db = memberTable(f.path(), {"다", "가", "나"});
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Table);
    // With no index the rows come in the order they were added. Setting one orders them anew and
    // goes to the first row, which also takes the set off the end where names() left it.
    EXPECT_EQ(names(rs), (QStringList{"다", "가", "나"}));
    rs.setIndex(QStringLiteral("성명"));
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("가"));
    rs.Seek(QStringLiteral("="), {QStringLiteral("나")});
    // MoveNext after the delete follows the index, where 다 comes after 나. In the order of adding,
    // 나 was the last row and nothing would follow.
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("다"));
    EXPECT_EQ(names(rs), (QStringList{"가", "다"}));
}

TEST(Recordset, ATablesAddNewReadsNothingOfTheFileAndItsRowsTakeTheirIndexPlaces) {
    // A run of adds that read every key again at each AddNew grew with the
    // square of the table; AddNew only readies the row, so a file held by
    // another program refuses the Update alone.
    DaoFile f;
    memberTable(f.path(), {"다", "가"}).Close();
    // Opened again for the short busy timeout, so that the Update that meets the lock gives up
    // after 50 ms instead of holding up the test.
    Database db = Database::Open(f.path(), {.busyTimeoutMs = 50});
    Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Table);
    rs.setIndex(QStringLiteral("성명"));
    rs.AddNew();
    rs.setValue(QStringLiteral("성명"), QStringLiteral("나"));
    rs.Update();
    Database holder = Database::Open(f.path());
    // With a rollback journal an exclusive transaction shuts out readers as well as writers, so an
    // AddNew that looked at the file would fail here.
    holder.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_EQ(jetErrorOf([&] {
                  rs.AddNew();
                  rs.setValue(QStringLiteral("성명"), QStringLiteral("라"));
              }),
              0);
    EXPECT_EQ(jetErrorOf([&] { rs.Update(); }), err::InUse);
    holder.Execute(QStringLiteral("COMMIT"));
    // The refused Update keeps its pending row, so the same call succeeds once the lock is gone,
    // without a new AddNew.
    rs.Update();
    EXPECT_EQ(names(rs), (QStringList{"가", "나", "다", "라"}));
}

TEST(Recordset, RowsHeldAcrossARollbackWrittenAsSqlReadAsTheFileHoldsThem) {
    DaoFile f;
    Database db = memberTable(f.path(), {"가", "나"});
    Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
    // end is set for the savepoint cases alone: ROLLBACK TO undoes the changes but leaves the
    // savepoint open, so a RELEASE must follow, while a plain ROLLBACK ends the transaction.
    struct Case {
        const char *begin, *undo, *end;
    };
    // The undo goes through Execute as text and not through Rollback(), so the set has to notice
    // it in the forms SQL allows: either letter case, leading blanks or line breaks, and comments
    // of both kinds, even several in a row.
    const Case cases[] = {{"SAVEPOINT member", "ROLLBACK TO member", "RELEASE member"},
                          {"savepoint member", "  rollback transaction to savepoint member", "release member"},
                          {"BEGIN", "ROLLBACK", nullptr},
                          {"begin", "\n rollback transaction", nullptr},
                          {"SAVEPOINT member", "/* c */ ROLLBACK TO member", "RELEASE member"},
                          {"SAVEPOINT member", "-- c\n ROLLBACK TO member", "RELEASE member"},
                          {"BEGIN", " /* a */ -- b\n/**/rollback", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undo);
        const bool nested = c.end != nullptr;
        if (nested) db.BeginTrans();
        db.Execute(QString::fromLatin1(c.begin));
        db.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 99 WHERE 성명 = '가'"));
        list.MoveFirst();
        // This read matters: it brings the uncommitted 99 into the list, which must not survive
        // the undo.
        EXPECT_EQ(list.Value(QStringLiteral("나이")).toInt(), 99);
        db.Execute(QString::fromLatin1(c.undo));
        if (nested) db.Execute(QString::fromLatin1(c.end));
        // Both ways of reading, the current row and a row by its place, must give the stored 20
        // again.
        EXPECT_EQ(list.Value(QStringLiteral("나이")).toInt(), 20);
        EXPECT_EQ(list.ValuesAt(0).value(1).toInt(), 20);
        if (nested) db.CommitTrans();
    }
}

// A write whose transaction could not commit (a reader held the file) and was
// rolled back leaves the set as before it: the second try's Edit compares the
// stored row with what was shown before the first, not with the first's row,
// whether the first wrote through the list itself or through another set and
// read the row back into the list; a row the first try added is not in the
// list twice. A try that commits is what the set shows afterwards.
TEST(Recordset, ATryRolledBackLeavesTheSetAsBeforeItAndTheNextTryWrites) {
    for (const bool nested : {false, true}) {
        for (const bool throughTable : {false, true}) {
            SCOPED_TRACE(std::string(nested ? "inside an outer transaction" : "outermost") +
                         (throughTable ? ", written through the table" : ", written through the list"));
            DaoFile f;
            memberTable(f.path(), {"가", "나"}).Close();
            Database db = Database::Open(f.path(), {.busyTimeoutMs = 50});
            Database reader = Database::Open(f.path());
            Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
            Recordset table = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Table);
            table.setIndex(QStringLiteral("성명"));
            list.MoveFirst();
            const int age = list.Value(QStringLiteral("나이")).toInt();
            const int rows = list.RecordCount();
            const auto tryWrite = [&](int newAge, bool readerHolds) {
                // BEGIN alone takes no lock. The SELECT after it makes the reader hold the file,
                // so that the writer's commit is what fails.
                if (readerHolds) {
                    reader.Execute(QStringLiteral("BEGIN"));
                    reader.Scalar(QStringLiteral("SELECT count(*) FROM 회원"));
                }
                const int e = jetErrorOf([&] {
                    // Leaving this scope by an error, without commit(), rolls the whole try back.
                    // In the nested rounds the inner BeginTrans and CommitTrans run inside this
                    // transaction, so their commit is not yet the one that makes the changes last.
                    Transaction t(db);
                    if (nested) db.BeginTrans();
                    list.Edit();
                    if (throughTable) {
                        // list.Edit() above has already compared the shown row with the stored
                        // one. That check is wanted in these rounds too, but the write itself goes
                        // through table.
                        list.CancelUpdate();
                        table.Seek(QStringLiteral("="), {list.Value(QStringLiteral("성명"))});
                        table.Edit();
                        table.setValue(QStringLiteral("나이"), newAge);
                        table.Update();
                        // The list's row as now stored is what it shows from here on.
                        list.setBookmark(list.bookmark());
                        list.Values();
                    } else {
                        list.setValue(QStringLiteral("나이"), newAge);
                        list.Update();
                    }
                    list.AddNew();
                    // The name carries the new age, so the first try adds 새21 and the second 새22;
                    // a row left over from the first would show in the counts below.
                    list.setValue(QStringLiteral("성명"), QStringLiteral("새%1").arg(newAge));
                    list.Update();
                    if (nested) db.CommitTrans();
                    t.commit();
                });
                if (readerHolds) reader.Execute(QStringLiteral("COMMIT"));
                return e;
            };
            // The age starts at 20. The first try writes 21 and cannot commit, so the list must
            // show 20 and its old count again. The second starts from there and leaves 22 and one
            // row more.
            EXPECT_EQ(tryWrite(age + 1, true), err::InUse);
            EXPECT_EQ(list.Value(QStringLiteral("나이")).toInt(), age);
            EXPECT_EQ(list.RecordCount(), rows);
            EXPECT_EQ(tryWrite(age + 2, false), 0);
            EXPECT_EQ(list.Value(QStringLiteral("나이")).toInt(), age + 2);
            EXPECT_EQ(list.RecordCount(), rows + 1);
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원")).toInt(), rows + 1);
            // Written once and committed: another office's change after it is still refused.
            reader.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 77 WHERE 성명 = '가'"));
            // The list compares with the committed 22, and the stored 77 differs from it.
            EXPECT_EQ(jetErrorOf([&] { list.Edit(); }), err::WriteConflict);
        }
    }
}

TEST(Recordset, LongListsReadTheSameRowsForwardBackwardAndAfterChanges) {
    DaoFile f;
    Database db = memberTable(f.path());
    {
        Transaction t(db);
        // 37 has no common factor with 250, so the names are the numbers 0 to 249, each once, in
        // mixed order.
        for (int i = 0; i < 250; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (?, ?)"), {QString::number((i * 37) % 250), i});
        t.commit();
    }
    // val() sorts the names as numbers; sorted as text, '9' would come ahead of '10' in a falling
    // list. Place p must then hold 249 - p.
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by val(성명) desc"));
    QVector<int> forward, backward;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) forward << rs.Value(0).toInt();
    for (rs.MoveLast(); !rs.isBOF(); rs.MovePrevious()) backward.prepend(rs.Value(0).toInt());
    ASSERT_EQ(forward.size(), 250);
    EXPECT_EQ(forward, backward);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(forward[i], 249 - i);

    rs.setAbsolutePosition(150);
    rs.Edit();
    rs.setValue(0, QStringLiteral("바뀜"));
    rs.Update();
    // Coming back to the row from its neighbour must show the saved name, not the 99 that place
    // 150 held when it was first read.
    rs.setAbsolutePosition(151);
    rs.MovePrevious();
    EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("바뀜"));
    db.Execute(QStringLiteral("DELETE FROM 회원 WHERE 성명 = '10'"));
    rs.Requery();
    // There are 240 numbers above 9, of which 99 was renamed and 10 deleted, so 238 rows come
    // first and 9 stands at place 238. val('바뀜') is 0, which puts the renamed row behind it.
    rs.setAbsolutePosition(238);
    EXPECT_EQ(rs.Value(0).toInt(), 9);
}

// A walk fills the current row in place: nothing of the row before stays in
// it (a Null after a text), and a row a caller has taken whole (a save
// compares with it later) keeps what it was given.
TEST(Recordset, RowsOfAWalkReadWholeWhetherTakenOrNot) {
    DaoFile f;
    Database db = memberTable(f.path());
    // The rows 0, 3, 6 and so on have a Null memo, each after a row with a text, except for the
    // first; a text left standing would show there.
    const auto row = [](int i) {
        return QVariantList{QStringLiteral("이름%1").arg(i), qlonglong(i),
                            i % 3 ? QVariant(QStringLiteral("메모 %1").arg(i)) : QVariant()};
    };
    {
        Transaction t(db);
        for (int i = 0; i < 250; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이, 메모) VALUES (?, ?, ?)"), row(i));
        t.commit();
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 나이"));
    QVector<QVariantList> kept;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        const int i = rs.AbsolutePosition();
        // Rows 0, 4, 8 up to 248 are kept while the walk goes on and compared after it, 63 in all,
        // so kept[k] must still be row 4 * k. The others are compared at once and let go.
        if (i % 4 == 0) kept << rs.Values();
        else EXPECT_EQ(rs.Values(), row(i)) << i;
    }
    ASSERT_EQ(kept.size(), 63);
    for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k], row(4 * k)) << 4 * k;
}

TEST(Recordset, HeldValuesAreTheWalkedRowsAsReadAndNeverAFileRead) {
    DaoFile f;
    Database db = memberTable(f.path());
    {
        Transaction t(db);
        for (int i = 0; i < 250; ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이) VALUES (?, ?)"), {QString::number(i), i});
        t.commit();
    }
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 나이"));
    QVariant v;
    rs.setAbsolutePosition(120);
    rs.Values();
    rs.MoveNext();
    rs.Values();  // a walk reads the rows ahead with its row
    int held = 0;
    // heldValue answers from memory and gives false for a row it does not have, so this loop
    // counts the held rows without causing a read. The two bounds below leave open how many rows a
    // walk reads ahead.
    for (int p = 0; p < 250; ++p)
        if (rs.heldValue(p, 1, &v)) {
            ++held;
            EXPECT_EQ(v.toInt(), p);
        }
    EXPECT_GT(held, 1);
    EXPECT_LT(held, 250);
    EXPECT_TRUE(rs.heldValue(121, 1, &v));
    // Row 0 lies far from the walk at 120, the table has no column 9, and -1 is no row: each gives
    // false rather than an error.
    EXPECT_FALSE(rs.heldValue(0, 1, &v));
    EXPECT_FALSE(rs.heldValue(121, 9, &v));
    EXPECT_FALSE(rs.heldValue(-1, 1, &v));
    // A write behind the list lets go of what it held.
    db.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 나이 WHERE 나이 = 122"));
    // The UPDATE stores the same age again. The write itself counts, not a changed value.
    EXPECT_FALSE(rs.heldValue(122, 1, &v));

    Recordset snap = db.OpenRecordset(QStringLiteral("Select 나이 from 회원 order by 나이"), RecordsetType::Snapshot);
    // A snapshot has its rows in memory from the opening, so the last one is held before any move.
    ASSERT_TRUE(snap.heldValue(249, 0, &v));
    EXPECT_EQ(v.toInt(), 249);
    EXPECT_FALSE(snap.heldValue(250, 0, &v));
}

TEST(Recordset, ValuesAtReadsAnyRowWithoutMovingOrDroppingAnEdit) {
    DaoFile f;
    Database db = memberTable(f.path(), {"다", "가", "나"});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
    rs.setAbsolutePosition(1);
    rs.Edit();
    // The pending name belongs to place 1; reading places 0 and 2 must neither save it nor lose
    // it.
    rs.setValue(QStringLiteral("성명"), QStringLiteral("고침"));
    EXPECT_EQ(rs.ValuesAt(0).at(0).toString(), QStringLiteral("가"));
    EXPECT_EQ(rs.ValuesAt(2).at(0).toString(), QStringLiteral("다"));
    EXPECT_EQ(rs.editMode(), EditMode::Edit);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.Update();
    // The set keeps the order of its opening. 고침 also sorts between 가 and 다, so the new snapshot
    // below has it at place 1 too.
    EXPECT_EQ(rs.ValuesAt(1).at(0).toString(), QStringLiteral("고침"));
    EXPECT_EQ(jetErrorOf([&] { rs.ValuesAt(3); }), err::BadArgument);

    Recordset snap = db.OpenRecordset(QStringLiteral("Select 성명 from 회원 order by 성명"), RecordsetType::Snapshot);
    EXPECT_EQ(snap.ValuesAt(1).at(0).toString(), QStringLiteral("고침"));
}

namespace {

// A file made outside dao, in the text encoding given, with one row of every kind of value.
QString fileWithEveryKindOfValue(const DaoFile& f, const char* encoding) {
    // The encoding is part of the name, so the files of both rounds can lie side by side under one
    // DaoFile.
    const QString path = f.path(QString::fromLatin1(encoding) + QStringLiteral(".mdb"));
    // Bytes that are no UTF-8 read as U+FFFD; a UTF-16 file stores that character itself.
    const QByteArray badText = qstrcmp(encoding, "UTF-8") == 0 ? "CAST(x'61ff62' AS TEXT)" : "'a' || char(65533) || 'b'";
    // Written through the sqlite3 API directly, so the values reach the file without passing
    // through dao.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const QByteArray sql = QByteArray("PRAGMA encoding = '") + encoding + "';"
        "CREATE TABLE t (성명 TEXT(10), 메모 LONGTEXT, 번호 TEXT(5), 나이 INTEGER, 키 DOUBLE, 사진 BLOB, 식 );"
        "INSERT INTO t VALUES ('', '회원 😀 é' || char(10) || 'x', 7, 41, 2, x'00ff', 'ab');"
        "INSERT INTO t VALUES (NULL, " + badText + ", NULL, NULL, 1.5, NULL, 3);";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return path;
}

}  // namespace

TEST(Recordset, EveryKindOfValueReadsTheSameThroughBlocksRowsAndSnapshots) {
    DaoFile f;
    // The blob begins with a zero byte, so its length is given; without it the array would be
    // empty.
    const QVariantList first{QString(""), QStringLiteral("회원 😀 é\nx"), QStringLiteral("7"), qlonglong(41), 2.0,
                             QByteArray("\x00\xff", 2), QStringLiteral("ab")};
    // The literal is split because \xffb would be read as one hex escape. fromUtf8 turns the lone
    // byte into U+FFFD, the character that the UTF-16 file stores.
    const QVariantList second{QVariant(), QString::fromUtf8("a\xff" "b"), QVariant(), QVariant(), 1.5, QVariant(),
                              qlonglong(3)};
    for (const char* encoding : {"UTF-8", "UTF-16le"}) {
        SCOPED_TRACE(encoding);
        Database db = Database::Open(fileWithEveryKindOfValue(f, encoding));
        const QString sql = QStringLiteral("Select * from t order by rowid");
        Recordset keyed = db.OpenRecordset(sql);
        ASSERT_TRUE(keyed.Updatable());  // read by row ids in blocks
        Recordset snap = db.OpenRecordset(sql, RecordsetType::Snapshot);
        // The whole row, its single fields and a row read by place must give equal values. The
        // second row is read by place before the move onto it, so a copy already held is covered
        // as well.
        for (Recordset* rs : {&keyed, &snap}) {
            rs->MoveFirst();
            const QVariantList row = rs->Values();
            EXPECT_EQ(row, first);
            for (int i = 0; i < row.size(); ++i) EXPECT_EQ(rs->Value(i), first[i]) << i;
            EXPECT_FALSE(rs->Value(0).toString().isNull());  // empty text is not Null
            EXPECT_EQ(rs->ValuesAt(1), second);
            rs->MoveNext();
            EXPECT_EQ(rs->Values(), second);
            for (int i = 0; i < second.size(); ++i) EXPECT_EQ(rs->Value(i), second[i]) << i;
        }
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 메모 FROM t WHERE rowid = 1")), first[1]);
    }
}

TEST(Recordset, BookmarksAreFoundThroughAddsDeletesAndRequery) {
    DaoFile f;
    QStringList names;
    // Two digits with a leading zero make text order and number order the same.
    for (int i = 0; i < 60; ++i) names << QStringLiteral("이름%1").arg(i, 2, 10, QChar(u'0'));
    Database db = memberTable(f.path(), names);
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원 ORDER BY 성명 DESC"));
    // What a walk from the first row finds, for every row.
    const auto expectEveryRowFound = [&](const char* after) {
        QVector<Bookmark> order;
        for (int p = 0; p < rs.RecordCount(); ++p) order << rs.BookmarkAt(p);
        for (int p = 0; p < order.size(); ++p) EXPECT_EQ(rs.PositionOf(order[p]), p) << after;
    };
    expectEveryRowFound("open");
    const Bookmark gone = rs.BookmarkAt(10);
    // Rows of either half, the first and the last: the list keeps the
    // file's order and moves on to the row after the one deleted.
    for (int p : {10, 0, 40, 20, 55, 29, 30}) {
        // The places are those of the shrinking list: after four deletes 56 rows are left, so 55
        // is then the last one and its MoveNext must reach the end.
        rs.setAbsolutePosition(p);
        const bool last = p == rs.RecordCount() - 1;
        const Bookmark next = last ? Bookmark() : rs.BookmarkAt(p + 1);
        rs.Delete();
        rs.MoveNext();
        if (last) {
            EXPECT_TRUE(rs.isEOF()) << p;
            continue;
        }
        EXPECT_EQ(rs.bookmark(), next) << p;
        // The following row moves up into the place just emptied, so the position number stays p.
        EXPECT_EQ(rs.AbsolutePosition(), p) << p;
    }
    EXPECT_EQ(listOrder(rs), fileOrder(db, QStringLiteral("SELECT rowid FROM 회원 ORDER BY 성명 DESC")));
    EXPECT_EQ(rs.PositionOf(gone), -1);
    // The key of a deleted row has no place in the list, and going to it reports the deletion
    // instead of leaving the set on some other row.
    EXPECT_EQ(jetErrorOf([&] { rs.setBookmark(gone); }), err::RecordDeleted);
    expectEveryRowFound("deletes");
    rs.AddNew();
    rs.setValue(0, QStringLiteral("새이름"));
    rs.Update();
    EXPECT_EQ(rs.PositionOf(rs.LastModified()), rs.RecordCount() - 1);  // at the end until Requery
    expectEveryRowFound("add");
    rs.Requery();
    expectEveryRowFound("requery");
    rs.setBookmark(rs.BookmarkAt(33));
    EXPECT_EQ(rs.AbsolutePosition(), 33);
}

TEST(Recordset, ARunOfDeletesLeavesTheListInTheFilesOrderWithItsCurrentRow) {
    // Deleted: the first, the last, rows of both halves; the current row
    // deleted with them or kept.
    const QVector<int> run = {0, 7, 29, 30, 44, 59};
    // The rows at 30, 59 and 0 are deleted with the run, those at 31 and 12 stay. Nothing follows
    // 59, so its MoveNext must reach the end.
    for (const int current : {30, 31, 59, 0, 12}) {
        SCOPED_TRACE(current);
        DaoFile f;
        QStringList names;
        for (int i = 0; i < 60; ++i) names << QStringLiteral("이름%1").arg(i, 2, 10, QChar(u'0'));
        Database db = memberTable(f.path(), names);
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 회원 ORDER BY 성명 DESC"));
        QVector<Bookmark> gone;
        // The bookmarks are collected before the first delete, because run holds places in the
        // list as it was opened.
        for (int p : run) gone << rs.BookmarkAt(p);
        rs.setAbsolutePosition(current);
        const Bookmark shown = rs.bookmark();
        const QVariant shownName = rs.Value(QStringLiteral("성명"));
        const bool shownGoes = gone.contains(shown);
        // The row after the current one that stays, if any.
        Bookmark after = -1;
        for (int p = current + 1; p < 60 && after < 0; ++p)
            if (!run.contains(p)) after = rs.BookmarkAt(p);
        {
            // The rows leave the file one by one in a single transaction; the list is told once,
            // after the commit, with the whole run.
            Transaction t(db);
            for (Bookmark b : gone) rs.DeleteRow(b);
            t.commit();
        }
        rs.RowsDeleted(gone);

        const QVector<Bookmark> stored = fileOrder(db, QStringLiteral("SELECT rowid FROM 회원 ORDER BY 성명 DESC"));
        EXPECT_EQ(listOrder(rs), stored);
        for (Bookmark b : gone) EXPECT_EQ(rs.PositionOf(b), -1);
        if (shownGoes) {
            EXPECT_EQ(jetErrorOf([&] { (void)rs.bookmark(); }), err::RecordDeleted);
            rs.MoveNext();
            if (after < 0) {
                EXPECT_TRUE(rs.isEOF());
            } else {
                EXPECT_EQ(rs.bookmark(), after);
            }
        } else {
            EXPECT_EQ(rs.bookmark(), shown);
            // Deleted rows ahead of the current one lower its place: 31 has 0, 7, 29 and 30 ahead
            // of it and moves to 27.
            EXPECT_EQ(rs.AbsolutePosition(), stored.indexOf(shown));
            EXPECT_EQ(rs.Value(QStringLiteral("성명")), shownName);
        }
        // A key whose row is gone is refused, not passed over as already done.
        EXPECT_EQ(jetErrorOf([&] { rs.DeleteRow(gone.first()); }), err::RecordDeleted);
    }
}

TEST(Recordset, NamesAndColumnsFollowATableMadeAnewUnderTheSameQuery) {
    DaoFile f;
    Database db = Database::Create(f.path());
    // Rows as wide as a member's, so that names are looked up as a display looks them up.
    const QString more = QStringLiteral(", x1 LONG, x2 LONG, x3 LONG, x4 LONG, x5 LONG, x6 LONG, x7 LONG, x8 LONG");
    db.Execute(QStringLiteral("CREATE TABLE t (a TEXT(5), b LONG%1)").arg(more));
    db.Execute(QStringLiteral("INSERT INTO t (a, b) VALUES ('하나', 1)"));
    const QString sql = QStringLiteral("SELECT * FROM t");
    Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    // Field names are found without regard to letter case; a name that is no field gives -1.
    EXPECT_EQ(rs.Value(QStringLiteral("B")), QVariant(qlonglong(1)));
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("C")), -1);
    EXPECT_EQ(rs.FieldIndex(QStringLiteral("a")), 0);
    // The same text over other columns: the open list on Requery, a new list from the kept statement.
    db.Execute(QStringLiteral("DROP TABLE t"));
    db.Execute(QStringLiteral("CREATE TABLE t (c LONG, b TEXT(5)%1)").arg(more));
    db.Execute(QStringLiteral("INSERT INTO t (c, b) VALUES (7, '둘')"));
    // rs was opened over a, b and now has c, b. Its earlier answers, no C and a at 0, are both
    // wrong for the new table, so the same two names are asked for again below.
    rs.Requery();
    Recordset again = db.OpenRecordset(sql, RecordsetType::Snapshot);
    for (Recordset* r : {&rs, &again}) {
        EXPECT_EQ(r->Value(QStringLiteral("b")), QVariant(QStringLiteral("둘")));
        EXPECT_EQ(r->FieldIndex(QStringLiteral("C")), 0);
        EXPECT_EQ(r->FieldIndex(QStringLiteral("a")), -1);
        // The two named columns and x1 to x8.
        ASSERT_EQ(r->FieldCount(), 10);
        EXPECT_EQ(r->FieldDefs()[0].type, FieldType::Long);
        EXPECT_EQ(r->FieldDefs()[1].type, FieldType::Text);
    }
}

TEST(Recordset, ColumnValuesGiveOneFieldOfEveryRowInTheSetsOrder) {
    DaoFile f;
    Database db = memberTable(f.path(), {"다", "가", "나"});
    // The ages are 20 for 다, 21 for 가 and 22 for 나. Without 나 the order by name is 가, 다, which
    // gives the ages 21, 20.
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 나이, 성명 FROM 회원 WHERE 성명 <> '나' ORDER BY 성명"));
    EXPECT_EQ(rs.ColumnValues(1), (QVariantList{QStringLiteral("가"), QStringLiteral("다")}));
    EXPECT_EQ(rs.ColumnValues(0), (QVariantList{qlonglong(21), qlonglong(20)}));
    // A computed column is read the same way as a stored one.
    Recordset joined = db.OpenRecordset(QStringLiteral("SELECT a.성명 || '!' AS x FROM 회원 a ORDER BY a.성명"));
    EXPECT_EQ(joined.ColumnValues(0).value(2), QVariant(QStringLiteral("다!")));
}

TEST(Recordset, FindFirstAndNextFollowTheSetsOrderAndKeepTheRowWhenNothingMatches) {
    DaoFile f;
    Database db = memberTable(f.path(), {"김다", "가", "김라", "나", "김가"});
    // The falling order is 나, 김라, 김다, 김가, 가, so the matches must come as 김라, 김다, 김가. In the order
    // of adding, 김다 would be first.
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명 desc"), RecordsetType::Dynaset);
    rs.FindFirst(QStringLiteral("instr(성명, ?) <> 0"), {QStringLiteral("김")});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("성명")).toString(), QStringLiteral("김라"));
    rs.FindNext(QStringLiteral("instr(성명, ?) <> 0"), {QStringLiteral("김")});
    EXPECT_EQ(rs.Value(QStringLiteral("성명")).toString(), QStringLiteral("김다"));
    rs.FindNext(QStringLiteral("instr(성명, ?) <> 0"), {QStringLiteral("김")});
    EXPECT_EQ(rs.Value(QStringLiteral("성명")).toString(), QStringLiteral("김가"));
    // A search that finds nothing sets NoMatch and stays on 김가, so the caller does not lose its
    // row.
    rs.FindNext(QStringLiteral("instr(성명, ?) <> 0"), {QStringLiteral("김")});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value(QStringLiteral("성명")).toString(), QStringLiteral("김가"));
    rs.FindFirst(QStringLiteral("성명 = ?"), {QStringLiteral("없음")});
    EXPECT_TRUE(rs.NoMatch());
    Recordset snap = db.OpenRecordset(QStringLiteral("Select * from 회원"), RecordsetType::Snapshot);
    EXPECT_EQ(jetErrorOf([&] { snap.FindFirst(QStringLiteral("1")); }), err::NotSupported);
}

namespace {

// The bookmarks of a keyed list "Select <list> <rest>", beside the row ids of
// the same query sorted by the engine itself, ties in the table's order.
std::pair<QVector<qint64>, QVector<qint64>> keyedAndSorted(Database& db, const QString& list, const QString& rest,
                                                           const QVariantList& values) {
    QVector<qint64> shown, sorted;
    Recordset keyed = db.OpenRecordset(QStringLiteral("Select %1 %2").arg(list, rest), RecordsetType::Dynaset, values);
    for (; !keyed.isEOF(); keyed.MoveNext()) shown << keyed.bookmark();
    // rowid is added as the last column, so that the number in an 'order by 2' keeps its meaning,
    // and again as the last sort term, where it decides ties. rest must therefore end with its
    // ORDER BY terms.
    Recordset plain = db.OpenRecordset(QStringLiteral("Select %1, rowid %2, rowid").arg(list, rest), RecordsetType::Snapshot, values);
    for (; !plain.isEOF(); plain.MoveNext()) sorted << plain.Value(plain.FieldCount() - 1).toLongLong();
    return {shown, sorted};
}

}  // namespace

TEST(Recordset, ListsFallingOrRisingKeepTheOrderOfTheSortedQuery) {
    DaoFile f;
    Database db = Database::Create(f.path());
    TableDef t;
    t.name = QStringLiteral("회원");
    t.fields = {FieldDef::text(QStringLiteral("성명"), 10), FieldDef::longInt(QStringLiteral("나이")),
                FieldDef::text(QStringLiteral("전화"), 10)};
    t.indexes = {{QStringLiteral("성명"), {QStringLiteral("성명"), QStringLiteral("전화")}, false, false}};
    db.Append(t);
    // Letter-case variants, empty and missing names and phones, numbers stored in a text column, ties on everything.
    const QVariant none;
    const QVariantList names = {"kim", "Kim", "", none, "KIM", "가", "나", "가", "lee", 12, 12.0, "12", none, "Lee", "kim"};
    const QVariantList phones = {"1", "1", "2", "", none, "3", "3", "3", "", "1", "0", "1", "2", none, "1"};
    // Three rounds of fifteen give 45 rows. Each round shifts the names by four against the
    // phones, so the same name meets other phones.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < names.size(); ++i)
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이, 전화) VALUES (?, ?, ?)"),
                       {names[(i + round * 4) % names.size()], (i * 7) % 5, phones[i]});
    // The index is on 성명, 전화. Some orders follow it, some turn one or both of its columns round,
    // and some use 나이, which it does not hold; each must agree with the plain sort.
    const QString orders[] = {QStringLiteral("order by 성명 desc, 전화"), QStringLiteral("order by 회원.성명 Desc, 회원.전화 asc, 나이"),
                              QStringLiteral("order by m.성명 DESC, m.나이"), QStringLiteral("order by 나이 desc, 성명"),
                              QStringLiteral("order by 성명 desc, 전화 desc"), QStringLiteral("order by 성명, 전화"),
                              QStringLiteral("order by 회원.성명 asc, 나이"), QStringLiteral("order by m.성명"),
                              QStringLiteral("order by 나이, 성명"), QStringLiteral("order by 성명")};
    for (const QString& filter : {QStringLiteral("where 나이 < ?"), QString()})
        for (const QString& order : orders) {
            // An order written with m. needs the table under that alias.
            const QString from = order.contains(QStringLiteral("m.")) ? QStringLiteral("회원 m") : QStringLiteral("회원");
            const QVariantList values = filter.isEmpty() ? QVariantList() : QVariantList{4};
            const auto [shown, sorted] =
                keyedAndSorted(db, QStringLiteral("*"), QStringLiteral("from %1 %2 %3").arg(from, filter, order), values);
            EXPECT_EQ(shown, sorted) << filter.toStdString() << " " << order.toStdString();
            // Keeps two empty lists from passing as equal. The ages run evenly from 0 to 4, so the
            // filter leaves 36 of the 45 rows.
            EXPECT_GT(shown.size(), 20);
        }
}

// Lists of a table's rows picked through another table, long enough to be put
// in order from the table's index: the same rows in the same order as the
// sorted query, a row listed once for each of its matches.
TEST(Recordset, ListsOrderedByColumnPlacesFollowTheNumberedColumns) {
    DaoFile f;
    Database db = memberTable(f.path());
    const QVariantList names = {"다", "가", "나", "가", "Kim", "kim", "다", "나", "가"};
    for (int i = 0; i < names.size(); ++i)
        db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 나이, 메모) VALUES (?, ?, ?)"),
                   {names[i], (i * 5) % 4, QStringLiteral("메모%1").arg((i * 2) % 3)});
    // A number in ORDER BY counts the selected columns, so order by 2 means 나이 under * but 성명
    // under '나이, 성명'. Pairing the lists with the orders checks that the number is resolved against
    // the right list.
    const QString lists[] = {QStringLiteral("*"), QStringLiteral("나이, 성명"), QStringLiteral("메모, 나이, 성명"),
                             QStringLiteral("회원.*")};
    const QString orders[] = {QStringLiteral("order by 1"), QStringLiteral("order by 2"), QStringLiteral("order by 3, 2"),
                              QStringLiteral("order by 2 desc"), QStringLiteral("order by 1 DESC, 2"),
                              QStringLiteral("order by 2 collate binary, 1 desc")};
    for (const QString& filter : {QStringLiteral("where 나이 < ?"), QString()})
        for (const QString& list : lists)
            for (const QString& order : orders) {
                if (order.contains(u'3') && list.count(u',') == 1) continue;  // no third column
                const QString rest = QStringLiteral("from 회원 %1 %2").arg(filter, order);
                SCOPED_TRACE((list + u' ' + rest).toStdString());
                const QVariantList values = filter.isEmpty() ? QVariantList() : QVariantList{3};
                const auto [shown, sorted] = keyedAndSorted(db, list, rest, values);
                EXPECT_EQ(shown, sorted);
                // The filter leaves seven of the nine rows, so the comparison above is never one
                // of empty lists.
                EXPECT_GT(shown.size(), 4);
            }
}

TEST(Recordset, ListsPickedThroughOtherTablesKeepTheOrderOfTheSortedQuery) {
    DaoFile f;
    Database db = Database::Create(f.path());
    TableDef t;
    t.name = QStringLiteral("회원");
    t.fields = {FieldDef::text(QStringLiteral("성명"), 10), FieldDef::text(QStringLiteral("전화"), 10),
                FieldDef::longInt(QStringLiteral("번호"))};
    t.indexes = {{QStringLiteral("성명"), {QStringLiteral("성명"), QStringLiteral("전화")}, false, false}};
    db.Append(t);
    db.Execute(QStringLiteral("CREATE TABLE 납입 (회원번호 INTEGER, 월 INTEGER)"));
    const QVariantList names = {"kim", "Kim", "", QVariant(), "가", "나", "lee", 12, "12"};
    {
        Transaction tx(db);
        for (int i = 0; i < 3300; ++i) {
            db.Execute(QStringLiteral("INSERT INTO 회원 (성명, 전화, 번호) VALUES (?, ?, ?)"),
                       {names[(i * 7) % names.size()], QString::number((i * 13) % 5), i});
            // A member has 0, 1 or 2 rows in 납입, by i % 3. The join lists it once for each of
            // them, 1100 + 2200 = 3300 rows; the IN queries list it once, 2200 rows. Both are
            // above the 2000 asked for below.
            for (int m = 0; m < i % 3; ++m) db.Execute(QStringLiteral("INSERT INTO 납입 VALUES (?, ?)"), {i, m});
        }
        tx.commit();
    }
    const QString lists[] = {
        QStringLiteral("Select 회원.* from 회원, (Select 회원번호 from 납입 where 월 >= ?) b where 회원.번호 = b.회원번호 "
                       "Order By 회원.성명 Asc, 회원.전화"),
        QStringLiteral("Select * from 회원 where 번호 in (Select 회원번호 from 납입 where 월 >= ?) Order By 성명, 전화"),
        QStringLiteral("Select * from 회원 where 번호 in (Select 회원번호 from 납입 where 월 >= ?) Order By 성명")};
    for (const QString& list : lists) {
        Recordset rs = db.OpenRecordset(list, RecordsetType::Dynaset, {0});
        QVector<qint64> shown;
        for (; !rs.isEOF(); rs.MoveNext()) shown << rs.bookmark();
        QVector<qint64> sorted;
        // The same query with the row id in place of the columns; the row id added as last sort
        // term settles ties.
        QString plain = list;
        plain.replace(QStringLiteral("Select 회원.* "), QStringLiteral("Select 회원.rowid "));
        plain.replace(QStringLiteral("Select * "), QStringLiteral("Select rowid "));
        db.ForEachRow(plain + QStringLiteral(", 회원.rowid"), {0}, [&](const QVariantList& r) { sorted << r[0].toLongLong(); });
        EXPECT_EQ(shown, sorted) << list.toStdString();
        EXPECT_GT(shown.size(), 2000);
    }
}

// A row changed behind a list, by another window on the same connection or by
// another user on another: the list shows the stored values before it hands
// the row out, and an edit begun from what it showed before is refused with
// the write conflict, writing nothing; the edit after that goes through.
TEST(Recordset, ARowChangedBehindTheListIsShownAgainAndItsOldEditRefused) {
    onEitherConnection([](Database& db, Database& writer, Recordset& rs) {
        // Walking to the second row has read the block.
        ASSERT_EQ(rs.Value(QStringLiteral("나이")), QVariant(qlonglong(21)));

        writer.Execute(QStringLiteral("UPDATE 회원 SET 나이 = 77, 메모 = 'B' WHERE 성명 = '나'"));
        {
            ReadTransaction looking(db);  // a display looks at the file as it begins
            EXPECT_EQ(rs.Value(QStringLiteral("나이")), QVariant(qlonglong(77)));
            EXPECT_EQ(rs.Value(QStringLiteral("메모")).toString(), QStringLiteral("B"));
        }
        // Value() showed the new fields one at a time, which does not count as handing out the
        // row: the edit is still measured against the row from before the change. Had Values()
        // been called there, Edit would go through.
        EXPECT_EQ(jetErrorOf([&] { rs.Edit(); }), err::WriteConflict);
        EXPECT_EQ(rs.editMode(), EditMode::None);
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 나이 FROM 회원 WHERE 성명 = '나'")).toInt(), 77);

        // Shown again, the row can be edited; saved twice in a row, no conflict with itself.
        EXPECT_EQ(rs.Value(QStringLiteral("메모")).toString(), QStringLiteral("B"));
        // The second save starts from the row the first one wrote. If the set still compared with
        // the row before that, it would refuse its own change.
        for (const int age : {30, 31}) {
            rs.Edit();
            rs.setValue(QStringLiteral("나이"), age);
            rs.Update();
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 나이 FROM 회원 WHERE 성명 = '나'")).toInt(), age);
            EXPECT_EQ(rs.Value(QStringLiteral("나이")), QVariant(qlonglong(age)));
        }
        // The next rows of the block come from the file as it is now.
        writer.Execute(QStringLiteral("UPDATE 회원 SET 메모 = 'C' WHERE 성명 = '다'"));
        rs.MoveNext();
        ReadTransaction looking(db);
        EXPECT_EQ(rs.Value(QStringLiteral("메모")).toString(), QStringLiteral("C"));
        EXPECT_EQ(rs.ValuesAt(2).value(2).toString(), QStringLiteral("C"));
    });
}

// The row changed between Edit and Update (another user on another computer,
// or another window): the change is refused and the file keeps the other one.
TEST(Recordset, ARowChangedBetweenEditAndUpdateIsNotWrittenOver) {
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "alone");
        DaoFile f;
        Database db = memberTable(f.path(), {"가"});
        Recordset rs = db.OpenRecordset(QStringLiteral("회원"), RecordsetType::Table);
        rs.Edit();
        rs.setValue(QStringLiteral("메모"), QStringLiteral("A"));
        // In one round the change comes over the same connection before its transaction begins, in
        // the other over a second connection that lasts for this one statement.
        if (inTransaction) {
            db.Execute(QStringLiteral("UPDATE 회원 SET 메모 = 'B'"));
            db.BeginTrans();
        } else {
            Database::Open(f.path()).Execute(QStringLiteral("UPDATE 회원 SET 메모 = 'B'"));
        }
        EXPECT_EQ(jetErrorOf([&] { rs.Update(); }), err::WriteConflict);
        // The refused Update leaves the caller's transaction open, so it has to be ended here. In
        // the other round Update must not leave one behind, which the last check covers.
        if (inTransaction) db.Rollback();
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 메모 FROM 회원")).toString(), QStringLiteral("B"));
        EXPECT_FALSE(db.inTransaction());
    }
}

// A long list of a whole table, in an order or in none, starts from its first
// (and last) keys while the rest is read behind it: every move answers as the
// list read whole at its opening does (here opened inside a read transaction,
// where it is read at once), also after another user deleted, added and
// renamed members and after a change through the list itself.
TEST(Recordset, ALongWholeTableListAnswersAsTheListReadWholeAtItsOpening) {
    DaoFile f;
    Database made = Database::Create(f.path());
    TableDef t;
    t.name = QStringLiteral("회원");
    t.fields = {FieldDef::text(QStringLiteral("성명"), 10), FieldDef::text(QStringLiteral("전화"), 10),
                FieldDef::longInt(QStringLiteral("나이")), FieldDef::memo(QStringLiteral("메모"))};
    t.indexes = {{QStringLiteral("성명"), {QStringLiteral("성명"), QStringLiteral("전화")}, false, false}};
    made.Append(t);
    constexpr int kMembers = 6000;  // a file of several MB
    const QString memo = QString(400, QChar(u'메'));
    {
        Transaction tx(made);
        const QVariantList names = {"kim", "Kim", "", QVariant(), "가", "나", "lee", 12, "12"};
        // Each fiftieth name is one of the odd ones and the others take at most 3001 different
        // values, so the lists hold NULLs, empty texts and many ties.
        for (int i = 0; i < kMembers; ++i)
            made.Execute(QStringLiteral("INSERT INTO 회원 (성명, 전화, 나이, 메모) VALUES (?, ?, ?, ?)"),
                         {i % 50 == 0 ? names[i % names.size()] : QVariant(QStringLiteral("이름%1").arg((i * 7919) % 3001)),
                          QString::number((i * 13) % 7), i % 90, memo});
        tx.commit();
    }
    // Closed first, so that the copies made below are of a finished file.
    made.Close();
    enum Step { Last, First, Previous, Next, ToPosition, ToBookmarkAt, OtherUserChanges, EditThroughList };
    struct Move {
        Step step;
        int arg = 0;
    };
    // The moves begin at the end, which the list has before its middle, then step and jump about,
    // with the other user's changes falling in between. Place 3000 is as far from both ends as it
    // can be.
    const Move moves[] = {{Last},     {Previous}, {Previous},  {ToBookmarkAt, kMembers - 150}, {Next},
                          {OtherUserChanges},     {Last},      {Previous},  {ToPosition, 3000},  {Previous},
                          {ToBookmarkAt, 7},      {First},     {ToPosition, kMembers - 1}, {EditThroughList}, {Last}};
    const QString orders[] = {QStringLiteral("Order By 성명 Asc, 전화"), QStringLiteral("Order By 회원.성명 Desc, 회원.전화"),
                              QStringLiteral("order by 성명"), QStringLiteral("order by 나이, 성명"), QString()};
    int round = 0;
    for (const QString& order : orders) {
        SCOPED_TRACE(order.toStdString());
        const QString path = f.path(QStringLiteral("%1.mdb").arg(round++));
        // Each order gets a copy of its own, because the moves change rows.
        ASSERT_TRUE(QFile::copy(f.path(), path));
        Database db = Database::Open(path);
        Database other = Database::Open(path);
        const QString sql = QStringLiteral("Select * from 회원 ") + order;
        Recordset whole;
        {
            ReadTransaction reading(db);
            whole = db.OpenRecordset(sql);
        }
        Recordset list = db.OpenRecordset(sql);
        ASSERT_EQ(list.RecordCount(), kMembers);
        int step = 0;
        for (const Move& m : moves) {
            SCOPED_TRACE(step++);
            // whole makes each move first and list follows. The steps that change the file skip
            // whole's turn, so they happen once.
            for (Recordset* rs : {&whole, &list}) {
                switch (m.step) {
                case Last: rs->MoveLast(); break;
                case First: rs->MoveFirst(); break;
                case Previous: rs->MovePrevious(); break;
                case Next: rs->MoveNext(); break;
                case ToPosition: rs->setAbsolutePosition(m.arg); break;
                case ToBookmarkAt: rs->setBookmark(rs->BookmarkAt(m.arg)); break;
                case OtherUserChanges:
                    if (rs != &list) break;
                    // The keys come from whole, which was read before the change, so the rows hit
                    // do not depend on how far list has read. Two rows go and two are added, so
                    // after the later Requery there are 6000 again and the last place is still
                    // kMembers - 1.
                    other.Execute(QStringLiteral("DELETE FROM 회원 WHERE rowid IN (?, ?)"), {whole.BookmarkAt(2000), whole.BookmarkAt(kMembers - 2)});
                    other.Execute(QStringLiteral("INSERT INTO 회원 (성명, 전화) VALUES ('zz', '1'), ('', '0')"));
                    other.Execute(QStringLiteral("UPDATE 회원 SET 성명 = 'aaa' WHERE rowid = ?"), {whole.BookmarkAt(kMembers - 5)});
                    break;
                case EditThroughList:
                    if (rs != &list) break;
                    rs->Edit();
                    rs->setValue(QStringLiteral("성명"), QStringLiteral("가가"));
                    rs->Update();
                    whole.Requery();  // both now hold the file as it is
                    list.Requery();
                    // Both are put on the same row again before they are compared.
                    whole.setAbsolutePosition(kMembers - 1);
                    list.setAbsolutePosition(kMembers - 1);
                    break;
                }
            }
            ASSERT_EQ(list.RecordCount(), whole.RecordCount());
            ASSERT_EQ(list.isEOF(), whole.isEOF());
            ASSERT_EQ(list.isBOF(), whole.isBOF());
            ASSERT_EQ(list.AbsolutePosition(), whole.AbsolutePosition());
            // Without a current row there is no bookmark or value to compare.
            if (whole.AbsolutePosition() < 0) continue;
            ASSERT_EQ(list.bookmark(), whole.bookmark());
            // A row deleted behind the list reads as deleted in both.
            const int gone = jetErrorOf([&] { whole.Value(0); });
            // The error codes are compared as well: 0 for a row that can be read, and the same
            // failure in both sets for one that cannot.
            ASSERT_EQ(jetErrorOf([&] { list.Value(0); }), gone);
            if (gone == 0) ASSERT_EQ(list.Values(), whole.Values());
            // The ends, which the list has before the rest.
            for (const int at : {0, 1, kMembers - 2, kMembers - 1})
                ASSERT_EQ(list.ValuesAt(at), whole.ValuesAt(at)) << at;
            ASSERT_EQ(list.PositionOf(whole.BookmarkAt(kMembers - 3)), kMembers - 3);
        }
        // At the end the keys at all places are compared, the middle included, which the moves
        // touched just here and there.
        QVector<qint64> wholeKeys, listKeys;
        for (int i = 0; i < whole.RecordCount(); ++i) wholeKeys << whole.BookmarkAt(i);
        for (int i = 0; i < list.RecordCount(); ++i) listKeys << list.BookmarkAt(i);
        EXPECT_EQ(listKeys, wholeKeys);
    }
}

// The list reads blocks far from the row on view (the grid paints other rows)
// while the current row stays put; another user changes that row: the edit
// begun from what was shown is still refused, at every place in the list and
// whichever way the far rows were read.
TEST(Recordset, AStaleEditIsRefusedAfterTheListReadRowsFarFromTheRowOnView) {
    DaoFile f;
    QStringList names;
    for (int i = 0; i < 400; ++i) names << QStringLiteral("이름%1").arg(i, 3, 10, QChar(u'0'));
    memberTable(f.path(), names).Close();
    enum Far { ReadAt, WalkAround, RowOfAJump };
    // The first row, the last, and some between them, with the neighbours 99 and 100 among them.
    for (const int k : {0, 1, 99, 100, 150, 250, 399}) {
        for (const Far far : {ReadAt, WalkAround, RowOfAJump}) {
            SCOPED_TRACE(testing::Message() << "row " << k << " far " << int(far));
            Database db = Database::Open(f.path());
            Database other = Database::Open(f.path());
            Recordset rs = db.OpenRecordset(QStringLiteral("Select * from 회원 order by 성명"));
            rs.setAbsolutePosition(k);
            const QVariantList shown = rs.Values();
            // Rows below 200 look at places 350 to 379 and the others at 20 to 49, so in the
            // ReadAt rounds the far rows lie at least 200 places from k.
            const int away = k < 200 ? 350 : 20;
            if (far == ReadAt) {
                for (int p = away; p < away + 30; ++p) rs.ValuesAt(p);
            } else if (far == WalkAround) {
                // Another window's copy of the same rows reads far; this one reads its neighbours' block.
                rs.ValuesAt(away);
                rs.ValuesAt(k > 0 ? k - 1 : k + 1);
                rs.ValuesAt(away + 1);
            } else {
                // Two jumps to opposite parts of the list: 350 and then 49, or 20 and then 379.
                rs.ValuesAt(away);
                rs.ValuesAt(399 - away);
            }
            // All rounds share one file. The text differs between the three ways for the same row,
            // so each UPDATE really changes what is stored.
            const QString theirs = QStringLiteral("other %1").arg(int(far));
            other.Execute(QStringLiteral("UPDATE 회원 SET 메모 = ? WHERE 성명 = ?"), {theirs, names[k]});
            // The comparison has to use the row taken by Values() above, whatever has been read
            // since. Measured against a new read of the file, the edit would seem up to date and
            // the other user's change would go unnoticed.
            EXPECT_EQ(jetErrorOf([&] { rs.Edit(); }), err::WriteConflict);
            EXPECT_EQ(rs.editMode(), EditMode::None);
            EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 메모 FROM 회원 WHERE 성명 = ?"), {names[k]}).toString(), theirs);
            // ValuesAt reads other places without moving, so the refused edit leaves the set on
            // row k.
            ASSERT_EQ(rs.AbsolutePosition(), k);
            EXPECT_EQ(rs.Values().value(0), shown.value(0));
        }
    }
}

// The whole row handed out again without a move (the form filled anew) is what
// an edit starts from: only a change the caller was not given refuses it.
TEST(Recordset, ARowReadAgainWholeWithoutAMoveIsEditedWithoutAConflict) {
    onEitherConnection([](Database& db, Database& writer, Recordset& rs) {
        // Takes the row before the change, so that the set has an older one it could wrongly
        // compare with.
        rs.Values();
        writer.Execute(QStringLiteral("UPDATE 회원 SET 메모 = 'B' WHERE 성명 = '나'"));
        {
            ReadTransaction looking(db);  // the form filled anew looks at the file as it begins
            EXPECT_EQ(rs.Values().value(2).toString(), QStringLiteral("B"));
        }
        // The caller was given the row with its B, so the edit starts from what is stored and must
        // go through.
        EXPECT_EQ(jetErrorOf([&] { rs.Edit(); }), 0);
        rs.setValue(QStringLiteral("나이"), 40);
        rs.Update();
        // B40 holds both changes, the other writer's memo and the age saved here, so neither was
        // written over.
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT 메모 || 나이 FROM 회원 WHERE 성명 = '나'")).toString(), QStringLiteral("B40"));
        // A change after that one, not handed out, still refuses.
        writer.Execute(QStringLiteral("UPDATE 회원 SET 메모 = 'C' WHERE 성명 = '나'"));
        // Nothing has been read since C was written, so this edit would start from a row that
        // still shows B.
        EXPECT_EQ(jetErrorOf([&] { rs.Edit(); }), err::WriteConflict);
    });
}
