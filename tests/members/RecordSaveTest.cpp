/*
 * Saves members through both roads of the record form and checks what reaches the file, what is
 * refused and what state is left behind. save() adds a member or edits the list's current row;
 * saveKeepingCode() changes the current row but leaves its customer code alone. SaveFixture holds
 * the open record sets, and ShownMember adds the state the form last displayed, which a save
 * compares with the file to notice changes made by others. The database is a global, so
 * connections and threads that play another computer open the same file by its name.
 */
#include "members/RecordSave.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "dues/BulkAmounts.h"
#include "postal/ZipDb.h"

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The bulk jobs take the members' rows, as the list's bookmarks give them.
qint64 rowOf(dao::Database& db, qint64 codeman) {
    return db.Scalar(QStringLiteral("SELECT rowid FROM 회원명부 WHERE codeman = ?"), {codeman}).toLongLong();
}

using RecordSave::Outcome;

// A member file with its record sets, and a delivery-code table.
struct SaveFixture {
    // Declared first and so destroyed last: the record sets and the delivery-code database below
    // are gone before the folder they lie in.
    TempHome home;
    dao::Recordset list, amount, memberTbl, jbCode;
    dao::Database zip;

    SaveFixture() {
        fixture::openMemberFolder(home.file(QString()));
        zip = dao::Database::Create(home.file(QStringLiteral("zipcode.mdb")));
        zip.Append(ZipDb::jbCodeTable());
        zip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('47011', '600', '부산', '614', '부산진', '12', '0345')"));
        zip.Execute(QStringLiteral("INSERT INTO JBCode VALUES ('06236', '135', '강남', '135', '역삼', '02', '02101')"));
        jbCode = zip.OpenRecordset(QStringLiteral("JBCode"), dao::RecordsetType::Table);
        // A DAO table record set is searched through the index named here, so this has to be set
        // before a save looks up a postal code.
        jbCode.setIndex(QStringLiteral("PrimaryKey"));
        reopen();
    }
    ~SaveFixture() {
        // The record sets on the member file are closed before the database they read; the
        // delivery-code table is left to its own destructor.
        list.Close();
        amount.Close();
        memberTbl.Close();
        gDbMember.Close();
    }
    void reopen() {
        // Opened anew after rows are inserted by plain SQL. The list loses its place this way, so
        // a test that edits a row moves to it afterwards.
        list = gDbMember.OpenRecordset(QStringLiteral("Select * from 회원명부 order by codeman"));
        amount = gDbMember.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
        amount.setIndex(QStringLiteral("PrimaryKey"));
        memberTbl = gDbMember.OpenRecordset(QStringLiteral("회원명부"), dao::RecordsetType::Table);
        memberTbl.setIndex(QStringLiteral("codeman"));
    }
    RecordSave::Tables tables() { return {gDbMember, list, amount, jbCode, memberTbl}; }

