/*
 * Tests the amount rules and the writing beneath the panel, directly against a database.
 * changeMonth alters one month for the selected members, while applyBulk writes a run of months
 * and three note fields per member. Both take row numbers of the member table, carry on after a
 * member fails, and return counts of done and failed members. changeMessage and bulkMessage turn
 * the request and that outcome into the closing text. Stored months count from 0, so March is 2,
 * whereas a BulkRun starts from an ordinary QDate.
 */
#include "platform/text/Val.h"
#include "dues/BulkAmounts.h"

#include "BulkFixture.h"
#include "platform/text/Cp949.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace BulkAmounts;

namespace {

const QString kNone;

// The month counts from 0, so the default of 2 is March 2024.
MonthChange change(ChangeMode mode, const QString& oldAmount, const QString& newAmount, int month = 2) {
    MonthChange c;
    c.year = 2024;
    c.month = month;
    c.mode = mode;
    c.oldAmount = oldAmount;
    c.newAmount = newAmount;
    return c;
}

// The default run of three months from November 2024 crosses the year end on purpose. The month
// count is text, as it comes from the combo box.
BulkRun bulk(AmountMode mode, const QString& amount = {}, const QString& months = QStringLiteral("3"),
             QDate start = QDate(2024, 11, 1)) {
    BulkRun r;
    r.startMonth = start;
    r.monthCount = months;
    r.mode = mode;
    r.amount = amount;
    // With this off, rows that already hold an amount are overwritten; the skip test sets it
    // itself.
    r.keepFilled = false;
    return r;
}

// Joins all files in the log folder, since the log is named after the day and these tests do not
// fix the clock. The bytes are CP949 and must be decoded before Korean text can be found in them.
QString logText(const TempHome& home) {
    QString all;
    for (const QString& name : QDir(home.file(QStringLiteral("Log"))).entryList(QDir::Files)) {
        QFile f(QDir(home.file(QStringLiteral("Log"))).filePath(name));
        f.open(QIODevice::ReadOnly);
        all += Cp949::decode(f.readAll());
    }
    return all;
}

}  // namespace

TEST(BulkAmounts, CutToTensReplacesTheLastDigit) {
    struct Case { qint64 in, out; };
    // The cut goes towards zero: -15 becomes -10, not -20, and -5 becomes 0.
    for (const Case c : {Case{12345, 12340}, {5, 0}, {-15, -10}, {-5, 0}, {0, 0}, {33333, 33330}, {15000, 15000}})
        EXPECT_EQ(cutToTens(c.in), c.out) << c.in;
}

