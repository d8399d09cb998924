/*
 * Checks how dues rows are written, summed, carried from one database to another, deleted and
 * shown. A month in these rows counts from 0 to 11, and a row with month 12 stands for no month
 * and must stay out of balances. The carrying tests use two databases and cover columns that one
 * side lacks, rollbacks and large members. The later tests compare ShownDues, which reads several
 * members ahead and holds them, with plain reads of one member at a time. Held data must match
 * those reads after any write, including one made through another connection.
 */
#include "dues/DuesRows.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One database in its own temporary directory. dir must stay declared before db: the constructor
// builds the path of db from dir, and db is destroyed before the directory is removed.
struct DuesFile {
    QTemporaryDir dir;
    dao::Database db;
    // withDeposit creates 금액 with the extra column 입금액 as its last one. Tests that carry rows
    // between two files give each its own shape this way.
    explicit DuesFile(const QString& name = QStringLiteral("m.mdb"), bool withDeposit = false)
        : db(dao::Database::Create(QDir(dir.path()).filePath(name))) {
        fixture::createMemberTables(db, withDeposit);
    }
    // psWriteDuesMonth gets a table recordset with the primary key already chosen as its index, so
    // the order of these calls matters.
    dao::Recordset amounts() {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("금액"), dao::RecordsetType::Table);
        rs.setIndex(QStringLiteral("PrimaryKey"));
        return rs;
    }
    // Takes the same path as a display would: the query is bound to one member and its single
    // value, possibly null, is turned into the caption.
    QString caption(qint64 member) {
        return DuesRows::unpaidCaption(db.Scalar(DuesRows::unpaidSql(), {member}));
    }
    void addMember(qint64 codeman) {
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (codeman) VALUES (?)"), {codeman});
    }
};

TEST(DuesRows, MonthWriteAddsTheRowOnceThenChangesIt) {
    DuesFile f;
    dao::Recordset rs = f.amounts();
    psWriteDuesMonth(rs, 7, 2024, 3, 0, QStringLiteral("1,000원"), QString());
    // Same member, year and month as the write before, so the row is changed in place. Amount,
    // paid flag and date are all replaced.
    psWriteDuesMonth(rs, 7, 2024, 3, 1, QStringLiteral("2,500"), QStringLiteral("2024.04.05"));
    EXPECT_EQ(fixture::dueRowCount(f.db, 7), 1);
    const QVariantList row = f.db.OpenRecordset(QStringLiteral("SELECT * FROM 금액"), dao::RecordsetType::Snapshot).Values();
    EXPECT_EQ(row, (QVariantList{7, 2024, 3, 2500, 1, QStringLiteral("2024.04.05")}));
}

TEST(DuesRows, MonthWriteKeepsTheDigitsOfTheAmountBoxAndRefusesLetters) {
    struct Case {
        const char* box;
        qint64 stored;
    };
    const Case cases[] = {{"1,000원", 1000}, {"", 0}, {"  ", 0}, {"-500", -500}};
    DuesFile f;
    dao::Recordset rs = f.amounts();
    // Each accepted box gets a month of its own, so the amount can be read back by month alone.
    // After four cases month is 4, which has no row yet, and the refused boxes are tried there.
    int month = 0;
    for (const Case& c : cases) {
        psWriteDuesMonth(rs, 1, 2024, month, 0, QString::fromUtf8(c.box), QString());
        EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT 금액 FROM 금액 WHERE 월 = ?"), {month}).toLongLong(), c.stored) << c.box;
        ++month;
    }
    // Letters are no amount: not 0, not the digits among them, and no row.
    for (const char* box : {"abc", "1O,000", "-", "원"}) {
        try {
            psWriteDuesMonth(rs, 1, 2024, month, 0, QString::fromUtf8(box), QString());
            // Reached when no exception comes, so a write that quietly accepts letters fails the
            // test.
            ADD_FAILURE() << box << " was written";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, 13) << box;
        }
        // Checked after the exception has been caught: the amount must be refused before a row is
        // added, or an empty row would remain.
        EXPECT_EQ(f.db.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 월 = ?"), {month}).toInt(), 0) << box;
    }
}