    void add(qint64 codeman, const QString& code, const QString& name = {}) {
        QVariantList values;
        // The insert takes one value for each member column, in the order of memberFields().
        // Columns without a value here get an empty text, not Null.
        for (const dao::FieldDef& f : MemberDb::memberFields()) {
            if (f.name == u"codeman") values << codeman;
            else if (f.name == u"참고14") values << code;
            else if (f.name == u"성명") values << name;
            else values << QString();
        }
        gDbMember.Execute(fixture::memberInsertSql(), values);
        reopen();
    }
    QVariant stored(qint64 codeman, const QString& column) {
        // A column name cannot be bound as a value, so it is quoted into the text; the number is
        // bound.
        return gDbMember.Scalar(QStringLiteral("SELECT %1 FROM 회원명부 WHERE codeman = ?").arg(dao::quoteName(column)),
                                {codeman});
    }
    qint64 members() { return gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 회원명부")).toLongLong(); }
};

RecordSave::MemberValues member(const QString& name, const QString& code = {}) {
    RecordSave::MemberValues v;
    v.boxes[1] = name;
    // Box 1 is stored as 성명 and box 33 as 참고14, the customer code. Left empty, the code is one for
    // the save to fill in.
    v.boxes[33] = code;
    return v;
}

TEST(RecordSave, EmptyCustomerCodeTakesOneMoreThanTheGreatestNumber) {
    SaveFixture f;
    // With no codes to count from there is no next one: the answer is empty, not 1.
    EXPECT_EQ(RecordSave::nextCustomerCode(gDbMember), QString());
    f.add(5, QStringLiteral("1000009"));
    f.add(6, QStringLiteral("12"));
    f.add(7, QStringLiteral("AB-77"));
    // The greatest number is 1000009, so 1000010 follows; neither 12 nor AB-77 raises it.
    EXPECT_EQ(RecordSave::nextCustomerCode(gDbMember), QStringLiteral("1000010"));

    // Both roads fill the box before their checks.
    const RecordSave::Result added = RecordSave::save(f.tables(), true, member(QStringLiteral("새회원")), {}, 2024);
    EXPECT_EQ(added.outcome, Outcome::Saved);
    EXPECT_EQ(added.customerCode, QStringLiteral("1000010"));
    EXPECT_EQ(f.stored(*added.codeman, QStringLiteral("참고14")), QVariant(QStringLiteral("1000010")));

    f.list.MoveFirst();  // codeman 5, edited with its code emptied
    const RecordSave::Result edited = RecordSave::save(f.tables(), false, member(QStringLiteral("고친회원")), {}, 2024);
    EXPECT_EQ(edited.outcome, Outcome::Saved);
    // The member just added holds 1000010, so the next code is 1000011. The 1000009 this member
    // gives up is not handed out again here.
    EXPECT_EQ(f.stored(5, QStringLiteral("참고14")), QVariant(QStringLiteral("1000011")));
}

TEST(RecordSave, EmptyFileStoresAnEmptyCodeUnderTheFirstNumber) {
    SaveFixture f;
    const RecordSave::Result r = RecordSave::save(f.tables(), true, member(QStringLiteral("첫회원")), {}, 2024);
    ASSERT_EQ(r.outcome, Outcome::Saved);
    // Numbering starts at 1000000 in an empty file, while the customer code, having nothing to
    // follow, is stored empty.
    EXPECT_EQ(*r.codeman, 1000000);
    EXPECT_EQ(f.stored(1000000, QStringLiteral("참고14")), QVariant(QString()));
    EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")), QVariant(QStringLiteral("첫회원")));
}

TEST(RecordSave, CustomerCodeDigitsAreCountedAsSuKeepsThem) {
    struct Case {
        const char* code;
        bool refused;
    };
    // Ten digits pass and eleven are refused. Letters and the minus sign do not count, so
    // AB-9876543210 is saved although it is longer than the limit, and the text is stored as
    // typed.
    const Case cases[] = {{"98765432101", true}, {"AB-9876543210", false}, {"ABCDEFGHIJKL", false},
                          {"1234567890", false}, {"12 345 678 901", true}, {"-123456789", false}};
    for (const Case& c : cases) {
        // A file of its own for each case, so that the member count is exactly 0 or 1 and no
        // earlier code can collide.
        SaveFixture f;
        const RecordSave::Result r =
            RecordSave::save(f.tables(), true, member(QStringLiteral("회원"), QString::fromUtf8(c.code)), {}, 2024);
        EXPECT_EQ(r.outcome, c.refused ? Outcome::CodeTooLong : Outcome::Saved) << c.code;
        EXPECT_EQ(f.members(), c.refused ? 0 : 1) << c.code;
        if (!c.refused) EXPECT_EQ(f.stored(*r.codeman, QStringLiteral("참고14")), QVariant(QString::fromUtf8(c.code)));
    }
}

TEST(RecordSave, NewMemberWithATakenCodeIsRefused) {
    SaveFixture f;
    f.add(1000000, QStringLiteral("A100"), QStringLiteral("먼저"));
    RecordSave::YearDues dues{};
    // Gives the refused saves an amount to write, so the count of 금액 at the end shows whether the
    // check came before the dues.
    dues[0] = {QStringLiteral("10,000"), {}, false};
    // The code goes in as a bound value, so a quote in it is only text.
    for (const char* code : {"a100", "A100"}) {
        const RecordSave::Result r =
            RecordSave::save(f.tables(), true, member(QStringLiteral("나중"), QString::fromUtf8(code)), dues, 2024);
        // a100 is taken as well: codes that differ only in letter case count as the same.
        EXPECT_EQ(r.outcome, Outcome::CodeTaken) << code;
        EXPECT_FALSE(r.codeman) << code;
    }
    EXPECT_EQ(RecordSave::save(f.tables(), true, member(QStringLiteral("따옴"), QStringLiteral("x'or'1'='1")), {}, 2024).outcome,
              Outcome::Saved);
    EXPECT_EQ(f.members(), 2);
    // A refusal has to leave the list without a pending edit or a half-made new row for the next
    // save to run into.
    EXPECT_EQ(f.list.editMode(), dao::EditMode::None);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toInt(), 0);
}

