/*
 * Runs the deposit import against real database files and workbooks and checks what it leaves: the
 * months marked paid, the notes, the outcome counts, the message shown and the log. The first
 * tests state the rules with small sheets whose arithmetic can be followed by hand, mostly through
 * ImportRun. Later ones book one sheet twice, with Booking::Together and Booking::RowByRow, on
 * separately built but equal databases and compare what is left behind, taking the row-by-row
 * result as the yardstick. The data is built anew for each booking, so its builders must give the
 * same rows every time.
 */
#include "dues/ResultSheets.h"

#include "DevService.h"
#include "ResultSheetFixture.h"
#include "platform/text/Cp949.h"
#include "shared/frmMsg.h"

#include <QFile>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace ResultSheets;

namespace {

// The log file is named after this day, which is why the tests read Log/20240701.log.
const QDateTime kIn2024(QDate(2024, 7, 1), QTime(9, 0));

// Member order matters: home is built first and destroyed last, because the database file and the
// sheets lie in it. The clock and the ui are not handed to run; they work by being alive while it
// executes, so a test that books without an ImportRun sets up its own FixedClock when it needs the
// date.
struct ImportRun {
    TempHome home;
    FixedClock clock{kIn2024};
    ScriptedUi ui;
    DuesDb dues{home};

    // Each call writes the same path again, so a second import in one test replaces the first
    // sheet. The default account is one for which no received amount is kept; tests that need that
    // column pass hoewon2.
    Outcome import(Variant v, const std::vector<Cells>& rows, const QString& account = QStringLiteral("someone")) {
        const QString path = writeSheet(home, QStringLiteral("결과/sheet.xlsx"), rows);
        return run(dues.db, v, path, account, "test");
    }
};

// A CMS row pays for the month before its date: 2024-06-25 gives May, stored as 4. The 30000
// covers May, then April and March going back, and is used up before December 2023. January and
// February carry the seed date and so do not show in paid().
TEST(ResultSheets, CmsPaymentMarksItsMonthThenEarlierMonthsNewestFirst) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "123");
    t.dues.months(c, 2023, 11, 1);                        // December 2023 unpaid
    t.dues.months(c, 2024, 0, 2, 10000, true);            // January, February paid
    t.dues.months(c, 2024, 2, 3);                         // March to May unpaid
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("123", "2024-06-25", "30000")});
    EXPECT_EQ(o.marked, 1);
    EXPECT_EQ(t.dues.paid(c), QStringList({"2024/2=2024.06.25", "2024/3=2024.06.25", "2024/4=2024.06.25"}));
    EXPECT_EQ(t.ui.texts(), QStringList({"1건 입금체크 하였습니다"}));
    EXPECT_EQ(t.ui.shown.at(0).title, QStringLiteral("회원관리"));
}

TEST(ResultSheets, BankPaymentStartsAtTheMonthOfItsDate) {
    // With a June row the 30000 pays June, May and April; without one nothing is taken for June,
    // and the whole sum goes to May, April and March. A bank row pays for the month of its own
    // date, unlike a CMS row.
    for (bool juneRow : {true, false}) {
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "123");
        t.dues.months(c, 2023, 11, 1);
        t.dues.months(c, 2024, 2, juneRow ? 4 : 3);
        const Outcome o = t.import(Variant::Bank, {bankHeading(), bankRow("123", "2024-06-25 10:31:02", "30,000")});
        EXPECT_EQ(o.marked, 1);
        // June first, the rest spread newest first.
        const QStringList expected = juneRow ? QStringList{"2024/3=2024.06.25", "2024/4=2024.06.25", "2024/5=2024.06.25"}
                                             : QStringList{"2024/2=2024.06.25", "2024/3=2024.06.25", "2024/4=2024.06.25"};
        EXPECT_EQ(t.dues.paid(c), expected) << juneRow;
    }
}

// 30000 at 10000 a month settles January, February and March, although the deposit month, May, is
// unpaid as well. The same sum on a CMS or bank row would begin at the newest end.
TEST(ResultSheets, AutoTransferPaysArrearsOldestFirst) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "123");
    t.dues.months(c, 2024, 0, 5);
    const Outcome o = t.import(Variant::AutoTransfer, {autoHeading(), autoRow("123", "20240525", "30000")});
    EXPECT_EQ(o.marked, 1);
    EXPECT_EQ(t.dues.paid(c), QStringList({"2024/0=2024.05.25", "2024/1=2024.05.25", "2024/2=2024.05.25"}));
}

TEST(ResultSheets, AutoTransferArrearsReachLastYearThenTheDepositMonthRemainderSpreadsOlder) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "123");
    t.dues.months(c, 2022, 11, 1);   // older than the arrears reach
    t.dues.months(c, 2023, 10, 2);   // November, December 2023
    t.dues.months(c, 2024, 5, 1);    // June 2024: the deposit month
    // Four unpaid months of 10000 take 40000 of the 50000. The 10000 left over finds no month to
    // pay, and the row still counts as marked.
    const Outcome o = t.import(Variant::AutoTransfer, {autoHeading(), autoRow("123", "20240625", "50000")});
    EXPECT_EQ(o.marked, 1);
    // Arrears: June 2024 (its year up to the deposit month), then 2023 oldest
    // first; what is left goes to the older years.
    EXPECT_EQ(t.dues.paid(c), QStringList({"2022/11=2024.06.25", "2023/10=2024.06.25",
                                           "2023/11=2024.06.25", "2024/5=2024.06.25"}));
}

TEST(ResultSheets, RowsGiveDepositMonthAndPaymentDate) {
    TempHome home;
    struct Case { Variant v; Cells cells; int year, month; const char* payDate; };
    // Stored months start at 0 and CMS steps one month back: 2024-01-25 becomes December 2023
    // (2023, 11), while the same date on a bank row stays January 2024 (2024, 0). A time or a
    // suffix after the date is ignored. payDate comes out with dots and is the date in the sheet,
    // not the deposit month.
    const Case cases[] = {
        {Variant::Cms, cmsRow("1", "2024-01-25", "1"), 2023, 11, "2024.01.25"},
        {Variant::Cms, cmsRow("1", "2024-06-25 00:00:00", "1"), 2024, 4, "2024.06.25"},
        {Variant::Cms, cmsRow("1", "2024.06.05 10:00:00", "1"), 2024, 4, "2024.06.05"},
        {Variant::Cms, cmsRow("1", "2024/06/05", "1"), 2024, 4, "2024.06.05"},
        {Variant::Bank, bankRow("1", "2024-01-25", "1"), 2024, 0, "2024.01.25"},
        {Variant::Bank, bankRow("1", "2024.06.05 10:00:00", "1"), 2024, 5, "2024.06.05"},
        {Variant::AutoTransfer, autoRow("1", "20240625", "1"), 2024, 5, "2024.06.25"},
        {Variant::AutoTransfer, autoRow("1", "20240625-01", "1"), 2024, 5, "2024.06.25"},
    };
    for (const Case& c : cases) {
        // Row 1 is left empty: readRow takes the row number it is given and needs no heading, so
        // the row under test is sheet row 2.
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(
            writeSheet(home, QStringLiteral("row.xlsx"), {Cells{}, c.cells}));
        const DepositRow r = readRow(c.v, s, 2);
        EXPECT_TRUE(r.dateOk);
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.payDate, QString::fromUtf8(c.payDate));
    }
    // Rejected forms: nothing, a month 13, a two-digit year, a one-digit month, a day February
    // lacks, and a letter in the day. readRow reports them through dateOk and leaves it to the
    // booking to fail the row.
    for (const char* bad : {"", "2024-13-01", "24-06-25", "2024-6-25", "2024-02-30", "2024-06-2x"}) {
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(
            writeSheet(home, QStringLiteral("row.xlsx"), {Cells{}, cmsRow("1", bad, "1")}));
        EXPECT_FALSE(readRow(Variant::Cms, s, 2).dateOk) << bad;
    }
}