TEST(DuesRows, UnpaidBalanceSumsUnpaidMonthsOfAllYears) {
    DuesFile f;
    EXPECT_EQ(f.caption(1), QStringLiteral("미수금 없음"));

    // Unpaid rows with a zero amount give a sum of 0, which is shown as a balance. That is not the
    // same as having no unpaid row, where the sum is null and the caption says there is none.
    fixture::addDues(f.db, 2, 2024, 0, 0, 0);
    fixture::addDues(f.db, 2, 2024, 1, 0, 0);
    EXPECT_EQ(f.caption(2), QStringLiteral("미수금 0 원"));

    // 10,000 of 2023 and 20,000 of 2024 make 30,000. The paid 5,000, the 7,000 under month 12 and
    // the row of member 4 stay out.
    fixture::addDues(f.db, 3, 2023, 11, 10000, 0);
    fixture::addDues(f.db, 3, 2024, 0, 20000, 0);
    fixture::addDues(f.db, 3, 2024, 1, 5000, 1, QStringLiteral("2024.02.01"));  // paid
    fixture::addDues(f.db, 3, 2024, 12, 7000, 0);                              // not a month
    fixture::addDues(f.db, 4, 2024, 0, 9000, 0);                               // another member
    EXPECT_EQ(f.caption(3), QStringLiteral("미수금 30,000 원"));

    // A member with nothing but paid rows gets the same caption as one without rows.
    fixture::addDues(f.db, 5, 2024, 0, 5000, 1, QStringLiteral("2024.01.10"));
    EXPECT_EQ(f.caption(5), QStringLiteral("미수금 없음"));
}

TEST(DuesRows, AmountBoxTextHidesZero) {
    struct Case {
        QVariant amount;
        const char* text;
    };
    // Null and zero both give an empty box, unlike the caption, which does show a zero balance.
    const Case cases[] = {{QVariant(), ""}, {0, ""}, {5, "5"}, {1234567, "1,234,567"}, {-500, "-500"},
                          {-1234, "-1,234"}, {100000000, "100,000,000"}};
    for (const Case& c : cases) EXPECT_EQ(DuesRows::amountText(c.amount), QString::fromUtf8(c.text)) << c.text;
}

TEST(DuesRows, YearMonthKeyOrdersMonthsAcrossYears) {
    EXPECT_EQ(DuesRows::yearMonthKey(2024, 0), QStringLiteral("202400"));
    EXPECT_EQ(DuesRows::yearMonthKey(2023, 11), QStringLiteral("202311"));
    // The keys are compared as text, which works because the month is padded to two digits: 202311
    // comes before 202400, the first month of the next year.
    QStringList keys = {DuesRows::yearMonthKey(2024, 1), DuesRows::yearMonthKey(2023, 11), DuesRows::yearMonthKey(2024, 0)};
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("202311"), QStringLiteral("202400"), QStringLiteral("202401")}));
}

TEST(DuesRows, CarriedRowsTakeTheTargetsNextNumberWhenTheirsIsTaken) {
    DuesFile source, target(QStringLiteral("t.mdb"));
    fixture::addDues(source.db, 10, 2024, 0, 1000, 1, QStringLiteral("2024.01.02"));
    fixture::addDues(source.db, 10, 2024, 1, 2000, 0);
    target.addMember(10);
    target.addMember(40);
    fixture::addDues(target.db, 41, 2020, 5, 99, 0);  // stale rows under the number that is given

    // Number 10 is taken in the target, so the member gets one more than the highest codeman
    // there, 40 + 1 = 41. Dues rows already filed under 41 don't make that number count as taken.
    const qint64 number = DuesRows::targetMemberNumber(target.db, 10);
    EXPECT_EQ(number, 41);
    DuesRows::carryDuesRows(source.db, 10, target.db, number);
    dao::Recordset rows = target.db.OpenRecordset(
        QStringLiteral("SELECT * FROM 금액 WHERE 회원번호 = 41 ORDER BY 월"), dao::RecordsetType::Snapshot);
    // Two rows and not three: the stale row of 2020 under 41 was removed before the new ones came
    // in, so the member doesn't inherit dues of somebody else.
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.Values(), (QVariantList{41, 2024, 0, 1000, 1, QStringLiteral("2024.01.02")}));
    EXPECT_EQ(fixture::dueRowCount(source.db, 10), 2);  // the caller removes them
    // A number that no member of the target has is kept as it is.
    EXPECT_EQ(DuesRows::targetMemberNumber(target.db, 77), 77);
}

TEST(DuesRows, CarryingAMemberWithoutRowsLeavesTheTargetAlone) {
    DuesFile source, target(QStringLiteral("t.mdb"));
    fixture::addDues(target.db, 5, 2024, 0, 300, 0);
    // With nothing to carry, the rows the target already holds under this number are left alone.
    // The clearing seen in the test above happens for a member that brings rows.
    DuesRows::carryDuesRows(source.db, 5, target.db, 5);
    EXPECT_EQ(fixture::dueRowCount(target.db, 5), 1);
}