TEST(RecordSave, EditedMemberIsCheckedOnlyWhenItsCodeChanges) {
    SaveFixture f;
    // A file that already holds one code twice still saves other edits.
    f.add(1, QStringLiteral("500"), QStringLiteral("갑"));
    f.add(2, QStringLiteral("500"), QStringLiteral("을"));
    f.add(3, QStringLiteral("700"), QStringLiteral("병"));
    // Moves to 갑, whose code is saved unchanged. The same code at 을 must not block it, or such
    // members could no longer be edited at all.
    f.list.MoveFirst();
    EXPECT_EQ(RecordSave::save(f.tables(), false, member(QStringLiteral("갑2"), QStringLiteral("500")), {}, 2024).outcome,
              Outcome::Saved);
    EXPECT_EQ(f.stored(1, QStringLiteral("성명")), QVariant(QStringLiteral("갑2")));

    f.list.MoveLast();  // 병 takes a code another member holds
    EXPECT_EQ(RecordSave::save(f.tables(), false, member(QStringLiteral("병2"), QStringLiteral("500")), {}, 2024).outcome,
              Outcome::CodeTaken);
    EXPECT_EQ(f.stored(3, QStringLiteral("성명")), QVariant(QStringLiteral("병")));
    EXPECT_EQ(f.list.editMode(), dao::EditMode::None);
}

TEST(RecordSave, WritesTheFlagColumnsAsTheScreenShowsThem) {
    struct Case {
        bool exclude, mark, company, paying, before;
        int kae;
        const char *printCol, *markCol, *whereCol, *feeCol, *timingCol, *kaeCol;
    };
    const Case cases[] = {
        {true, true, true, true, true, 0, "1", "1", "0", "1", "1", "A"},
        {false, false, false, false, false, 29, "0", "0", "1", "2", "2", "^"},
        {false, true, true, true, false, -1, "0", "1", "0", "1", "2", "@"},
    };
    // The stored digits are not plain yes and no: 배달장소 is 0 for the company address and 1 for
    // home, while 납입유무 and 가입년월일 use 1 and 2. The period is a character counted from A, so index
    // -1 gives @, the one before it.
    for (const Case& c : cases) {
        SaveFixture f;
        RecordSave::MemberValues v = member(QStringLiteral("회원"), QStringLiteral("9"));
        v.excludedFromPrint = c.exclude;
        v.companyNameMark = c.mark;
        v.companyAddress = c.company;
        v.paying = c.paying;
        v.payBefore = c.before;
        v.kaeIndex = c.kae;
        v.memo1 = QStringLiteral("첫째\n메모");
        v.memo2 = QStringLiteral("둘째");
        // The new number is read without a check, so these values have to be ones that save.
        const qint64 no = *RecordSave::save(f.tables(), true, v, {}, 2024).codeman;
        const auto col = [&](const char* name) { return f.stored(no, QString::fromUtf8(name)).toString(); };
        EXPECT_EQ(col("입력일시"), QString::fromUtf8(c.printCol));
        EXPECT_EQ(col("인쇄추가"), QString::fromUtf8(c.markCol));
        EXPECT_EQ(col("배달장소"), QString::fromUtf8(c.whereCol));
        EXPECT_EQ(col("납입유무"), QString::fromUtf8(c.feeCol));
        EXPECT_EQ(col("가입년월일"), QString::fromUtf8(c.timingCol));
        EXPECT_EQ(col("분기구분"), QString::fromUtf8(c.kaeCol));
        EXPECT_EQ(col("메모1"), QStringLiteral("첫째\n메모"));
        EXPECT_EQ(col("메모2"), QStringLiteral("둘째"));
        EXPECT_EQ(col("성명"), QStringLiteral("회원"));
    }
}