TEST(ResultSheets, OnlyWhatTheVariantsTestSaysIsAPayment) {
    TempHome home;
    struct Case { Variant v; Cells cells; bool payment; qint64 amount; };
    // Whether a row is a payment and what amount it holds are separate answers: a refused
    // withdrawal still reads 30000 with payment false. CMS goes by the result text, bank by a
    // numeric code in column D, automatic transfer by the result and a code that is there. Amounts
    // of 0, below 0 or left empty are no payment.
    const Case cases[] = {
        {Variant::Cms, cmsRow("1", "2024-06-25", "30,000원"), true, 30000},
        {Variant::Cms, cmsRow("1", "2024-06-25", "30000", "잔액부족"), false, 30000},
        {Variant::Cms, cmsRow("1", "2024-06-25", "0"), false, 0},
        {Variant::Cms, cmsRow("1", "2024-06-25", "-5000"), false, -5000},
        {Variant::Cms, cmsRow("1", "2024-06-25", ""), false, 0},
        // No whole amount: the row pays and fails with its reason, never booked with its digits.
        {Variant::Cms, cmsRow("1", "2024-06-25", "없음"), true, 0},
        {Variant::Cms, cmsRow("1", "2024-06-25", "12500.5"), true, 0},
        {Variant::Bank, bankRow("123", "2024-06-25", "1O,000"), true, 0},
        {Variant::Bank, bankRow("123", "2024-06-25", "10000"), true, 10000},
        {Variant::Bank, bankRow("홍길동", "2024-06-25", "10000"), false, 10000},
        {Variant::AutoTransfer, autoRow("9", "20240625", "10000"), true, 10000},
        {Variant::AutoTransfer, autoRow("", "20240625", "10000"), false, 10000},
        {Variant::AutoTransfer, autoRow("9", "20240625", "10000", "N-잔액부족"), false, 10000},
    };
    for (const Case& c : cases) {
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(
            writeSheet(home, QStringLiteral("row.xlsx"), {Cells{}, c.cells}));
        const DepositRow r = readRow(c.v, s, 2);
        EXPECT_EQ(r.payment, c.payment) << c.cells.begin()->second.toStdString();
        EXPECT_EQ(r.amount, c.amount);
        // An amount of 0 on a payment means the text could not be read as a whole amount; a plain
        // 0 or an empty cell is no payment and so not a refusal. The two must stay apart, because
        // a refused amount makes its row count as failed.
        EXPECT_EQ(r.amountRefused, c.payment && c.amount == 0);
    }
}

TEST(ResultSheets, APaymentWhoseAmountIsNoWholeAmountFailsItsRowAndBooksNothing) {
    // Both accounts are run because hoewon2 also has the received amount written, and neither way
    // of marking may book digits picked out of such a text: 12500.5 must not become 125005 or
    // 12500, nor 1O,000, with a letter O, become 1000.
    for (const char* account : {"someone", "hoewon2"}) {
        ImportRun t;
        const qint64 a = t.dues.member(1000000, "1");
        const qint64 b = t.dues.member(1000001, "2");
        const qint64 c = t.dues.member(1000002, "3");
        for (qint64 m : {a, b, c}) t.dues.months(m, 2024, 0, 6);
        const Outcome o = t.import(Variant::Cms,
                                   {cmsHeading(), cmsRow("1", "2024-06-25", "12500.5"), cmsRow("2", "2024-06-25", "1O,000"),
                                    cmsRow("3", "2024-06-25", "10000")},
                                   QString::fromUtf8(account));
        EXPECT_EQ(o.marked, 1) << account;
        EXPECT_EQ(o.failed, 2) << account;
        EXPECT_TRUE(t.dues.paid(a).isEmpty()) << account;
        EXPECT_TRUE(t.dues.paid(b).isEmpty()) << account;
        EXPECT_EQ(t.dues.paid(c), QStringList({"2024/4=2024.06.25"})) << account;
    }
}

// 00123, 123 and 0123 are all the number 123. The member inserted first gets the payment although
// its codeman is the higher one, so the order is that of the stored rows. A code that reads as 0,
// like abc, matches nobody; otherwise such a row would pay the member whose code is blank.
TEST(ResultSheets, CodesMatchByNumericValueFirstMemberInStoredOrder) {
    ImportRun t;
    const qint64 first = t.dues.member(1000005, "123");
    const qint64 second = t.dues.member(1000001, "0123");
    const qint64 blank = t.dues.member(1000002, "");
    for (qint64 c : {first, second, blank}) t.dues.months(c, 2024, 4, 1);
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("00123", "2024-06-25", "10000"),
                                              cmsRow("777", "2024-06-25", "10000"),
                                              cmsRow("abc", "2024-06-25", "10000")});
    EXPECT_EQ(o.marked, 1);  // no member for 777, and a code of 0 finds none
    EXPECT_EQ(t.dues.paid(first), QStringList({"2024/4=2024.06.25"}));
    EXPECT_TRUE(t.dues.paid(second).isEmpty());
    EXPECT_TRUE(t.dues.paid(blank).isEmpty());
}

