/*
 * Checks the member database on files in a temporary home: the template's schema, the trash file,
 * member numbers, the tables added to a file later, the upgrades at opening and the use of the
 * indexes. Many checks read the file again through the sqlite3 program, so they see what is stored
 * without going through the dao layer. A test closes its dao::Database, often by ending a block,
 * before a function under test opens the same file. Each test has its own TempHome, so none
 * depends on files of another.
 */
#include "members/MemberDb.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "dues/ResultSheets.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Runs one SQL text in the sqlite3 program and returns its output lines, columns joined by a bar.
// A program that is missing or runs over ten seconds fails the calling test, yet the function
// still returns what it read. Empty lines are dropped, so a row with a single NULL or empty value
// disappears, while a row of several columns keeps its bars. Error output is not read: a refused
// statement shows up as missing lines.
QStringList sqliteShell(const QString& file, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-separator"), QStringLiteral("|"), file, sql});
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(MemberDb, TemplateHoldsTheMemberTableInTheDecidedOrderAsTheSqliteShellShowsIt) {
    TempHome home;
    MemberDb::ensureTemplate();
    const QStringList cols = sqliteShell(MemberDb::templatePath(), QStringLiteral("PRAGMA table_info(회원명부)"));
    // ASSERT rather than EXPECT, because the loop below indexes cols by position and would run
    // past the end of a shorter list.
    ASSERT_EQ(cols.size(), 43);
    // Every column in its place with its declared size.
    QStringList expected = {"일자|TEXT(10)", "성명|TEXT(50)", "직책|TEXT(50)", "주소11|TEXT(100)", "주소12|TEXT(100)",
                            "우편번호1|TEXT(7)", "주소21|TEXT(100)", "주소22|TEXT(100)", "우편번호2|TEXT(7)",
                            "회사명|TEXT(50)"};
    for (int i = 1; i <= 5; ++i) expected << QStringLiteral("전화%1|TEXT(20)").arg(i);
    expected << "홈페이지|TEXT(100)" << "이메일|TEXT(100)" << "비고1|TEXT(50)" << "비고2|TEXT(50)" << "그룹|TEXT(50)";
    for (int i = 1; i <= 11; ++i) expected << QStringLiteral("참고%1|TEXT(50)").arg(i);
    expected << "참고12|TEXT(100)" << "참고13|TEXT(50)" << "참고14|TEXT(20)" << "입력일시|TEXT(10)" << "인쇄추가|TEXT(10)"
             << "배달장소|TEXT(10)" << "메모1|LONGTEXT" << "메모2|LONGTEXT" << "납입유무|TEXT(10)" << "분기구분|TEXT(10)"
             << "가입년월일|TEXT(10)" << "codeman|INTEGER";
    ASSERT_EQ(expected.size(), 43);
    for (int pos = 0; pos < 43; ++pos)
        EXPECT_TRUE(cols[pos].startsWith(QString::number(pos) + u'|' + expected[pos] + u'|')) << cols[pos].toStdString();
    EXPECT_EQ(sqliteShell(MemberDb::templatePath(), QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")),
              (QStringList{QStringLiteral("회원명부"), QStringLiteral("금액"), QStringLiteral("viriAdd")}));

    dao::Database db = dao::Database::Open(MemberDb::templatePath());
    const dao::TableDef dues = *db.GetTableDef(QStringLiteral("금액"));
    QStringList names;
    for (const auto& f : dues.fields) names << f.name;
    EXPECT_EQ(names.join(u','), QStringLiteral("회원번호,년도,월,금액,납입여부,납입날짜"));
    // Index names are unique across a whole SQLite file, so they are stored with the table in
    // front, as in 금액.납입날짜; the dao layer gives them without it. The primary key comes first in
    // this list.
    ASSERT_EQ(dues.indexes.size(), 5);
    EXPECT_EQ(dues.indexes[0].name, QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(dues.indexes[0].unique);
    EXPECT_EQ(dues.indexes[1].name, QStringLiteral("납입검색"));
    EXPECT_EQ(dues.indexes[2].name, QStringLiteral("납입날짜"));
    EXPECT_EQ(dues.indexes[3].name, QStringLiteral("미납날짜"));
    EXPECT_EQ(dues.indexes[4].name, QStringLiteral("이상금액"));
    dao::Recordset members = db.OpenRecordset(QStringLiteral("회원명부"), dao::RecordsetType::Table);
    // The index is chosen by name on a table-type recordset, as the member list does with
    // gRsMemberTbl.
    EXPECT_NO_THROW(members.setIndex(QStringLiteral("codeman")));
}

TEST(MemberDb, AnExistingTemplateIsKept) {
    TempHome home;
    // SQLite accepts a file of zero bytes as an empty database, so opening it would raise no
    // error. That it stays at zero bytes shows that no tables were written into it.
    home.write(QStringLiteral("MemberC.mdb"), QByteArray());
    MemberDb::ensureTemplate();
    EXPECT_EQ(QFileInfo(MemberDb::templatePath()).size(), 0);
}

TEST(MemberDb, TheTrashFileIsACopyOfTheTemplateInTheProgramsDataFolder) {
    TempHome home;
    // With no trash file there yet, the path is the default name in lower case.
    EXPECT_EQ(MemberDb::trashPath(), home.file(QStringLiteral("데이타/휴지통.mdb")));
    MemberDb::ensureTrashFile();
    dao::Database trash = dao::Database::Open(MemberDb::trashPath());
    EXPECT_EQ(trash.GetTableDef(QStringLiteral("회원명부"))->fields.size(), 43);
    // No line here makes the template: ensureTrashFile() has to create it on the way. The trash
    // copy and the template both start without members.
    EXPECT_EQ(dao::Database::Open(MemberDb::templatePath()).Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toInt(), 0);
}

// trashPath() has to find a file that is already there whatever the case of its extension. Where
// file names are case-sensitive, the fixed lower-case name would put a second, empty trash file
// beside the first; the folder listing rules that out.
TEST(MemberDb, ALeftoverTrashFileInOtherLetterCaseIsTheTrashFile) {
    TempHome home;
    ASSERT_TRUE(MemberDb::copyTemplateTo(home.file(QStringLiteral("데이타/휴지통.MDB"))));
    EXPECT_EQ(MemberDb::trashPath(), home.file(QStringLiteral("데이타/휴지통.MDB")));
    MemberDb::ensureTrashFile();
    EXPECT_EQ(QDir(home.file(QStringLiteral("데이타"))).entryList(QDir::Files),
              QStringList{QStringLiteral("휴지통.MDB")});
}

TEST(MemberDb, NewMembersAreNumberedFromAMillionOnAfterTheLargest) {
    TempHome home;
    ASSERT_TRUE(MemberDb::copyTemplateTo(home.file(QStringLiteral("데이타/Member.mdb"))));
    dao::Database db = dao::Database::Open(home.file(QStringLiteral("데이타/Member.mdb")));
    EXPECT_EQ(MemberDb::NextCodeman(db), 1000000);
    db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, codeman) VALUES ('가', 1000000), ('나', 1000007), ('다', 1000003)"));
    // The next number is the largest plus one, 1000007 + 1. The gaps from 1000001 to 1000006 are
    // not filled, and it does not matter that the largest was not the last one inserted.
    EXPECT_EQ(MemberDb::NextCodeman(db), 1000008);
}

TEST(MemberDb, AddressesLongerThanTheirColumnAreRefused) {
    TempHome home;
    ASSERT_TRUE(MemberDb::copyTemplateTo(home.file(QStringLiteral("m.mdb"))));
    dao::Database db = dao::Database::Open(home.file(QStringLiteral("m.mdb")));
    // A hundred Hangul syllables take 300 bytes in UTF-8 and still fit, so the limit of 주소11
    // counts characters, not bytes.
    const QString address(100, QChar(u'가'));
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO 회원명부 (주소11, codeman) VALUES (?, 1)"), {address}), 1);
    try {
        // The 101st character is one too many. SQLite does not enforce the length in TEXT(100) by
        // itself, so the refusal comes from the program's own schema or dao layer, as an AppError
        // numbered TooLong.
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (주소11, codeman) VALUES (?, 2)"), {address + u'나'});
        ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, dao::err::TooLong);
    }
}

// Takes one file through three states of 중복테이블: missing, current with a row in it, and narrow.
// TableDefX() must create it, leave it alone and remake it in turn, without a message box. A file
// that does not exist comes last and does bring up a box.
TEST(MemberDb, TableDefXAddsTheDuplicateTableAndRemakesANarrowOne) {
    TempHome home;
    ScriptedUi ui;
    const QString file = home.file(QStringLiteral("m.mdb"));
    ASSERT_TRUE(MemberDb::copyTemplateTo(file));
    TableDefX(file, MemberDb::memberFields());
    {
        dao::Database db = dao::Database::Open(file);
        const dao::TableDef dup = *db.GetTableDef(QStringLiteral("중복테이블"));
        ASSERT_EQ(dup.fields.size(), 44);
        EXPECT_EQ(dup.fields[43].name, QStringLiteral("member_row"));  // the copied member's row
        // The first 43 fields take the names and order of the member table, but not all its types.
        // Only 메모1 and 메모2, at 37 and 38, are memos; codeman, at 42, is a text of 55 here although
        // it is an integer in 회원명부.
        for (int i = 0; i < 43; ++i) {
            const dao::FieldDef& f = dup.fields[i];
            EXPECT_EQ(f.name, MemberDb::memberFields()[i].name);
            if (i == 37 || i == 38) EXPECT_EQ(f.type, dao::FieldType::Memo) << i;
            else EXPECT_EQ(f.type, dao::FieldType::Text) << i;
        }
        EXPECT_EQ(dup.fields[3].size, 100);
        EXPECT_EQ(dup.fields[42].size, 55);
        // This row is a marker: if the second run made the table again, the count below would be
        // 0.
        db.Execute(QStringLiteral("INSERT INTO 중복테이블 (성명) VALUES ('남은 행')"));
    }
    TableDefX(file, MemberDb::memberFields());
    {
        dao::Database db = dao::Database::Open(file);
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 중복테이블")).toInt(), 1);
        // A table of older files, every text 55 wide, cannot take a full address.
        db.Execute(QStringLiteral("DROP TABLE 중복테이블"));
        // The narrow table differs in two ways: its addresses hold 55 characters instead of 100,
        // and it has 43 fields because member_row is missing. Both are checked after the third
        // run.
        dao::TableDef narrow;
        narrow.name = QStringLiteral("중복테이블");
        for (const dao::FieldDef& f : MemberDb::memberFields())
            narrow.fields << (f.type == dao::FieldType::Memo ? f : dao::FieldDef::text(f.name, 55));
        db.Append(narrow);
    }
    TableDefX(file, MemberDb::memberFields());
    dao::Database db = dao::Database::Open(file);
    EXPECT_EQ(db.GetTableDef(QStringLiteral("중복테이블"))->fields[3].size, 100);
    EXPECT_EQ(db.GetTableDef(QStringLiteral("중복테이블"))->fields.size(), 44) << "made again with the member row";
    EXPECT_TRUE(ui.shown.empty());

    // With no such file the call returns normally and reports through one box.
    TableDefX(home.file(QStringLiteral("없음.mdb")), MemberDb::memberFields());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, QStringLiteral("회원관리"));
}