TEST(RecordSave, DeliveryCodeComesFromThePrintedAddressPostalCode) {
    struct Case {
        bool company;
        const char *box5, *box8, *code;
    };
    const Case cases[] = {
        {true, "47011", "06236", "614|600(부산) 614(부산진) 12 0345"},
        {true, "470-11", "", "614|600(부산) 614(부산진) 12 0345"},
        {true, "470-112", "06236", ""},
        {true, "99999", "06236", ""},
        {false, "47011", "062-36", "135|135(강남) 135(역삼) 02 02101"},
    };
    // The company address takes its postal code from box 5 and the home address from box 8. A dash
    // is dropped, so 470-11 finds 47011. The six digits of 470-112 and the unknown 99999 find
    // nothing, and the other box is not tried instead.
    for (const Case& c : cases) {
        SaveFixture f;
        RecordSave::MemberValues v = member(QStringLiteral("회원"), QStringLiteral("1"));
        v.companyAddress = c.company;
        v.boxes[5] = QString::fromUtf8(c.box5);
        v.boxes[8] = QString::fromUtf8(c.box8);
        // An old code is already in the box, so the cases without a match prove that it is
        // replaced by an empty one and not kept.
        v.boxes[31] = QStringLiteral("예전 집배코드");
        const qint64 no = *RecordSave::save(f.tables(), true, v, {}, 2024).codeman;
        EXPECT_EQ(f.stored(no, QStringLiteral("참고12")), QVariant(QString::fromUtf8(c.code))) << c.box5 << c.box8;
    }
    // Without the table the save goes on with an empty delivery code.
    SaveFixture f;
    // The closed table stands for a delivery-code file that is not there; finding no code must not
    // stop the member from being saved.
    f.jbCode.Close();
    RecordSave::MemberValues v = member(QStringLiteral("회원"), QStringLiteral("1"));
    v.boxes[5] = QStringLiteral("47011");
    const RecordSave::Result r = RecordSave::save(f.tables(), true, v, {}, 2024);
    ASSERT_EQ(r.outcome, Outcome::Saved);
    EXPECT_EQ(f.stored(*r.codeman, QStringLiteral("참고12")), QVariant(QString()));
}

TEST(RecordSave, DuesMonthsWithAnAmountOrDateAreWritten) {
    SaveFixture f;
    f.add(1000000, QStringLiteral("1"));
    // Month 1 is February, as months count from 0. Its row has an amount, a tick and a date, so
    // any overwriting by the empty boxes would show.
    fixture::addDues(gDbMember, 1000000, 2024, 1, 5000, 1, QStringLiteral("2024.02.10"));
    fixture::addDues(gDbMember, 1000000, 2024, 2, 7000, 0);
    f.reopen();
    f.list.MoveFirst();
    RecordSave::YearDues dues{};
    // The amount is typed with its thousands comma and stored as the number 30000.
    dues[0] = {QStringLiteral("30,000"), {}, true};
    dues[2] = {{}, QStringLiteral("2024.03.05"), true};  // a date alone writes the month, amount 0
    // February's boxes are empty: its row stays as stored.
    ASSERT_EQ(RecordSave::save(f.tables(), false, member(QStringLiteral("회원"), QStringLiteral("1")), dues, 2024).outcome,
              Outcome::Saved);
    const auto month = [&](int m) {
        dao::Recordset rs = gDbMember.OpenRecordset(
            QStringLiteral("SELECT 금액, 납입여부, 납입날짜 FROM 금액 WHERE 회원번호 = 1000000 AND 년도 = 2024 AND 월 = ?"),
            dao::RecordsetType::Snapshot, {m});
        // One text of amount, paid state and date; a month without a row gives an empty text,
        // unlike a row holding zeros.
        return rs.isEOF() ? QString() : QStringLiteral("%1/%2/%3").arg(rs.Value(0).toString(), rs.Value(1).toString(), rs.Value(2).toString());
    };
    EXPECT_EQ(month(0), QStringLiteral("30000/1/"));
    EXPECT_EQ(month(1), QStringLiteral("5000/1/2024.02.10"));
    EXPECT_EQ(month(2), QStringLiteral("0/1/2024.03.05"));
    EXPECT_EQ(month(3), QString());
    // January is added, March is changed in place and February is left alone: three rows and no
    // second one for a month.
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000000), 3);
}

TEST(RecordSave, MemberRowThatDoesNotStoreWritesNoDues) {
    SaveFixture f;
    RecordSave::MemberValues v = member(QStringLiteral("회원"), QStringLiteral("1"));
    v.boxes[0] = QStringLiteral("2024.01.01 and more");  // longer than 일자
    RecordSave::YearDues dues{};
    dues[0] = {QStringLiteral("1000"), {}, false};
    const RecordSave::Result r = RecordSave::save(f.tables(), true, v, dues, 2024);
    // The member row comes first: when it cannot be stored, the January amount must not be left in
    // the file without its member.
    EXPECT_EQ(r.outcome, Outcome::NotStored);
    EXPECT_NE(r.error.number, 0);
    EXPECT_EQ(f.members(), 0);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액")).toInt(), 0);
    EXPECT_EQ(f.list.editMode(), dao::EditMode::None);
}

