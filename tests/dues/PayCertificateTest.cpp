/*
 * Checks the parts a certificate is put together from: padded amounts, the signer's name over
 * three labels, the address choice, the paid rows and the saved settings. The row tests fill a
 * fresh member database and read it back through paidRows, which returns dates and amounts as
 * label texts together with the total. The helpers for amounts, names and addresses are tested
 * without a database.
 */
#include "dues/PayCertificate.h"

#include "MemberFixture.h"
#include "TestSupport.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace PayCertificate;

TEST(PayCertificate, AmountsStandRightInFifteenCharacters) {
    // The text 2,345,678 has nine characters, so six spaces go in front. Zero becomes fifteen
    // spaces, not a 0.
    EXPECT_EQ(amountCell(2345678), QStringLiteral("      2,345,678"));
    EXPECT_EQ(amountCell(0), QString(15, u' '));
    EXPECT_EQ(amountCell(10000), QStringLiteral("         10,000"));
}

TEST(PayCertificate, SignerNameOverThreeLabels) {
    struct Case {
        const char* name;
        std::array<const char*, 3> labels;
    };
    // The labels take the first, second and last character, so a two-character name repeats its
    // second and a five-character one drops its third and fourth. Four characters are the
    // exception: the first label takes two.
    for (const Case& c : {Case{"홍길동수", {"홍길", "동", "수"}}, Case{"홍길동", {"홍", "길", "동"}},
                          Case{"홍길", {"홍", "길", "길"}}, Case{"남궁길동이", {"남", "궁", "이"}}}) {
        const auto l = signerLabels(QString::fromUtf8(c.name));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(l[i], QString::fromUtf8(c.labels[i])) << c.name << i;
    }
}

TEST(PayCertificate, AsOfCaptionAndAddress) {
    EXPECT_EQ(asOfCaption(QDate(2024, 3, 5)), QStringLiteral("(2024년 03월 05일 현재)"));
    EXPECT_EQ(address("0", "회사", "동", "자택", "호"), QStringLiteral("회사 동"));
    // Parts holding only a space count as blank, so the home address steps in although the company
    // address was chosen.
    EXPECT_EQ(address("0", " ", " ", "자택", "호"), QStringLiteral("자택 호"));
    EXPECT_EQ(address("1", "회사", "동", "자택", "호"), QStringLiteral("자택 호"));
    EXPECT_EQ(address("", "회사", "동", "", ""), QStringLiteral("회사 동"));
}

TEST(PayCertificate, PaidRowsOfTheMonthRangeAtMostTwelve) {
    TempHome home;
    dao::Database db = dao::Database::Create(home.file(QStringLiteral("m.mdb")));
    fixture::createMemberTables(db);
    // Each amount doubles the one before, so the total tells exactly which rows were added: 3000
    // can only be 1000 and 2000.
    fixture::addDues(db, 7, 2024, 2, 1000, 1, QStringLiteral("2024.05.31"));
    fixture::addDues(db, 7, 2024, 3, 2000, 1, QStringLiteral("2024-03-01"));  // an older import's date
    fixture::addDues(db, 7, 2024, 4, 4000, 1, QStringLiteral("2024.06.01"));  // past the range
    fixture::addDues(db, 7, 2024, 5, 8000, 0, QStringLiteral("2024.04.01"));  // not paid
    fixture::addDues(db, 7, 2024, 6, 16000, 1, QString());                     // no date
    fixture::addDues(db, 8, 2024, 2, 32000, 1, QStringLiteral("2024.04.01"));  // another member
    // Both ends are given as the first of a month, but the last month counts in full: the payment
    // of 31 May is inside, that of 1 June is not.
    PayCertificateRows r = paidRows(db, 7, QDate(2024, 3, 1), QDate(2024, 5, 1));
    EXPECT_EQ(r.shown, 2);
    // Labels go in pairs, the date at an even index and its amount after it. Index 4 would be the
    // date of a third row and stays empty.
    EXPECT_EQ(r.labels[0], QStringLiteral("2024-03-01"));  // as stored, ordered by date
    EXPECT_EQ(r.labels[1], amountCell(2000));
    EXPECT_EQ(r.labels[2], QStringLiteral("2024.05.31"));
    EXPECT_EQ(r.labels[4], QString());
    EXPECT_EQ(r.total, amountCell(3000));
    // The payment month counts, whatever the dues year and month.
    for (int m = 0; m < 14; ++m)
        fixture::addDues(db, 9, 2022 + m / 12, m % 12, 100, 1,
                         QStringLiteral("2023.%1.10").arg(m % 12 + 1, 2, 10, QChar(u'0')));
    r = paidRows(db, 9, QDate(2023, 1, 1), QDate(2023, 12, 1));
    EXPECT_EQ(r.shown, 12);
    EXPECT_EQ(r.total, amountCell(1200));  // the thirteenth and fourteenth are neither shown nor added
    // A member without rows gets the blank amount as total.
    EXPECT_EQ(paidRows(db, 10, QDate(2023, 1, 1), QDate(2023, 12, 1)).total, QString(15, u' '));
}

TEST(PayCertificate, SettingsFileIsCreatedAndKept) {
    TempHome home;
    Gm::GetDir();
    QDir(gAppPath).mkpath(QStringLiteral("옵션"));
    setInstallSetting(QStringLiteral("certificate/signer"), QStringLiteral("홍길동"));
    Settings s = load();
    // Nothing has been saved yet, so font and seal show the defaults, and the signer is the one
    // from the install setting above.
    EXPECT_EQ(s.font, QStringLiteral("굴림"));
    EXPECT_EQ(s.signer, QStringLiteral("홍길동"));
    EXPECT_TRUE(s.seal);
    s.font = QStringLiteral("바탕");
    s.seal = false;
    save(s);
    const Settings again = load();
    EXPECT_EQ(again.font, QStringLiteral("바탕"));
    EXPECT_FALSE(again.seal);
}
