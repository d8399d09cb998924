/*
 * Checks the record code both ways: GW83 requests are built and read back, GW82 answers are made
 * from GW81 applications, and GW81 and GW84 files are read. institution() and item() supply valid
 * input, and the refusal tests spoil one value of it at a time. Expected fields are mostly cut out
 * with at(), by byte positions counted from 1 inside a 160-byte record. The last test gives
 * written files to a Python script and is skipped where python3 is not found.
 */
#include "cms/CmsRecords.h"

#include "CmsFileMaker.h"
#include "PeerTools.h"
#include "platform/AppError.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cmsfile;

namespace {

// Bytes from..to (1-based) of a record as text.
QByteArray at(const QByteArray& r, int from, int to) { return r.mid(from - 1, to - from + 1); }

cms::Gw83Institution institution() {
    return {u8("회원관리협회"), QStringLiteral("0881234"), QStringLiteral("123456789012"), u8("홍길동")};
}

// The hyphens in the telephone matter: the byte test expects 010-1234-5678 to be written as
// 01012345678.
cms::Gw83Item item(const QString& payer = QStringLiteral("1001")) {
    return {payer, QStringLiteral("088"), QStringLiteral("110123456789"), QStringLiteral("8001011234567"),
            QStringLiteral("30000"), QStringLiteral("010-1234-5678")};
}

TEST(CmsRecords, RequestFileOfOneMemberIsByteExact) {
    // Two days before 25 September is the 23rd, and that date, not the 25th, ends the file name as
    // 0923 and stands in the header.
    const QDate proc = cms::processingDate(QStringLiteral("2024"), QStringLiteral("0925"));
    EXPECT_EQ(cms::requestFileName(QStringLiteral("1234567"), proc), QStringLiteral("GW839012345670923"));
    const cms::Gw83Built built =
        cms::buildGw83(QStringLiteral("1234567"), institution(), proc, u8("통신료"), {item()});
    const QByteArray& f = built.bytes;
    // Header, one data record and trailer of 160 bytes each. The cuts below rely on this size,
    // hence ASSERT.
    ASSERT_EQ(f.size(), 480);
    EXPECT_EQ(built.total, 30000);
    const QByteArray h = f.left(160), d = f.mid(160, 160), t = f.mid(320);
    // Kind GW83, record type 11, eight zeros, then 90 and the seven-digit number. The trailer has
    // the same shape with type 33 and eight nines.
    EXPECT_EQ(at(h, 1, 23), QByteArray("GW831100000000901234567"));
    EXPECT_EQ(at(h, 24, 31), QByteArray("00000001"));
    EXPECT_EQ(at(h, 32, 65), blankFilled(u8("회원관리협회"), 34));
    EXPECT_EQ(at(h, 66, 72), QByteArray("0881234"));
    EXPECT_EQ(at(h, 73, 87), QByteArray("123456789012   "));
    EXPECT_EQ(at(h, 88, 103), blankFilled(u8("홍길동"), 16));
    EXPECT_EQ(at(h, 104, 111), QByteArray("20240923"));
    EXPECT_EQ(at(h, 112, 112), QByteArray("A"));
    EXPECT_EQ(at(h, 113, 160), QByteArray(48, ' '));

    EXPECT_EQ(at(d, 1, 6), QByteArray("GW8322"));
    EXPECT_EQ(at(d, 7, 14), QByteArray("00000001"));
    EXPECT_EQ(at(d, 15, 34), blankFilled(u8("1001"), 20));
    EXPECT_EQ(at(d, 35, 37), QByteArray("088"));
    EXPECT_EQ(at(d, 38, 52), blankFilled(u8("110123456789"), 15));
    EXPECT_EQ(at(d, 53, 65), QByteArray("8001011234567"));
    // Padding counts bytes: three syllables are 6 bytes, so 14 blanks fill the field of 20.
    EXPECT_EQ(at(d, 66, 85), Cp949::encode(u8("통신료")) + QByteArray(14, ' '));
    EXPECT_EQ(at(d, 86, 96), QByteArray("00000030000"));
    EXPECT_EQ(at(d, 97, 100), QByteArray("0040"));
    // The telephone is written twice, in two fields of eleven bytes. That is why an empty one is
    // expected further down as 22 zeros.
    EXPECT_EQ(at(d, 101, 111), QByteArray("01012345678"));
    EXPECT_EQ(at(d, 112, 122), QByteArray("01012345678"));
    EXPECT_EQ(at(d, 123, 160), QByteArray(38, ' '));

    EXPECT_EQ(at(t, 1, 23), QByteArray("GW833399999999901234567"));
    // Two counts of eight digits stand side by side here, both 1 for the single member.
    EXPECT_EQ(at(t, 24, 39), QByteArray("0000000100000001"));
    EXPECT_EQ(at(t, 40, 52), QByteArray("0000000030000"));
    EXPECT_EQ(at(t, 53, 135), QByteArray(83, '0'));
    EXPECT_EQ(at(t, 136, 158), QByteArray(23, ' '));
    // The line break lies inside the trailer's 160 bytes. The header and the data record end in
    // blanks instead, so the file stays at 480 bytes.
    EXPECT_EQ(at(t, 159, 160), QByteArray("\r\n"));

    // Four syllables of memo: 8 bytes and 12 blanks; an empty telephone is 22 zeros.
    cms::Gw83Item noTel = item();
    noTel.tel.clear();
    const QByteArray d2 =
        cms::buildGw83(QStringLiteral("1234567"), institution(), proc, u8("회비납부"), {noTel}).bytes.mid(160, 160);
    EXPECT_EQ(at(d2, 66, 85), Cp949::encode(u8("회비납부")) + QByteArray(12, ' '));
    EXPECT_EQ(at(d2, 101, 122), QByteArray(22, '0'));
}

// The subtraction has to cross month and year ends. 2 March gives 29 February in 2024 but 28
// February in 2023. Month 13 is not refused: 1301 of 2024 counts as 1 January 2025 and gives 30
// December 2024.
TEST(CmsRecords, ProcessingDateIsTwoDaysBeforeWithRollOver) {
    struct Case { const char* year; const char* md; const char* out; };
    const Case cases[] = {{"2024", "0101", "20231230"}, {"2024", "0302", "20240229"},
                          {"2023", "0302", "20230228"}, {"2024", "0925", "20240923"}, {"2024", "1301", "20241230"}};
    for (const Case& c : cases)
        EXPECT_EQ(cms::processingDate(QString::fromLatin1(c.year), QString::fromLatin1(c.md)).toString("yyyyMMdd"),
                  QString::fromLatin1(c.out)) << c.md;
    try {
        cms::processingDate(QStringLiteral("2024"), QStringLiteral("ab25"));
        // FAIL leaves the test at once, so a missing error cannot pass unnoticed. Letters in the
        // month and day must raise number 13.
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, 13);
    }
}

