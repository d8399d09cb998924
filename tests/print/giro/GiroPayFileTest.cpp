/*
 * Checks the bank file for giro slips, made of fixed records of kRecord bytes: one header, data
 * records and a trailer. resolve() works out a member's two amounts from the dues table,
 * dataRecord() writes them with number, dates and name, and checks() judges the settings
 * beforehand. Widths count in CP949 bytes, where a Hangul syllable takes two, so the tests compare
 * byte ranges. A value that does not fit must fail, as it would shift the fields behind it.
 */
#include "print/giro/GiroPayFile.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>

using namespace GiroPayFile;

namespace {

// Month 2 is March, counted from 0. The institution's eight syllables take exactly the 16 bytes of
// its field.
Context march() {
    Context c;
    c.giroNo = QStringLiteral("6029158");
    c.institution = QStringLiteral("가나다라마바사아");
    c.issueDate = QDate(2024, 3, 5);
    c.dueDigits = QStringLiteral("20240331");
    c.workYear = 2024;
    c.month = 2;
    c.rate = QStringLiteral("5");
    c.overRate = QStringLiteral("10");
    c.contents = {QStringLiteral("금액")};
    return c;
}

// Bytes from..to, 1-based and inclusive as the bank's layout counts them.
QByteArray at(const QByteArray& r, int from, int to) { return r.mid(from - 1, to - from + 1); }

TEST(GiroPayFileTest, HeaderDataAndTrailerByteForByte) {
    const Context c = march();
    const QByteArray h = header(c);
    ASSERT_EQ(h.size(), kRecord);
    EXPECT_EQ(at(h, 1, 17), "GR65331190" "6029158");
    EXPECT_EQ(at(h, 18, 33), Cp949::encode(QStringLiteral("가나다라마바사아")));
    EXPECT_EQ(at(h, 34, 41), "20240305");
    EXPECT_EQ(at(h, 42, 320), QByteArray(279, ' '));

    // The blanks around the name are there to be trimmed; the last pair holds the amount until the
    // due date and the one after it.
    const QByteArray d = dataRecord(1, QStringLiteral("100012"), QStringLiteral(" 홍길동 "), {}, {31000, 32000}, c);
    ASSERT_EQ(d.size(), kRecord);
    EXPECT_EQ(at(d, 1, 15), "GR653322" "0000001");
    EXPECT_EQ(at(d, 16, 34), "       100012202403");
    // The check digit covers number, year and month: doubling every second digit of 100012202403
    // from the right gives a digit sum of 24, so 6 is missing to 30.
    EXPECT_EQ(at(d, 35, 35), "6");
    EXPECT_EQ(at(d, 36, 59), "       31000       32000");
    // Two fields of 12 bytes, each aligned right.
    EXPECT_EQ(at(d, 60, 83), "A" "20240331" "20240501" "6029158");
    // The number followed by two-digit year and month, aligned left in 14 bytes.
    EXPECT_EQ(at(d, 84, 97), "1000122403    ");
    EXPECT_EQ(at(d, 98, 130), QByteArray(30, ' ') + "0" + "00");
    EXPECT_EQ(at(d, 131, 146), Cp949::encode(QStringLiteral("홍길동")) + QByteArray(10, ' '));
    EXPECT_EQ(at(d, 147, 165), QByteArray(13, ' ') + "202403");
    EXPECT_EQ(at(d, 166, 320), QByteArray(82, ' ') + "0" + QByteArray(11, ' ') + "00" + QByteArray(59, ' '));

    Context july = c;
    july.month = 6;
    // Amounts left at their defaults do not matter for these bytes; they show month 6 written as
    // 07 and the check digit following it.
    EXPECT_EQ(at(dataRecord(2, QStringLiteral("1008"), QStringLiteral("김"), {}, {}, july), 16, 35),
              "         10082024075");

    Context variant = c;
    variant.dbName = QStringLiteral("푸른들2018_2회원.mdb");
    // Under this file name only the two-digit year follows the number, and the month is left out.
    EXPECT_EQ(at(dataRecord(1, QStringLiteral("1000000123"), QStringLiteral("김"), {}, {}, variant), 84, 97),
              "100000012324  ");

    const QByteArray t = trailer(1000, 20000000, 98765432);
    ASSERT_EQ(t.size(), kRecord);
    // Seven places for the record count, then 14 for each of the two totals, filled with zeros on
    // the left.
    EXPECT_EQ(at(t, 1, 43), "GR653333" "0001000" "00000020000000" "00000098765432");
    EXPECT_EQ(at(t, 44, 320), QByteArray(277, ' '));
}

TEST(GiroPayFileTest, PayerNameFillsSixteenBytes) {
    struct Case { const char* name; const char* company; const char* written; };
    // A name that is empty or only blanks gives way to the company. The third is cut from 18 bytes
    // to 16. In the last, byte 16 would be half a syllable, so the whole syllable goes and a blank
    // takes its place.
    const Case cases[] = {
        {"", "우리회사", "우리회사"},
        {"   ", "우리회사", "우리회사"},
        {"가나다라마바사아자", "", "가나다라마바사아"},
        {"A가나다라마바사아", "", "A가나다라마바사 "},
    };
    for (const Case& k : cases) {
        const QByteArray d = dataRecord(1, QStringLiteral("1"), QString::fromUtf8(k.name), QString::fromUtf8(k.company), {}, march());
        const QByteArray written = Cp949::encode(QString::fromUtf8(k.written));
        EXPECT_EQ(at(d, 131, 146), written + QByteArray(16 - written.size(), ' ')) << k.name;
    }
}

TEST(GiroPayFileTest, ValuesThatDoNotFitFailTheRecord) {
    const Context c = march();
    // In turn: a number of 14 digits, a null number, a number with other characters, and below an
    // amount of 13 digits.
    EXPECT_THROW(dataRecord(1, QStringLiteral("12345678901234"), QStringLiteral("김"), {}, {}, c), AppError);
    EXPECT_THROW(dataRecord(1, QVariant(), QStringLiteral("김"), {}, {}, c), AppError);
    EXPECT_THROW(dataRecord(1, QStringLiteral("가12"), QStringLiteral("김"), {}, {}, c), AppError);
    EXPECT_THROW(dataRecord(1, QStringLiteral("1"), QStringLiteral("김"), {}, {1000000000000LL, 0}, c), AppError);
    // The largest values that still fit: 13 digits for the number and 12 for the amount.
    EXPECT_NO_THROW(dataRecord(1, QStringLiteral("1234567890123"), QStringLiteral("김"), {}, {999999999999LL, 0}, c));
    try {
        dataRecord(1, QVariant(), QStringLiteral("홍길동"), {}, {}, c);
    } catch (const AppError& e) {
        EXPECT_TRUE(e.description.contains(QStringLiteral("홍길동")));
    }
    try {
        dataRecord(1, QStringLiteral("1"), QStringLiteral("Zoë"), {}, {}, c);
        ADD_FAILURE() << "a name the code page lacks was written";
    } catch (const AppError& e) {
        // The message names the field and the character, so the user can find the entry to change.
        EXPECT_EQ(e.description, QStringLiteral("납부자명에 쓸 수 없는 문자 \"ë\"가 있습니다"));
    }
    // The last due date there is: the date a month on has five year digits.
    Context last = c;
    // One month on is in the year 10000, which takes nine characters where the field has eight.
    last.dueDigits = QStringLiteral("99991231");
    try {
        dataRecord(1, QStringLiteral("1"), QStringLiteral("김"), {}, {}, last);
        ADD_FAILURE() << "a record of another width was built";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.description.contains(QStringLiteral("납기후 납입기한"))) << e.description.toStdString();
    }
}

