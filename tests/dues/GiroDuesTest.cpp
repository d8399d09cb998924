/*
 * Checks the reads that giro dues rest on: a single month, the unpaid months before a bound, and
 * their sum. Months are compared through a key of year times 100 plus the month from 0, so that
 * November 2023, month 10, is 202310 and rows of different years order correctly. Unpaid rows can
 * also be read once and cut at many bounds, and these cuts must equal a separate query for each
 * bound. The tests share one fixture with a new database each time.
 */
#include "dues/GiroDues.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// home is declared before db, so the database is closed before its directory is removed.
class GiroDuesTest : public ::testing::Test {
protected:
    GiroDuesTest() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
    }
    // Adds an unpaid row of member 1 whose amount is null and not 0, because the reads must cope
    // with both.
    void nullAmount(int year, int month) {
        db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부) VALUES (1, ?, ?, NULL, 0)"),
                   {year, month});
    }
    TempHome home;
    dao::Database db;
};

TEST_F(GiroDuesTest, KeyedRowAndZeroAmountsAsAbsent) {
    fixture::addDues(db, 1, 2024, 2, 30000, 1, QStringLiteral("2024.03.10"));
    fixture::addDues(db, 1, 2024, 3, 0, 0);
    fixture::addDues(db, 2, 2024, 2, 500, 0);
    const auto march = GiroDues::row(db, 1, 2024, 2, true);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->amount.toLongLong(), 30000);
    EXPECT_EQ(march->paid, 1);
    EXPECT_EQ(march->payDate, QStringLiteral("2024.03.10"));
    // The row with a zero amount exists; the last argument decides whether it is reported or
    // treated as absent.
    EXPECT_TRUE(GiroDues::row(db, 1, 2024, 3, false));
    EXPECT_FALSE(GiroDues::row(db, 1, 2024, 3, true));
    EXPECT_FALSE(GiroDues::row(db, 1, 2023, 2, false));
    EXPECT_EQ(fixture::dueRowCount(db, 1), 2);  // nothing deleted
}

TEST_F(GiroDuesTest, ArrearsAreUnpaidMonthsBeforeTheBoundOldestFirst) {
    fixture::addDues(db, 1, 2024, 1, 10000, 0);
    fixture::addDues(db, 1, 2023, 11, 10000, 0);
    fixture::addDues(db, 1, 2024, 0, 10000, 1);   // paid
    fixture::addDues(db, 1, 2023, 12, 10000, 0);  // no month
    fixture::addDues(db, 1, 2024, 2, 10000, 0);   // the bound itself
    fixture::addDues(db, 1, 2023, 5, 0, 0);       // zero
    nullAmount(2023, 6);
    // The bound is 202402 and is itself excluded. 202311 comes before 202401 although it was added
    // later, so the order is by key and not by insertion.
    QVector<int> keys;
    for (const GiroDues::Row& r : GiroDues::arrears(db, 1, GiroDues::key(2024, 2), true)) keys << GiroDues::key(r.year, r.month);
    EXPECT_EQ(keys, (QVector<int>{202311, 202401}));
    // Without skipping zeros, 202305 joins the two others and makes three. The row with a null
    // amount and the one under month 12 stay out either way.
    EXPECT_EQ(GiroDues::arrears(db, 1, GiroDues::key(2024, 2), false).size(), 3);
}

TEST_F(GiroDuesTest, UnpaidMonthsReadOnceCutAsEachBoundReadsThem) {
    fixture::addDues(db, 1, 2023, 11, 10000, 0);
    fixture::addDues(db, 1, 2023, 12, 8000, 0);   // no month, still a key
    fixture::addDues(db, 1, 2024, 0, 10000, 1);   // paid
    fixture::addDues(db, 1, 2024, 1, 0, 0);       // zero
    fixture::addDues(db, 1, 2024, 2, 7000, 0);
    fixture::addDues(db, 2, 2024, 1, 500, 0);     // another member
    nullAmount(2024, 3);
    const QVector<GiroDues::KeyedRow> all = GiroDues::unpaidMonthsKeyed(db, 1);
    const auto keys = [](const QVector<GiroDues::Row>& rows) {
        QVector<int> k;
        for (const GiroDues::Row& r : rows) k << GiroDues::key(r.year, r.month);
        return k;
    };
    // The bounds lie before, on, between and after the stored keys, so a cut that is off by one
    // row shows up, with the bound itself counted or not.
    for (const int bound : {202310, 202311, 202312, 202400, 202402, 202403, 202500})
        for (const bool inclusive : {false, true})
            EXPECT_EQ(keys(GiroDues::cutAt(all, bound, inclusive)),
                      keys(GiroDues::unpaidMonths(db, 1, bound, inclusive)))
                << bound << (inclusive ? " inclusive" : "");
    // 202312 is listed here although it is no real month, while arrears leaves it out. The zero of
    // 202401 and the null of 202403 are missing.
    EXPECT_EQ(keys(GiroDues::cutAt(all, 202500, true)), (QVector<int>{202311, 202312, 202402}));
    // The same comparison for arrears, whose bound is always left out, so cutAt is called with
    // false.
    for (const bool skipZero : {false, true}) {
        const QVector<GiroDues::KeyedRow> owed = GiroDues::arrearsKeyed(db, 1, skipZero);
        for (const int bound : {202311, 202312, 202402, 202403, 202500})
            EXPECT_EQ(keys(GiroDues::cutAt(owed, bound, false)), keys(GiroDues::arrears(db, 1, bound, skipZero)))
                << bound << (skipZero ? " without zeros" : "");
    }
}

TEST_F(GiroDuesTest, UnpaidSumUpToTheBoundWithEarlierYears) {
    // No matching row gives no value, so a caller can tell that apart from a sum of 0.
    EXPECT_FALSE(GiroDues::unpaidSum(db, 1, 202402, true));
    fixture::addDues(db, 1, 2023, 11, 10000, 0);
    fixture::addDues(db, 1, 2024, 2, 5000, 0);
    fixture::addDues(db, 1, 2024, 3, 7000, 0);   // later month
    fixture::addDues(db, 1, 2024, 1, 9000, 1);   // paid
    // The bound month counts here: 10000 + 5000. With 202400 as the bound below, the row of 202402
    // is too late and 10000 remains.
    EXPECT_EQ(GiroDues::unpaidSum(db, 1, 202402, true).value_or(-1), 15000);
    EXPECT_EQ(GiroDues::unpaidSum(db, 1, 202400, true).value_or(-1), 10000);
    EXPECT_FALSE(GiroDues::unpaidSum(db, 1, 202310, true));
}

}  // namespace