TEST(MemberDb, TableDefLabelAddsTheCaptionTableOnlyWhenMissing) {
    TempHome home;
    ScriptedUi ui;
    const QString file = home.file(QStringLiteral("m.mdb"));
    ASSERT_TRUE(MemberDb::copyTemplateTo(file));
    // The template has no 항목이름 table, so this first call creates it, with the 35 fields 항목0 to
    // 항목34.
    EXPECT_EQ(TableDefLabel(file), TableDefLabelResult::Ok);
    {
        dao::Database db = dao::Database::Open(file);
        const dao::TableDef t = *db.GetTableDef(QStringLiteral("항목이름"));
        ASSERT_EQ(t.fields.size(), 35);
        EXPECT_EQ(t.fields[34].name, QStringLiteral("항목34"));
        EXPECT_EQ(t.fields[34].size, 20);
        db.Execute(QStringLiteral("DROP TABLE 항목이름"));
        // A table of the right name with a single field stands in for the full one. It must still
        // have one field after the next call: TableDefLabel() looks only at whether the table
        // exists, while TableDefX() also replaces one of an unsuitable form.
        db.Execute(QStringLiteral("CREATE TABLE 항목이름 (항목0 TEXT(20))"));
    }
    EXPECT_EQ(TableDefLabel(file), TableDefLabelResult::Ok);
    EXPECT_EQ(dao::Database::Open(file).GetTableDef(QStringLiteral("항목이름"))->fields.size(), 1);

    // Here a failure is told by the result and the log, with no box, so the caller has to look at
    // the result.
    EXPECT_EQ(TableDefLabel(home.file(QStringLiteral("없음.mdb"))), TableDefLabelResult::Failed);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Log"))));
}

