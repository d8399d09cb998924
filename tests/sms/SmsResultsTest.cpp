/*
 * Pins the results window's path from request to grid: the query address is built, the reply is
 * split into lines and tab-separated fields, and each line becomes a grid row with a status and a
 * reason worked out from its code. The current time is passed in, so whether a message without a
 * code is still reserved can be tested to the second. A separate list of codes decides which
 * failures move the number.
 */
#include "sms/SmsResults.h"

#include "TestSupport.h"
#include "shared/InstallSettings.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow(QDate(2026, 3, 7), QTime(14, 0, 0));

TEST(SmsResults, TheQueryNamesEveryChoice) {
    TempHome home;
    setInstallSetting("service/baseUrl", "http://svc.example");
    // The id is percent-encoded as UTF-8, with its blank as %20 and not a plus sign.
    EXPECT_EQ(SmsResults::queryUrl("문자 회원", QDate(2024, 3, 1), QDate(2024, 3, 31), 0, 0, 100),
              "http://svc.example/api/admin/sms/results?id=%EB%AC%B8%EC%9E%90%20%ED%9A%8C%EC%9B%90"
              "&startDate=2024-03-01&endDate=2024-03-31&kubun=0&fail=0&top=100");
}

TEST(SmsResults, LinesLoseTheirCrsAndTrailingBreaks) {
    EXPECT_TRUE(SmsResults::lines("").empty());
    // Line breaks alone give no lines at all, not lines with one empty field.
    EXPECT_TRUE(SmsResults::lines("\r\n\n\r\n").empty());
    const auto two = SmsResults::lines("a\tb\r\nc\r\n\r\n");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], QStringList({"a", "b"}));
    EXPECT_EQ(two[1], QStringList({"c"}));
}

TEST(SmsResults, StatusAndReasonOfEachCode) {
    struct Case { const char* code; const char* requested; const char* status; const char* reason; };
    // Codes are matched exactly: with a leading blank, 6606 is unknown and takes the general
    // reason with its code. An empty code has no result yet, and only a requested time later than
    // now makes it reserved; at 14:00:00 sharp it is being sent.
    for (const Case& c : {Case{"4100", "", "성공", ""}, Case{"6600", "", "성공", ""},
                          Case{"6606", "", "실패(6606)", "잘못된 번호"}, Case{"4410", "", "실패(4410)", "잘못된 번호"},
                          Case{"9070", "", "실패(9070)", "선불 잔액부족"}, Case{"9090", "", "실패(9090)", "기타에러"},
                          Case{"9022", "", "실패(9022)", "데이터 형식오류(특수문자·공백)"},
                          Case{"7777", "", "실패(7777)", "기타오류(7777)"}, Case{" 6606", "", "실패( 6606)", "기타오류( 6606)"},
                          Case{"", "2026-03-07 14:00:01", "예약", ""}, Case{"", "2026-03-07 14:00:00", "전송중", ""},
                          Case{"", "", "전송중", ""}}) {
        EXPECT_EQ(SmsResults::statusText(c.code, c.requested, kNow), QString::fromUtf8(c.status)) << c.code;
        EXPECT_EQ(SmsResults::pfBizResult(c.code), QString::fromUtf8(c.reason)) << c.code;
    }
}

TEST(SmsResults, AGridRowTakesItsFieldsAndMarksWaitingMessagesOnlyInTheWaitingKinds) {
    // Fields 4 and 5, x and y, do not appear in the row. The empty field 7 is the result code that
    // marks a message as waiting.
    const QStringList fields{"C1", "2026-03-07 10:00:00", "2026-03-08 09:00:00", "홍길동", "x", "y", "01011112222", "", "안녕"};
    // The second argument is the row number and the third the kind. The first column is left empty
    // and the message's own id comes last.
    EXPECT_EQ(SmsResults::gridRow(fields, 3, 1, kNow),
              QStringList({"", "3", "예약", "2026-03-08 09:00:00", "홍길동", "01011112222", "2026-03-07 10:00:00", "예약", "",
                           "안녕", "C1"}));
    EXPECT_EQ(SmsResults::gridRow(fields, 3, 0, kNow)[2], "");
    // Fields that a short line lacks count as empty, so the row keeps its eleven columns. Kind 3
    // marks it in column 2, although its status says it is being sent.
    const QStringList shortLine = SmsResults::gridRow({"C2", "t"}, 1, 3, kNow);
    ASSERT_EQ(shortLine.size(), 11);
    EXPECT_EQ(shortLine[7], "전송중");
    EXPECT_EQ(shortLine[2], "예약");
    EXPECT_EQ(shortLine[9], "");
}

TEST(SmsResults, TwentyCodesMoveTheNumber) {
    for (const char* c : {"4410", "4411", "4412", "4430", "4432", "4433", "4435", "6606", "6609", "6617", "6618", "6619",
                          "6622", "6625", "6626", "6627", "6628", "6629", "6630", "6632"})
        EXPECT_TRUE(SmsResults::movesFailedNumber(c)) << c;
    // 4431 lies between listed codes, so the test is a list and not a range. 9070, an empty
    // balance, says nothing against the number.
    for (const char* c : {"9070", "4100", "", "4431"}) EXPECT_FALSE(SmsResults::movesFailedNumber(c)) << c;
}

}  // namespace
