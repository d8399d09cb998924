/*
 * Checks how the amount to withdraw from a member is worked out and which members are listed for a
 * month. The first tests feed plain values to the amount rule and the fee-rate reader; the fixture
 * tests then store members and dues and let withdrawalRows and pfMisu apply the same fee rule to
 * database rows. Months count from zero, so 8 is September and 11 December, and a row with month
 * 12 lies outside the year.
 */
#include "cms/WithdrawalList.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/sys/Sys.h"

#include <gtest/gtest.h>

namespace {

QList<QVariant> amounts(std::initializer_list<qint64> a) {
    QList<QVariant> out;
    for (qint64 v : a) out << QVariant(v);
    return out;
}

// Each earlier month gets its fee and is rounded on its own before the sum; the month itself is
// added without a fee. With rate 5, 10000 becomes 10500, and the month's 10000 makes 20500. With
// flat set, 19800 and 17600 take fixed surcharges of 400 and 350 instead of the percentage, and
// other amounts are rounded to tens after the fee.
TEST(WithdrawalList, AmountRuleAddsTheLateFeeOfEarlierMonths) {
    struct Case { QList<QVariant> earlier; QVariant month; double rate; bool flat; qint64 out; };
    const Case cases[] = {
        {amounts({10000}), 10000, 5, false, 20500},
        {amounts({10030}), 10000, 5, false, 20532},   // 10531.5 to the even 10532
        {amounts({19800}), QVariant(), 5, true, 20200},
        {amounts({17600}), QVariant(), 0, true, 17950},  // whatever the rate
        {amounts({10050}), QVariant(), 5, true, 10550},  // 10552.5, 10552, tens
        {amounts({10050}), QVariant(), 5, false, 10552},
        {amounts({13100}), QVariant(), 5, true, 13760},  // 13755 rounds up to tens
        {amounts({19800, 19800}), 1000, 5, true, 41400},
        {{}, 12345, 5, true, 12345},                  // the month alone: no fee, no tens
        {amounts({10000}), 10000, 0, true, 20000},     // rate 0: plain sums
        {{QVariant(), QVariant(qint64(100))}, QVariant(), 10, false, 110},  // a Null month passed over
        {amounts({2147483647}), 1, 0, false, 2147483648},                   // past 32 bits
        {amounts({2000000000, 2000000000}), 2000000000, 5, true, 6200000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cms::withdrawalAmount(c.earlier, c.month, c.rate, c.flat), c.out) << c.out;
    // 1e19 is beyond the signed 64-bit range, which ends near 9.22e18, so the sum is refused with
    // an exception and not wrapped.
    EXPECT_THROW(cms::withdrawalAmount({1e19}, 1, 0, false), AppError);
}

TEST(WithdrawalList, LateFeeRateIsReadAndNeverCreated) {
    TempHome home;
    const QString folder = sys::programFolder();
    // A missing option file means rate 0, and reading must not leave a new file behind. An empty
    // file gives 0 as well.
    EXPECT_EQ(cms::lateFeeRate(folder), 0);
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("간격등two.opt"))));
    home.write(QStringLiteral("간격등two.opt"), "5\r\n");
    EXPECT_EQ(cms::lateFeeRate(folder), 5);
    home.write(QStringLiteral("간격등two.opt"), "");
    EXPECT_EQ(cms::lateFeeRate(folder), 0);
    // The leading number is taken and the text after it is ignored, so " %" does no harm.
    home.write(QStringLiteral("간격등two.opt"), "2.5 %\r\n");
    EXPECT_EQ(cms::lateFeeRate(folder), 2.5);
}

class WithdrawalRowsTest : public ::testing::Test {
protected:
    TempHome home;
    dao::Database& db = gDbMember;
    WithdrawalRowsTest() { fixture::openMemberFolder(sys::programFolder()); }
    ~WithdrawalRowsTest() override { gDbMember.Close(); }
    // The defaults describe a member who belongs in the list: transfer group, 납입유무 "1" and 입력일시
    // "0". A test changes one of them to see the member drop out. The account text carries
    // codeman, so a listed row can be traced back to its member.
    void member(qint64 codeman, const char* code, const char* group = "자동이체", const char* free = "1",
                const char* excluded = "0") {
        fixture::addMember(db, codeman, {{QStringLiteral("참고14"), QString::fromUtf8(code)},
                                         {QStringLiteral("그룹"), QString::fromUtf8(group)},
                                         {QStringLiteral("납입유무"), QString::fromUtf8(free)},
                                         {QStringLiteral("입력일시"), QString::fromUtf8(excluded)},
                                         {QStringLiteral("참고2"), QStringLiteral("acct%1").arg(codeman)}});
    }
    // Keyed by payer number, so a test can look up an amount without knowing its row. The map
    // sorts its keys as text, "10" before "9", which is why the order of the list is checked on
    // withdrawalRows itself.
    QMap<QString, qint64> list(int month = 8, double rate = 5) {
        QMap<QString, qint64> out;
        for (const cms::WithdrawalRow& r : cms::withdrawalRows(db, 2024, month, rate, false)) out[r.payer] = r.amount;
        return out;
    }
};