TEST(MemberDb, TableDefLabelOnAReadOnlyShareAsksToEndTheProgram) {
    TempHome home;
    ScriptedUi ui;
    const QString file = home.file(QStringLiteral("m.mdb"));
    ASSERT_TRUE(MemberDb::copyTemplateTo(file));
    // Made read-only after the copy, while 항목이름 is still missing, so TableDefLabel() has something
    // to write and meets the refusal.
    ReadOnlyFile readOnly(file);
    if (!readOnly.available()) GTEST_SKIP() << "no way to make a file read-only here";
    EXPECT_EQ(TableDefLabel(file), TableDefLabelResult::EndProgram);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("공유된 폴더가 읽기전용입니다.")));
}


// The field widened here is 참고14, from 10 characters to kCustomerCodeSize. Rows are compared with
// their rowid, so a table made again has to keep the row ids and not just the values.
TEST(MemberDb, AnOlderFileIsWidenedWhenOpenedKeepingRowsAndIndexes) {
    TempHome home;
    const QString path = fixture::oldMemberFile(home.file(QStringLiteral("Member.mdb")));
    const QStringList rowsBefore = sqliteShell(path, QStringLiteral("SELECT rowid, 성명, 참고14, codeman FROM 회원명부"));
    {
        // The read-only opening has to come first: the writable one below changes the file for
        // good.
        dao::Database readOnly = MemberDb::openMemberFile(path, {.readOnly = true});
        EXPECT_EQ(fixture::customerCodeSize(readOnly), 10) << "a file opened read-only is used as it is";
    }
    dao::Database db = MemberDb::openMemberFile(path);
    EXPECT_EQ(fixture::customerCodeSize(db), MemberDb::kCustomerCodeSize);
    EXPECT_EQ(sqliteShell(path, QStringLiteral("SELECT rowid, 성명, 참고14, codeman FROM 회원명부")), rowsBefore);
    QStringList indexes;
    const dao::TableDef after = *db.GetTableDef(QStringLiteral("회원명부"));
    for (const dao::IndexDef& ix : after.indexes) indexes << ix.name;
    EXPECT_EQ(indexes, (QStringList{QStringLiteral("codeman"), QStringLiteral("이름"), QStringLiteral("성명")}));
    // A new template lists the member table first. Here it is expected after the other two, where
    // a table that was made again would stand.
    EXPECT_EQ(db.TableNames(), (QStringList{QStringLiteral("금액"), QStringLiteral("viriAdd"), QStringLiteral("회원명부")}));
    // The masked giro code and the longest example code now fit; the sqlite3 shell holds the same limit.
    db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = ? WHERE codeman = 1000000"), {QStringLiteral("AB-9876543210")});
    EXPECT_EQ(sqliteShell(path, QStringLiteral("UPDATE 회원명부 SET 참고14 = '12-34567-890' WHERE codeman = 1000002; "
                                               "SELECT 참고14 FROM 회원명부 ORDER BY codeman")),
              (QStringList{QStringLiteral("AB-9876543210"), QStringLiteral("12-34567-890")}));
}

