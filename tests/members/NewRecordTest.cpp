/*
 * Checks how the next free customer code is worked out from the codes already stored, and how its
 * counter is padded to a width. The fixture creates a member file for each test; add() stores a
 * row with a chosen code, and next() asks which code would follow under a prefix. The padding
 * cases need no database and call padCounter directly.
 */
#include "members/NewRecord.h"

#include "members/MemberDb.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A member file holding just the given customer codes.
class Codes : public ::testing::Test {
protected:
    void SetUp() override {
        db = dao::Database::Create(QDir(home.path()).filePath(QStringLiteral("codes.mdb")));
        MemberDb::createTables(db);
    }
    void add(const QVariant& code) {
        // The counter is raised before the insert, so the first row gets 1000001 and rows added in
        // one test never share a codeman.
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (참고14, codeman) VALUES (?, ?)"), {code, ++codeman});
    }
    QString next(const char* prefix, const char* width) {
        return NewRecord::nextCustomerCode(db, QString::fromUtf8(prefix), QString::fromUtf8(width));
    }

    TempHome home;
    dao::Database db;
    qint64 codeman = 1000000;
};

}  // namespace

TEST_F(Codes, FirstCodeUnderAPrefixStartsAtOne) {
    EXPECT_EQ(next("100", "4"), QStringLiteral("1000001"));
    add(QStringLiteral("2000005"));  // another prefix does not count
    EXPECT_EQ(next("100", "4"), QStringLiteral("1000001"));
    // Without a prefix the whole of 2000005 is the number, so 2000006 follows; the width of 4 pads
    // short numbers but cuts nothing.
    EXPECT_EQ(next("", "4"), QStringLiteral("2000006"));
}

TEST_F(Codes, NextCounterFollowsTheGreatestUnderThePrefix) {
    for (const char* c : {"1000009", "1000010", "2000005", "100", "1000002"}) add(QString::fromUtf8(c));
    // Under 100 the stored counters are 9, 10 and 2, and the bare 100 has none. The greatest is
    // 10, so 11 follows, padded to 0011.
    EXPECT_EQ(next("100", "4"), QStringLiteral("1000011"));
    EXPECT_EQ(next(" 100 ", "4"), QStringLiteral("1000011"));  // the prefix is trimmed
    EXPECT_EQ(next("200", "4"), QStringLiteral("2000006"));
}

TEST_F(Codes, ACounterWiderThanTheWidthIsWrittenWhole) {
    add(QStringLiteral("10099"));
    // The stored counter is 99, so 100 follows: three digits where the width asks for two.
    EXPECT_EQ(next("100", "2"), QStringLiteral("100100"));
    add(QStringLiteral("10050320"));
    EXPECT_EQ(next("100", "4"), QStringLiteral("10050321"));
}

TEST_F(Codes, WithoutPrefixEveryCodeCountsByItsLeadingNumber) {
    add(QStringLiteral("12"));
    EXPECT_EQ(next("", "4"), QStringLiteral("0013"));
    add(QStringLiteral("4711"));
    add(QStringLiteral("12A"));
    add(QStringLiteral("abc"));
    add(QVariant());  // a Null code is passed over
    EXPECT_EQ(next("", "4"), QStringLiteral("4712"));
}

TEST_F(Codes, APrefixWithQuotesIsAValueNotSql) {
    add(QStringLiteral("a'b7"));
    EXPECT_EQ(next("a'b", "0"), QStringLiteral("a'b8"));
    // Stored codes are matched without regard to case, but the answer carries the prefix as it was
    // typed.
    EXPECT_EQ(next("A'B", "0"), QStringLiteral("A'B8"));  // letter case does not matter
}

TEST(NewRecordPad, WidthRules) {
    struct Case {
        QVariant su;
        const char* width;
        const char* out;
    };
    const Case cases[] = {
        {1, "4", "0001"},        {qlonglong(50321), "4", "50321"}, {1, "", "1"},     {1, "0", "1"},
        {1, "-2", "1"},          {1, "abc", "1"},                  {1, " 3 ", "001"}, {QVariant(), "4", "0001"},
        {QString(), "2", "01"},  {13.0, "4", "0013"},              {13.0, "", "13"},
    };
    // A width that is empty, zero, negative or not a number pads nothing, and a Null or empty
    // counter counts as 1.
    for (const Case& c : cases)
        EXPECT_EQ(NewRecord::padCounter(c.su, QString::fromUtf8(c.width)), QString::fromUtf8(c.out))
            << c.su.toString().toStdString() << " / " << c.width;
}