TEST(DuesRows, TargetGainsTheSourcesReceivedAmountColumnWithinTheCallersTransaction) {
    DuesFile source(QStringLiteral("s.mdb"), true), target(QStringLiteral("t.mdb"));
    // The values are given without column names, so they depend on the column order of the table,
    // with 입금액 last.
    source.db.Execute(QStringLiteral("INSERT INTO 금액 VALUES (1, 2024, 0, 1000, 1, '2024.01.02', 600)"));
    {
        // The transaction is never committed, so leaving the block rolls it back. The added column
        // must go with the rows, which means that the carry may not commit anything by itself.
        dao::Transaction move(target.db);  // the caller's move, given up
        DuesRows::carryDuesRows(source.db, 1, target.db, 1);
    }
    EXPECT_LT(target.db.GetTableDef(QStringLiteral("금액"))->fieldIndex(QStringLiteral("입금액")), 0);
    EXPECT_EQ(fixture::dueRowCount(target.db, 1), 0);

    // The column is gone again after the rollback, so this carry has to add it anew before 600 can
    // be stored.
    DuesRows::carryDuesRows(source.db, 1, target.db, 7);
    EXPECT_EQ(target.db.Scalar(QStringLiteral("SELECT 입금액 FROM 금액 WHERE 회원번호 = 7")).toLongLong(), 600);

    DuesFile both(QStringLiteral("b.mdb"), true);
    // Here the target has the column from the start, and the carry must not try to add it a second
    // time.
    DuesRows::carryDuesRows(source.db, 1, both.db, 1);
    EXPECT_EQ(both.db.Scalar(QStringLiteral("SELECT 입금액 FROM 금액")).toLongLong(), 600);
    // A target column the source lacks stays empty.
    DuesFile plain(QStringLiteral("p.mdb"));
    fixture::addDues(plain.db, 3, 2024, 0, 500, 0);
    DuesRows::carryDuesRows(plain.db, 3, both.db, 3);
    EXPECT_TRUE(both.db.Scalar(QStringLiteral("SELECT 입금액 FROM 금액 WHERE 회원번호 = 3")).isNull());
}

TEST(DuesRows, OneCarrierForManyMembersSeesTheTargetsColumnsGoAndCome) {
    DuesFile source(QStringLiteral("s.mdb"), true), target(QStringLiteral("t.mdb"));
    source.db.Execute(QStringLiteral("INSERT INTO 금액 VALUES (1, 2024, 0, 1000, 1, '2024.01.02', 600)"));
    source.db.Execute(QStringLiteral("INSERT INTO 금액 VALUES (2, 2024, 1, 2000, 0, '', 700)"));
    // One carrier serves several members and outlives the rollback below, so whatever it remembers
    // of the target's columns can become untrue between two calls.
    DuesRows::DuesCarrier carrier(source.db, target.db);
    {
        dao::Transaction move(target.db);  // the added column goes with this member
        carrier.carry(1, 1);
    }
    // The column added for member 1 was rolled back. A carrier that still believed it was there
    // would fail or lose the 700.
    carrier.carry(2, 2);
    carrier.carry(1, 3);
    EXPECT_EQ(target.db.Scalar(QStringLiteral("SELECT 입금액 FROM 금액 WHERE 회원번호 = 2")).toLongLong(), 700);
    EXPECT_EQ(target.db.Scalar(QStringLiteral("SELECT 입금액 FROM 금액 WHERE 회원번호 = 3")).toLongLong(), 600);
    EXPECT_EQ(fixture::dueRowCount(target.db, 1), 0);
}

TEST(DuesRows, AMemberOfManyYearsIsCarriedWholeRowForRow) {
    DuesFile source, target(QStringLiteral("t.mdb"));
    // Thirteen years: more rows than one statement takes, and a last part of another count.
    for (int year = 2000; year < 2013; ++year)
        for (int month = 0; month < 12; ++month)
            fixture::addDues(source.db, 4, year, month, year * 100 + month, month % 3 == 0,
                             month % 3 == 0 ? QStringLiteral("%1.01.02").arg(year) : QString());
    // A member with a single row follows the large one, so the carrier must go from many rows at a
    // time to just one without keeping anything of the former.
    fixture::addDues(source.db, 5, 2024, 0, 1, 0);
    DuesRows::DuesCarrier carrier(source.db, target.db);
    carrier.carry(4, 9);
    carrier.carry(5, 10);
    // Reads the rows without the member number, since that changes on the way (4 becomes 9), and
    // in a fixed order so that two lists can be compared directly.
    const auto rows = [](dao::Database& db, qint64 member) {
        QVector<QVariantList> got;
        db.ForEachRow(QStringLiteral("SELECT 년도, 월, 금액, 납입여부, 납입날짜 FROM 금액 WHERE 회원번호 = ? ORDER BY 년도, 월"),
                      {member}, [&](const QVariantList& row) { got << row; });
        return got;
    };
    // 13 years of 12 months are 156 rows. The count is checked by itself because two empty lists
    // would also be equal.
    EXPECT_EQ(rows(target.db, 9).size(), 156);
    EXPECT_EQ(rows(target.db, 9), rows(source.db, 4));
    EXPECT_EQ(rows(target.db, 10), rows(source.db, 5));
}