TEST(RecordSave, DateSearchSaveKeepsTheCodeAndNeverAdds) {
    SaveFixture f;
    f.add(40, QStringLiteral("77"), QStringLiteral("옛이름"));
    f.list.MoveFirst();
    // The typed 88 is not stored, as this road keeps the 77 in the file; but the box must not be
    // empty, or nothing is saved.
    RecordSave::MemberValues v = member(QStringLiteral("새이름"), QStringLiteral("88"));
    v.boxes[31] = QStringLiteral("손으로 쓴 코드");
    // 47011 has a delivery code in the table, so the test would notice if this road looked it up
    // in place of the text typed in box 31.
    v.boxes[5] = QStringLiteral("47011");
    RecordSave::YearDues dues{};
    dues[4] = {QStringLiteral("2,500"), {}, false};

    // An empty box 33, or no row to change, writes nothing at all.
    EXPECT_EQ(RecordSave::saveKeepingCode(f.tables(), true, member(QStringLiteral("x")), dues, 2024).outcome,
              Outcome::NothingDone);
    // The second argument says whether there is a row to change; false writes nothing, and this
    // road never adds a member instead.
    EXPECT_EQ(RecordSave::saveKeepingCode(f.tables(), false, v, dues, 2024).outcome, Outcome::NothingDone);
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 40), 0);

    const RecordSave::Result r = RecordSave::saveKeepingCode(f.tables(), true, v, dues, 2024);
    ASSERT_EQ(r.outcome, Outcome::Saved);
    EXPECT_EQ(f.stored(40, QStringLiteral("성명")), QVariant(QStringLiteral("새이름")));
    EXPECT_EQ(f.stored(40, QStringLiteral("참고14")), QVariant(QStringLiteral("77")));
    EXPECT_EQ(f.stored(40, QStringLiteral("참고12")), QVariant(QStringLiteral("손으로 쓴 코드")));
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 40), 1);
    EXPECT_EQ(f.members(), 1);

    // A member gone behind the list is refused and said, as by the main save.
    gDbMember.Execute(QStringLiteral("DELETE FROM 회원명부"));
    // The list still stands on the deleted row, and the save has to notice that the row is gone
    // from the file.
    const RecordSave::Result gone = RecordSave::saveKeepingCode(f.tables(), true, v, dues, 2024);
    EXPECT_EQ(gone.outcome, Outcome::NotStored);
    EXPECT_EQ(gone.error.number, dao::err::RecordDeleted);
    EXPECT_EQ(f.members(), 0);
}

// Two members may share a number: the list's own row is the one changed,
// also when it joined the file after the member table was opened.
TEST(RecordSave, DateSearchSaveChangesTheListsRowOfASharedNumber) {
    SaveFixture f;
    f.add(40, QStringLiteral("77"), QStringLiteral("앞"));
    // The second add() reopens the record sets. Setting this one aside and putting it back
    // afterwards leaves a member table that was opened before 뒤 joined the file.
    dao::Recordset table = std::move(f.memberTbl);
    f.add(40, QStringLiteral("78"), QStringLiteral("뒤"));
    f.memberTbl = std::move(table);
    // Both members have number 40, so a lookup by number could reach 앞; the list's current row is
    // what tells them apart.
    f.list.MoveLast();
    ASSERT_EQ(f.list.Value(QStringLiteral("성명")), QVariant(QStringLiteral("뒤")));
    RecordSave::MemberValues v = member(QStringLiteral("새이름"), QStringLiteral("88"));
    ASSERT_EQ(RecordSave::saveKeepingCode(f.tables(), true, v, {}, 2024).outcome, Outcome::Saved);
    EXPECT_EQ(fixture::columnTexts(gDbMember, QStringLiteral("SELECT 성명 FROM 회원명부 ORDER BY rowid")),
              (QStringList{"앞", "새이름"}));
}

// The bulk amount panel's run: twelve months of 7,770 from January 2024, filled months too.
BulkAmounts::BulkRun twelveMonthsOf7770() {
    BulkAmounts::BulkRun run;
    run.startMonth = QDate(2024, 1, 1);
    run.monthCount = QStringLiteral("12");
    run.mode = BulkAmounts::AmountMode::Monthly;
    run.amount = QStringLiteral("7,770");
    // Months that already have an amount are overwritten, so the run also changes the 10,000 that
    // ShownMember stores for March.
    run.keepFilled = false;
    return run;
}

