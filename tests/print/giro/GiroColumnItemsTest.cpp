/*
 * Checks slip rows whose text opens with a three-digit column number, from reading that number to
 * the text that lands on the page. The free functions are called directly; the drawing tests pass
 * one row at a time through drawRow, which returns the characters recorded on the fixture's
 * surface. What a row prints depends on the member, on the callbacks in env and on the global file
 * name, so later steps of a test build on what earlier ones set.
 */
#include "print/giro/GiroColumnItems.h"

#include "GiroItemFixture.h"
#include "shared/Account.h"
#include "shared/DbPath.h"

using namespace GiroColumnItems;

namespace {

class GiroColumnItemsTest : public giro_fixture::ItemTest {
protected:
    GiroColumnItemsTest() {
        env.itemCount = 35;
        env.monthText = QStringLiteral("3 월분");
        gDbName = QStringLiteral("Member.mdb");
        gUserId = QStringLiteral("tester");
    }
    // The two names are globals that outlive the fixture, so they are emptied for the tests that
    // follow.
    ~GiroColumnItemsTest() override { gDbName.clear(); gUserId.clear(); }
    // Drops earlier calls first, so the result holds this row alone. draw must return true even
    // where nothing is printed, since true means the row was taken.
    QString drawRow(const char* content, float x = 20) {
        clear();
        EXPECT_TRUE(GiroColumnItems::draw(row(content, 9, x), env)) << content;
        return inked();
    }
};

TEST(GiroColumnReference, ThreeDigitsABlankAndAnEntryOfTheList) {
    const std::pair<const char*, int> cases[] = {
        {"019 그룹", 19}, {"000 일자", 0}, {"034 x", 34}, {"001 ", 1}, {"019그룹", -1}, {"19 그룹", -1},
        {"0a9 그룹", -1}, {"035 x", -1}, {"01", -1},
    };
    for (auto [text, n] : cases) {
        // With a list of 35 the last valid number is 034; 035 is refused. The -1 stands for no
        // reference, which keeps it apart from column 0.
        const auto ref = reference(QString::fromUtf8(text), 35);
        EXPECT_EQ(ref.value_or(-1), n) << text;
    }
}

TEST(GiroColumnReference, NumberAndAmountForms) {
    EXPECT_EQ(numberText(QStringLiteral("12,000")), QStringLiteral("     12000"));
    EXPECT_EQ(numberText(QString()), QStringLiteral("         0"));
    // An invalid value fills the ten places with blanks, while the empty text above counts as 0.
    EXPECT_EQ(numberText(QVariant()), QStringLiteral("          "));
    EXPECT_EQ(numberText(QStringLiteral("1.5")), QStringLiteral("       1.5"));
    // Reading stops at the comma here, so "12,000" becomes 12, whereas numberText reads the same
    // text as 12000.
    EXPECT_EQ(columnAmount(QStringLiteral("12,000"), true), QStringLiteral("        12"));
    EXPECT_EQ(columnAmount(QStringLiteral("1234567"), true), QStringLiteral(" 1,234,567"));
    EXPECT_EQ(columnAmount(QStringLiteral("1234567"), false), QStringLiteral("   1234567"));
}

TEST_F(GiroColumnItemsTest, PaymentPeriod) {
    struct Case {
        const char* group;
        const char* month;
        const char* text;
    };
    // The group's leading number is the count of months. A plain 3 ends at the given month (11,
    // 12, 1), a 3 with 선불 starts from it, also over the turn of the year. A count of 1 prints one
    // month without the blank; 0 or no number leaves the text untouched.
    const Case cases[] = {
        {"3선불", "11 월분", "11~1월분"}, {"3", "1 월분", "11~1월분"}, {"3 선불", "3 월분", "3~5월분"},
        {"3", "3 월분", "1~3월분"},       {"1", "3 월분", "3월분"},    {"0", "3 월분", "3 월분"},
        {"", "12 월분", "12 월분"},
    };
    for (const Case& c : cases) {
        member({{QStringLiteral("그룹"), QString::fromUtf8(c.group)}});
        EXPECT_EQ(paymentPeriod(env.member, QString::fromUtf8(c.month)), QString::fromUtf8(c.text)) << c.group;
    }
}

TEST_F(GiroColumnItemsTest, ChosenAddressByDeliveryPlace) {
    const QVariantMap both = {{QStringLiteral("주소11"), QStringLiteral("회사주소")},
                              {QStringLiteral("주소21"), QStringLiteral("집주소")},
                              {QStringLiteral("회사명"), QStringLiteral("가나상사")},
                              {QStringLiteral("인쇄추가"), QStringLiteral("1")}};
    QVariantMap m = both;
    m[QStringLiteral("배달장소")] = QStringLiteral("0");
    member(m);
    EXPECT_EQ(drawRow("003 주소_"), QStringLiteral("회사주소"));
    // With the trailing underscore the delivery place picks the address, so columns 3 and 6 print
    // the same one. Without it column 6 prints its own value.
    EXPECT_EQ(drawRow("006 주소_"), QStringLiteral("회사주소"));
    EXPECT_EQ(drawRow("006 주소"), QStringLiteral("집주소"));
    EXPECT_EQ(drawRow("009 회사명_"), QStringLiteral("가나상사"));
    m[QStringLiteral("배달장소")] = QStringLiteral("1");
    member(m);
    EXPECT_EQ(drawRow("003 주소_"), QStringLiteral("집주소"));
    EXPECT_EQ(drawRow("009 회사명_"), QString());
    EXPECT_EQ(drawRow("009 회사명"), QStringLiteral("가나상사"));
    m[QStringLiteral("배달장소")] = QVariant();
    member(m);
    // A null delivery place chooses neither set, so nothing is printed.
    EXPECT_EQ(drawRow("003 주소_"), QString());
    // No fall-back to the other set.
    m[QStringLiteral("배달장소")] = QStringLiteral("1");
    m[QStringLiteral("주소21")] = QString();
    member(m);
    EXPECT_EQ(drawRow("003 주소_"), QString());
}

TEST_F(GiroColumnItemsTest, FormsByColumnAndMarks) {
    member({{QStringLiteral("성명"), QStringLiteral("가나다라마바사아자")},
            {QStringLiteral("전화1"), QStringLiteral("12,000")},
            {QStringLiteral("참고1"), QStringLiteral("12,000")},
            {QStringLiteral("그룹"), QStringLiteral("3")}});
    EXPECT_EQ(drawRow("010 전화1"), QStringLiteral("12,000"));
    env.numberField = [](int n) { return n == 10; };
    EXPECT_EQ(drawRow("010 전화1"), QStringLiteral("     12000"));
    EXPECT_EQ(drawRow("020 참고1"), QStringLiteral("12,000"));
    EXPECT_EQ(drawRow("020 참고1_"), QStringLiteral("        12"));
    EXPECT_EQ(drawn().size(), 10u);
    // Ten boxes 2 mm apart: the last stands at 20 + 9 × 2 = 38.
    EXPECT_FLOAT_EQ(drawn().back().x, 38);
    // This caption makes column 20 print the payment period, worked out from group 3 and
    // env.monthText, in place of its stored 12,000.
    env.caption = [](int n) { return n == 20 ? QStringLiteral("대금구분") : QString(); };
    EXPECT_EQ(drawRow("020 참고1"), QStringLiteral("1~3월분"));
    EXPECT_EQ(drawRow("001 성명", 59.9f), QStringLiteral("가나다라마바사아자"));
    gDbName = QStringLiteral("푸른들회.mdb");
    // Under this file name a text starting left of 60 mm is cut to seven characters; at 60 exactly
    // it stays whole.
    EXPECT_EQ(drawRow("001 성명", 59.9f), QStringLiteral("가나다라마바사"));
    EXPECT_EQ(drawRow("001 성명", 60), QStringLiteral("가나다라마바사아자"));
    EXPECT_EQ(drawRow("020 참고1"), QStringLiteral("1~3월분"));
    // Columns 10..15 of a "푸른들" file take the number form.
    env.numberField = nullptr;
    EXPECT_EQ(drawRow("010 전화1"), QStringLiteral("     12000"));
}

}  // namespace
