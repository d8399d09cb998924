/*
 * Checks how the remembered sign-in is stored and read back, by comparing the raw bytes or lines
 * of the file with the values that restore returns. The path depends on COMPUTERNAME and gAppPath,
 * so both are prepared before a test touches the file, and the folder is created as well. What
 * write and writeThreeLines leave behind differs by a fourth line for the provider, and several
 * tests turn on whether that line exists.
 */
#include "shell/RememberedSignIn.h"

#include "TestSupport.h"
#include "shared/GmSys.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RememberedSignInTest : public ::testing::Test {
protected:
    TempHome home;
    void SetUp() override {
        qputenv("COMPUTERNAME", "OFFICE-PC");
        Gm::GetDir();
        QDir().mkpath(gAppPath + QStringLiteral("옵션"));
    }
    void TearDown() override { qunsetenv("COMPUTERNAME"); }
    // Gives "(missing)" when the file can't be opened, so that an absent file can't pass for an
    // empty one in a comparison.
    QByteArray bytes() const {
        QFile f(RememberedSignIn::path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    QStringList lines() const { return SettingsFile::readLines(RememberedSignIn::path()); }
};

TEST_F(RememberedSignInTest, FileIsNamedAfterTheComputer) {
    // The hyphen is written as its hexadecimal character code behind a hyphen: "-" is 2D, so
    // OFFICE-PC becomes OFFICE-2dPC. An empty name falls back to "aaa".
    EXPECT_EQ(RememberedSignIn::path(), gAppPath + QStringLiteral("옵션/sinewOFFICE-2dPC.sms"));
    EXPECT_EQ(RememberedSignIn::pathFor(QString()), gAppPath + QStringLiteral("옵션/sinewaaa.sms"));
    EXPECT_FALSE(RememberedSignIn::pathFor(QStringLiteral("../x")).contains(QStringLiteral("../")));
}

TEST_F(RememberedSignInTest, AFirstRestoreCreatesThreeLinesWithRememberOn) {
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(bytes(), QByteArray("\r\n\r\n1\r\n"));
    EXPECT_EQ(v.id, "");
    EXPECT_EQ(v.password, "");
    EXPECT_EQ(v.flag, 1);
    EXPECT_FALSE(v.hasProvider);
}

TEST_F(RememberedSignInTest, IdAndPasswordComeBackButAreNotInTheFile) {
    // Slash, blank, Hangul and a quote must all survive the round trip.
    const QString password = QStringLiteral("pa/ss 한글\"");
    RememberedSignIn::write(true, QStringLiteral("member1"), password, QStringLiteral("kakao"));
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 4);
    EXPECT_FALSE(l[0].isEmpty());
    EXPECT_FALSE(bytes().contains("member1"));
    EXPECT_FALSE(l[1].contains(QStringLiteral("pa/ss")));
    EXPECT_EQ(l[2], "1");
    EXPECT_EQ(l[3], "kakao");

    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "member1");
    EXPECT_EQ(v.password, password);
    EXPECT_EQ(v.flag, 1);
    EXPECT_TRUE(v.hasProvider);
    EXPECT_EQ(v.provider, "kakao");
}

TEST_F(RememberedSignInTest, WithoutRememberEverythingIsForgotten) {
    RememberedSignIn::write(true, QStringLiteral("member1"), QStringLiteral("pw"), QString());
    RememberedSignIn::write(false, QStringLiteral("member1"), QStringLiteral("pw"), QStringLiteral("naver"));
    // Forgetting still writes four lines, so hasProvider is true below although the provider is
    // empty: it tells that the line exists, not that it holds text.
    EXPECT_EQ(bytes(), QByteArray("\r\n\r\n0\r\n\r\n"));
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "");
    EXPECT_EQ(v.flag, 0);
    EXPECT_TRUE(v.hasProvider);
    EXPECT_EQ(v.provider, "");
}

TEST_F(RememberedSignInTest, AThreeLineFileAndTheOlderScrambledForm) {
    // As the SMS window writes it, and as older versions scrambled the id.
    RememberedSignIn::write(true, QStringLiteral("x"), QStringLiteral("secret"), QString());
    QStringList l = lines();
    // The password line was written together with the id "x" and is reused beside "oldid", so it
    // must be readable independently of the id. The blanks around the flag must not matter.
    SettingsFile::writeLines(RememberedSignIn::path(), {Gm::Hash(QStringLiteral("oldid")), l[1], QStringLiteral(" 1 ")});
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "oldid");
    EXPECT_EQ(v.password, "secret");
    EXPECT_EQ(v.flag, 1);
    EXPECT_FALSE(v.hasProvider);
}

}  // namespace

TEST(RememberedSignInThreeLines, TheSmsWindowWritesExactlyThreeLinesAndDropsTheProvider) {
    TempHome home;
    qputenv("COMPUTERNAME", "OFFICE-PC");
    Gm::GetDir();
    QDir().mkpath(gAppPath + QStringLiteral("옵션"));
    RememberedSignIn::write(true, QStringLiteral("member1"), QStringLiteral("pw"), QStringLiteral("kakao"));
    RememberedSignIn::writeThreeLines(QStringLiteral("smsid"), QStringLiteral("sms-pw"), true);
    const QStringList l = SettingsFile::readLines(RememberedSignIn::path());
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], "1");
    EXPECT_FALSE(l.join(u'|').contains(QStringLiteral("sms")));
    const RememberedSignIn::Values v = RememberedSignIn::restore();
    EXPECT_EQ(v.id, "smsid");
    EXPECT_EQ(v.password, "sms-pw");
    EXPECT_FALSE(v.hasProvider);

    // Without remember the three-line form stays three lines, with empty id and password and the
    // flag 0; write(false, ...) would add an empty fourth.
    RememberedSignIn::writeThreeLines(QString(), QString(), false);
    QFile f(RememberedSignIn::path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n0\r\n"));
    qunsetenv("COMPUTERNAME");
}
