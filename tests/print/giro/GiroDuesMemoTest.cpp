/*
 * Checks the store that answers repeated dues lookups while one slip is drawn. The test changes a
 * row behind an open Scope to tell a kept answer from a fresh read.
 */
#include "print/giro/GiroDuesMemo.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class GiroDuesMemoTest : public ::testing::Test {
protected:
    // Member 1 has 10,000 in month 2 and a row of 0 in month 1, member 2 has 20,000, so a mixed-up
    // key would give a wrong figure.
    GiroDuesMemoTest() {
        db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
        fixture::createMemberTables(db);
        fixture::addDues(db, 1, 2024, 2, 10000, 0);
        fixture::addDues(db, 1, 2024, 1, 0, 0);
        fixture::addDues(db, 2, 2024, 2, 20000, 0);
    }
    // No row comes back as an invalid value; with skipZero a row of 0 counts as no row.
    QVariant amount(qint64 member, int month, bool skipZero = true) {
        const auto r = GiroDuesMemo::row(db, member, 2024, month, skipZero);
        return r ? r->amount : QVariant();
    }
    TempHome home;
    dao::Database db;
};

// One slip's answers are kept apart by member, month and the zero rule, and
// live only as long as the slip.
TEST_F(GiroDuesMemoTest, KeepsEachLookupForOneSlipOnly) {
    {
        GiroDuesMemo::Scope slip;
        EXPECT_EQ(amount(1, 2).toInt(), 10000);
        EXPECT_EQ(amount(2, 2).toInt(), 20000);
        EXPECT_FALSE(amount(1, 1).isValid());
        EXPECT_EQ(amount(1, 1, false).toInt(), 0);
        EXPECT_EQ(GiroDuesMemo::unpaidThrough(db, 1, GiroDues::key(2024, 2), true).size(), 1);
        // The one earlier row is 0 and is skipped, so no arrears remain.
        EXPECT_EQ(GiroDuesMemo::arrears(db, 1, GiroDues::key(2024, 2), true).size(), 0);
        db.Execute(QStringLiteral("UPDATE [금액] SET 금액 = 30000 WHERE 회원번호 = 1 AND 월 = 2"));
        EXPECT_EQ(amount(1, 2).toInt(), 10000);
    }
    // The Scope ended at the brace above, so this reads the table again.
    EXPECT_EQ(amount(1, 2).toInt(), 30000);
}

}  // namespace
