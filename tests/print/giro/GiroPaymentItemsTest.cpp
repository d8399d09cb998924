/*
 * Checks the slip items that look back from the print month: the withdrawal date, the billed month
 * and year, and the sentence about the last payment. Months are zero-based indexes as in the dues
 * table, so index 2 means March and its slip bills month "2". The last payment is read from dues
 * rows that each test adds, and the drawing test goes through the row dispatcher.
 */
#include "print/giro/GiroPaymentItems.h"

#include "GiroItemFixture.h"

using namespace GiroPaymentItems;

namespace {

class GiroPaymentItemsTest : public giro_fixture::ItemTest {};

TEST(GiroPaymentItems, TheMonthBeforeThePrintMonth) {
    EXPECT_EQ(withdrawalDate(2), QStringLiteral("2-25"));
    EXPECT_EQ(billingMonth(2), QStringLiteral("2"));
    EXPECT_EQ(billingYear(2024, 2), QStringLiteral("2024"));
    // Index 0 is January, so the month before it is December and the billing year drops to 2023.
    EXPECT_EQ(withdrawalDate(0), QStringLiteral("12-25"));
    EXPECT_EQ(billingMonth(0), QStringLiteral("12"));
    EXPECT_EQ(billingYear(2024, 0), QStringLiteral("2023"));
    EXPECT_EQ(withdrawalDate(11), QStringLiteral("11-25"));
}

TEST_F(GiroPaymentItemsTest, LastPaymentIsTheLatestPaidMonthBeforeThePrintMonth) {
    EXPECT_EQ(lastPayment(db, 1, 2024, 2, true), QString());
    // December was paid later (March 10) than January (January 31), yet January is named for a
    // March print: the billed month decides, not the payment date.
    fixture::addDues(db, 1, 2023, 11, 30000, 1, QStringLiteral("2024.03.10"));
    fixture::addDues(db, 1, 2024, 0, 25000, 1, QStringLiteral("2024.01.31"));
    fixture::addDues(db, 1, 2024, 2, 40000, 1, QStringLiteral("2024.02.01"));  // the print month itself
    fixture::addDues(db, 1, 2024, 1, 40000, 0);                               // unpaid
    EXPECT_EQ(lastPayment(db, 1, 2024, 2, true), QStringLiteral("지난 2024.01.31에 25,000원 보내주셨습니다"));
    // Earlier years count too.
    EXPECT_EQ(lastPayment(db, 1, 2024, 0, true), QStringLiteral("지난 2024.03.10에 30,000원 보내주셨습니다"));
    // Only the February row has 월 = 1. Its amount of 0 formats as no digits, leaving a bare 원.
    db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 0, 납입여부 = 1, 납입날짜 = '2024.02.28' WHERE 월 = 1"));
    EXPECT_EQ(lastPayment(db, 1, 2024, 2, false), QStringLiteral("지난 2024.02.28에 원 보내주셨습니다"));
    // A print that reads amount-0 rows as absent names the row before it.
    EXPECT_EQ(lastPayment(db, 1, 2024, 2, true), QStringLiteral("지난 2024.01.31에 25,000원 보내주셨습니다"));
}

TEST_F(GiroPaymentItemsTest, DrawsOneTextAtTheRow) {
    for (const char* c : {"인출일자", "청구한달", "청구년도", "최종입금일&입금액"}) {
        clear();
        EXPECT_TRUE(GiroPaymentItems::draw(row(c), env)) << c;
        ASSERT_EQ(drawn().size(), 1u) << c;
        EXPECT_FLOAT_EQ(drawn()[0].x, 20);
    }
    // The trailing space makes this a different item; contents are matched untrimmed and an
    // unknown one returns false.
    EXPECT_FALSE(GiroPaymentItems::draw(row("청구년도 "), env));
}

}  // namespace