TEST(BulkAmounts, TextsReadAsAmountsAndLeadingNumbers) {
    // Commas and a trailing 원 are accepted in an amount.
    EXPECT_EQ(amountOf(QStringLiteral("10,000원")), 10000);
    EXPECT_EQ(amountOf(QStringLiteral("-1,500")), -1500);
    // A box without an amount is refused, never read as 0.
    for (const char* refused : {"", "없음", "-", "원", "3,000,000,000"})
        EXPECT_THROW(amountOf(QString::fromUtf8(refused)), AppError) << refused;
    // Val stops at the first character that cannot belong to a number, so the comma turns 30,000
    // into 30. That suits a count such as "12개월" but not an amount, which has to go through
    // amountOf.
    EXPECT_EQ(text::Val(QStringLiteral("30,000")), 30);
    EXPECT_EQ(text::Val(QStringLiteral("  12개월")), 12);
    EXPECT_EQ(text::Val(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(text::Val(QStringLiteral("x3")), 0);
}

// ---- one month ----------------------------------------------------------------

TEST(BulkAmounts, PlainModeSetsEverySelectedMemberAndAddsMissingRowsUnpaid) {
    BulkFixture f;
    for (qint64 c : {1, 2, 3}) f.addMember(c);
    f.addDues(1, 2024, 2, 5000, 1, QStringLiteral("2024.03.05"));
    f.addDues(3, 2024, 2, 7000);
    // Member 1 has a paid row, member 2 has none and member 3 is left out of the selection, which
    // covers the three cases in one call.
    const Outcome o = changeMonth(f.db, {1, 2}, change(ChangeMode::Plain, kNone, QStringLiteral("10,000원")));
    EXPECT_EQ(o.done, 2);
    EXPECT_EQ(o.failed, 0);
    EXPECT_EQ(f.dues(1, 2024, 2), (DuesCell{10000, 1, QStringLiteral("2024.03.05")}));  // paid stays paid
    EXPECT_EQ(f.dues(2, 2024, 2), (DuesCell{10000, 0, QString()}));
    EXPECT_EQ(f.dues(3, 2024, 2), (DuesCell{7000, 0, QString()}));  // not selected

    // An empty new amount fails each member and writes nothing.
    const Outcome empty = changeMonth(f.db, {1}, change(ChangeMode::Plain, kNone, kNone));
    EXPECT_EQ(empty.failed, 1);
    EXPECT_EQ(f.dues(1, 2024, 2)->amount, 10000);
}

TEST(BulkAmounts, OldAmountModeChangesOnlyRowsHoldingTheOldAmount) {
    BulkFixture f;
    for (qint64 c : {1, 2, 3}) f.addMember(c);
    f.addDues(1, 2024, 2, 10000);
    f.addDues(2, 2024, 2, 15000);
    const MonthChange c = change(ChangeMode::OldAmount, QStringLiteral("10000"), QStringLiteral("12000"));
    const Outcome o = changeMonth(f.db, {1, 2, 3}, c);
    // done counts members handled without an error, not rows changed: member 2 is included
    // although its 15000 does not match and stays.
    EXPECT_EQ(o.done, 3);
    EXPECT_EQ(f.dues(1, 2024, 2)->amount, 12000);
    EXPECT_EQ(f.dues(2, 2024, 2)->amount, 15000);
    // Member 3 had no row. One is created with 0, and since 0 is not the old amount 10000 it does
    // not receive 12000.
    EXPECT_EQ(f.dues(3, 2024, 2), (DuesCell{0, 0, QString()}));
    EXPECT_EQ(changeMessage(QStringLiteral("3월 금액"), c, o),
              QStringLiteral("3월 금액의 3개 데이타를 '10000'에서\r\n'12000'로 변경하였습니다"));

    // An empty old amount matches rows holding 0, a new row among them.
    changeMonth(f.db, {3}, change(ChangeMode::OldAmount, kNone, QStringLiteral("9,000")));
    EXPECT_EQ(f.dues(3, 2024, 2)->amount, 9000);
}

TEST(BulkAmounts, DefaultModeTakesTheFeeAndKeepsTheAmountWithoutOne) {
    BulkFixture f;
    f.addMember(1, QStringLiteral("30,000"));
    f.addMember(2, QString());
    f.addMember(3, QStringLiteral("회비없음"));
    f.addDues(2, 2024, 0, 8000);
    f.addDues(3, 2024, 0, 6000);
    // The new amount "99" is ignored in this mode, where each member's own fee is used. Month 0 is
    // January.
    const MonthChange c = change(ChangeMode::DefaultAmount, kNone, QStringLiteral("99"), 0);
    const Outcome o = changeMonth(f.db, {1, 2, 3}, c);
    EXPECT_EQ(f.dues(1, 2024, 0)->amount, 30000);
    EXPECT_EQ(f.dues(2, 2024, 0)->amount, 8000);  // an empty fee keeps the amount
    EXPECT_EQ(f.dues(3, 2024, 0)->amount, 6000);  // a fee that is no amount fails the member
    // Member 2 counts as done although its amount was only kept; member 3 is the one failure.
    EXPECT_EQ(changeMessage(QStringLiteral("1월 금액"), c, o),
              QStringLiteral("1월 금액의 2개 데이타를 \r\n기본금액으로 적용하였습니다\r\n1건은 처리하지 못했습니다"));
    EXPECT_TRUE(logText(f.home).contains(QStringLiteral("회원번호 3: '회비없음'은(는) 금액이 아닙니다"))) << logText(f.home).toStdString();
}

TEST(BulkAmounts, NoSelectionWritesNothingAndReportsZero) {
    BulkFixture f;
    f.addMember(1);
    const MonthChange c = change(ChangeMode::Plain, kNone, QStringLiteral("5000"), 11);
    // An empty selection is not an error: nothing is written, and the message still reads normally
    // with a count of 0.
    const Outcome o = changeMonth(f.db, {}, c);
    EXPECT_EQ(f.duesRows(), 0);
    EXPECT_EQ(changeMessage(QStringLiteral("12월 금액"), c, o),
              QStringLiteral("12월 금액의 0개 데이타를 \r\n'5000'로 변경하였습니다"));
}

TEST(BulkAmounts, AMemberThatCannotBeStoredIsLeftAsItWasLoggedAndNotCounted) {
    BulkFixture f;
    for (qint64 c : {1, 2, 3}) f.addMember(c);
    // Member 2 is selected but no longer in the file.
    f.db.Execute(QStringLiteral("DELETE FROM 회원명부 WHERE codeman = 2"));
    const MonthChange c = change(ChangeMode::Plain, kNone, QStringLiteral("4000"));
    // The selection still names row 2 after its deletion, as a list loaded earlier would. Member 3
    // comes after the failure and must still be written.
    const Outcome o = changeMonth(f.db, {1, 2, 3}, c);
    EXPECT_EQ(o.done, 2);
    EXPECT_EQ(o.failed, 1);
    // No dues row may be created for a member that no longer exists.
    EXPECT_FALSE(f.dues(2, 2024, 2));
    EXPECT_EQ(f.dues(3, 2024, 2)->amount, 4000);
    EXPECT_EQ(changeMessage(QStringLiteral("3월 금액"), c, o),
              QStringLiteral("3월 금액의 2개 데이타를 \r\n'4000'로 변경하였습니다\r\n1건은 처리하지 못했습니다"));
    EXPECT_TRUE(logText(f.home).contains(QStringLiteral("ChangeDon.frm\tCommand1_Click")));

    // An amount that 금액 cannot hold fails every member.
    const Outcome big = changeMonth(f.db, {1, 3}, change(ChangeMode::Plain, kNone, QStringLiteral("9999999999")));
    EXPECT_EQ(big.done, 0);
    EXPECT_EQ(big.failed, 2);
    // Both members keep the 4000 from the earlier call.
    EXPECT_EQ(f.dues(1, 2024, 2)->amount, 4000);
}

// ---- a run of months -------------------------------------------------------------

TEST(BulkAmounts, ModesGiveTheMonthlyAmountCutToTens) {
    struct Case {
        AmountMode mode;
        const char* amount;
        const char* months;
        qint64 monthly;
        const char* total;
    };
    // The last column is the monthly amount after the cut times the months, not the total typed
    // in: 100,000 over 3 gives 33,330 a month, and 3 times that is 99,990. Rounding to a whole
    // number comes before the cut to tens.
    const Case cases[] = {
        {AmountMode::Total, "100,000", "3", 33330, "99990"},
        {AmountMode::Total, "50", "4", 10, "40"},      // 12.5 rounds to 12, cut to 10
        {AmountMode::Total, "70", "4", 10, "40"},      // 17.5 rounds to 18, cut to 10
        {AmountMode::Total, "100", "8", 10, "80"},     // 12.5 to even: 12
        {AmountMode::Monthly, "15,005", "2", 15000, "30000"},
        {AmountMode::Monthly, "12,345원", "1", 12340, "12340"},
        {AmountMode::Monthly, "-15", "1", -10, "-10"},
    };
    for (const Case& c : cases) {
        // A new database for each case keeps rows and notes of the previous one out of the checks.
        BulkFixture f;
        f.addMember(1);
        const BulkOutcome o = applyBulk(f.db, {1}, bulk(c.mode, QString::fromUtf8(c.amount), QString::fromUtf8(c.months),
                                                        QDate(2024, 3, 1)));
        EXPECT_EQ(o.done, 1) << c.amount;
        // The run starts in March, which is stored as month 2.
        EXPECT_EQ(f.dues(1, 2024, 2)->amount, c.monthly) << c.amount;
        EXPECT_EQ(o.lastAmount, c.monthly);
        EXPECT_EQ(f.notes(1), (QStringList{QStringLiteral("2024-03"), QString::fromUtf8(c.months),
                                           QString::fromUtf8(c.total)}))
            << c.amount;
    }
}

TEST(BulkAmounts, MonthsRunOnIntoTheNextYearAsNewUnpaidRows) {
    BulkFixture f;
    f.addMember(1);
    applyBulk(f.db, {1}, bulk(AmountMode::Monthly, QStringLiteral("20000")));
    // November and December are months 10 and 11 of 2024; the third month wraps to month 0 of
    // 2025.
    EXPECT_EQ(f.dues(1, 2024, 10), (DuesCell{20000, 0, QString()}));
    EXPECT_EQ(f.dues(1, 2024, 11), (DuesCell{20000, 0, QString()}));
    EXPECT_EQ(f.dues(1, 2025, 0), (DuesCell{20000, 0, QString()}));
    EXPECT_EQ(f.duesRows(), 3);
}

TEST(BulkAmounts, SkipBoxLeavesOnlyRowsHoldingAnAmount) {
    for (bool keep : {true, false}) {
        BulkFixture f;
        f.addMember(1);
        // This row is marked paid but holds 0, so it counts as unfilled and gets the new amount
        // whether or not the skip box is on. Its paid mark and date stay.
        f.addDues(1, 2024, 10, 0, 1, QStringLiteral("2024.11.02"));
        f.addDues(1, 2024, 11, 7000, 1, QStringLiteral("2024.12.03"));
        BulkRun r = bulk(AmountMode::Monthly, QStringLiteral("20000"));
        r.keepFilled = keep;
        applyBulk(f.db, {1}, r);
        EXPECT_EQ(f.dues(1, 2024, 10), (DuesCell{20000, 1, QStringLiteral("2024.11.02")}));
        // Only a row with a non-zero amount is protected: 7000 survives with the skip on and
        // becomes 20000 with it off.
        EXPECT_EQ(f.dues(1, 2024, 11), (DuesCell{keep ? 7000 : 20000, 1, QStringLiteral("2024.12.03")}));
        EXPECT_EQ(f.dues(1, 2025, 0), (DuesCell{20000, 0, QString()}));
    }
}

TEST(BulkAmounts, CopyPreviousTakesTheMonthBeforeTheStartAcrossTheYear) {
    BulkFixture f;
    f.addMember(1);
    f.addMember(2);
    // Month 11 of 2023 is December, the month before the January 2024 start.
    f.addDues(1, 2023, 11, 25000);
    const BulkOutcome o =
        applyBulk(f.db, {1, 2}, bulk(AmountMode::CopyPrevious, {}, QStringLiteral("2"), QDate(2024, 1, 1)));
    EXPECT_EQ(o.done, 2);
    EXPECT_EQ(f.dues(1, 2024, 0)->amount, 25000);
    EXPECT_EQ(f.dues(1, 2024, 1)->amount, 25000);
    // Without a previous month to copy, member 2 still counts as done and gets rows holding 0.
    EXPECT_EQ(f.dues(2, 2024, 0)->amount, 0);
    EXPECT_EQ(f.dues(2, 2024, 1)->amount, 0);
}

TEST(BulkAmounts, DefaultAmountReadsTheFeeWholeAndTheQuantityForItsAccount) {
    struct Case {
        const char* user;
        const char* fee;
        const char* quantity;
        qint64 monthly;
    };
    // For the first account the quantity plays no part: 12,345 with quantity 3 gives 12,340, not
    // 37,030. For the other account "3개" multiplies 10,000 to 30,000, while an empty quantity or
    // 600 leaves the fee as it is. An empty fee yields 0 here, unlike in changeMonth, where it
    // keeps the stored amount.
    const Case cases[] = {
        {"anyone", "30,000", "", 30000},
        {"anyone", "12,345", "3", 12340},
        {"anyone", "", "", 0},
        {"kite582716", "10,000", "3개", 30000},
        {"kite582716", "10,000", "600", 10000},
        {"kite582716", "10,000", "", 10000},
        {"kite582716", "0", "3", 0},
    };
    for (const Case& c : cases) {
        BulkFixture f;
        f.addMember(1, QString::fromUtf8(c.fee), QString::fromUtf8(c.quantity));
        BulkRun r = bulk(AmountMode::DefaultAmount, {}, QStringLiteral("1"), QDate(2024, 5, 1));
        r.userId = QString::fromUtf8(c.user);
        applyBulk(f.db, {1}, r);
        EXPECT_EQ(f.dues(1, 2024, 4)->amount, c.monthly) << c.user << " " << c.fee << " " << c.quantity;
    }
}

TEST(BulkAmounts, NotesAreLeftForSarnelAccountsAndZeroMonthsWriteOnlyNotes) {
    BulkFixture f;
    f.addMember(1);
    BulkRun r = bulk(AmountMode::Monthly, QStringLiteral("5000"), QStringLiteral("0"));
    applyBulk(f.db, {1}, r);
    EXPECT_EQ(f.duesRows(), 0);
    // The notes hold the start month, the month count and the total. With 0 months the total is 0
    // times 5000, and they are written even though no dues row is.
    EXPECT_EQ(f.notes(1), (QStringList{QStringLiteral("2024-11"), QStringLiteral("0"), QStringLiteral("0")}));

    BulkFixture g;
    g.addMember(1);
    r.monthCount = QStringLiteral("2");
    // The same run under this account writes its two dues rows but leaves the notes alone.
    r.userId = QStringLiteral("sarnel7");
    applyBulk(g.db, {1}, r);
    EXPECT_EQ(g.duesRows(), 2);
    EXPECT_EQ(g.notes(1), (QStringList{QStringLiteral("old9"), QStringLiteral("old11"), QStringLiteral("old10")}));
}

TEST(BulkAmounts, AFailureInsideAMemberPutsBackEveryRowOfThatMember) {
    BulkFixture f;
    for (qint64 c : {1, 2, 3}) f.addMember(c);
    // The trigger rejects member 2's January row, the last of the three months, so November and
    // December are already written when the error comes. ABORT undoes only the failing statement
    // in SQLite; putting back the earlier rows is up to applyBulk.
    f.db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON 금액 WHEN NEW.회원번호 = 2 AND NEW.월 = 0 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const BulkOutcome o = applyBulk(f.db, {1, 2, 3}, bulk(AmountMode::Monthly, QStringLiteral("3000")));
    EXPECT_EQ(o.done, 2);
    EXPECT_EQ(o.failed, 1);
    EXPECT_FALSE(f.dues(2, 2024, 10));  // written before the failure, put back
    EXPECT_EQ(f.notes(2), (QStringList{QStringLiteral("old9"), QStringLiteral("old11"), QStringLiteral("old10")}));
    EXPECT_EQ(f.dues(3, 2025, 0)->amount, 3000);
    EXPECT_TRUE(logText(f.home).contains(QStringLiteral("Top\tApplyBulkAmounts")));
    // The run passed here has no amount text. The 3000 in the message comes from the outcome's
    // lastAmount.
    EXPECT_EQ(bulkMessage(bulk(AmountMode::Monthly), o),
              QStringLiteral("2024년 11월~2025년 1월 금액의 2개 데이타를 \r\n'3000'원으로 변경하였습니다\r\n1건은 처리하지 못했습니다"));
}

TEST(BulkAmounts, TheSelectedRowIsReadAndWrittenWhenAnotherSharesItsRecordNumber) {
    BulkFixture f;
    f.addMember(5, QStringLiteral("2,000"));
    f.addMember(5, QStringLiteral("7,000"));
    // Both members carry number 5, so only the row number tells them apart; 2 means the second one
    // added.
    const BulkOutcome o = applyBulk(f.db, {2}, bulk(AmountMode::DefaultAmount, {}, QStringLiteral("1")));
    EXPECT_EQ(o.done, 1);
    EXPECT_EQ(f.dues(5, 2024, 10)->amount, 7000);  // the selected member's own fee
    // Reads by rowid because f.notes searches by member number, which two rows share here.
    const auto notes = [&](qint64 row) {
        return f.db.Scalar(QStringLiteral("SELECT 참고9 || '/' || 참고11 || '/' || 참고10 FROM 회원명부 WHERE rowid = ?"), {row})
            .toString();
    };
    EXPECT_EQ(notes(1), QStringLiteral("old9/old11/old10"));
    EXPECT_EQ(notes(2), QStringLiteral("2024-11/1/7000"));
}

TEST(BulkAmounts, AnAmountOutsideTheRangeCountsAsAFailure) {
    BulkFixture f;
    f.addMember(1, QStringLiteral("3,000,000,000"));
    f.addMember(2, QStringLiteral("1,000"));
    const BulkOutcome o = applyBulk(f.db, {1, 2}, bulk(AmountMode::DefaultAmount));
    EXPECT_EQ(o.done, 1);
    EXPECT_EQ(o.failed, 1);
    // The fee is refused before anything is stored for member 1: no dues row appears and the notes
    // are unchanged.
    EXPECT_FALSE(f.dues(1, 2024, 10));
    EXPECT_EQ(f.notes(1)[0], QStringLiteral("old9"));
}

TEST(BulkAmounts, CompletionMessagesByMode) {
    // The outcome is filled in by hand, as the messages depend only on the run and these numbers
    // and need no database.
    BulkOutcome o;
    o.done = 4;
    o.lastAmount = 33330;
    EXPECT_EQ(bulkMessage(bulk(AmountMode::DefaultAmount, {}, QStringLiteral("1")), o),
              QStringLiteral("11월 금액의 4개 데이타를 \r\n기본금액으로 적용하였습니다"));
    EXPECT_EQ(bulkMessage(bulk(AmountMode::CopyPrevious, {}, QStringLiteral("1")), o),
              QStringLiteral("11월 금액의 4개 데이타를 \r\n전월금액으로 적용하였습니다"));
    EXPECT_EQ(bulkMessage(bulk(AmountMode::Total, {}, QStringLiteral("1")), o),
              QStringLiteral("11월 금액의 4개 데이타를 \r\n'33330'원으로 변경하였습니다"));
    // The label names the months written.
    const struct {
        QDate start;
        const char* months;
        const char* label;
    } labels[] = {{QDate(2025, 1, 1), "12", "1월~12월 금액"},
                  {QDate(2024, 11, 1), "3", "2024년 11월~2025년 1월 금액"},
                  {QDate(2025, 3, 1), "2개월", "3월~4월 금액"},
                  {QDate(2025, 3, 1), "0", "3월 금액"}};
    for (const auto& l : labels)
        EXPECT_EQ(bulkMessage(bulk(AmountMode::DefaultAmount, {}, QString::fromUtf8(l.months), l.start), o),
                  QString::fromUtf8(l.label) + QStringLiteral("의 4개 데이타를 \r\n기본금액으로 적용하였습니다"))
            << l.months;
    EXPECT_EQ(amountModeOf(QStringLiteral("총금액")), AmountMode::Total);
    EXPECT_EQ(amountModeOf(QStringLiteral("월금액")), AmountMode::Monthly);
    EXPECT_EQ(amountModeOf(QStringLiteral("전월금액복사")), AmountMode::CopyPrevious);
    EXPECT_EQ(amountModeOf(QStringLiteral("기본금액적용")), AmountMode::DefaultAmount);
}