TEST_F(WithdrawalRowsTest, GateAndSelectionFollowTheRule) {
    member(1, "10");
    fixture::addDues(db, 1, 2024, 7, 10000, 0);
    fixture::addDues(db, 1, 2024, 8, 10000, 0);
    member(2, "9");  // only the month
    fixture::addDues(db, 2, 2024, 8, 5000, 0);
    member(3, "11", "자동이체", "2");  // free of dues
    fixture::addDues(db, 3, 2024, 8, 5000, 0);
    member(4, "12", "자동이체", "1", "1");  // excluded from printing
    fixture::addDues(db, 4, 2024, 8, 5000, 0);
    member(5, "13");  // owes only after the month
    fixture::addDues(db, 5, 2024, 9, 5000, 0);
    member(6, "14");  // month paid, an earlier month not
    fixture::addDues(db, 6, 2023, 11, 10000, 0);
    fixture::addDues(db, 6, 2024, 8, 10000, 1, QStringLiteral("2024.09.25"));
    member(7, "15");  // only a row of 월 12 or more: in the gate, never in the amount
    fixture::addDues(db, 7, 2023, 12, 3000, 0);
    member(8, "16", "지로");  // another group
    fixture::addDues(db, 8, 2024, 8, 5000, 0);
    member(9, "17");  // a 13th-month row counts in the gate beside a real month
    fixture::addDues(db, 9, 2023, 12, 3000, 0);
    fixture::addDues(db, 9, 2024, 8, 1000, 0);

    // Members 3, 4, 5 and 8 fail the selection. Member 7 passes it on its month 12 row, but that
    // row adds nothing to the amount, so it is not listed either.
    const QList<cms::WithdrawalRow> rows = cms::withdrawalRows(db, 2024, 8, 5, false);
    QStringList order;
    for (const auto& r : rows) order << r.payer;
    EXPECT_EQ(order, (QStringList{"9", "10", "14", "17"}));  // "9" before "10"
    const QMap<QString, qint64> a = list();
    EXPECT_EQ(a["10"], 20500);
    EXPECT_EQ(a["9"], 5000);
    // September is already paid, so just the older debt counts: 10000 plus 5 percent.
    EXPECT_EQ(a["14"], 10500);
    EXPECT_EQ(a["17"], 1000);
    // The second row is payer "10", stored as member 1.
    EXPECT_EQ(rows[1].account, QStringLiteral("acct1"));
    EXPECT_EQ(list(8, 0)["10"], 20000);
    EXPECT_EQ(list(), list());  // the same twice
}

// Month 0 has no earlier month in its own year, so the comparison must go by year first: month 11
// of 2023 lies before month 0 of 2024. Month 1 of 2024 is later and stays out.
TEST_F(WithdrawalRowsTest, JanuaryTakesEveryUnpaidMonthOfEarlierYearsWithItsFee) {
    member(1, "1");
    fixture::addDues(db, 1, 2022, 5, 1000, 0);
    fixture::addDues(db, 1, 2023, 11, 1000, 0);
    fixture::addDues(db, 1, 2024, 0, 1000, 0);
    fixture::addDues(db, 1, 2024, 1, 1000, 0);
    EXPECT_EQ(list(0)["1"], 1050 + 1050 + 1000);
}

TEST_F(WithdrawalRowsTest, GiroNumberIsEmptyWhenNotSet) {
    // No row and a Null value both come back as an empty text.
    EXPECT_EQ(cms::giroNumber(db), QString());
    db.Execute(QStringLiteral("INSERT INTO viriAdd (ViriNo) VALUES (NULL)"));
    EXPECT_EQ(cms::giroNumber(db), QString());
    db.Execute(QStringLiteral("UPDATE viriAdd SET ViriNo = '1234567'"));
    EXPECT_EQ(cms::giroNumber(db), QStringLiteral("1234567"));
}

TEST_F(WithdrawalRowsTest, PfMisuGivesNothingUnlessTheMonthItselfIsOwed) {
    member(1, "1");
    fixture::addDues(db, 1, 2024, 7, 10030, 0);
    fixture::addDues(db, 1, 2023, 12, 9999, 0);  // a 13th month never counts
    fixture::addDues(db, 1, 2024, 8, 10000, 0);
    // 10030 with 5 percent is 10531.5, rounded to 10532, plus 10000 for the month. The 9999 of
    // month 12 is left out.
    EXPECT_EQ(cms::pfMisu(db, 1, 2024, 8, 5, false), 20532);
    EXPECT_EQ(cms::pfMisu(db, 1, 2024, 9, 5, false), 0);  // no row for the month
    // This and the next two updates name no member. They hit just member 1 because member 2 is
    // stored after them.
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1 WHERE 월 = 8"));
    EXPECT_EQ(cms::pfMisu(db, 1, 2024, 8, 5, false), 0);
    db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 금액 = 0 WHERE 월 = 8"));
    EXPECT_EQ(cms::pfMisu(db, 1, 2024, 8, 5, false), 0);
    db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = NULL WHERE 월 = 8"));
    EXPECT_EQ(cms::pfMisu(db, 1, 2024, 8, 5, false), 0);
    member(2, "2");
    fixture::addDues(db, 2, 2024, 6, 13100, 0);
    fixture::addDues(db, 2, 2024, 7, 19800, 0);
    fixture::addDues(db, 2, 2024, 8, 100, 0);
    // 13100 becomes 13755 and then 13760 in tens, 19800 takes its fixed 400, and 100 is the month
    // itself: 34060 in total.
    EXPECT_EQ(cms::pfMisu(db, 2, 2024, 8, 5, true), 13760 + 20200 + 100);
}

}  // namespace