TEST(CmsRecords, RequestBuilderRefusesAValueWiderThanItsFieldAndNamesIt) {
    const QDate proc(2024, 9, 23);
    // spoil is a plain function pointer, which works because the lambdas below capture nothing.
    // field is the name the error text has to contain.
    struct Case { void (*spoil)(cms::Gw83Item&); const char* field; };
    // The runs of "1" are one longer than their fields: 21 for 20, 16 for 15, 14 for 13 and 12 for
    // 11. The telephone has 12 digits once its hyphens are gone. "30,000" and the payer number
    // with a line break would fit by length, so it is their characters that are refused.
    const Case cases[] = {
        {[](cms::Gw83Item& i) { i.payer = QString(21, u'1'); }, "납부자번호"},
        {[](cms::Gw83Item& i) { i.account = QString(16, u'1'); }, "출금계좌번호"},
        {[](cms::Gw83Item& i) { i.regNo = QString(14, u'1'); }, "주민(사업)등록번호"},
        {[](cms::Gw83Item& i) { i.bank = u8("국민은행"); }, "은행코드"},
        {[](cms::Gw83Item& i) { i.tel = QStringLiteral("010-1234-56789"); }, "전화번호"},
        {[](cms::Gw83Item& i) { i.amount = QString(12, u'1'); }, "출금금액"},
        {[](cms::Gw83Item& i) { i.amount = QStringLiteral("30,000"); }, "출금금액"},
        {[](cms::Gw83Item& i) { i.payer = QStringLiteral("10\n01"); }, "납부자번호"},
    };
    for (const Case& c : cases) {
        // A fresh item for each case, so that the field named in the error can only be the one
        // just spoilt.
        cms::Gw83Item it = item();
        c.spoil(it);
        try {
            cms::buildGw83(QStringLiteral("1234567"), institution(), proc, u8("통신료"), {it});
            // Unlike FAIL, ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << c.field << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, 5);
            EXPECT_TRUE(e.description.contains(u8(c.field))) << e.description.toStdString();
        }
    }
    // Only the bank code is cut: "0881" is written "088".
    cms::Gw83Item cutBank = item();
    // The blanks go before the cut. Cutting first would leave " 08" instead of "088".
    cutBank.bank = QStringLiteral(" 0881 ");
    EXPECT_EQ(at(cms::buildGw83(QStringLiteral("1234567"), institution(), proc, u8(""), {cutBank}).bytes.mid(160), 35, 37),
              QByteArray("088"));
    // The fields written as they stand must be exactly seven wide.
    EXPECT_THROW(cms::buildGw83(QStringLiteral("12345678"), institution(), proc, u8(""), {item()}), AppError);
    // The right width is not enough: seven characters with a letter among them are refused too.
    EXPECT_THROW(cms::buildGw83(QStringLiteral("123456a"), institution(), proc, u8(""), {item()}), AppError);
    cms::Gw83Institution wide = institution();
    wide.bankBranch = QStringLiteral("08812345");
    EXPECT_THROW(cms::buildGw83(QStringLiteral("1234567"), wide, proc, u8(""), {item()}), AppError);
    wide = institution();
    // 18 syllables look shorter than the 34 of the name field but take 36 bytes, so the width
    // check must count encoded bytes.
    wide.name = QString(18, QChar(0xAC00));
    EXPECT_THROW(cms::buildGw83(QStringLiteral("1234567"), wide, proc, u8(""), {item()}), AppError);
    // A character the code page lacks is refused by name, never written as "?".
    wide = institution();
    wide.name = u8("Café 모임");
    try {
        cms::buildGw83(QStringLiteral("1234567"), wide, proc, u8(""), {item()});
        ADD_FAILURE() << "written";
    } catch (const AppError& e) {
        EXPECT_EQ(e.description, u8("기관명에 쓸 수 없는 문자 \"é\"가 있습니다"));
    }
    // The memo goes through the same refusal as the institution's name: an emoji has no CP949
    // code.
    EXPECT_THROW(cms::buildGw83(QStringLiteral("1234567"), institution(), proc, u8("회비😀"), {item()}), AppError);
}

