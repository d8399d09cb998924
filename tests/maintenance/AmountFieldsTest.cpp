/*
 * Runs Maintenance::SumAmountFields over members in a temporary folder and reads back the fee it
 * stores in 비고1, the sum of 이메일 and 비고2. Members opens the shared gDbMember for one test and
 * closes it at the end, so only one Members may live at a time. The job is handed the list, a busy
 * flag and a callback for reading the list again; the tests watch the flag and count the calls.
 */
#include "maintenance/AmountFields.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "members/MemberDb.h"
#include "shared/frmMsg.h"

#include <gtest/gtest.h>

namespace {

struct Members {
    TempHome home;
    Members() { fixture::openMemberFolder(home.file(QString())); }
    // gDbMember outlives the fixture, so it is closed here, before the home member is destroyed.
    ~Members() { gDbMember.Close(); }

    // The amounts lie in text columns: email and note are added up, and fee takes the sum.
    void add(qint64 codeman, const QVariant& email, const QVariant& fee, const QVariant& note,
             const QString& name = QStringLiteral("회원")) {
        fixture::addMember(gDbMember, codeman,
                           {{QStringLiteral("이메일"), email}, {QStringLiteral("비고1"), fee},
                            {QStringLiteral("비고2"), note}, {QStringLiteral("성명"), name}});
    }
    QString fee(qint64 codeman) {
        return gDbMember.Scalar(QStringLiteral("SELECT 비고1 FROM 회원명부 WHERE codeman = ?"), {codeman}).toString();
    }
};

}  // namespace

TEST(AmountFields, FeeBecomesTheSumOfTheNumbersBesideIt) {
    Members m;
    const QVariant null;
    const auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
    m.add(1, t("30000원"), t("9"), t("5000"));
    // Both sides null: the old 9 gives way to 0, as it does for the empty texts of member 3.
    m.add(2, null, t("9"), null);
    m.add(3, t(""), t(""), t(""));
    m.add(4, t("-1000"), t("1"), t(""));
    // Numbers that are no amount leave the fee as it was, never the digits among them.
    m.add(5, t("1.5"), t("1"), t("abc"));
    m.add(6, t("100"), t("7"), t("1"), QStringLiteral("제외"));
    // The second character is a letter O, so the 2 stays.
    m.add(7, t("1O,000"), t("2"), t("5"));
    // The sum 9000000000000000001 fits a signed 64-bit integer but no double can hold it; the sum
    // of member 9 goes past 32 bits.
    m.add(8, t("9,000,000,000,000,000,000"), t("3"), t("1"));
    m.add(9, t("3,000,000,000"), t("4"), t("3,000,000,000"));
    dao::Recordset list = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 WHERE 성명 = '회원' ORDER BY codeman"));
    int reopened = 0;
    bool busyWhileReopening = false;
    bool busy = false;
    Maintenance::SumAmountFields(gDbMember, list, busy, [&] {
        ++reopened;
        // The flag is sampled inside the callback, since its value after the return does not tell
        // when it was lowered.
        busyWhileReopening = busy;
    });
    const char* expected[] = {"35000", "0", "0", "-1000", "1", "7", "2", "9000000000000000001", "6000000000"};
    for (int i = 0; i < 9; ++i)
        if (i + 1 != 6) EXPECT_EQ(m.fee(i + 1), QString::fromUtf8(expected[i])) << i + 1;
    EXPECT_EQ(m.fee(6), QStringLiteral("7"));  // not in the list
    EXPECT_EQ(reopened, 1);
    EXPECT_FALSE(busyWhileReopening);  // the list read again shows its member in the form
    EXPECT_FALSE(busy);
    EXPECT_EQ(frmMsg::loaded(), nullptr);
    EXPECT_FALSE(gDbMember.inTransaction());
}

TEST(AmountFields, EmptyOrVanishedListEndsTheWalk) {
    Members m;
    m.add(1, QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("1"));
    bool busy = false;
    int reopened = 0;
    // codeman 0 belongs to no member, so the list opens empty. Member 1 keeps its 0 instead of
    // getting 11, and the callback still runs.
    dao::Recordset empty = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 WHERE codeman = 0"));
    Maintenance::SumAmountFields(gDbMember, empty, busy, [&] { ++reopened; });
    EXPECT_EQ(m.fee(1), QStringLiteral("0"));
    EXPECT_EQ(reopened, 1);

    // A list that cannot be read any more: the job ends instead of walking on.
    dao::Recordset gone = gDbMember.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부"));
    gone.Close();
    Maintenance::SumAmountFields(gDbMember, gone, busy, [&] { ++reopened; });
    EXPECT_EQ(reopened, 2);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(gDbMember.inTransaction());
}