TEST(MemberDb, AnUpgradeThatCannotRunIsLoggedAndLeavesTheFileAsItWas) {
    TempHome home;
    const QString path = fixture::oldMemberFile(home.file(QStringLiteral("Member.mdb")));
    dao::Database other = dao::Database::Open(path);
    other.BeginTrans();  // another user writing holds the file
    {
        // The short wait of 50 ms makes the upgrade give up quickly. The opening itself must still
        // succeed: the field stays at 10 and both members can be read, since a held write
        // transaction does not stop readers here.
        dao::Database db = MemberDb::openMemberFile(path, {.busyTimeoutMs = 50});
        EXPECT_EQ(fixture::customerCodeSize(db), 10);
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toInt(), 2);
    }
    other.Rollback();
    EXPECT_TRUE(QDir(home.file(QStringLiteral("Log"))).entryList(QDir::Files).size() == 1);
    // A failed upgrade is not remembered, so the next opening tries it again. The other connection
    // is still open but idle, and that does not stand in the way.
    dao::Database again = MemberDb::openMemberFile(path);
    EXPECT_EQ(fixture::customerCodeSize(again), MemberDb::kCustomerCodeSize);
    EXPECT_EQ(again.GetTableDef(QStringLiteral("금액"))->indexes.size(), 5);
}

