#include "shared/Gm.h"

#include "TestSupport.h"
#include "platform/AppError.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

struct InPlace {
    const char* in;
    const char* result;
    const char* after;  // the caller's variable afterwards
};

TEST(GmClean, SuKeepsDigitsAndALeadingMinusAndCleansTheCallersText) {
    const InPlace cases[] = {
        {"-", "-", "-"},
        {"  -12 ", "-12", "-12"},
        {"9,876원", "9876", "9,876원"},
        {"3.5", "35", "3.5"},
        {"12-3", "123", "12-3"},
        {" 02-123\r\n4567 ", "021234567", "02-1234567"},
        {"  ", "", "  "},  // blank: left alone
        {"", "", ""},
        {"１２", "", "１２"},  // only 0 to 9 are digits
    };
    for (const InPlace& c : cases) {
        QString text = u8(c.in);
        EXPECT_EQ(Gm::Su(text), u8(c.result)) << c.in;
        EXPECT_EQ(text, u8(c.after)) << c.in;
    }
}

TEST(GmClean, SuJusoKeepsDigitsAndHyphens) {
    const InPlace cases[] = {
        {" 역삼동 12-3번지 ", "12-3", "역삼동 12-3번지"},
        {"-1\r\n0", "-10", "-10"},
        {"   ", "", "   "},
    };
    for (const InPlace& c : cases) {
        QString text = u8(c.in);
        EXPECT_EQ(Gm::SuJuso(text), u8(c.result)) << c.in;
        EXPECT_EQ(text, u8(c.after)) << c.in;
    }
}

TEST(GmClean, SuPointAndPointDateLeaveTheTextAlone) {
    const struct {
        const char* in;
        const char* suPoint;
        const char* pointDate;
    } cases[] = {
        {"3.5", "3.5", "3.5"},
        {"1-2.5", "-12.5", "1.2.5"},
        {" 2024-01-05 ", "-20240105", ".2024.01.05."},
        {"2024/01/05", "20240105", "2024.01.05"},
        {"2024년1월", "20241", "2024.1."},  // one character out per character in
        {" ", "", "."},
    };
    for (const auto& c : cases) {
        const QString text = u8(c.in);
        EXPECT_EQ(Gm::SuPoint(text), u8(c.suPoint)) << c.in;
        EXPECT_EQ(Gm::PointDate(text), u8(c.pointDate)) << c.in;
    }
}

TEST(GmClean, RemoveEnterTrimsTheControlAndReturnsItsTextWithoutLineBreaks) {
    QPlainTextEdit memo;
    memo.setPlainText(u8("  첫 줄\n둘째 줄  "));
    EXPECT_EQ(Gm::RemoveEnter(memo), u8("첫 줄둘째 줄"));
    EXPECT_EQ(memo.toPlainText(), u8("첫 줄\n둘째 줄"));

    QLineEdit box(u8(" 12 "));
    EXPECT_EQ(Gm::RemoveEnter(box), u8("12"));
    EXPECT_EQ(box.text(), u8("12"));

    TempHome home;
    QLabel label;
    EXPECT_THROW(Gm::RemoveEnter(label), AppError);
}

TEST(GmClean, TelNoInputAppendsAHyphenAfterAnAreaCode) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"02", "02-"},  {"031", "031-"}, {"010", "010-"}, {"01x", "01x-"},
        {" 064", " 064-"},  // the hyphen follows the text as typed
        {"034", "034"}, {"0312", "0312"}, {"02-", "02-"},  {"", ""},
    };
    for (const auto& c : cases) {
        QLineEdit box(u8(c.in));
        EXPECT_EQ(Gm::TelNoInput(box), u8(c.out)) << c.in;
        EXPECT_EQ(box.text(), u8(c.out)) << c.in;
    }
}

TEST(GmClean, JIdChkChecksTheDigitAndLeavesTheDigits) {
    const struct {
        const char* in;
        bool valid;
        const char* after;
    } cases[] = {
        {"800101-1234560", true, "8001011234560"},   // 11 - 1: check 10 becomes 0
        {"8001011234581", true, "8001011234581"},    // 11 - 0: check 11 becomes 1
        {"800101-1234561", false, "8001011234561"},
        {"800101-123456", false, "800101123456"},    // 12 digits
        {"80010112345600", false, "80010112345600"}, // 14 digits
        {"주민 없음", false, ""},
    };
    for (const auto& c : cases) {
        QString text = u8(c.in);
        EXPECT_EQ(Gm::JIdChk(text), c.valid) << c.in;
        EXPECT_EQ(text, u8(c.after)) << c.in;
    }
}

TEST(GmClean, LongTextsOverflowWhereTheCountersDo) {
    TempHome home;
    QString id(32768, u'1');
    const QString before = id;
    EXPECT_THROW(Gm::JIdChk(id), AppError);
    EXPECT_EQ(id, before);
    EXPECT_THROW(Gm::PointDate(QString(16384, QChar(0xAC00))), AppError);
    QString longNumber(40000, u'7');
    EXPECT_EQ(Gm::Su(longNumber).size(), 40000);  // no counter limit here
}

}  // namespace