TEST(GiroPayFileTest, LaterDueDateCarriesLikeACalendar) {
    struct Case { const char* due; const char* later; };
    // A day the next month lacks runs over: 31 January becomes 31 February, which is 2 March in
    // 2024 and 3 March in 2023. The last two inputs are no dates themselves and give the last day
    // of the following month.
    const Case cases[] = {{"20240131", "20240302"}, {"20230131", "20230303"}, {"20241215", "20250115"},
                          {"20240230", "20240331"}, {"20241232", "20250131"}};
    for (const Case& k : cases) EXPECT_EQ(laterDueDate(QString::fromUtf8(k.due)), QString::fromUtf8(k.later)) << k.due;
}

TEST(GiroPayFileTest, DueDateChecksFollowThePrintChecks) {
    GiroSettings s;
    s.kind = GiroKind::Ocr;
    s.txtOcr0 = QStringLiteral("6029158");
    s.txtPersent = QStringLiteral("5");
    s.cboMonth = 2;
    const QDate issue(2024, 3, 5);
    struct Case { const char* due; const char* message; };
    // The due date must lie after the issue date, so the same day is refused. Dots between the
    // parts are accepted, and anything that does not give a full date gets the format message.
    const Case cases[] = {{"20240306", nullptr},
                          {"2024.03.06", nullptr},
                          {"20240305", "납입기한이 발행일보다 이후가 되어야 합니다"},
                          {"31", "날짜형식이 잘못되었습니다."},
                          {"", "날짜형식이 잘못되었습니다."}};
    for (const Case& k : cases) {
        s.xTxtOn[5] = QString::fromUtf8(k.due);
        const auto stop = checks(s, 1, issue);
        EXPECT_EQ(stop ? stop->message : QString(), k.message ? QString::fromUtf8(k.message) : QString()) << k.due;
    }
    s.cboMonth = -1;
    // xTxtOn[5] still holds the empty date of the last case, so this also shows that the month is
    // judged before the due date.
    EXPECT_EQ(checks(s, 1, issue)->message, QStringLiteral("출력월을 선택해 주세요"));
}