TEST(MemberDb, AnOlderFormOfAPaymentIndexIsRemadeAtOpenAndTheOthersStay) {
    TempHome home;
    const QString path = home.file(QStringLiteral("Member.mdb"));
    {
        dao::Database db = dao::Database::Create(path);
        MemberDb::createTables(db);
        // The payment-date index as the first version made it: the date alone, every row.
        db.Execute(QStringLiteral("DROP INDEX \"금액.납입날짜\""));
        db.Execute(QStringLiteral("CREATE INDEX \"금액.납입날짜\" ON 금액 (납입날짜)"));
    }
    // Finds an index of 금액 by name. A missing one comes back as an empty IndexDef, so the
    // comparisons below fail instead of reading past the list.
    const auto dateIndex = [](dao::Database& db, const QString& name = QStringLiteral("납입날짜")) {
        const dao::TableDef dues = *db.GetTableDef(QStringLiteral("금액"));
        for (const dao::IndexDef& ix : dues.indexes)
            if (ix.name == name) return ix;
        return dao::IndexDef{};
    };
    // The root page is where the index starts in the file. A changed number would show that it was
    // dropped and made again.
    const QString rootOfPaid = QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '금액.납입검색'");
    const QStringList paidBefore = sqliteShell(path, rootOfPaid);
    {
        dao::Database readOnly = MemberDb::openMemberFile(path, {.readOnly = true});
        EXPECT_EQ(dateIndex(readOnly).fields, QStringList{QStringLiteral("납입날짜")});
    }
    dao::Database db = MemberDb::openMemberFile(path);
    const dao::IndexDef now = dateIndex(db);
    EXPECT_EQ(now.name, QStringLiteral("납입날짜"));
    // duesIndexes() leaves out the primary key, so 납입날짜 is entry 1 there but index 2 in the table
    // definition. The condition is compared as well as the fields, because these two date indexes
    // each cover only part of the rows.
    EXPECT_EQ(now.fields, MemberDb::duesIndexes()[1].fields);
    EXPECT_EQ(now.where, MemberDb::datedRows()[0]);
    const dao::IndexDef unpaid = dateIndex(db, QStringLiteral("미납날짜"));
    EXPECT_EQ(unpaid.fields, MemberDb::duesIndexes()[2].fields);
    EXPECT_EQ(unpaid.where, MemberDb::datedRows()[1]);
    EXPECT_EQ(sqliteShell(path, rootOfPaid), paidBefore) << "an index of the current form is not made again";
}

TEST(MemberDb, AnOldTemplateIsWidenedBeforeItIsCopied) {
    TempHome home;
    QFile::rename(fixture::oldMemberFile(home.file(QStringLiteral("MemberC.mdb"))), MemberDb::templatePath());
    MemberDb::ensureTemplate();
    // Database::Open() does not widen a file, unlike openMemberFile(), so the size read here is
    // the one ensureTemplate() left.
    dao::Database tpl = dao::Database::Open(MemberDb::templatePath());
    EXPECT_EQ(fixture::customerCodeSize(tpl), MemberDb::kCustomerCodeSize);
}