TEST(DuesRows, RemovalTakesEveryRowOfTheMember) {
    DuesFile f;
    fixture::addDues(f.db, 1, 2023, 0, 1, 0);
    fixture::addDues(f.db, 1, 2024, 0, 1, 0);
    fixture::addDues(f.db, 2, 2024, 0, 1, 0);
    DuesRows::deleteDuesRows(f.db, 1);
    EXPECT_EQ(fixture::dueRowCount(f.db, 1), 0);
    EXPECT_EQ(fixture::dueRowCount(f.db, 2), 1);
}

}  // namespace

namespace {

// What the record display read member by member before.
struct ReadAlone {
    // Indexed by month from 0; a month without a row has an empty list.
    std::array<QVariantList, 12> months;
    // Null when the member has no unpaid row, which differs from a sum of 0.
    QVariant unpaid;
};
// The reference for the tests below: it reads straight from the database on every call and holds
// nothing.
ReadAlone readAlone(dao::Database& db, qint64 member, int year) {
    return {DuesRows::yearRows(db, member, year).months,
            db.OpenRecordset(DuesRows::unpaidSql(), dao::RecordsetType::Snapshot, {member}).Value(QStringLiteral("misu"))};
}

// Compares what shown gives for one member with a fresh read. ahead lists the members that may be
// read along with this one; it is handed over as a callback, so shown can ask for it when it needs
// to read.
void expectAsAlone(DuesRows::ShownDues& shown, dao::Database& db, qint64 member, int year, const QVector<qint64>& ahead) {
    SCOPED_TRACE(member);
    const ReadAlone alone = readAlone(db, member, year);
    const DuesRows::ShownDues::Member& held = shown.member(db, member, year, [&] { return ahead; });
    EXPECT_EQ(held.months.memberNo, member);
    EXPECT_EQ(held.months.year, year);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(held.months.months[m], alone.months[m]) << m;
    // Two kinds of absence meet here: an empty optional means that the balance could not be worked
    // out, a null value inside it that nothing is owed. The check ends this helper before the
    // value is dereferenced.
    ASSERT_TRUE(held.unpaid.has_value());
    EXPECT_EQ(held.unpaid->isNull(), alone.unpaid.isNull());
    EXPECT_EQ(DuesRows::unpaidCaption(*held.unpaid), DuesRows::unpaidCaption(alone.unpaid));
}

}  // namespace

TEST(DuesRows, MembersReadTogetherShowAsEachReadAlone) {
    DuesFile f;
    fixture::addDues(f.db, 1, 2023, 11, 10000, 0);
    fixture::addDues(f.db, 1, 2024, 0, 20000, 0);
    fixture::addDues(f.db, 1, 2024, 1, 5000, 1, QStringLiteral("2024.02.01"));
    fixture::addDues(f.db, 1, 2024, 12, 7000, 0);  // not a month
    fixture::addDues(f.db, 2, 2023, 3, 3000, 0);   // another year only
    fixture::addDues(f.db, 4, 2024, 5, 0, 0);      // an unpaid nothing
    fixture::addDues(f.db, 5, 2024, 0, 5000, 1, QStringLiteral("2024.01.10"));
    const QVector<qint64> all{1, 2, 3, 4, 5, 6};
    DuesRows::ShownDues shown;
    for (qint64 m : all) expectAsAlone(shown, f.db, m, 2024, all);
    // The same object is asked for another year. The months must change with it, while the balance
    // covers all years and stays the same.
    for (qint64 m : all) expectAsAlone(shown, f.db, m, 2023, all);
    DuesRows::ShownDues alone;
    // With nobody listed to read ahead, the member asked for must still be read.
    expectAsAlone(alone, f.db, 1, 2024, {});

    // Amounts that are not whole numbers are summed as the engine sums them.
    f.db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (6, 2024, 2, 1500.5, 0)"));
    f.db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (6, 2023, 2, 0.25, 0)"));
    for (qint64 m : all) expectAsAlone(shown, f.db, m, 2024, all);
    // 1500.5 of 2024 and 0.25 of 2023 make 1500.75, so the sum may not be cut to a whole number.
    EXPECT_EQ(shown.member(f.db, 6, 2024, {}).unpaid->toDouble(), 1500.75);

    // A date held as bytes, as a number or empty reads as the text field it is in, as alone.
    DuesFile g;
    fixture::addDues(g.db, 1, 2024, 0, 1000, 1, QStringLiteral("2024.01.02"));
    g.db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES "
                                "(2, 2024, 3, 500, 1, X'323032342E30342E3031'), (2, 2024, 4, 500, 1, 20240501), "
                                "(2, 2024, 5, NULL, NULL, '')"));
    DuesRows::ShownDues bytes;
    for (qint64 m : {1, 2}) expectAsAlone(bytes, g.db, m, 2024, {1, 2});
}

