/*
 * Checks the 50-character line that pfOCR builds for machine reading of a slip. reference() joins
 * member code, year and month by rules that depend on organisation and user, amountText() cleans
 * the amount, and checkA and checkB each add a digit; the Context supplies the rest. The tests
 * take the parts alone and in the finished line, where both check digits keep their place whatever
 * the lengths.
 */
#include "print/giro/GiroOcrLine.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "shared/GmSys.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace GiroOcrLine;

namespace {

// The month counts from 0, so index 2 appears as 03 in references. Organisation and user stay
// empty, which selects the ordinary order of code, year, month.
Context march2024() {
    Context c;
    c.giroNo = QStringLiteral("6029158");
    c.monthIndex = 2;
    c.workYear = QStringLiteral("2024");
    return c;
}

// A Luhn validator written the textbook way: doubling every second digit
// from the right of the full number (reference + check digit).
bool luhnValid(const QString& number) {
    int sum = 0;
    // The last digit is the check digit itself and is not doubled; doubling starts with the one to
    // its left.
    bool dbl = false;
    for (int i = number.size() - 1; i >= 0; --i) {
        int d = number.at(i).digitValue();
        // Taking 9 from a two-digit product equals adding its digits: 7 × 2 = 14 gives 5.
        if (dbl) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
        dbl = !dbl;
    }
    return sum % 10 == 0;
}

TEST(GiroOcrLineTest, WorkedExampleByteForByte) {
    const QString line = pfOCR(QStringLiteral("1005"), QStringLiteral("12000"), march2024());
    // The reference is 1005 + 2024 + 03 with check digit 0, the amount 12000 with check digit 3.
    // Both are aligned right, so blanks fill the space before their plus signs.
    EXPECT_EQ(line, QStringLiteral("<6029158+          +10052024030+     +120003< <11<"));
    EXPECT_EQ(line.size(), 50);
}

TEST(GiroOcrLineTest, CheckDigitsStandAt31And44WhateverTheLengths) {
    struct Case { const char* code; const char* amount; };
    const Case cases[] = {{"", "0"}, {"1", "1"}, {"1234567890", "1234567890"}, {"98-7654", ""}, {"12345678901234", "55"}};
    for (const Case& c : cases) {
        const QString line = pfOCR(QString::fromUtf8(c.code), QString::fromUtf8(c.amount), march2024());
        // The length must hold before the checks below index into the line.
        ASSERT_EQ(line.size(), 50) << c.code;
        const QString ref = reference(QString::fromUtf8(c.code), march2024());
        const QString amt = amountText(QString::fromUtf8(c.amount));
        // Indexes count from 0: the reference ends at 29 with its check digit at 30, the amount
        // ends at 42 with its check digit at 43. Only the plus sign before each moves with the
        // length.
        EXPECT_EQ(line.mid(30 - ref.size(), ref.size()), ref);
        EXPECT_EQ(line.at(30), QChar(u'0' + checkA(ref))) << c.code;
        EXPECT_EQ(line.at(43), QChar(u'0' + checkB(amt))) << c.amount;
        EXPECT_EQ(line.at(29 - ref.size()), u'+');
        EXPECT_EQ(line.at(42 - amt.size()), u'+');
        EXPECT_TRUE(line.endsWith(QStringLiteral("< <11<")));
    }
}

TEST(GiroOcrLineTest, TwentyDigitReferenceLeavesNoBlanks) {
    Context c = march2024();
    // For this user the reference is the code alone, so all 20 places can go to the code and the
    // two plus signs meet.
    c.userId = QStringLiteral("kpva2231");
    const QString line = pfOCR(QStringLiteral("12345678901234567890"), QStringLiteral("5"), c);
    EXPECT_EQ(line.at(8), u'+');
    EXPECT_EQ(line.at(9), u'+');
    EXPECT_EQ(line.mid(10, 20), QStringLiteral("12345678901234567890"));
}

TEST(GiroOcrLineTest, ReferenceOrderByOrganisationAndAccount) {
    struct Case { const char* org; const char* user; int month; const char* code; const char* ref; };
    // The organisation puts the date first and wins over the user's rule of leaving the date out.
    // Month -1 is written 00. From the code only digits are kept, but a leading minus stays.
    const Case cases[] = {
        {"", "", 2, "1005", "1005202403"},
        {"(주)청솔유통", "", 2, "1005", "2024031005"},
        {"청솔유통", "kpva2231", 11, "1005", "2024121005"},
        {"", "kpva2231", 2, "1005", "1005"},
        {"", "kpva2231", 2, "", ""},
        {"", "other", 2, "", "202403"},
        {"", "", -1, "7", "7202400"},
        {"", "", 0, " 12-3a4\r\n", "1234202401"},
        {"", "", 0, "-15", "-15202401"},
    };
    for (const Case& c : cases) {
        Context ctx = march2024();
        ctx.organisation = QString::fromUtf8(c.org);
        ctx.userId = QString::fromUtf8(c.user);
        ctx.monthIndex = c.month;
        EXPECT_EQ(reference(QString::fromUtf8(c.code), ctx), QString::fromUtf8(c.ref)) << c.code << " " << c.user;
    }
}

TEST(GiroOcrLineTest, EmptyReferenceGivesCheckZeroAndBlanks) {
    Context c = march2024();
    c.userId = QStringLiteral("kpva2231");
    const QString line = pfOCR({}, QStringLiteral("100"), c);
    // With no reference all 20 places are blank, and the plus sign stands right before the check
    // digit.
    EXPECT_EQ(line.mid(9, 20), QString(20, u' '));
    EXPECT_EQ(line.at(29), u'+');
    EXPECT_EQ(line.at(30), u'0');
}

TEST(GiroOcrLineTest, AmountReadsAWholeAmountWholeAndOtherTextsByTheirLeadingNumber) {
    struct Case { const char* in; const char* out; };
    // Commas, blanks and leading zeros go, and 3,000,000,000 shows that the amount is not held to
    // 32 bits. Text without a number counts as 0, and a fraction is kept.
    const Case cases[] = {{"12,000", "12000"}, {"3,000,000,000", "3000000000"}, {"0012000", "12000"},
                          {"", "0"}, {"1 2 0", "120"}, {"abc", "0"}, {"12.5", "12.5"}};
    for (const Case& c : cases) EXPECT_EQ(amountText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(checkB(QStringLiteral("0")), 0);
}

TEST(GiroOcrLineTest, CheckAIsLuhnAndCheckBWeighs731) {
    for (const char* r : {"1005202403", "79927398713", "4", "0000", "123456789012345678"}) {
        const QString ref = QString::fromUtf8(r);
        EXPECT_TRUE(luhnValid(ref + QString::number(checkA(ref)))) << r;
    }
    // The minus a reference may carry counts as a 0 in the sum.
    EXPECT_EQ(checkA(QStringLiteral("-15")), checkA(QStringLiteral("015")));
    // 9×7 + 9×3 = 90: products are added whole, not by their digits.
    EXPECT_EQ(checkB(QStringLiteral("99")), 0);
    // Weights 7, 3, 1 run from the right: 2 × 7 + 1 × 3 = 17, and 3 is missing to the next ten.
    EXPECT_EQ(checkB(QStringLiteral("12000")), 3);
}

TEST(GiroOcrLineTest, PartTooLongRaisesLogsAndGivesNoLine) {
    TempHome home;
    // Runs after TempHome is set up, so that the log is written below the temporary home, where
    // the test looks for it.
    Gm::GetDir();
    Context longGiro = march2024();
    longGiro.giroNo = QStringLiteral("12345678");
    Context longRef = march2024();
    longRef.userId = QStringLiteral("kpva2231");
    struct Case { Context ctx; const char* code; const char* amount; };
    // Each case is one character over one limit: 7 for the giro number, 20 for the reference, 10
    // for the amount. The second uses the user whose reference has no date, so the code alone
    // makes the length.
    const Case cases[] = {{longGiro, "1", "1"}, {longRef, "123456789012345678901", "1"}, {march2024(), "1", "12345678901"}};
    for (const Case& c : cases) {
        try {
            pfOCR(QString::fromUtf8(c.code), QString::fromUtf8(c.amount), c.ctx);
            ADD_FAILURE() << "no error for " << c.code << " " << c.amount;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, 5);
        }
    }
    QDir log(home.file(QStringLiteral("Log")));
    const QStringList files = log.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile f(log.filePath(files.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One entry for each of the three failures, all in the same log file.
    EXPECT_EQ(f.readAll().count("pfOCR"), 3);
}

}  // namespace