class ResolveTest : public ::testing::Test {
protected:
    ResolveTest() {
        fixture::openMemberFolder(home.path());
        fixture::addMember(gDbMember, 1);
    }
    // The database is closed here because home, a member, is destroyed only after this body has
    // run.
    ~ResolveTest() override { gDbMember.Close(); }
    // contents stands for the slip's rows in their order, which matters to the result; user
    // selects special late fee rules.
    Amounts resolveWith(const QStringList& contents, const QString& user = {}) {
        Context c = march();
        c.contents = contents;
        c.userId = user;
        return resolve(gDbMember, 1, c);
    }
    TempHome home;
};

TEST_F(ResolveTest, AmountsAreExactAndRoundHalfToEven) {
    for (int m = 0; m < 3; ++m) fixture::addDues(gDbMember, 1, 2024, m, 10000, 0);
    Amounts a = resolveWith({QStringLiteral("미수포함금액")});
    // Three months make 30,000, and 5% on the two earlier ones adds 1,000.
    EXPECT_EQ(a.amount, 31000);
    EXPECT_EQ(a.afterDue, 32000);
    a = resolveWith({QStringLiteral("금액")});
    EXPECT_EQ(a.amount, 10000);
    EXPECT_EQ(a.afterDue, 10000);
    // A later 금액 row takes the surcharge away; the largest figure stays.
    a = resolveWith({QStringLiteral("미수포함금액"), QStringLiteral("금액")});
    EXPECT_EQ(a.amount, 31000);
    EXPECT_EQ(a.afterDue, 31000);
    // For this user the row gives 800 over the same two months, where the ordinary rule would make
    // 20,000 + 5% = 21,000.
    EXPECT_EQ(resolveWith({QStringLiteral("미수금액")}, QStringLiteral("sarnel7")).amount, 800);
    // A row that names no amount adds nothing.
    EXPECT_EQ(resolveWith({QStringLiteral("인사말")}).amount, 0);
    // A row of 0 counts as absent and stays.
    fixture::addDues(gDbMember, 1, 2023, 11, 0, 0);
    EXPECT_EQ(resolveWith({QStringLiteral("미수금액")}, QStringLiteral("sarnel7")).amount, 800);
    // Three months and the row of 0 make four, so resolving has not removed the empty one.
    EXPECT_EQ(fixture::dueRowCount(gDbMember, 1), 4);
}

TEST_F(ResolveTest, HalvesOfTheLateFeeGoToTheEvenWon) {
    struct Case { qint64 earlier; qint64 written; };
    // 5% on top of 10,010 is 10,510.5 and goes down to 10,510; on 10,030 it is 10,531.5 and goes
    // up to 10,532. Rounding halves up would fail the first.
    const Case cases[] = {{10010, 10510}, {10030, 10532}};
    for (const Case& k : cases) {
        // Each case needs its own row as the only arrears.
        gDbMember.Execute(QStringLiteral("DELETE FROM 금액"));
        fixture::addDues(gDbMember, 1, 2024, 0, k.earlier, 0);
        EXPECT_EQ(resolveWith({QStringLiteral("미수금액")}).amount, k.written) << k.earlier;
    }
    gDbMember.Execute(QStringLiteral("DELETE FROM 금액"));
    // Months 9 to 11 of the year before all lie ahead of the print month, so arrears reach back
    // across the year.
    for (int m = 0; m < 3; ++m) fixture::addDues(gDbMember, 1, 2023, 9 + m, 10000, 0);
    EXPECT_EQ(resolveWith({QStringLiteral("미수금액")}, QStringLiteral("sarnel")).amount, 1200);
}

}  // namespace