// The note is written for a row that matched a member even when it is no payment, as with the
// refused withdrawal here. A note of 51 characters is dropped whole and the old one stays, yet its
// payment is booked. The quotes in the first note must reach the field unchanged.
TEST(ResultSheets, CmsNoteReachesTheMemberForEveryMatchedRow) {
    ImportRun t;
    const qint64 paying = t.dues.member(1000000, "1", "old");
    const qint64 failing = t.dues.member(1000001, "2", "old");
    const qint64 longNote = t.dues.member(1000002, "3", "old");
    for (qint64 c : {paying, failing, longNote}) t.dues.months(c, 2024, 4, 1);
    const QString tooLong(51, QLatin1Char('x'));
    const Outcome o = t.import(Variant::Cms, {cmsHeading(),
                                              cmsRow("1", "2024-06-25", "10000", "출금성공", "6월 '정상'"),
                                              cmsRow("2", "2024-06-25", "10000", "잔액부족", "부족"),
                                              cmsRow("3", "2024-06-25", "10000", "출금성공", tooLong)});
    EXPECT_EQ(o.marked, 2);
    const QString sql = QStringLiteral("SELECT 참고11 FROM 회원명부 WHERE codeman = ?");
    EXPECT_EQ(t.dues.value(sql, {paying}).toString(), QStringLiteral("6월 '정상'"));
    EXPECT_EQ(t.dues.value(sql, {failing}).toString(), QStringLiteral("부족"));
    EXPECT_EQ(t.dues.value(sql, {longNote}).toString(), QStringLiteral("old"));
    EXPECT_EQ(t.dues.paid(longNote), QStringList({"2024/4=2024.06.25"}));
    EXPECT_TRUE(t.dues.paid(failing).isEmpty());
}

TEST(ResultSheets, ACmsNoteLeavesAMemberSharingTheRecordNumberAlone) {
    for (const Booking booking : {Booking::Together, Booking::RowByRow}) {
        SCOPED_TRACE(int(booking));
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1", "old");
        // Two members carry codeman 1000000 and differ in code. The row names code 1, so an update
        // by codeman alone would overwrite the note of code 9 too; the check therefore looks
        // members up by code.
        t.dues.member(1000000, "9", "mine");
        t.dues.months(c, 2024, 4, 1);
        const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(writeSheet(
            t.home, QStringLiteral("sheet.xlsx"), {cmsHeading(), cmsRow("1", "2024-06-25", "10000", "출금성공", "새 메모")}));
        EXPECT_EQ(markSheet(t.dues.db, Variant::Cms, &sheet, QStringLiteral("someone"), "test", booking).marked, 1);
        const QString sql = QStringLiteral("SELECT 참고11 FROM 회원명부 WHERE 참고14 = ?");
        EXPECT_EQ(t.dues.value(sql, {QStringLiteral("1")}).toString(), QStringLiteral("새 메모"));
        EXPECT_EQ(t.dues.value(sql, {QStringLiteral("9")}).toString(), QStringLiteral("mine"));
    }
}

TEST(ResultSheets, ReceivedAmountOnlyOnTheDepositMonthOfListedAccounts) {
    {
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1");
        const qint64 d = t.dues.member(1000001, "2");
        t.dues.months(c, 2024, 3, 2);  // April, May
        t.dues.months(d, 2024, 4, 1);
        // The 15000 pays May with 10000 and carries 5000 to April. May records the 10000 due, not
        // the 15000 paid, and April, reached by the spread, records nothing. A payment of 5000
        // against 10000 marks May paid and records 5000.
        const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("1", "2024-06-25", "15000"),
                                                  cmsRow("2", "2024-06-25", "5000")},
                                   QStringLiteral("hoewon2"));
        EXPECT_EQ(o.marked, 2);
        const QString sql = QStringLiteral("SELECT 입금액 FROM 금액 WHERE 회원번호 = ? AND 년도 = 2024 AND 월 = ?");
        EXPECT_EQ(t.dues.value(sql, {c, 4}).toLongLong(), 10000);
        EXPECT_TRUE(t.dues.value(sql, {c, 3}).isNull());  // paid by the spread
        EXPECT_EQ(t.dues.value(sql, {d, 4}).toLongLong(), 5000);  // part payment
        EXPECT_EQ(t.dues.paid(d), QStringList({"2024/4=2024.06.25"}));
    }
    {
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1");
        t.dues.months(c, 2024, 4, 1);
        EXPECT_EQ(t.import(Variant::Cms, {cmsHeading(), cmsRow("1", "2024-06-25", "5000")}).marked, 1);
        // For an account that is not listed the column is not even added to the table, while the
        // month is still marked paid.
        EXPECT_EQ(t.dues.db.GetTableDef(QStringLiteral("금액"))->fieldIndex(QStringLiteral("입금액")), -1);
        EXPECT_EQ(t.dues.paid(c), QStringList({"2024/4=2024.06.25"}));
    }
    {
        // The arrears phase of an automatic transfer never writes it.
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1");
        t.dues.months(c, 2024, 0, 6);
        EXPECT_EQ(t.import(Variant::AutoTransfer, {autoHeading(), autoRow("1", "20240625", "30000")},
                           QStringLiteral("hoewon2")).marked, 1);
        EXPECT_EQ(t.dues.paid(c).size(), 3);
        // count of a column skips nulls, so 0 means that no row got a received amount: the 30000
        // went to January, February and March as arrears, and June, the deposit month, stayed
        // unpaid.
        EXPECT_EQ(t.dues.value(QStringLiteral("SELECT count(입금액) FROM 금액")).toInt(), 0);
    }
}

TEST(ResultSheets, ImportingTheSameSheetAgainPaysNothingMore) {
    for (Variant v : {Variant::Cms, Variant::AutoTransfer}) {
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1");
        t.dues.months(c, 2024, 0, 4, 10000, true);
        // Both sheets pay May: the CMS row is dated in June, the transfer row in May. May takes
        // 10000 and nothing earlier is unpaid, so 10000 is left over. It must not go to June,
        // which lies after the deposit month, neither on the first import nor on the second.
        t.dues.months(c, 2024, 4, 2);  // May, June unpaid
        const std::vector<Cells> rows =
            v == Variant::Cms ? std::vector<Cells>{cmsHeading(), cmsRow("1", "2024-06-25", "20000")}
                              : std::vector<Cells>{autoHeading(), autoRow("1", "20240525", "20000")};
        EXPECT_EQ(t.import(v, rows).marked, 1);
        const QStringList once = t.dues.paid(c);
        ASSERT_EQ(once.size(), 1);
        const Outcome again = t.import(v, rows);
        EXPECT_EQ(again.marked, 0);
        EXPECT_EQ(again.alreadyPaid, 1);
        EXPECT_EQ(t.dues.paid(c), once);
        EXPECT_EQ(t.ui.texts().last(),
                  QStringLiteral("0건 입금체크 하였습니다\r\n1건은 이미 입금된 달이라 처리하지 않았습니다"));
    }
}