TEST(MemberDb, TheListIndexesKeepEveryListsOrderAndRows) {
    TempHome home;
    const QString with = home.file(QStringLiteral("with.mdb"));
    const QString without = home.file(QStringLiteral("without.mdb"));
    {
        dao::Database db = dao::Database::Create(with);
        MemberDb::createTables(db);
        // Duplicates, empty and missing names, letter case, phones that tie too.
        const char* names[] = {"kim", "Kim", "", "KIM", "가", "나", "가", "lee", "", "Lee"};
        const char* phones[] = {"1", "1", "2", "", "3", "3", "3", "", "1", "0"};
        dao::Transaction t(db);
        // 7 and 3 share no factor with 10, so the steps go through all ten names and all ten
        // phones. 17 shares none with 40, so each codeman comes up once but out of row order: rows
        // 0 to 3 get 1000000, 1000017, 1000034 and 1000011. Rows 5, 18 and 31 have no name.
        for (int i = 0; i < 40; ++i) {
            const QVariant name = i % 13 == 5 ? QVariant() : QVariant(QString::fromUtf8(names[(i * 7) % 10]));
            db.Execute(QStringLiteral("INSERT INTO 회원명부 (성명, 전화1, codeman) VALUES (?, ?, ?)"),
                       {name, QString::fromUtf8(phones[(i * 3) % 10]), 1000000 + (i * 17) % 40});
        }
        t.commit();
    }
    // Copied after the block has closed the database. The copy has the same rowids, so the two
    // files differ only in the index dropped next.
    QFile::copy(with, without);
    {
        dao::Database db = dao::Database::Open(without);
        db.Execute(QStringLiteral("DROP INDEX \"회원명부.성명\""));
    }
    const QString orders[] = {QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.전화1"),
                              QStringLiteral("Order By 회원명부.성명 Desc, 회원명부.전화1 Desc"),
                              QStringLiteral("Order By 회원명부.성명 Asc, 회원명부.CodeMan")};
    dao::Database db = dao::Database::Open(with);
    for (const QString& order : orders) {
        // Before: the plain query on a file without the index; now: the list as the program keeps it.
        const QString sql = QStringLiteral("SELECT rowid, 성명, 전화1, codeman FROM 회원명부 ") + order;
        dao::Recordset list = db.OpenRecordset(QStringLiteral("Select * from 회원명부 ") + order);
        QStringList now;
        // NULL and an empty name both come out as an empty text, here and in the shell; the
        // bookmark, compared with the rowid, tells them apart. It also makes rows with equal sort
        // values count: they must come in the same order too.
        for (; !list.isEOF(); list.MoveNext())
            now << QStringLiteral("%1|%2|%3|%4").arg(list.bookmark()).arg(list.Value(QStringLiteral("성명")).toString(),
                                                    list.Value(QStringLiteral("전화1")).toString(),
                                                    list.Value(QStringLiteral("codeman")).toString());
        EXPECT_EQ(now, sqliteShell(without, sql)) << order.toStdString();
        // The name index has to serve both orders by name and phone, up and down. The order by
        // name and CodeMan goes beyond it, so a sort in a temporary B-tree is expected there.
        EXPECT_TRUE(sqliteShell(with, QStringLiteral("EXPLAIN QUERY PLAN ") + sql).join(u' ').contains(
            order.contains(QStringLiteral("CodeMan")) ? QStringLiteral("USE TEMP B-TREE") : QStringLiteral("회원명부.성명")));
    }
}

TEST(MemberDb, TheOddAmountIndexFindsTheMembersWithAnAmountBelowZeroOrNoWholeNumber) {
    TempHome home;
    const QString path = home.file(QStringLiteral("Member.mdb"));
    {
        dao::Database db = dao::Database::Create(path);
        MemberDb::createTables(db);
        // Members 100 to 106 get one amount each. Only -5, 7.5 and the text x count as odd, which
        // gives 103, 104 and 105; zero and a missing amount do not.
        const QVariant amounts[] = {10000, 0, QVariant(), -5, 7.5, QStringLiteral("x"), 3};
        for (int i = 0; i < 7; ++i)
            db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액) VALUES (?, 2024, 0, ?)"), {100 + i, amounts[i]});
    }
    const QString sql = QStringLiteral("SELECT DISTINCT 회원번호 FROM 금액 WHERE ") + ResultSheets::oddAmounts();
    EXPECT_EQ(sqliteShell(path, sql + QStringLiteral(" ORDER BY 1")), (QStringList{"103", "104", "105"}));
    // The plan must name the index, so a new wording of oddAmounts() that the index cannot serve
    // fails here even when the rows are still right.
    EXPECT_TRUE(sqliteShell(path, QStringLiteral("EXPLAIN QUERY PLAN ") + sql).join(u' ').contains(QStringLiteral("금액.이상금액")));
}
