/*
 * Runs GiroUnpaidItems::draw on rows named by their content and compares the inked text with the
 * dues stored beforehand. A test adds dues through the fixture, may move the print month in env,
 * then has expect draw one row per content. Stored months count from 0 and printed ones from 1, so
 * dues(2023, 10, ...) shows as 2023년11월.
 */
#include "print/giro/GiroUnpaidItems.h"

#include "GiroItemFixture.h"

namespace {

class GiroUnpaidItemsTest : public giro_fixture::ItemTest {
protected:
    // What the item draws; "-" when it draws nothing.
    QString drawRow(const char* content) {
        // Without this, ink of the previous row would remain and "-" could not be told from old
        // text.
        clear();
        EXPECT_TRUE(GiroUnpaidItems::draw(row(content), env)) << content;
        return drawn().empty() ? QStringLiteral("-") : inked();
    }
    void expect(const std::vector<std::pair<const char*, const char*>>& cases) {
        for (const auto& [item, text] : cases) EXPECT_EQ(drawRow(item), QString::fromUtf8(text)) << item;
    }
};

TEST_F(GiroUnpaidItemsTest, ListsRangesCountsAndRemarks) {
    member({{QStringLiteral("가입년월일"), QStringLiteral("2")}});
    dues(2023, 10, 10000);
    dues(2023, 11, 10000);
    dues(2024, 0, 10000);
    dues(2024, 1, 10000, 1);  // paid
    dues(2024, 2, 10000);
    dues(2024, 3, 10000);     // after the print month
    dues(2023, 9, 0);         // amount 0
    // The print month is March 2024. November, December, January and March remain: 4 with it, 3
    // without. A period names only its ends, so paid February is hidden inside.
    expect({{"미납포함월분", "2023년11월, 12월, 2024년1월, 3월"},
            {"미납월분", "2023년11월, 12월, 2024년1월"},
            {"미납포함월분기간", "2023.11 ~ 2024.3"},
            {"미납포함월분기간년도제외", "11-3월분"},
            {"미납포함월수", "4"},
            {"미납월수", "3"},
            {"적요(월분)", "2023.11.-2024.3.월분"},
            {"년", "2024"},
            {"월", "3"}});
}

TEST_F(GiroUnpaidItemsTest, OnlyThePrintMonth) {
    dues(2024, 2, 120000);
    expect({{"미납포함월분기간", "2024.3"},
            {"미납포함월분기간년도제외", "3"},
            {"적요(월분)", "2024.3.월분"},
            {"미납월분", "-"},
            {"미납월수", "0"}});
    // In advance with more than 20000: twelve months from the latest.
    member({{QStringLiteral("가입년월일"), QStringLiteral("1")}});
    EXPECT_EQ(drawRow("적요(월분)"), QStringLiteral("2024.3.-2025.02.월분"));
    // Exactly 20000 is not more than the limit, so the single month returns.
    db.Execute(QStringLiteral("UPDATE 금액 SET 금액 = 20000"));
    EXPECT_EQ(drawRow("적요(월분)"), QStringLiteral("2024.3.월분"));
}

TEST_F(GiroUnpaidItemsTest, SpanAcrossTheYearEnd) {
    env.workYear = 2025;
    env.month = 0;
    dues(2024, 10, 10000);
    dues(2024, 11, 10000);
    dues(2025, 0, 10000);
    expect({{"미납월분", "2024년11월, 12월"},
            {"미납포함월분", "2024년11월, 12월, 2025년1월"},
            {"미납월수", "2"},
            {"미납포함월수", "3"},
            {"미납포함월분기간", "2024.11 ~ 2025.1"}});
    // The trailing blank makes this an unknown content, which draw reports by returning false.
    EXPECT_FALSE(GiroUnpaidItems::draw(row("년 "), env));
}

}  // namespace