TEST(ResultSheets, RowsWithoutAMemberOrAPaymentAreCountedNamedAndLogged) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "1");
    t.dues.months(c, 2024, 4, 2);  // May, June unpaid
    // One row for each ending: booked, no such code, and a withdrawal that did not go through. The
    // log names the sheet row, heading included, so the second data row is row 3.
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("1", "2024-06-25", "10000"),
                                              cmsRow("999", "2024-06-25", "10000"),
                                              cmsRow("1", "2024-07-25", "10000", QStringLiteral("출금실패"))});
    EXPECT_EQ(o.marked, 1);
    EXPECT_EQ(o.noMember, 1);
    EXPECT_EQ(o.notPayment, 1);
    EXPECT_EQ(t.dues.paid(c), QStringList{"2024/4=2024.06.25"});
    EXPECT_EQ(t.ui.texts().last(), QStringLiteral("1건 입금체크 하였습니다\r\n"
                                                  "1건은 고객코드에 맞는 회원이 없어 처리하지 않았습니다\r\n"
                                                  "1건은 입금자료가 아니라 처리하지 않았습니다"));
    const QString log = Cp949::decode(t.home.read("Log/20240701.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("회원 없음: 행 3, 고객코드 999, 금액 10000"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("입금 아님: 행 4, 고객코드 1, 금액 10000, 결과 출금실패"))) << log.toStdString();
}

// The cells are the sheet's: a line break or a tab in one must not start a
// line or a field of its own in the log.
TEST(ResultSheets, CellTextsInTheLogCannotForgeALine) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "1");
    t.dues.months(c, 2024, 4, 2, 10000, true);
    // A whole log line in itself: line break, time and four tabs. It goes into the code, the
    // result and the date, which are cell texts the log repeats.
    const char* forged = "\n2024-07-01 09:00:00\tForged\tLine\t0\tx";
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow((std::string("999") + forged).c_str(), "2024-06-25", "10000"),
                                              cmsRow("1", "2024-07-25", "10000", QStringLiteral("출금실패") + QString::fromUtf8(forged)),
                                              cmsRow("1", "2024-06-25", "10000"),
                                              cmsRow("1", (std::string("2024-06-25") + forged).c_str(), "10000")});
    // Only the sum is checked, so the row with text after its date may end as failed or as already
    // paid.
    EXPECT_EQ(o.noMember + o.notPayment + o.alreadyPaid + o.failed, 4);
    const QStringList lines = Cp949::decode(t.home.read("Log/20240701.log")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
    for (const QString& line : lines) {
        // Four tabs part the five fields of a log line; one more would mean that a cell had opened
        // a field.
        EXPECT_EQ(line.count(u'\t'), 4) << line.toStdString();
        EXPECT_FALSE(line.contains(u'\n')) << line.toStdString();
    }
}

TEST(ResultSheets, RowsForAPaidMonthAreCountedNamedAndLogged) {
    ImportRun t;
    const qint64 paidOne = t.dues.member(1000000, "1");
    const qint64 open = t.dues.member(1000001, "2");
    t.dues.months(paidOne, 2024, 4, 1, 10000, true);  // May paid
    t.dues.months(open, 2024, 4, 1);                  // May unpaid
    // The third row differs from the first in date and amount and is still turned away: the paid
    // month decides, not a comparison with an earlier deposit.
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("1", "2024-06-25", "10000"),
                                              cmsRow("2", "2024-06-25", "10000"),
                                              cmsRow("1", "2024-06-26", "7000")});
    EXPECT_EQ(o.marked, 1);
    EXPECT_EQ(o.alreadyPaid, 2);
    EXPECT_EQ(o.failed, 0);
    EXPECT_EQ(t.ui.texts().last(),
              QStringLiteral("1건 입금체크 하였습니다\r\n2건은 이미 입금된 달이라 처리하지 않았습니다"));
    const QString log = Cp949::decode(t.home.read("Log/20240701.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("회원번호 %1, 날짜 2024-06-25, 금액 10000").arg(paidOne)));
    EXPECT_TRUE(log.contains(QStringLiteral("회원번호 %1, 날짜 2024-06-26, 금액 7000").arg(paidOne)));
    EXPECT_FALSE(log.contains(QStringLiteral("회원번호 %1,").arg(open)));
}

TEST(ResultSheets, DepositMonthWithoutRowAndNothingUnpaidStillCounts) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "1");
    t.dues.months(c, 2024, 0, 3, 10000, true);
    // A payment with nowhere to go is counted as marked, not as already paid: June 2024 has no
    // row, and the three months that exist are paid. No dues row changes.
    EXPECT_EQ(t.import(Variant::Bank, {bankHeading(), bankRow("1", "2024-06-25", "10000")}).marked, 1);
    EXPECT_TRUE(t.dues.paid(c).isEmpty());
}

TEST(ResultSheets, RefusedAndEmptySheetsChangeNothing) {
    struct Case { Variant v; std::vector<Cells> rows; const char* message; };
    // Headings are compared exactly, so a trailing blank is enough to refuse the sheet. Bank has a
    // refusal text of its own. A sheet with a good heading but no data row, or whose first data
    // row lacks the cell that ends the rows, gives the other message, with its full stop.
    const Case cases[] = {
        {Variant::Cms, {Cells{{B, "구분 "}}, cmsRow("1", "2024-06-25", "10000")}, "입금자료가 아닙니다"},
        {Variant::Cms, {Cells{}, cmsRow("1", "2024-06-25", "10000")}, "입금자료가 아닙니다"},
        {Variant::Bank, {cmsHeading(), bankRow("1", "2024-06-25", "10000")}, "은행 입금자료가 아닙니다"},
        {Variant::AutoTransfer, {bankHeading()}, "입금자료가 아닙니다"},
        {Variant::Cms, {cmsHeading()}, "입금체크할 자료가 없습니다."},
        {Variant::Bank, {bankHeading(), Cells{{A, "2024-06-25"}, {D, "1"}}}, "입금체크할 자료가 없습니다."},
    };
    for (const Case& c : cases) {
        ImportRun t;
        const qint64 m = t.dues.member(1000000, "1");
        t.dues.months(m, 2024, 4, 2);
        const Outcome o = t.import(c.v, c.rows);
        EXPECT_NE(o.end, Outcome::End::Done);
        EXPECT_EQ(t.ui.texts(), QStringList({QString::fromUtf8(c.message)}));
        EXPECT_TRUE(t.dues.paid(m).isEmpty());
        // No frmMsg may stay loaded after an import that ended early.
        EXPECT_EQ(frmMsg::loaded(), nullptr);
    }
    {
        // The run is opened while the workbook is read: refused, it leaves no received-amount column behind.
        ImportRun t;
        t.dues.member(1000000, "1");
        const auto received = [&] { return t.dues.db.GetTableDef(QStringLiteral("금액"))->fieldIndex(QStringLiteral("입금액")); };
        ASSERT_LT(received(), 0);
        EXPECT_EQ(t.import(Variant::Cms, {Cells{{B, "구분 "}}, cmsRow("1", "2024-06-25", "10000")}, QStringLiteral("hoewon2")).end,
                  Outcome::End::Refused);
        EXPECT_LT(received(), 0);
        // The same database then takes a good sheet, which proves that the column would have been
        // seen had the refused run added it.
        EXPECT_EQ(t.import(Variant::Cms, {cmsHeading(), cmsRow("1", "2024-06-25", "10000")}, QStringLiteral("hoewon2")).end,
                  Outcome::End::Done);
        EXPECT_GE(received(), 0);
    }
    ImportRun t;
    // A text file named .xlsx and a file that does not exist both end with the variant's refusal
    // message, not with an exception; the heading word in the plain text does not help.
    t.home.write("결과/plain.xlsx", "거래일시\r\n");
    run(t.dues.db, Variant::Bank, t.home.file("결과/plain.xlsx"), {}, "test");
    run(t.dues.db, Variant::Cms, t.home.file("결과/missing.xls"), {}, "test");
    EXPECT_EQ(t.ui.texts(), QStringList({"은행 입금자료가 아닙니다", "입금자료가 아닙니다"}));
}