// One member with a month of the work year, shown in the form: its row read
// from the list and its months from the file, as the display reads them.
struct ShownMember : SaveFixture {
    DuesRows::YearRows months;
    // Holds the address of months, so the fixture must stay where it is while in use. New contents
    // given to months are seen through this at once.
    WriteGuard::Shown shown;
    ShownMember() {
        add(1000000, QStringLiteral("1"), QStringLiteral("처음 이름"));
        fixture::addDues(gDbMember, 1000000, 2024, 2, 10000, 0);
        // Comes last, since it reads the member and the month stored just before.
        show();
    }
    void show() {
        list.MoveFirst();
        // Read directly from the file, as the list holds no dues. The member number and year kept
        // with these rows are what a save compares with its own.
        months = DuesRows::yearRows(gDbMember, 1000000, 2024);
        shown = {list.bookmark(), list.Values(), &months, 2024};
    }
    RecordSave::Tables shownTables() {
        RecordSave::Tables t = tables();
        // Only these tables carry the displayed state; plain tables() leaves it out, and the tests
        // above save without that comparison.
        t.shown = &shown;
        return t;
    }
    // The save's result, and what the form shows from then on when it saved.
    RecordSave::Result saveTyped(bool dateSearch = false, int year = 2024) {
        RecordSave::YearDues dues{};
        // The same amount as stored for March, so a later difference in that month comes from the
        // other writer and not from the typing.
        dues[2] = {QStringLiteral("10,000"), {}, false};
        const RecordSave::MemberValues v = member(QStringLiteral("A의 이름"), QStringLiteral("1"));
        RecordSave::Result r = dateSearch ? RecordSave::saveKeepingCode(shownTables(), true, v, dues, year)
                                          : RecordSave::save(shownTables(), false, v, dues, year);
        // A save that gives back its row makes it the new displayed state. The months are not
        // renewed here; a test that saves again does that from shownDues.
        if (r.listRow) shown.values = *r.listRow;
        return r;
    }
    QVariant month3(const char* column) {
        return gDbMember.Scalar(
            QStringLiteral("SELECT %1 FROM 금액 WHERE 회원번호 = 1000000 AND 년도 = 2024 AND 월 = 2").arg(QString::fromUtf8(column)));
    }
};

// Another window (the same connection) or another computer (its own
// connection) changes the shown member or its month after the form showed
// them: both saves write nothing and are refused with the write conflict, the
// file keeps the other change, and the list gives the stored row to show.
// Shown again, the form saves.
TEST(RecordSave, AChangeBehindTheFormRefusesTheSaveAndKeepsTheOtherChange) {
    // change() plays the other writer after the form has shown the member, and holds() checks that
    // this writer's values are still there after the refused save.
    struct Case {
        const char* what;
        std::function<void(dao::Database&)> change;
        std::function<void(ShownMember&)> holds;
    };
    const Case cases[] = {
        {"member row",
         [](dao::Database& b) {
             b.Execute(QStringLiteral("UPDATE 회원명부 SET 성명 = 'B의 이름', 메모1 = 'B' WHERE codeman = 1000000"));
         },
         [](ShownMember& f) {
             EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("B의 이름"));
             EXPECT_EQ(f.list.Value(QStringLiteral("성명")).toString(), QStringLiteral("B의 이름"));
         }},
        {"dues tick",
         [](dao::Database& b) {
             b.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = '2024.03.05' WHERE 회원번호 = 1000000 AND 월 = 2"));
         },
         [](ShownMember& f) {
             EXPECT_EQ(f.month3("납입여부").toInt(), 1);
             EXPECT_EQ(f.month3("납입날짜").toString(), QStringLiteral("2024.03.05"));
         }},
        {"bulk amount change",
         [](dao::Database& b) {
             ASSERT_EQ(BulkAmounts::applyBulk(b, {rowOf(b, 1000000)}, twelveMonthsOf7770()).done, 1);
         },
         [](ShownMember& f) {
             EXPECT_EQ(f.month3("금액").toInt(), 7770);
             EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000000), 12);
             // Twelve months of 7,770 make 93,240. The bulk run also writes this total into the
             // member's row, so it changes both things the form compares.
             EXPECT_EQ(f.stored(1000000, QStringLiteral("참고10")).toString(), QStringLiteral("93240"));
             EXPECT_EQ(f.list.Value(QStringLiteral("참고10")).toString(), QStringLiteral("93240"));
         }},
    };
    for (const Case& c : cases) {
        // Each change is tried from both connections and against both saves, with a new member
        // file every time, so no round sees the writes of another.
        for (const bool sameConnection : {true, false}) {
            for (const bool dateSearch : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (sameConnection ? ", another window" : ", another computer") +
                             (dateSearch ? ", date-search save" : ", main save"));
                ShownMember f;
                // A second connection to the same file has its own transactions and locks, as
                // another computer's would.
                dao::Database other = dao::Database::Open(gDbMember.Name());
                c.change(sameConnection ? gDbMember : other);
                const RecordSave::Result r = f.saveTyped(dateSearch);
                EXPECT_EQ(r.outcome, Outcome::NotStored);
                EXPECT_EQ(r.error.number, dao::err::WriteConflict);
                EXPECT_TRUE(r.error.description.contains(QStringLiteral("다른 사용자가"))) << r.error.description.toStdString();
                EXPECT_NE(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("A의 이름"));
                EXPECT_EQ(f.list.editMode(), dao::EditMode::None);
                // A transaction left open after a refusal could keep the file locked for other
                // writers and swallow the next save.
                EXPECT_FALSE(gDbMember.inTransaction());
                c.holds(f);

                // Shows the other writer's values first, so the same typing is now a knowing
                // overwrite: the name becomes A's and March goes back from 7,770 to 10,000.
                f.show();
                ASSERT_EQ(f.saveTyped(dateSearch).outcome, Outcome::Saved);
                EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("A의 이름"));
                EXPECT_EQ(f.month3("금액").toInt(), 10000);
            }
        }
    }
}