TEST(CmsRecords, AnswerCarriesTheApplicationAndFillsDayYearDateAndCount) {
    const QByteArray app = gw81Data(1, QStringLiteral("0001001"), u8("홍길동"));
    // "1225" with year 2026 supplies two fields, the day 25 in bytes 65 and 66 and the full date
    // in bytes 124 to 131. The bytes around them must be the application's own.
    const QByteArray a = cms::answerRecord(app, QStringLiteral("1225"), QStringLiteral("2026"));
    ASSERT_EQ(a.size(), 160);
    EXPECT_EQ(at(a, 1, 64), at(app, 1, 64));
    EXPECT_EQ(at(a, 65, 66), QByteArray("25"));
    EXPECT_EQ(at(a, 67, 123), at(app, 67, 123));
    EXPECT_EQ(at(a, 124, 131), QByteArray("20261225"));
    EXPECT_EQ(at(a, 132, 160), at(app, 132, 160));
    // Month and day must be four characters; "125" is refused rather than read as some date.
    EXPECT_THROW(cms::answerRecord(app, QStringLiteral("125"), QStringLiteral("2026")), AppError);

    // A syllable across a carried range's edge becomes one blank.
    QByteArray split = app;
    // Offset 63 is byte 64. The carried range ends there, so it would take only the first half of
    // the syllable, while the day overwrites the second half.
    split.replace(63, 2, Cp949::encode(u8("가")));  // bytes 64-65
    const QByteArray b = cms::answerRecord(split, QStringLiteral("1225"), QStringLiteral("2026"));
    EXPECT_EQ(b.size(), 160);
    EXPECT_EQ(at(b, 64, 66), QByteArray(" 25"));

    const QDate written(2026, 12, 20);
    // The count and the date are replaced while the institution's name is carried over. In the
    // trailer below, the 5 of the application file must likewise give way to the 3 passed in.
    const QByteArray h = cms::answerHeader(gw81Header(), 3, written);
    EXPECT_EQ(at(h, 24, 31), QByteArray("00000003"));
    EXPECT_EQ(at(h, 66, 73), QByteArray("20261220"));
    EXPECT_EQ(at(h, 32, 65), at(gw81Header(), 32, 65));
    const QByteArray t = cms::answerTrailer(gw81Trailer(5), 3);
    EXPECT_EQ(at(t, 24, 31), QByteArray("00000003"));
    EXPECT_EQ(at(t, 104, 160), QByteArray(57, ' '));
    const QByteArray file = cms::answerFile(h, {a}, t);
    ASSERT_EQ(file.size(), 480);
    // The answer record still starts with the application's GW81, as the comparison of bytes 1 to
    // 64 above shows. It is answerFile that turns the kind into GW82.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.mid(i * 160, 4), QByteArray("GW82")) << i;
    // Only the kind and the last four digits change: GW81 becomes GW82 and 0925 becomes 1220. In
    // the longer name the digits between them stay.
    EXPECT_EQ(cms::answerFileName(QStringLiteral("GW810925"), written), QStringLiteral("GW821220"));
    EXPECT_EQ(cms::answerFileName(QStringLiteral("GW8190123456780925"), written), QStringLiteral("GW8290123456781220"));
}