TEST(ResultSheets, DataRowsEndAtTheFirstGapAndAfter25000Rows) {
    ImportRun t;
    const qint64 c = t.dues.member(1000000, "1");
    // 25 years of months, from January 2000 to December 2024, so May 2024 has a row to pay.
    t.dues.months(c, 2000, 0, 12 * 25);
    std::vector<Cells> rows{cmsHeading(), cmsRow("1", "2024-06-25", "10000"), Cells{{B, "CMS"}},
                            cmsRow("1", "2024-06-25", "10000")};
    EXPECT_EQ(t.import(Variant::Cms, rows).marked, 1);

    // Each variant's rows end at the first empty cell of its own column.
    struct Case { Variant v; Cells heading, row; int endColumn; };
    const Case cases[] = {
        {Variant::Cms, cmsHeading(), cmsRow("1", "2024-06-25", "10000"), R},
        {Variant::Bank, bankHeading(), bankRow("1", "2024-06-25", "10000"), B},
        {Variant::AutoTransfer, autoHeading(), autoRow("1", "20240625", "10000"), A},
    };
    for (const Case& c : cases) {
        // Rows 2 and 3 are whole, row 4 lacks the deciding cell and row 5 is whole again: the
        // count is 2, not 3 or 4, as nothing after the gap is counted. The deciding column is R
        // for CMS, B for bank and A for automatic transfer.
        Cells gap = c.row;
        gap.erase(c.endColumn);
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(
            writeSheet(t.home, QStringLiteral("결과/gap.xlsx"), {c.heading, c.row, c.row, gap, c.row}));
        EXPECT_EQ(dataRowCount(c.v, s), 2) << c.endColumn;
    }

    const QString path = t.home.file("결과/long.xlsx");
    {
        XlsxFixture x(path);
        x.text(1, B, "구분");
        // Writes kMaxDataRows + 1 data rows, one more than are taken. The closing brace below ends
        // the fixture before the file is opened.
        for (int r = 2; r <= kMaxDataRows + 2; ++r) x.text(r, R, "0");
    }
    const xl::SheetReader s = xl::SheetReader::openFirstSheet(path);
    EXPECT_EQ(dataRowCount(Variant::Cms, s), kMaxDataRows);
}

