/*
 * Checks rows that print numbers and periods: the payment number, the giro number in its boxes,
 * the split amounts of two publications, subscription periods, unpaid spans and group marks. Pure
 * functions are tested with plain values. The rest draw a row from member, dues table and env, and
 * drawRow returns the separate pieces because their positions and count matter as well as their
 * text.
 */
#include "print/giro/GiroNumberItems.h"

#include "GiroItemFixture.h"

using namespace GiroNumberItems;

namespace {

class GiroNumberItemsTest : public giro_fixture::ItemTest {
protected:
    std::vector<giro_fixture::Drawn> drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroNumberItems::draw(row(content), env)) << content;
        return drawn();
    }
};

TEST(GiroNumberItems, PaymentNumberQuarterAndPeriod) {
    // Dashes follow the fourth and eighth digit. At most 14 digits are kept, so the fifteenth is
    // lost in the third case, and a number of four digits gets no dash.
    EXPECT_EQ(paymentNumber(QStringLiteral("12345672403")), QStringLiteral("1234-5672-403"));
    EXPECT_EQ(paymentNumber(QStringLiteral("12345678902403")), QStringLiteral("1234-5678-902403"));
    EXPECT_EQ(paymentNumber(QStringLiteral("123456789012403")), QStringLiteral("1234-5678-901240"));
    EXPECT_EQ(paymentNumber(QStringLiteral("2403")), QStringLiteral("2403"));
    // Months count from 0, so 3 is April and opens the second quarter; -1, no month, falls into
    // the first.
    const std::pair<int, const char*> quarters[] = {{-1, "1"}, {0, "1"}, {2, "1"}, {3, "2"}, {8, "3"}, {9, "4"}, {11, "4"}};
    for (auto [m, q] : quarters) EXPECT_EQ(quarter(m), QString::fromUtf8(q)) << m;
    // A group taking both publications splits the amount, and each half rounds up on its own: 2001
    // / 2 = 1000.5 gives 1,001, 15 / 2 = 7.5 gives 8. A group with only one pays it whole, and the
    // other prints ten blanks.
    EXPECT_EQ(publicationAmount(QStringLiteral("가람벼리"), false, 2001, true), QStringLiteral("     1,001"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람벼리"), true, 15, true), QStringLiteral("         8"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람"), false, 2001, true), QStringLiteral("     2,001"));
    EXPECT_EQ(publicationAmount(QStringLiteral("가람"), true, 2001, true), QStringLiteral("          "));
}

TEST_F(GiroNumberItemsTest, PaymentNumberInOcrFontAndGiroNumberBoxes) {
    member({{QStringLiteral("참고14"), QStringLiteral("1234567")}});
    auto d = drawRow("전자납부번호");
    ASSERT_EQ(d.size(), 1u);
    // The column's 1234567 is followed by year and month, 2403, before the dashes are set. Without
    // the column only 2403 is left, as below.
    EXPECT_EQ(d[0].text, QStringLiteral("1234-5672-403"));
    EXPECT_EQ(surface.calls.back().state.fontName, QStringLiteral("OCR-B-1"));
    member({});
    EXPECT_EQ(drawRow("전자납부번호")[0].text, QStringLiteral("2403"));

    env.giroNumber = QStringLiteral("12345");
    env.fontName = QStringLiteral("돋움체");
    d = drawRow("지로번호");
    // Five digits fill seven boxes from the right, so the first two are blank. With 5.2 mm between
    // boxes the third stands at 20 + 2 × 5.2 = 30.4.
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[2].text, QStringLiteral("1"));
    EXPECT_NEAR(d[2].x, 30.4, 1e-4);
    EXPECT_NEAR(d[6].x, 51.2, 1e-4);
    const auto texts = surface.only(printing::RecordedCall::Text);
    EXPECT_TRUE(texts[2].state.bold);
    EXPECT_EQ(texts[2].state.fontName, QStringLiteral("굴림체"));
    // Bold and the font are set for the boxes only and put back afterwards, or later rows would
    // inherit them.
    EXPECT_FALSE(surface.state().bold);
    EXPECT_EQ(surface.state().fontName, QStringLiteral("돋움체"));
}

TEST_F(GiroNumberItemsTest, PublicationAmountsNeedThePrintMonthsRow) {
    member({{QStringLiteral("그룹"), QStringLiteral("가람벼리")}});
    env.comma = true;
    env.running = 2001;
    EXPECT_TRUE(drawRow("가람신문금액").empty());
    dues(2024, 2, 30000);
    // The month's row only has to exist: the figure is half of env.running, not of the row's
    // 30,000.
    EXPECT_EQ(drawRow("가람신문금액")[0].text, QStringLiteral("     1,001"));
    EXPECT_EQ(drawRow("벼리정보금액")[0].text, QStringLiteral("     1,001"));
}

TEST_F(GiroNumberItemsTest, SubscriptionPeriod) {
    struct Case {
        const char* remark;
        int month, style;
        const char* text;
    };
    // An empty or blank remark gives the month, counted from 1. Style 2 pads to five places and
    // adds 월분, but a remark longer than that, such as 24.1~24.6, stands alone; the other styles
    // align the month right in seven places.
    const Case cases[] = {{"", 2, 2, "3    월분"}, {"", 2, 0, "      3"}, {"", 11, 0, "     12"},
                          {"  ", 2, 1, "      3"},   {"1~6", 2, 2, "1~6  월분"}, {"24.1~24.6", 2, 2, "24.1~24.6"}};
    for (const Case& c : cases) {
        member({{QStringLiteral("비고2"), QString::fromUtf8(c.remark)}});
        EXPECT_EQ(subscriptionPeriod(env.member, c.month, c.style), QString::fromUtf8(c.text)) << c.remark << c.style;
    }
}

TEST_F(GiroNumberItemsTest, UnpaidSpansAndMarks) {
    member({{QStringLiteral("그룹"), QStringLiteral("가람")}});
    // Without unpaid rows one empty text is still drawn, whereas the other publication's row,
    // further down, draws none.
    EXPECT_EQ(drawRow("가람신문내역")[0].text, QString());
    dues(2024, 2, 10000);
    EXPECT_EQ(drawRow("가람신문내역")[0].text, QStringLiteral("   24.3"));
    dues(2023, 10, 10000);
    dues(2024, 0, 0);      // amount 0: not unpaid
    dues(2024, 3, 10000);  // after the print month
    // The span runs from the earliest unpaid month to the last one up to the print month; month 10
    // prints as 11.
    EXPECT_EQ(drawRow("가람신문내역")[0].text, QStringLiteral("23.11~24.3"));
    EXPECT_TRUE(drawRow("벼리정보내역").empty());

    const std::pair<const char*, std::vector<std::pair<float, const char*>>> marks[] = {
        {"가람벼리", {{20, "○"}, {45, "○"}}}, {"가람", {{20, "○"}}}, {"벼리", {{45, "  ○"}}}, {"기타", {}}};
    for (const auto& [group, expected] : marks) {
        member({{QStringLiteral("그룹"), QString::fromUtf8(group)}});
        const auto d = drawRow("가신벼정");
        // Must stop the test on a mismatch, because the loop indexes expected by the size of d.
        ASSERT_EQ(d.size(), expected.size()) << group;
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_FLOAT_EQ(d[i].x, expected[i].first) << group;
            EXPECT_EQ(d[i].text, QString::fromUtf8(expected[i].second)) << group;
        }
    }
}

}  // namespace
