/*
 * Checks the parsing layer alone, without database or dialogs: cutting bytes into 120-byte
 * records, taking fields at 1-based byte positions, and reading numbers and dates from them.
 * Inputs are either raw literals for the small functions or files built with the giro fixture for
 * parse. The last test ties these together, since a file counts as a result file only when its
 * records and header fields hold up.
 */
#include "dues/GiroOcrFile.h"

#include "GiroFixture.h"

#include <gtest/gtest.h>

using namespace GiroOcrFile;

TEST(GiroOcrFile, TheTextItemEndsAtTheFirstCarriageReturnOrComma) {
    // A line feed alone does not end the item; it stays in the result.
    EXPECT_EQ(textItem("abc\ndef\rghi"), QByteArray("abc\ndef"));
    EXPECT_EQ(textItem("ab,c\rd"), QByteArray("ab"));
    EXPECT_EQ(textItem("abc"), QByteArray("abc"));
}

TEST(GiroOcrFile, RecordsAreCountedFromTheLengthPlusOneAtAStrideOf121) {
    struct Case { int length; int records; };
    // The count is (length + 1) / 121, rounded down, so the last record may lack its separator:
    // 120 bytes give 121 / 121 = 1, 240 give 241 / 121 = 1, and 241 give 242 / 121 = 2.
    for (const Case c : {Case{0, 0}, {119, 0}, {120, 1}, {240, 1}, {241, 2}, {121 * 200, 200}}) {
        EXPECT_EQ(records(QByteArray(c.length, '1')).size(), c.records) << c.length;
    }
    // The byte after each record is skipped, whatever it is.
    const QVector<QByteArray> rs = records(QByteArray(120, 'a') + 'X' + QByteArray(120, 'b'));
    ASSERT_EQ(rs.size(), 2);
    EXPECT_EQ(rs[1], QByteArray(120, 'b'));
}

TEST(GiroOcrFile, TwoHundredRecordsGiveHeaderTrailerAnd198DataRecords) {
    QVector<giro::Record> rs{giro::header("7654321", "20240131")};
    for (int i = 1; i <= 198; ++i) rs << giro::data({i, 2024, 1, 1000});
    // Nines in the customer field make the trailer recognisable if it were taken for data.
    rs << giro::Record().put(52, "9999999999999");
    const File f = parse(giro::file(rs));
    EXPECT_EQ(f.records.size(), 200);
    ASSERT_EQ(f.dataCount(), 198);
    // Data indexes start at 0 after the header, so data(197) is the record of customer 198.
    EXPECT_EQ(number(field(f.data(197), 52, 64)), 198);
    EXPECT_EQ(f.account(), QStringLiteral("7654321"));
    EXPECT_EQ(f.headerDate(), QStringLiteral("2024.01.31"));
}

TEST(GiroOcrFile, FieldsCountCodePageBytesSoAHangulNameDoesNotShiftTheCustomerNumber) {
    giro::Record r = giro::data({123, 2024, 3, 5000});
    // Counted as characters, the name would be three places shorter than its bytes and every later
    // field would be read from the wrong position.
    r.put(20, QStringLiteral("홍길동"));  // six bytes ahead of the customer number
    const QByteArray rec = r.bytes();
    ASSERT_EQ(rec.size(), 120);
    EXPECT_EQ(number(field(rec, 52, 64)), 123);
    EXPECT_EQ(number(field(rec, 69, 70)), 3);
}

TEST(GiroOcrFile, NumbersReadTheirDigitsSkippingBlanksAndStopAtAnythingElse) {
    struct Case { const char* in; qint64 out; };
    // The last case does not fit in 32 bits, which is why the result is a qint64.
    for (const Case c : {Case{"0000000000123", 123}, {" 1 2 3", 123}, {"", 0}, {"abc", 0}, {"12a3", 12},
                         {"00", 0}, {"9999999999999", 9999999999999}}) {
        EXPECT_EQ(number(c.in), c.out) << c.in;
    }
    EXPECT_EQ(dottedDate("20240105"), QStringLiteral("2024.01.05"));
}

TEST(GiroOcrFile, OnlyEightDigitsThatMakeADateAreDotted) {
    struct Case { const char* in; const char* out; };
    // Both the digits and the calendar count: 20230229 fails outside a leap year, and "2024 105"
    // fails although number() would skip its blank.
    for (const Case c : {Case{"20240229", "2024.02.29"}, {"20241345", ""}, {"12345678", ""}, {"20230229", ""},
                         {"2024 105", ""}, {"        ", ""}, {"2024010", ""}}) {
        EXPECT_EQ(dottedDate(c.in), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(GiroOcrFile, AnEmptyOrPlainTextFileIsNoResultFile) {
    const QByteArray good = giro::file(QVector<giro::Pay>{{123, 2024, 1, 10000}});
    EXPECT_TRUE(parse(good).isResultFile());
    // The smallest accepted file is a valid header followed by one more record, even a blank one.
    EXPECT_TRUE(parse(giro::file(QVector<giro::Record>{giro::header(), giro::Record()})).isResultFile());
    // Each entry misses something: "long text" has 640 bytes and so five records but no header, "a
    // header alone" lacks a second record, and the last two spoil just the account or just the
    // date.
    const std::pair<const char*, QByteArray> none[] = {
        {"empty", QByteArray()},
        {"a line of text", "회원 명단입니다\n"},
        {"long text", QByteArray("plain text of no records at all ").repeated(20)},
        {"a header alone", giro::file(QVector<giro::Record>{giro::header()})},
        {"letters for the giro account", giro::file(QVector<giro::Record>{giro::header("12a4567"), giro::Record()})},
        {"no date in the header", giro::file(QVector<giro::Record>{giro::header("1234567", "20241345"), giro::Record()})},
    };
    for (const auto& [what, bytes] : none) EXPECT_FALSE(parse(bytes).isResultFile()) << what;
}
