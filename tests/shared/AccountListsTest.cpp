/*
 * Checks which account ids and organisation names turn on each special switch. Every question goes
 * through AccountLists::on() with a switch, an id and an organisation name, and the answers depend
 * on nothing else but install settings. The near misses in the tables matter as much as the hits,
 * since they show whether a rule compares the whole text or just its beginning.
 */
#include "shared/AccountLists.h"

#include "TestSupport.h"
#include "shared/InstallSettings.h"

#include <gtest/gtest.h>

using AccountLists::Switch;

TEST(AccountLists, AccountsAndOrganisationWordsSwitchTheirControls) {
    TempHome home;
    struct Case {
        const char* id;
        const char* org;
        bool bunJae, jaBank, frame6, ma, cheongSol;
    };
    // Id and organisation are tried separately. "청솔유통" switches CheongSol when it begins the name,
    // but not when it follows "(사)녹색나눔", which switches Ma instead.
    const Case cases[] = {
        {"hoewon", "", true, true, true, false, false},
        {"hoewon2", "", true, true, true, false, false},
        {"dalmaji", "", false, true, false, false, false},
        {"lomu2", "", false, false, true, false, false},
        {"Hoewon", "", false, false, false, false, false},  // ids compare exactly
        {"demo", "(사)녹색나눔 청솔유통", false, false, false, true, false},
        {"demo", "청솔유통 주식회사", false, false, false, false, true},
        {"", "", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromUtf8(c.id), org = QString::fromUtf8(c.org);
        EXPECT_EQ(AccountLists::on(Switch::BunJae, id, org), c.bunJae) << c.id << c.org;
        EXPECT_EQ(AccountLists::on(Switch::JaBank, id, org), c.jaBank) << c.id << c.org;
        EXPECT_EQ(AccountLists::on(Switch::Frame6, id, org), c.frame6) << c.id << c.org;
        EXPECT_EQ(AccountLists::on(Switch::Ma, id, org), c.ma) << c.id << c.org;
        EXPECT_EQ(AccountLists::on(Switch::CheongSol, id, org), c.cheongSol) << c.id << c.org;
    }
}

// The same id is asked before and after the setting is stored, so the change can come from nothing
// else. The setting adds the account to BunJae alone; JaBank stays off.
TEST(AccountLists, TheFurtherRenumberingAccountIsASetting) {
    TempHome home;
    EXPECT_FALSE(AccountLists::on(Switch::BunJae, QStringLiteral("office7"), {}));
    setInstallSetting(QStringLiteral("accounts/renumbering"), QStringLiteral("office7"));
    EXPECT_TRUE(AccountLists::on(Switch::BunJae, QStringLiteral("office7"), {}));
    EXPECT_FALSE(AccountLists::on(Switch::JaBank, QStringLiteral("office7"), {}));
}

// Either argument is enough on its own: the id with an empty organisation, or one of two
// organisations with an empty id.
TEST(AccountLists, CustomerCodeSortsAsTextForItsAccountAndOrganisations) {
    TempHome home;
    EXPECT_TRUE(AccountLists::on(Switch::TextOrderedCustomerCode, QStringLiteral("pwn8130"), {}));
    EXPECT_TRUE(AccountLists::on(Switch::TextOrderedCustomerCode, {}, QStringLiteral("별무리 학교")));
    EXPECT_TRUE(AccountLists::on(Switch::TextOrderedCustomerCode, {}, QStringLiteral("소담영상")));
    EXPECT_FALSE(AccountLists::on(Switch::TextOrderedCustomerCode, QStringLiteral("demo"), QStringLiteral("시험단체")));
}

// "sarnel" is a beginning, so "sarnel77" counts, whereas "hoewon2" must match in full and
// "hoewon22" does not. Case matters, and "xsarnel" shows that a match further in is not enough.
TEST(AccountLists, FlatLateFeeAccountsBeginWithSarnelOrAreHoewon2) {
    struct Case { const char* id; bool on; };
    const Case cases[] = {{"sarnel", true}, {"sarnel77", true}, {"hoewon2", true}, {"Sarnel1", false},
                          {"sarne", false}, {"hoewon", false}, {"hoewon22", false}, {"xsarnel", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AccountLists::on(Switch::FlatLateFee, QString::fromUtf8(c.id), QString()), c.on) << c.id;
}

// The "xcpine" ids go by their beginning, so "xcpine07" is on and "axcpine" is off. A shortened
// "sorack5" does not stand for "sorack52".
TEST(AccountLists, TheSmsGroupSenderGoesToItsTwoAccountsAndTheXcpineIds) {
    struct Case { const char* id; bool on; };
    for (const Case& c : {Case{"sorack52", true}, Case{"ku486ku", true}, Case{"xcpine", true}, Case{"xcpine07", true},
                          Case{"Xcpine07", false}, Case{"axcpine", false}, Case{"sorack5", false}, Case{"", false}})
        EXPECT_EQ(AccountLists::on(Switch::SmsGroupSender, QString::fromUtf8(c.id), {}), c.on) << c.id;
}

// The organisation has to begin with "물빛소식"; "주간 물빛소식" contains it later and stays off. The ids
// for more columns match whole and with their case, so "hoewon2" is off.
TEST(AccountLists, TheAllMembersHistoryLayouts) {
    TempHome home;
    EXPECT_TRUE(AccountLists::on(Switch::AllHistoryMulbit, QStringLiteral("demo"), QStringLiteral("물빛소식 편집부")));
    EXPECT_FALSE(AccountLists::on(Switch::AllHistoryMulbit, QStringLiteral("demo"), QStringLiteral("주간 물빛소식")));
    for (const char* id : {"kgh3920416", "hoewon"})
        EXPECT_TRUE(AccountLists::on(Switch::AllHistoryMoreColumns, QString::fromUtf8(id), {})) << id;
    for (const char* id : {"Hoewon", "KGH3920416", "hoewon2", ""})
        EXPECT_FALSE(AccountLists::on(Switch::AllHistoryMoreColumns, QString::fromUtf8(id), {})) << id;
}
