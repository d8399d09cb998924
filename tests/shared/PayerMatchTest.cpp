/*
 * Pins down how a payer's number is matched to a member. payerKey reduces both the stored code and
 * the searched text to the same digits, PayerMatch keeps the first member added for each key, and
 * load fills it from the member table in stored order.
 */
#include "shared/PayerMatch.h"

#include "platform/dao/Dao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PayerMatch, KeysAreTheLeadingWholeNumberWithoutLeadingZeros) {
    struct Case { const char* in; const char* key; };
    // Blanks are skipped even between digits and the first other character ends the number, so "
    // 12 3x9" gives "123". Zeros alone keep one digit; text that does not begin with a number
    // gives an empty key.
    const Case cases[] = {
        {"0123", "123"}, {"123", "123"}, {" 12 3x9", "123"}, {"000", "0"}, {"0", "0"},
        {"12345678901234567890", "12345678901234567890"}, {"", ""}, {"abc", ""}, {"-5", ""},
        {"1.5", "1"}, {"A100", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(payerKey(QString::fromUtf8(c.in)), QString::fromUtf8(c.key)) << c.in;
}

TEST(PayerMatch, FindsTheFirstStoredMemberOfTheSameNumberOnly) {
    PayerMatch m;
    const auto add = [&](qint64 row, const QVariant& code) { m.add({row, 1000000 + row}, code); };
    add(1, QVariant());                 // Null never matches
    add(2, QStringLiteral("가123"));    // no leading digit
    add(3, QStringLiteral("123"));
    add(4, QStringLiteral("0123"));     // same number, stored later
    add(5, QStringLiteral("12345678901234567890"));
    // Differs from row 5 in the last of 20 digits, beyond a signed 64-bit integer and equal to it
    // as a double, so keys must be compared as text.
    add(6, QStringLiteral("12345678901234567891"));
    const auto row = [&](const char* payer) {
        const std::optional<PayerMember> f = m.find(QString::fromUtf8(payer));
        return f ? f->rowId : -1;
    };
    EXPECT_EQ(row("0123"), 3);
    EXPECT_EQ(row("123   "), 3);
    EXPECT_EQ(m.find(QStringLiteral("123"))->codeman, 1000003);
    EXPECT_EQ(row("12345678901234567891"), 6);
    EXPECT_EQ(row("12345678901234567890"), 5);
    for (const char* none : {"1234567890123456789", "", "가123", "0"}) EXPECT_EQ(row(none), -1) << none;
}

TEST(PayerMatch, LoadReadsTheMemberTableInStoredOrderAndNamesTheRow) {
    QTemporaryDir dir;
    dao::Database db = dao::Database::Create(dir.filePath(QStringLiteral("m.mdb")));
    db.Execute(QStringLiteral("CREATE TABLE 회원명부 (codeman INTEGER, 참고14 TEXT)"));
    // Stored order, not record-number order, decides between equal numbers;
    // two members may share a record number, never a row.
    db.Execute(QStringLiteral(
        "INSERT INTO 회원명부 VALUES (1000009, '0077'), (1000001, '77'), (1000002, NULL), (1000009, '88')"));
    const PayerMatch m = PayerMatch::load(db);
    ASSERT_TRUE(m.find(QStringLiteral("77")).has_value());
    // '0077' and '77' share the key "77"; the first row wins although its codeman is the larger.
    EXPECT_EQ(m.find(QStringLiteral("77"))->rowId, 1);
    EXPECT_EQ(m.find(QStringLiteral("77"))->codeman, 1000009);
    ASSERT_TRUE(m.find(QStringLiteral("88")).has_value());
    EXPECT_EQ(m.find(QStringLiteral("88"))->rowId, 4);
    EXPECT_EQ(m.find(QStringLiteral("88"))->codeman, 1000009);
    EXPECT_FALSE(m.find(QStringLiteral("")).has_value());
}

}  // namespace