// Saved once, the form saves again without a conflict with its own writes;
// a change by another computer in between is still caught.
TEST(RecordSave, ASecondSaveOfTheSameMemberConflictsOnlyWithOthers) {
    for (const bool dateSearch : {false, true}) {
        SCOPED_TRACE(dateSearch ? "date-search save" : "main save");
        ShownMember f;
        for (int i = 0; i < 2; ++i) {
            const RecordSave::Result r = f.saveTyped(dateSearch);
            ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.description.toStdString();
            ASSERT_TRUE(r.shownDues);
            // The rows as this save left them become the displayed ones; with the old months kept,
            // the next save would be compared with a state its own writes had replaced.
            f.months = *r.shownDues;
        }
        // The form still believes March unpaid, so the next save has to find the tick and refuse,
        // although the two before it went through.
        dao::Database::Open(gDbMember.Name()).Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 월 = 2"));
        EXPECT_EQ(f.saveTyped(dateSearch).error.number, dao::err::WriteConflict);
        EXPECT_EQ(f.month3("납입여부").toInt(), 1);
    }
}

// The form shows 2024's months while the work year reads 2025 (a year change
// given up), or shows another member's months: both saves refuse and write
// no month anywhere.
TEST(RecordSave, MonthsNotOfTheShownYearAndMemberAreRefused) {
    for (const bool dateSearch : {false, true}) {
        for (const bool otherMember : {false, true}) {
            SCOPED_TRACE(std::string(dateSearch ? "date-search save" : "main save") +
                         (otherMember ? ", another member's months" : ", another year"));
            ShownMember f;
            // Only the member number differs and the year still fits, so this round tests the
            // member check alone; the other round does the same for the year.
            if (otherMember) f.months.memberNo = 1000001;
            const RecordSave::Result r = f.saveTyped(dateSearch, otherMember ? 2024 : 2025);
            EXPECT_EQ(r.outcome, Outcome::NotStored);
            EXPECT_EQ(r.error.number, dao::err::WriteConflict);
            // The one month stored at the start is still the only one, so nothing was written for
            // the shown member either.
            EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000000), 1);
            EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 년도 = 2025")).toInt(), 0);
            EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("처음 이름"));
        }
    }
}

