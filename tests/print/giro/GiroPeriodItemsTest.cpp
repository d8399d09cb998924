/*
 * Checks the slip items built from dates and free text: billing period, due date, notice lines and
 * memo lines. GiroDates::build carries months and days that overflow or fall to zero into the
 * neighbouring month, and the due date results follow the same arithmetic. The drawing tests fill
 * env, dispatch one row and read back the recorded texts and positions.
 */
#include "print/giro/GiroPeriodItems.h"

#include "GiroItemFixture.h"
#include "print/giro/GiroDates.h"
#include "shared/UserInfo.h"

using namespace GiroPeriodItems;

namespace {

class GiroPeriodItemsTest : public giro_fixture::ItemTest {
protected:
    // gUserInfo is global and outlives the fixture, so its first entry is emptied for the next
    // test.
    ~GiroPeriodItemsTest() override { gUserInfo[0].clear(); }
};

TEST(GiroDates, CalendarNormalisation) {
    EXPECT_EQ(GiroDates::build(2024, 13, 1), QDate(2025, 1, 1));
    EXPECT_EQ(GiroDates::build(2024, 0, 1), QDate(2023, 12, 1));
    EXPECT_EQ(GiroDates::build(2024, -1, 1), QDate(2023, 11, 1));
    // Day 0 is the last day of the month before, and day 31 of April runs on to May 1.
    EXPECT_EQ(GiroDates::build(2024, 3, 0), QDate(2024, 2, 29));
    EXPECT_EQ(GiroDates::build(2024, 4, 31), QDate(2024, 5, 1));
    EXPECT_EQ(GiroDates::text(QDate(2024, 3, 5)), QStringLiteral("2024년03월05일"));
}

TEST_F(GiroPeriodItemsTest, BillingPeriod) {
    struct Case {
        QVariant cycle;
        const char* timing;
        int month;
        const char* text;
    };
    // Cycles A, 0, empty and null give the print month alone. C covers three months: timing 1
    // starts at the print month (index 10 gives November to January), timing 2 ends with it. B
    // with no timing covers two months ending at the print month.
    const Case cases[] = {
        {QStringLiteral("A"), "1", 2, "2024.03"},  {QStringLiteral("0"), "2", 2, "2024.03"},
        {QStringLiteral("C"), "1", 10, "2024.11 ~ 2025.01"}, {QStringLiteral("C"), "2", 1, "2023.12 ~ 2024.02"},
        {QStringLiteral("2"), "2", 1, "2023.12 ~ 2024.02"}, {QStringLiteral("B"), "", 2, "2024.02 ~ 2024.03"},
        {QString(), "1", 2, "2024.03"},            {QVariant(), "2", 2, "2024.03"},
    };
    for (const Case& c : cases) {
        member({{QStringLiteral("분기구분"), c.cycle}, {QStringLiteral("가입년월일"), QString::fromUtf8(c.timing)}});
        EXPECT_EQ(period(env.member, 2024, c.month), QString::fromUtf8(c.text)) << c.cycle.toString().toStdString();
    }
}

TEST_F(GiroPeriodItemsTest, NoticeAndMemoLines) {
    // Size 8 or empty steps 4, size 9 steps 5, and other sizes step 6, even 8.5, which lies
    // between the first two.
    const std::pair<QVariant, float> pitches[] = {{8, 4}, {QString(), 4}, {9, 5}, {QStringLiteral("8.5"), 6}, {10, 6}, {12, 6}};
    for (const auto& [size, pitch] : pitches) EXPECT_FLOAT_EQ(noticePitch(size), pitch) << size.toString().toStdString();
    // The fourth notice is empty but still takes its line, so the twelfth sits 11 steps of 5 below
    // the row at 40.
    for (int i = 0; i < 12; ++i) env.notices << (i == 3 ? QString() : QStringLiteral("알림%1").arg(i));
    // Inside the fixture, plain draw is the member object, which is why the function calls below
    // are qualified.
    draw.PicWorker = &surface;
    EXPECT_TRUE(GiroPeriodItems::draw(row("전체알림마당", 9), env));
    auto d = drawn();
    ASSERT_EQ(d.size(), 12u);
    EXPECT_FLOAT_EQ(d[11].y, 40 + 55);
    EXPECT_EQ(d[3].text, QString());
    clear();
    // The first four entries are memo lines, stepping 6 at size 12 (40 + 18 = 58). Entries 4, 5
    // and 6 hold the payment item, the due day and the writing date.
    env.online = {QStringLiteral("하나"), QStringLiteral("둘"), QString(), QStringLiteral("넷"),
                  QStringLiteral("회비"), QStringLiteral("25"), QStringLiteral("2024.03.01")};
    EXPECT_TRUE(GiroPeriodItems::draw(row("메모", 12), env));
    d = drawn();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_FLOAT_EQ(d[3].y, 58);
    const std::pair<const char*, const char*> single[] = {
        {"납부항목", "회비"}, {"납입내역", "회비"}, {"납부기한", "2024년03월25일"}, {"납입기한", "2024년03월25일"},
        {"작성일자", "2024.03.01"}};
    for (const auto& [item, text] : single) {
        clear();
        EXPECT_TRUE(GiroPeriodItems::draw(row(item), env)) << item;
        EXPECT_EQ(inked(), QString::fromUtf8(text)) << item;
    }
}

TEST_F(GiroPeriodItemsTest, DueDates) {
    struct Case {
        const char* due;
        int month;
        const char* org;
        const char* text;
    };
    // An empty or non-numeric day counts as day 0, so a March print falls back to February 29,
    // while 말일, trimmed first, is the last day of the print month. For the named organisation
    // other text is printed as it stands, and a plain day gives the passed date plus seven:
    // December 28 becomes January 4.
    const Case cases[] = {
        {"25", 2, "", "2024년03월25일"},          {"31", 3, "", "2024년05월01일"},
        {"", 2, "", "2024년02월29일"},            {"말일", 2, "", "2024년03월31일"},
        {" 말일 ", 1, "", "2024년02월29일"},      {"가", 2, "", "2024년02월29일"},
        {"ab", 2, "", "2024년02월29일"},          {"매월 25일까지", 2, "다온교육원", "매월 25일까지"},
        {"25", 2, "다온교육원", "2025년01월04일"}, {"말일", 11, "다온교육원", "2024년12월31일"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dueDate(QString::fromUtf8(c.due), 2024, c.month, QString::fromUtf8(c.org), QDate(2024, 12, 28)),
                  QString::fromUtf8(c.text))
            << c.due << c.org;
}

}  // namespace