TEST(DuesRows, AnUnpaidSumPastTheRangeLeavesOnlyItsOwnMemberWithoutABalance) {
    TempHome home;
    DuesFile f;
    // Odd months are paid, so each member owes six months of 10,000. For member 2 the first
    // becomes the largest 64-bit whole number, and the other five push the sum past it.
    for (qint64 m : {1, 2, 3})
        for (int month = 0; month < 12; ++month) fixture::addDues(f.db, m, 2024, month, 10000, month % 2);
    // Member 2's unpaid rows add up past the largest whole number.
    f.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 9223372036854775807 WHERE 회원번호 = 2 AND 월 = 0"));
    const QVector<qint64> all{1, 2, 3};
    const QString log = QStringLiteral("Log/") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
    // Read ahead from either side and alone: the neighbours show whole each time.
    for (const QVector<qint64>& ahead : {all, QVector<qint64>{3, 2, 1}, QVector<qint64>{}}) {
        // Each pass starts without a log, so that the line counted at its end comes from this
        // pass.
        QFile::remove(home.file(log));
        DuesRows::ShownDues shown;
        for (qint64 m : ahead.isEmpty() ? all : ahead) {
            // Member 2 can't go through expectAsAlone, which requires a balance and sums it alone,
            // where the sum fails as well.
            if (m == 2) continue;
            expectAsAlone(shown, f.db, m, 2024, ahead);
        }
        const DuesRows::ShownDues::Member& held = shown.member(f.db, 2, 2024, [&] { return ahead; });
        EXPECT_FALSE(held.unpaid.has_value());
        // The failed sum costs the balance but not the months, which still match a plain read.
        EXPECT_EQ(held.months.months, DuesRows::yearRows(f.db, 2, 2024).months);
        EXPECT_EQ(held.months.months[5].value(1).toLongLong(), 10000);
        const QByteArray written = home.read(log);
        // One line in total: the failure is logged when member 2 is shown, not while a neighbour
        // is read together with it, and not twice.
        EXPECT_EQ(written.count('\n'), 1) << written.toStdString();
        EXPECT_TRUE(written.contains("psShowUnpaid")) << written.toStdString();
    }
}

TEST(DuesRows, HeldMembersAreReadAgainAfterAWriteOfThisOrAnotherConnection) {
    DuesFile f;
    for (qint64 m : {1, 2, 3}) fixture::addDues(f.db, m, 2024, 0, 1000 * m, 0);
    const QVector<qint64> all{1, 2, 3};
    DuesRows::ShownDues shown;
    // Fills shown with all three members, so that the checks after each write would meet old
    // values if held data were not dropped.
    expectAsAlone(shown, f.db, 1, 2024, all);

    f.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 2500 WHERE 회원번호 = 2"));
    expectAsAlone(shown, f.db, 2, 2024, all);
    EXPECT_EQ(shown.member(f.db, 2, 2024, {}).unpaid->toLongLong(), 2500);

    // A second connection to the same file. Watching for writes made through f.db alone would
    // leave member 3 unpaid in what is held.
    dao::Database other = dao::Database::Open(f.db.Name());
    other.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = '2024.01.05' WHERE 회원번호 = 3"));
    expectAsAlone(shown, f.db, 3, 2024, all);
    // The single row of member 3 is now paid, so the sum is null and not 0.
    EXPECT_TRUE(shown.member(f.db, 3, 2024, {}).unpaid->isNull());
    other.Execute(QStringLiteral("DELETE FROM 금액 WHERE 회원번호 = 1"));
    expectAsAlone(shown, f.db, 1, 2024, all);
    // A deleted row must leave an empty month behind, not the last values held for it.
    EXPECT_TRUE(shown.member(f.db, 1, 2024, {}).months.months[0].isEmpty());
}
