#include "shared/PayerMatch.h"

#include "platform/dao/Dao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PayerMatch, KeysAreTheLeadingWholeNumberWithoutLeadingZeros) {
    struct Case { const char* in; const char* key; };
    const Case cases[] = {
        {"0123", "123"}, {"123", "123"}, {" 12 3x9", "123"}, {"000", "0"}, {"0", "0"},
        {"12345678901234567890", "12345678901234567890"}, {"", ""}, {"abc", ""}, {"-5", ""},
        {"1.5", "1"}, {"A100", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(payerKey(QString::fromUtf8(c.in)), QString::fromUtf8(c.key)) << c.in;
}

TEST(PayerMatch, FindsTheFirstStoredMemberOfTheSameNumberOnly) {
    PayerMatch m;
    m.add(1, QVariant());                 // Null never matches
    m.add(2, QStringLiteral("가123"));    // no leading digit
    m.add(3, QStringLiteral("123"));
    m.add(4, QStringLiteral("0123"));     // same number, stored later
    m.add(5, QStringLiteral("12345678901234567890"));
    m.add(6, QStringLiteral("12345678901234567891"));
    EXPECT_EQ(m.find(QStringLiteral("0123")), 3);
    EXPECT_EQ(m.find(QStringLiteral("123   ")), 3);
    EXPECT_EQ(m.find(QStringLiteral("12345678901234567891")), 6);
    EXPECT_EQ(m.find(QStringLiteral("12345678901234567890")), 5);
    EXPECT_FALSE(m.find(QStringLiteral("1234567890123456789")).has_value());
    EXPECT_FALSE(m.find(QString()).has_value());
    EXPECT_FALSE(m.find(QStringLiteral("가123")).has_value());
    EXPECT_FALSE(m.find(QStringLiteral("0")).has_value());
}

TEST(PayerMatch, LoadReadsTheMemberTableInStoredOrder) {
    QTemporaryDir dir;
    dao::Database db = dao::Database::Create(dir.filePath(QStringLiteral("m.mdb")));
    db.Execute(QStringLiteral("CREATE TABLE 회원명부 (codeman INTEGER, 참고14 TEXT)"));
    // Stored order, not record-number order, decides between equal numbers.
    db.Execute(QStringLiteral("INSERT INTO 회원명부 VALUES (1000009, '0077'), (1000001, '77'), (1000002, NULL)"));
    const PayerMatch m = PayerMatch::load(db);
    EXPECT_EQ(m.find(QStringLiteral("77")), 1000009);
    EXPECT_FALSE(m.find(QStringLiteral("")).has_value());
}

}  // namespace