TEST(ResultSheets, FailedRowsAreLoggedLeftAsTheyWereAndReported) {
    ImportRun t;
    const qint64 ok = t.dues.member(1000000, "1");
    const qint64 locked = t.dues.member(1000001, "2");
    for (qint64 c : {ok, locked}) t.dues.months(c, 2024, 2, 3);
    // March of the second member cannot be written: its row fails half-way.
    t.dues.db.Execute(QStringLiteral(
        "CREATE TRIGGER lock_march BEFORE UPDATE ON 금액 WHEN NEW.회원번호 = 1000001 AND NEW.월 = 2 "
        "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    // The failing row stands first to show that later rows are still booked. It pays May and April
    // before March is refused, and both must be undone, so the member ends with no paid month.
    const Outcome o = t.import(Variant::Cms, {cmsHeading(), cmsRow("2", "2024-06-25", "30000"),
                                              cmsRow("1", "2024-06-25", "30000"),
                                              cmsRow("1", "25.06.2024", "10000")});
    EXPECT_EQ(o.marked, 1);
    EXPECT_EQ(o.failed, 2);  // the locked row and the row without a date
    EXPECT_EQ(t.dues.paid(ok).size(), 3);
    EXPECT_TRUE(t.dues.paid(locked).isEmpty());
    EXPECT_EQ(t.ui.texts(), QStringList({"1건 입금체크 하였습니다\r\n2건은 처리하지 못했습니다"}));
    const QString log = QString::fromUtf8(t.home.read(QStringLiteral("Log/20240701.log")));
    // The text searched for is plain ASCII, so the CP949 log can be read as UTF-8 here. One such
    // line is expected for each failed row.
    EXPECT_EQ(log.count(QStringLiteral("\tTop\ttest\t")), 2) << log.toStdString();
}

TEST(ResultSheets, AnUnpaidSumOfNothingEndsTheSpreadEvenWithANegativeAmount) {
    for (Booking booking : {Booking::Together, Booking::RowByRow}) {
        ImportRun t;
        const qint64 c = t.dues.member(1000000, "1");
        // 30000 leaves 20000 after May, yet April stays unpaid: the sum of the months still open,
        // not the money left, decides here whether the spread goes on.
        t.dues.months(c, 2024, 2, 1, -10000);
        t.dues.months(c, 2024, 3, 2);  // April, and May the deposit month
        // After May the unpaid sum is 10000 - 10000: the spread stops there.
        const xl::SheetReader s = xl::SheetReader::openFirstSheet(
            writeSheet(t.home, QStringLiteral("결과/sheet.xlsx"), {cmsHeading(), cmsRow("1", "2024-06-25", "30000")}));
        EXPECT_EQ(markSheet(t.dues.db, Variant::Cms, &s, {}, "test", booking).marked, 1);
        EXPECT_EQ(t.dues.paid(c), QStringList({"2024/4=2024.06.25"})) << int(booking);
    }
}

// What a booking left behind: every dues row, every member's note, the
// counts and the log lines (without their times).
struct Booked {
    QStringList dues, notes, log;
    int marked = 0, failed = 0, alreadyPaid = 0;
};

// The type name goes in front so that a number 1 and a text 1 compare as different, and null stays
// apart from an empty text.
QString cellText(const QVariant& v) {
    return v.isNull() ? QStringLiteral("null") : QStringLiteral("%1:%2").arg(QString::fromUtf8(v.typeName()), v.toString());
}

// A member file and a sheet drawn from a fixed seed: members that share a
// code or a member number, codes with and without zeros in front, unknown
// and non-numeric codes, several rows of one member, paid, missing and
// zero-amount months, amounts and a year that are no whole numbers, rows that are no
// payment or have no date. fromFile: the workbook read as the menu's job reads it.
Booked bookGenerated(Variant v, const QString& account, Booking booking, bool fromFile = false) {
    TempHome home;
    FixedClock clock(kIn2024);
    DuesDb dues(home);
    // A fixed seed and plain remainders instead of a standard distribution keep the draws the same
    // from call to call. Each use of chance or rnd takes one draw, so adding, removing or moving
    // one changes the data after it, and the minimum counts checked by the tests may no longer be
    // met.
    std::mt19937 rnd(20240701);
    const auto chance = [&](int percent) { return int(rnd() % 100) < percent; };
    constexpr int kMembers = 80;
    QStringList codes;
    dao::Transaction fill(dues.db);
    for (int i = 0; i < kMembers; ++i) {
        // Members 36 and 73 take the number of the one before, 1000035 and 1000072.
        const qint64 c = i % 37 == 36 ? 1000000 + i - 1 : 1000000 + i;
        QString code = QString::number(100 + i);
        if (i % 5 == 0) code = QStringLiteral("000") + code;
        if (i == 41) code = QStringLiteral("0140");  // the same number as member 40's code
        if (i % 23 == 22) code = QStringLiteral("abc");
        if (i % 19 == 18) code.clear();
        // codes holds 100 + i whatever the member was given, so rows for 118, 122 and 137 find
        // nobody: those members have a blank or non-numeric code.
        codes << QString::number(100 + i);
        dues.member(c, code, QStringLiteral("old"));
        if (i % 37 == 36) continue;  // shares the dues rows of the member before
        for (int y = 2021; y <= 2024; ++y)
            for (int m = 0; m < 12; ++m) {
                if (chance(12)) continue;
                const qint64 amount = chance(6) ? 0 : chance(20) ? 5000 : 10000;
                dues.months(c, y, m, 1, amount, chance(35));
            }
    }
    // The members changed from here on lie below 1000040, the range the sheet rows are drawn from.
    // An update finds nothing where the draw above left that month out.
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = -5000 WHERE 회원번호 = 1000029 AND 년도 = 2023 AND 월 = 3"));
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 7500.5 WHERE 회원번호 = 1000031 AND 년도 = 2024 AND 월 = 1"));
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = NULL WHERE 회원번호 = 1000012 AND 년도 = 2024"));
    // Values no whole number: a text and a fraction below 1 as amounts, a fractional year.
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 'x', 납입여부 = 0 WHERE 회원번호 = 1000033 AND 년도 = 2024 AND 월 < 3"));
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 0.4, 납입여부 = 0 WHERE 회원번호 = 1000035 AND 년도 = 2024 AND 월 < 3"));
    dues.db.Execute(QStringLiteral("UPDATE 금액 SET 년도 = 2023.5, 납입여부 = 0 WHERE 회원번호 = 1000037 AND 년도 = 2023 AND 월 = 11"));
    fill.commit();

    std::vector<Cells> rows{v == Variant::Cms ? cmsHeading() : v == Variant::Bank ? bankHeading() : autoHeading()};
    for (int r = 0; r < 300; ++r) {
        const int i = int(rnd() % 40);  // few members, many rows each
        QString code = codes[i];
        if (chance(25)) code = QStringLiteral("00") + code;
        if (chance(5)) code = QStringLiteral("99999");
        if (chance(3)) code = QStringLiteral("x") + code;
        // Days 5 to 24 exist in every month, so no date is wrong by accident.
        const QDate day(2022 + int(rnd() % 3), 1 + int(rnd() % 12), 5 + int(rnd() % 20));
        const QString amount = QString::number(5000 * (1 + int(rnd() % 12)));
        const bool ok = chance(88);
        switch (v) {
        case Variant::Cms: {
            const QString date = chance(3) ? day.toString(QStringLiteral("dd.MM.yyyy")) : day.toString(QStringLiteral("yyyy-MM-dd"));
            QString note;
            if (chance(30)) note = chance(10) ? QString(60, QLatin1Char('n')) : QStringLiteral("메모%1").arg(r);
            rows.push_back(cmsRow(code, date, amount, ok ? QStringLiteral("출금성공") : QStringLiteral("잔액부족"), note));
            break;
        }
        // A bank sheet has no result column, so a row that is to be no payment is given the amount
        // 0 instead.
        case Variant::Bank:
            rows.push_back(bankRow(code, chance(3) ? QStringLiteral("어제") : day.toString(QStringLiteral("yyyy-MM-dd 10:00:00")),
                                   ok ? amount : QStringLiteral("0")));
            break;
        case Variant::AutoTransfer:
            rows.push_back(autoRow(code, chance(3) ? QStringLiteral("2024") : day.toString(QStringLiteral("yyyyMMdd")), amount,
                                   ok ? QStringLiteral("Y-출금완료") : QStringLiteral("N-잔액부족")));
            break;
        }
    }
    const QString path = writeSheet(home, QStringLiteral("결과/gen.xlsx"), rows);
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
    // markWorkbook gets the path and reads the file itself; the sheet opened above serves the
    // other way.
    const Outcome o = fromFile ? markWorkbook(dues.db, v, path, account, "test", booking)
                               : markSheet(dues.db, v, &sheet, account, "test", booking);

    Booked b{{}, {}, {}, o.marked, o.failed, o.alreadyPaid};
    // All columns are taken, so dates, flags and the received amount, where the account has it,
    // are compared too. Rowid order makes the lists line up between two databases filled in the
    // same order.
    dues.db.ForEachRow(QStringLiteral("SELECT * FROM 금액 ORDER BY rowid"), {}, [&](const QVariantList& row) {
        QStringList cells;
        for (const QVariant& c : row) cells << cellText(c);
        b.dues << cells.join(u' ');
    });
    dues.db.ForEachRow(QStringLiteral("SELECT codeman, 참고11 FROM 회원명부 ORDER BY rowid"), {},
                       [&](const QVariantList& row) { b.notes << cellText(row[0]) + u' ' + cellText(row[1]); });
    for (const QString& line : QString::fromUtf8(home.read(QStringLiteral("Log/20240701.log"))).split(QStringLiteral("\r\n")))
        b.log << line.section(u'\t', 1);
    return b;
}

TEST(ResultSheets, BookingTogetherGivesTheMarksOfTheRowByRowBooking) {
    struct Case { Variant v; const char* account; };
    const Case cases[] = {{Variant::Cms, "someone"}, {Variant::Cms, "hoewon2"}, {Variant::Bank, "someone"},
                          {Variant::AutoTransfer, "someone"}, {Variant::AutoTransfer, "hoewon2"}};
    for (const Case& c : cases) {
        const QString account = QString::fromUtf8(c.account);
        // Each call builds its own database and sheet from the same seed, so a difference comes
        // from the way of booking. The log is compared as a list, so its lines must also come in
        // the same order.
        const Booked together = bookGenerated(c.v, account, Booking::Together);
        const Booked alone = bookGenerated(c.v, account, Booking::RowByRow);
        const std::string what = std::to_string(int(c.v)) + " " + c.account;
        EXPECT_EQ(together.dues, alone.dues) << what;
        EXPECT_EQ(together.notes, alone.notes) << what;
        EXPECT_EQ(together.log, alone.log) << what;
        EXPECT_EQ(together.marked, alone.marked) << what;
        EXPECT_EQ(together.failed, alone.failed) << what;
        EXPECT_EQ(together.alreadyPaid, alone.alreadyPaid) << what;
        // The sheet reaches every way a row can end.
        EXPECT_GT(together.marked, 100) << what;
        EXPECT_GT(together.alreadyPaid, 5) << what;
        EXPECT_GT(together.failed, 3) << what;
    }
}

// The members' codes read while the workbook is read give the same booking.
TEST(ResultSheets, AWorkbookReadBesideTheMembersBooksAsTheSheetReadFirst) {
    for (const Variant v : {Variant::Cms, Variant::Bank, Variant::AutoTransfer}) {
        const Booked read = bookGenerated(v, QStringLiteral("hoewon2"), Booking::Together, true);
        const Booked alone = bookGenerated(v, QStringLiteral("hoewon2"), Booking::RowByRow);
        EXPECT_EQ(read.dues, alone.dues) << int(v);
        EXPECT_EQ(read.notes, alone.notes) << int(v);
        EXPECT_EQ(read.log, alone.log) << int(v);
        EXPECT_EQ(read.marked, alone.marked) << int(v);
        EXPECT_EQ(read.alreadyPaid, alone.alreadyPaid) << int(v);
        EXPECT_GT(read.marked, 100) << int(v);
    }
}

// Codes read ahead of the booking serve only while the file is as it was:
// codes swapped meanwhile from another computer are booked as they now stand.
TEST(ResultSheets, CodesReadAheadAreReadAgainWhenTheFileChangedMeanwhile) {
    TempHome home;
    FixedClock clock(kIn2024);
    DuesDb dues(home);
    for (const qint64 c : {1000001, 1000002}) {
        dues.member(c, QString::number(c - 1000000));
        dues.months(c, 2024, 4, 1);
    }
    const MemberCodes codes = readMemberCodes(dues.db);
    // The change comes through a second connection, which ends with the statement. A single UPDATE
    // with CASE swaps both codes at once; code 1 now belongs to 1000002, while codes was read when
    // it belonged to 1000001.
    dao::Database::Open(dues.db.Name())
        .Execute(QStringLiteral("UPDATE 회원명부 SET 참고14 = CASE 참고14 WHEN '1' THEN '2' ELSE '1' END"));
    const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(
        writeSheet(home, QStringLiteral("결과/sheet.xlsx"), {cmsHeading(), cmsRow("1", "2024-06-25", "10000")}));
    EXPECT_EQ(markSheet(dues.db, Variant::Cms, &sheet, {}, "test", Booking::Together, &codes).marked, 1);
    EXPECT_EQ(dues.paid(1000002), QStringList({"2024/4=2024.06.25"}));
    EXPECT_EQ(dues.paid(1000001), QStringList());
}

// A CMS sheet booked one way: the dues rows it leaves, as text, and its counts.
struct CmsBooked {
    QStringList dues;
    int marked = 0, alreadyPaid = 0;
};
// The same sheet booked together and row by row, each on a member file of its
// own that fill fills and that gives the sheet's rows.
std::array<CmsBooked, 2> bookBothWays(const QString& account, const std::function<std::vector<Cells>(DuesDb&)>& fill) {
    // fill runs once for each booking and must give the same data both times. Slot 0 of the result
    // is the booking together, slot 1 the one row by row.
    std::array<CmsBooked, 2> booked;
    for (const Booking booking : {Booking::Together, Booking::RowByRow}) {
        TempHome home;
        FixedClock clock(kIn2024);
        DuesDb dues(home);
        const std::vector<Cells> rows = fill(dues);
        const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(writeSheet(home, QStringLiteral("결과/cms.xlsx"), rows));
        const Outcome o = markSheet(dues.db, Variant::Cms, &sheet, account, "test", booking);
        CmsBooked& b = booked[booking == Booking::Together ? 0 : 1];
        b = {{}, o.marked, o.alreadyPaid};
        dues.db.ForEachRow(QStringLiteral("SELECT * FROM 금액 ORDER BY rowid"), {}, [&](const QVariantList& row) {
            QStringList cells;
            for (const QVariant& v : row) cells << cellText(v);
            b.dues << cells.join(u' ');
        });
    }
    return booked;
}

// Rows that pay one month each, around months the in-memory marking does
// not read as the statements do: both bookings leave the same months.
TEST(ResultSheets, OneMonthRowsBookTogetherAsRowByRow) {
    struct Case {
        const char* what;
        // Has to end in a WHERE clause, because the member condition is added to it with AND; an
        // empty text changes nothing.
        const char* change;  // applied to the member's dues rows, 2024 January to June unpaid at 10,000
        std::vector<const char*> amounts;  // the member's rows in the sheet, all for June 2024
        bool notAsPlain = false;  // books otherwise than the plain case
    };
    // The plain case must stay first, as the loop keeps its rows for the notAsPlain check. Two
    // 10000 rows make the second meet a paid May. With 25000 there are 15000 left after May and
    // 5000 after April, so money remains when the spread comes to March, whose amount is text.
    const Case cases[] = {
        {"plain", "", {"10000"}},
        {"an earlier month is text", "UPDATE 금액 SET 금액 = 'x' WHERE 월 = 1", {"10000"}},
        {"an earlier month is a fraction", "UPDATE 금액 SET 금액 = 2500.5 WHERE 월 = 3", {"10000", "10000"}},
        // Rows dated in June pay May, 월 4.
        {"the deposit month is text", "UPDATE 금액 SET 금액 = 'x' WHERE 월 = 4", {"10000"}, true},
        {"the deposit month has no amount", "UPDATE 금액 SET 금액 = NULL WHERE 월 = 4", {"10000"}, true},
        {"the deposit month is missing", "DELETE FROM 금액 WHERE 월 = 4", {"10000"}, true},
        {"the deposit month is paid", "UPDATE 금액 SET 납입여부 = 1 WHERE 월 = 4", {"10000"}, true},
        {"the deposit month's paid flag is null", "UPDATE 금액 SET 납입여부 = NULL WHERE 월 = 4", {"10000"}},  // unpaid
        {"more than the month", "UPDATE 금액 SET 금액 = 'x' WHERE 월 = 2", {"25000"}},
        {"less than the month", "", {"4000", "10000"}},
    };
    QStringList plain;
    for (const Case& c : cases) {
        const std::array<CmsBooked, 2> booked = bookBothWays(QStringLiteral("someone"), [&](DuesDb& dues) {
            // Three more members who pay just their month: the turns hold several rows, most of them plain.
            for (qint64 member = 1000000; member <= 1000003; ++member) {
                dues.member(member, QString::number(member - 999900));
                dues.months(member, 2024, 0, 6);
            }
            if (*c.change) dues.db.Execute(QString::fromUtf8(c.change) + QStringLiteral(" AND 회원번호 = 1000000"));
            std::vector<Cells> rows{cmsHeading()};
            for (const char* amount : c.amounts) {
                rows.push_back(cmsRow("100", "2024-06-25", amount));
                for (const char* other : {"101", "102", "103"}) rows.push_back(cmsRow(other, "2024-06-25", "10000"));
            }
            return rows;
        });
        EXPECT_EQ(booked[0].dues, booked[1].dues) << c.what;
        EXPECT_EQ(booked[0].marked, booked[1].marked) << c.what;
        EXPECT_EQ(booked[0].alreadyPaid, booked[1].alreadyPaid) << c.what;
        EXPECT_GE(booked[0].marked, 1) << c.what;
        if (&c == cases) plain = booked[0].dues;
        if (c.notAsPlain) EXPECT_TRUE(booked[0].dues != plain) << c.what;
    }
}

// A turn of several hundred rows, one a member, each for June 2024, whose
// members owe January to June 2024 at 10,000: amount(i) is what member i's
// row pays; the statements of changes(i), each ending where the member's
// deposit month is named, are run on it first.
constexpr int kTurnMembers = 400, kTurnFirst = 200;
std::array<CmsBooked, 2> bookLongTurn(const QString& account, const std::function<const char*(int)>& amount,
                                      const std::function<QStringList(int)>& changes) {
    return bookBothWays(account, [&](DuesDb& dues) {
        std::vector<Cells> rows{cmsHeading()};
        dao::Transaction fill(dues.db);
        for (int i = 1; i <= kTurnMembers; ++i) {
            const qint64 member = 1000000 + i;
            dues.member(member, QString::number(i));
            dues.months(member, 2024, 0, 6);
            // The WHERE is added here, so a change is given without one; 4 is May, the month a CMS
            // row dated 2024-06-25 pays.
            for (const QString& change : changes(i))
                dues.db.Execute(change + QStringLiteral(" WHERE 회원번호 = ? AND 월 = 4"), {member});
            rows.push_back(cmsRow(QString::number(i), "2024-06-25", amount(i)));
        }
        fill.commit();
        return rows;
    });
}

// A turn whose first rows pay several months each and later ones only their
// month, and the other way round, with later rows whose deposit month is
// paid, missing or no whole number: both bookings leave the same months.
TEST(ResultSheets, ALongTurnBooksAsRowByRowWhicheverWayItsFirstRowsGo) {
    struct Case {
        const char* what;
        const char* first;  // the amount of the first rows
        std::vector<const char*> later;  // the amounts of the later rows, in turn
    };
    const Case cases[] = {{"first rows spread", "30000", {"10000", "25000", "4000", "10000"}},
                          {"first rows pay their month", "10000", {"30000", "10000", "25000", "10000"}}};
    for (const Case& c : cases) {
        const std::array<CmsBooked, 2> booked = bookLongTurn(
            QStringLiteral("hoewon2"),
            [&](int i) { return i <= kTurnFirst ? c.first : c.later[size_t(i) % c.later.size()]; },
            [](int i) {
                QStringList changes;
                if (i <= kTurnFirst) return changes;
                // The order of the three matters for members that divide by more than one number.
                // 231 is a multiple of 7 and 11: May is set to paid and then deleted, so it ends
                // as missing. 286, a multiple of 11 and 13, loses the row first and the later
                // update finds nothing.
                if (i % 7 == 0) changes << QStringLiteral("UPDATE 금액 SET 납입여부 = 1");
                if (i % 11 == 0) changes << QStringLiteral("DELETE FROM 금액");
                if (i % 13 == 0) changes << QStringLiteral("UPDATE 금액 SET 금액 = 'x'");
                return changes;
            });
        EXPECT_EQ(booked[0].dues, booked[1].dues) << c.what;
        EXPECT_EQ(booked[0].marked, booked[1].marked) << c.what;
        EXPECT_EQ(booked[0].alreadyPaid, booked[1].alreadyPaid) << c.what;
        // There are 200 first rows, so more than 200 can be reached only if later rows are marked
        // too.
        EXPECT_GT(booked[0].marked, kTurnMembers / 2) << c.what;
        // 29 later members are multiples of 7; 231, 308 and 385 lose May again, which leaves 26
        // with a paid month.
        EXPECT_GT(booked[0].alreadyPaid, 10) << c.what;
    }
}

// A long turn of rows that pay their month, most of them marked without
// their months read first, and later rows whose deposit month reads
// otherwise: no amount, a text, a fraction, less than the row pays, more
// than a whole number kept, a paid flag that is null, a text or set.
TEST(ResultSheets, ALongTurnOfOneMonthRowsBooksAsRowByRowAroundOddDepositMonths) {
    const char* const changes[] = {"금액 = NULL", "금액 = 'x'", "금액 = 10000.5", "금액 = 9000", "금액 = 2199023255552",
                                   "납입여부 = NULL", "납입여부 = 'x'", "납입여부 = 1"};
    for (const char* account : {"someone", "hoewon2"}) {
        const std::array<CmsBooked, 2> booked =
            bookLongTurn(QString::fromUtf8(account), [](int) { return "10000"; }, [&](int i) {
                // Each third member after 200 gets one of the eight changes in turn: 201 / 3 = 67
                // and 67 % 8 = 3 give member 201 the amount 9000, and 204 gets index 4. The paid
                // flag 1, index 7, falls to 8 members, 213 being the first, which is enough for
                // the check of more than 5.
                if (i <= kTurnFirst || i % 3 != 0) return QStringList();
                return QStringList{QStringLiteral("UPDATE 금액 SET ") +
                                   QString::fromUtf8(changes[size_t(i / 3) % std::size(changes)])};
            });
        EXPECT_EQ(booked[0].dues, booked[1].dues) << account;
        EXPECT_EQ(booked[0].marked, booked[1].marked) << account;
        EXPECT_EQ(booked[0].alreadyPaid, booked[1].alreadyPaid) << account;
        EXPECT_GT(booked[0].marked, kTurnMembers / 2) << account;
        EXPECT_GT(booked[0].alreadyPaid, 5) << account;
    }
}

TEST(ResultSheets, XlsWorkbookIsReadLikeXlsx) {
    ImportRun t;
    const qint64 a = t.dues.member(1000000, "123");
    const qint64 b = t.dues.member(1000001, "456");
    const qint64 c = t.dues.member(1000002, "789");
    t.dues.months(a, 2024, 4, 1);
    t.dues.months(b, 2023, 11, 1);
    const Outcome o = run(t.dues.db, Variant::Cms, fixture(QStringLiteral("cms_result.xls")), {}, "test");
    EXPECT_EQ(o.marked, 2);
    EXPECT_EQ(t.dues.paid(a), QStringList({"2024/4=2024.06.25"}));
    // A withdrawal dated 2024-01-25 pays the month before, so it falls in the previous year: 2023,
    // month 11.
    EXPECT_EQ(t.dues.paid(b), QStringList({"2023/11=2024.01.25"}));
    EXPECT_EQ(t.dues.value(QStringLiteral("SELECT 참고11 FROM 회원명부 WHERE codeman = ?"), {a}).toString(),
              QStringLiteral("6월분"));
    EXPECT_TRUE(t.dues.paid(c).isEmpty());
}

}  // namespace
