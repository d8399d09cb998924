/*
 * Checks the items that sum up or list payments, and those that place a mark or a stored text on
 * the slip. Totals run over the paid rows of all members, while the payment list belongs to the
 * slip's own member. Each test sets up rows, member fields or env and then reads the recorded
 * texts and positions, which are relative to a row at x 20, y 40.
 */
#include "print/giro/GiroTotalItems.h"

#include "GiroItemFixture.h"

using namespace GiroTotalItems;

namespace {

class GiroTotalItemsTest : public giro_fixture::ItemTest {
protected:
    // Clears the surface first, so the result holds this row's texts alone. It can be empty, so
    // index it only where something must be drawn.
    std::vector<giro_fixture::Drawn> drawRow(const char* content) {
        clear();
        EXPECT_TRUE(GiroTotalItems::draw(row(content), env)) << content;
        return drawn();
    }
    void paid(qint64 member, int month, qint64 amount, const char* date = "2024.01.10") {
        fixture::addDues(db, member, 2024, month, amount, 1, QString::fromUtf8(date));
    }
};

TEST_F(GiroTotalItemsTest, TotalsOverEveryMember) {
    paid(1, 0, 1000000);
    paid(2, 0, 580000);
    paid(1, 1, 1000000);
    paid(2, 2, 9000);        // the print month: never counted
    fixture::addDues(db, 3, 2024, 1, 5000, 0);  // unpaid
    // The month before is February with 1,000,000; the year adds January's 1,580,000. Figures are
    // right-aligned to 15 characters, commas included.
    EXPECT_EQ(drawRow("전월누계액")[0].text, QString::fromUtf8("      1,000,000"));
    EXPECT_EQ(drawRow("년누계액")[0].text, QString::fromUtf8("      2,580,000"));
    // Kept for the preview: the same figures.
    GiroPageTotals kept;
    env.totals = &kept;
    // The year is asked for first this time, so the order of the two items must not affect what is
    // kept.
    EXPECT_EQ(drawRow("년누계액")[0].text, QString::fromUtf8("      2,580,000"));
    EXPECT_EQ(drawRow("전월누계액")[0].text, QString::fromUtf8("      1,000,000"));
    EXPECT_TRUE(kept.yearToDate.has_value());
    // The kept figures belong to the March print, so they are detached before the month changes.
    env.totals = nullptr;
    env.month = 0;
    // January has no earlier month in the work year and prints 0, unlike a later month without
    // paid rows, which prints nothing.
    EXPECT_EQ(drawRow("전월누계액")[0].text, QString(14, u' ') + u'0');
    EXPECT_EQ(drawRow("년누계액")[0].text, QString(14, u' ') + u'0');
    EXPECT_TRUE(drawRow("후원금 납부내역").empty());
    env.month = 5;
    EXPECT_TRUE(drawRow("전월누계액").empty());  // no paid row in May
}

TEST_F(GiroTotalItemsTest, PaymentList) {
    member({{QStringLiteral("전화4"), QStringLiteral("010-1234")}});
    EXPECT_EQ(drawRow("후원금 납부내역").size(), 1u);  // the work year alone
    paid(1, 0, 10000, "2024.01.10");
    paid(1, 2, 2580000, "2024.03.05");
    paid(1, 3, 7000, "2024.04.05");  // after the print month
    paid(2, 1, 7000);                // another member
    const auto d = drawRow("후원금 납부내역");
    // One year, three texts for each of two payments, then the total and the count: 1 + 6 + 2
    // would be nine, but the second payment brings just two texts, since the phone number appears
    // once.
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0].text, QStringLiteral("2024"));
    // The newest payment comes first and the print month is included. Rows step 5 down, from 54 to
    // 59.
    EXPECT_EQ(d[1].text, QStringLiteral("03.05"));
    EXPECT_FLOAT_EQ(d[1].y, 54);
    EXPECT_EQ(d[2].text, QStringLiteral(" 2,580,000"));
    EXPECT_FLOAT_EQ(d[2].x, 35);
    EXPECT_EQ(d[3].text, QStringLiteral("010-1234"));
    EXPECT_FLOAT_EQ(d[3].x, 65);
    EXPECT_FLOAT_EQ(d[4].y, 59);
    // 2,580,000 + 10,000; the April row and the other member's payment are left out.
    EXPECT_EQ(d[6].text, QStringLiteral(" 2,590,000"));
    EXPECT_FLOAT_EQ(d[6].y, 115);
    EXPECT_EQ(d[7].text, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(d[7].x, 66);
}

TEST_F(GiroTotalItemsTest, MarksAndPlaceholders) {
    struct Case {
        const char* item;
        const char* value;
        float x;  // -1: nothing
    };
    // The value picks how far right of 20 the mark goes, and 초중고15 uses wider steps. School values
    // must match exactly, so "초 " draws nothing, while an empty group still gets its mark at 61.
    const Case cases[] = {{"초중고", "초", 20},     {"초중고", "중", 32},     {"초중고", "고", 34},
                          {"초중고", "초 ", -1},    {"초중고15", "중", 38},   {"초중고15", "고", 56},
                          {"구독서적명", "인쇄계", 20}, {"구독서적명", "세리그래프", 36}, {"구독서적명", "", 61}};
    for (const Case& c : cases) {
        const bool books = QString::fromUtf8(c.item) == u"구독서적명";
        member({{books ? QStringLiteral("그룹") : QStringLiteral("직책"), QString::fromUtf8(c.value)}});
        const auto d = drawRow(c.item);
        if (c.x < 0) {
            EXPECT_TRUE(d.empty()) << c.item << c.value;
            continue;
        }
        ASSERT_EQ(d.size(), 1u) << c.item << c.value;
        EXPECT_FLOAT_EQ(d[0].x, c.x) << c.item << c.value;
        EXPECT_EQ(d[0].text, books ? QStringLiteral("V") : QStringLiteral("○"));
    }
    // Thirteen texts: entry 0 belongs to [항목1], entry 8 to [상호] and entry 12 to [기타2]. Their
    // blanks are printed untrimmed.
    for (int i = 0; i < 13; ++i) env.placeholders << QStringLiteral(" 칸%1 ").arg(i);
    EXPECT_EQ(drawRow("[항목1]")[0].text, QStringLiteral(" 칸0 "));
    EXPECT_EQ(drawRow("[기타2]")[0].text, QStringLiteral(" 칸12 "));
    draw.psFontBold(true);
    EXPECT_EQ(drawRow("[상호]")[0].text, QStringLiteral(" 칸8 "));
    // The text takes the bold set beforehand, and drawing it leaves bold switched off.
    EXPECT_TRUE(surface.only(printing::RecordedCall::Text)[0].state.bold);
    EXPECT_FALSE(surface.state().bold);
    // [항목9] isn't an item because the ninth text goes by [상호], and a trailing space also breaks
    // the match.
    for (const char* c : {"[항목9]", "[상호] ", "전월누계액 "}) EXPECT_FALSE(GiroTotalItems::draw(row(c), env)) << c;
}

}  // namespace