// The same fields whatever surrounds the records.
TEST(CmsRecords, ApplicationFieldsAreTheSameThroughBreaksCommasAndGwInNames) {
    // The names hold a comma and the letters GW, so a reader that split on commas or looked for
    // "GW" to find the next record would go wrong here.
    const QList<QByteArray> data = {gw81Data(1, QStringLiteral("1001"), u8("김,철수")),
                                    gw81Data(2, QStringLiteral("1002"), u8("GW홍길동")),
                                    gw81Data(3, QStringLiteral("1003"), u8("이영희"))};
    const QByteArray clean = gw81Header() + data.join() + gw81Trailer(3);
    QByteArray broken = gw81Header() + "\r\n";
    for (const QByteArray& d : data) broken += d + "\r\n";
    // trimmed also removes the trailer's closing blanks, leaving 103 of its 160 bytes. A trailer
    // shortened this way must still be read without an error.
    broken += gw81Trailer(3).trimmed() + "\r\n";
    for (const QByteArray& file : {clean, broken, QByteArray("  ") + clean + "\r\n"}) {
        const cms::Gw81File f = cms::readGw81(file);
        EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
        EXPECT_EQ(f.giro, QStringLiteral("1234567"));
        // The header is made with a blank before this name, so the reader has to trim it on the
        // left as well.
        EXPECT_EQ(f.institution, u8("회원관리협회"));
        EXPECT_EQ(f.code, QStringLiteral("11"));
        EXPECT_EQ(f.date, QStringLiteral("20240920"));
        ASSERT_EQ(f.rows.size(), 3);
        EXPECT_EQ(f.rows[0].cols[cms::kHolder], u8("김,철수"));
        EXPECT_EQ(f.rows[1].cols[cms::kHolder], u8("GW홍길동"));
        EXPECT_EQ(f.rows[2].cols[cms::kPayerAfter], QStringLiteral("1003"));
        EXPECT_EQ(f.rows[2].cols[cms::kSerial], QStringLiteral("00000003"));
        EXPECT_EQ(f.rows[2].cols[cms::kBankBranch], QStringLiteral("0880012"));
        // raw is the record's own 160 bytes, without the line break that follows it in the broken
        // file.
        EXPECT_EQ(f.rows[2].raw, data[2]);
    }
    // An empty file gives neither rows nor errors, although it has no header and no trailer. A
    // header and trailer with nothing between them are fine too.
    EXPECT_TRUE(cms::readGw81(QByteArray()).rows.isEmpty());
    EXPECT_TRUE(cms::readGw81(QByteArray()).errors.isEmpty());
    EXPECT_TRUE(cms::readGw81(gw81Header() + gw81Trailer(0)).errors.isEmpty());
}