// A member deleted behind the list: both saves store nothing and say the
// record was deleted; no row comes back.
TEST(RecordSave, AMemberDeletedBehindTheListIsNotWrittenBack) {
    for (const bool sameConnection : {true, false}) {
        SCOPED_TRACE(sameConnection ? "another window" : "another computer");
        ShownMember f;
        dao::Database other = dao::Database::Open(gDbMember.Name());
        (sameConnection ? gDbMember : other).Execute(QStringLiteral("DELETE FROM 회원명부"));
        // Both saves run on the same list one after the other: the first refusal must not leave
        // anything that changes the answer of the second.
        for (const bool dateSearch : {false, true}) {
            const RecordSave::Result r = f.saveTyped(dateSearch);
            EXPECT_EQ(r.outcome, Outcome::NotStored);
            EXPECT_EQ(r.error.number, dao::err::RecordDeleted);
        }
        EXPECT_EQ(f.members(), 0);
        // The delete took only the member row. The dues row is still there, and the refused saves
        // must not have touched it.
        EXPECT_EQ(f.month3("금액").toInt(), 10000);
    }
}

// A long bulk job of another computer while the form saves: the save waits
// for it or reports the locked file, the file stays sound and neither loses
// anything.
TEST(RecordSave, ASaveDuringAnotherComputersBulkJobWaitsOrReportsAndLosesNothing) {
    ShownMember f;
    // Enough members to keep the job busy while the save runs: twelve months each makes 48,000
    // rows.
    constexpr int kOthers = 4000;
    {
        // One transaction around all the inserts, as a commit for each of the 4,000 members would
        // be far slower.
        dao::Transaction t(gDbMember);
        for (int i = 1; i <= kOthers; ++i) fixture::addMember(gDbMember, 2000000 + i, {{QStringLiteral("성명"), QStringLiteral("b")}});
        t.commit();
    }
    f.show();
    QVector<qint64> others;
    // The rows are looked up before the thread starts, so the job itself needs no statement on the
    // connection the save uses.
    for (int i = 1; i <= kOthers; ++i) others << rowOf(gDbMember, 2000000 + i);
    // Set by the job only after it has begun its transaction. The save waits for this and so meets
    // a held lock, not a job that has yet to start. It is atomic because two threads use it.
    std::atomic<bool> started{false};
    BulkAmounts::BulkOutcome bulk;
    std::thread job([&] {
        dao::Database b = dao::Database::Open(gDbMember.Name());
        b.BeginTrans();  // the job holds the write lock from here
        started = true;
        bulk = BulkAmounts::applyBulk(b, others, twelveMonthsOf7770());
        b.CommitTrans();
    });
    while (!started) std::this_thread::yield();
    const RecordSave::Result r = f.saveTyped();
    // The job's result is a plain variable written by the other thread, so it may be read only
    // after the join.
    job.join();

    EXPECT_EQ(bulk.done, kOthers);
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // All 4,000 members must have their twelve months, whichever way the save ended.
    EXPECT_EQ(gDbMember.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 금액 = 7770")).toInt(), kOthers * 12);
    // Timing decides whether the lock is released before the save gives up waiting, so both ends
    // are allowed. The name must then match the end reported: the new one if saved, the old one if
    // the file was in use.
    if (r.outcome == Outcome::Saved) {
        EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("A의 이름"));
    } else {
        EXPECT_EQ(r.error.number, dao::err::InUse) << r.error.description.toStdString();
        EXPECT_EQ(f.stored(1000000, QStringLiteral("성명")).toString(), QStringLiteral("처음 이름"));
    }
    // Holds in both cases, because the typed amount is the one already stored.
    EXPECT_EQ(f.month3("금액").toInt(), 10000);
}

// A bulk job that cannot have the file's write lock refuses before it writes.
TEST(RecordSave, ABulkJobThatCannotLockTheFileWritesNothing) {
    ShownMember f;
    dao::Database holder = dao::Database::Open(gDbMember.Name());
    // Takes the write lock and keeps it without writing anything, so whatever changes in the file
    // would come from the bulk job.
    holder.BeginTrans();
    // Waits only 100 milliseconds for the lock, so the refusal comes quickly.
    dao::Database b = dao::Database::Open(gDbMember.Name(), {false, {}, 100});
    // Stays 0 if the job throws nothing, and the comparison with the error number then fails.
    int number = 0;
    try {
        BulkAmounts::applyBulk(b, {rowOf(b, 1000000)}, twelveMonthsOf7770());
    } catch (const AppError& e) {
        number = e.number;
    }
    holder.Rollback();
    EXPECT_EQ(number, dao::err::InUse);
    // A job that had begun to write would have left up to twelve months here; the single row is
    // the one stored by the fixture.
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1000000), 1);
    EXPECT_EQ(f.month3("금액").toInt(), 10000);
}

}  // namespace