TEST(CmsRecords, BadRecordsGiveAnErrorEachAndTheOthersStillRead) {
    const QByteArray d1 = gw81Data(1, QStringLiteral("1001"), u8("가")),
                     d2 = gw81Data(2, QStringLiteral("1002"), u8("나")),
                     d3 = gw81Data(3, QStringLiteral("1003"), u8("다"));
    // badRecord counts from 1 with the header as the first record, so d2 is record 3. goodRows is
    // how many data records must survive the error.
    struct Case { QByteArray file; int badRecord; int goodRows; const char* rule; };
    QByteArray wrongKind = d2;
    // The first case drops ten bytes of d2, and the reader has to find the start of d3 again. The
    // second has no trailer, so d3, standing last, takes the blame as record 4. The last has no
    // header, so d1 is reported as record 1 and only d2 is read.
    wrongKind.replace(0, 4, "GW83");
    QByteArray badCount = gw81Trailer(3);
    badCount.replace(23, 8, "0000000X");
    const Case cases[] = {
        {gw81Header() + d1 + d2.left(150) + d3 + gw81Trailer(3), 3, 2, "짧습니다"},
        {gw81Header() + d1 + d2 + d3, 4, 2, "트레일러"},
        {gw81Header() + d1 + wrongKind + d3 + gw81Trailer(3), 3, 2, "GW81"},
        {gw81Header() + d1 + d2 + d3 + badCount, 5, 3, "건수"},
        {d1 + d2 + gw81Trailer(2), 1, 1, "헤더"},
    };
    for (const Case& c : cases) {
        const cms::Gw81File f = cms::readGw81(c.file);
        // Exactly one error: a bad record must not cause a second one, such as a complaint that
        // the trailer's 3 does not match two good rows. ASSERT also guards the errors[0] below.
        ASSERT_EQ(f.errors.size(), 1) << c.rule << ": " << f.errors.join(u'\n').toStdString();
        EXPECT_TRUE(f.errors[0].startsWith(QStringLiteral("%1번째 레코드: 형식이 올바르지 않습니다").arg(c.badRecord)))
            << f.errors[0].toStdString();
        EXPECT_TRUE(f.errors[0].contains(u8(c.rule))) << f.errors[0].toStdString();
        EXPECT_EQ(f.rows.size(), c.goodRows) << c.rule;
    }
    // Many records: past the 16-bit helpers' 203.
    QByteArray big = gw81Header();
    for (int i = 1; i <= 1000; ++i) big += gw81Data(i, QString::number(i), u8("회원"));
    EXPECT_EQ(cms::readGw81(big + gw81Trailer(1000)).rows.size(), 1000);
    // Twelve errors are summed up with "외 2건", two more, so ten of them count as listed.
    EXPECT_TRUE(cms::errorSummary(QStringList(12, QStringLiteral("x"))).contains(u8("외 2건")));
}

TEST(CmsRecords, RequestAndResultFilesReadBackWholePayerNumbers) {
    // The first number fills all 20 bytes and is beyond a signed 64-bit integer, so it survives
    // only as text. The second has leading blanks that must be gone when it is read back.
    QList<cms::Gw83Item> items{item(QStringLiteral("12345678901234567890")), item(QStringLiteral("  77"))};
    items[1].regNo = QStringLiteral("  123");
    items[1].amount = QStringLiteral("5");
    const cms::Gw83File f = cms::readGw83(
        cms::buildGw83(QStringLiteral("1234567"), institution(), QDate(2024, 9, 23), u8("통신료"), items).bytes);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join(u'\n').toStdString();
    ASSERT_EQ(f.rows.size(), 2);
    EXPECT_EQ(f.rows[0].payer, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(f.rows[1].payer, QStringLiteral("77"));
    // Unlike the payer number, this field keeps its padding on reading: "123" and ten blanks make
    // up the 13 bytes.
    EXPECT_EQ(f.rows[1].regNo, QStringLiteral("123          "));
    EXPECT_EQ(f.rows[1].amountValue, 5);
    EXPECT_EQ(f.rows[1].seq, 2);
    // 30000 and 5 from the two items.
    EXPECT_EQ(f.total, 30005);
    EXPECT_EQ(f.trailerCount2, 2);
    EXPECT_EQ(f.institution, u8("회원관리협회"));
    EXPECT_EQ(f.processing, QStringLiteral("20240923"));

    const cms::Gw84File r = cms::readGw84(gw84Header() + gw84Data(QStringLiteral("1234567890"), 30000, "25") +
                                          gw84Data(QStringLiteral("77"), 1500, "05") + gw84Trailer());
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0].payer, QStringLiteral("1234567890"));
    EXPECT_EQ(r.rows[0].amount, 30000);
    EXPECT_EQ(r.rows[1].billingDay, QStringLiteral("05"));
    // The day goes into the name as given: "5" stays one digit, and the name ends in 095.
    EXPECT_EQ(cms::resultFileName(QStringLiteral("1234567"), QStringLiteral("09"), QStringLiteral("5")),
              QStringLiteral("GW84901234567095"));
    EXPECT_EQ(cms::secondResultFileName(QStringLiteral("1234567"), QStringLiteral("09"), QStringLiteral("25")),
              QStringLiteral("GW869012345670925"));
}

TEST(CmsRecords, WholeWritesReplaceAFileAndRefuseAMissingFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GW83"));
    cms::writeWhole(path, "first");
    cms::writeWhole(path, "second");
    EXPECT_EQ(cms::readFile(path), QByteArray("second"));
    // One file after two writes: the second replaced the first, and no helper file is left beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // The missing folder is not created on the way; the write fails instead.
    EXPECT_THROW(cms::writeWhole(dir.filePath(QStringLiteral("none/GW83")), "x"), AppError);
    EXPECT_THROW(cms::readFile(dir.filePath(QStringLiteral("none"))), AppError);
}

// Python's own cp949 codec reads what we write, field by field.
TEST(CmsRecords, AnIndependentReaderAgreesWithTheWrittenFiles) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    SKIP_WITHOUT_TOOL(!python.isEmpty(), "python3");
    QTemporaryDir dir;
    QList<cms::Gw83Item> items{item(), item(QStringLiteral("1002"))};
    // A different amount and a shorter telephone, nine digits instead of eleven, keep the second
    // record from being a copy of the first.
    items[1].amount = QStringLiteral("12500");
    items[1].tel = QStringLiteral("02-555-1234");
    cms::writeWhole(dir.filePath(QStringLiteral("GW83")),
                    cms::buildGw83(QStringLiteral("1234567"), institution(), QDate(2024, 9, 23), u8("회비"), items).bytes);
    const QList<QByteArray> apps = {gw81Data(1, QStringLiteral("1001"), u8("홍길동")),
                                    gw81Data(2, QStringLiteral("1002"), u8("김영희"))};
    QList<QByteArray> answers;
    for (const QByteArray& a : apps) answers << cms::answerRecord(a, QStringLiteral("0925"), QStringLiteral("2024"));
    // The 2 given to the header and to the trailer has to match the two answers written between
    // them.
    cms::writeWhole(dir.filePath(QStringLiteral("GW82")),
                    cms::answerFile(cms::answerHeader(gw81Header(), 2, QDate(2024, 9, 20)), answers,
                                    cms::answerTrailer(gw81Trailer(2), 2)));
    QProcess p;
    p.start(python, {QStringLiteral(HOEWON_CMS_CHECK), dir.filePath(QStringLiteral("GW82")),
                     dir.filePath(QStringLiteral("GW83"))});
    // False after 30 seconds, and also when the process could not be started, so the exit code
    // below belongs to a finished run.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
}

}  // namespace
