/*
 * Checks that secure::Protect turns bytes into text which secure::Unprotect turns back, and that
 * Unprotect answers with empty bytes, not an exception, when it cannot. Both depend on a master
 * key file below the configuration folder: Protect makes it when needed, Unprotect does not. Each
 * test therefore starts with its own TempHome.
 */
#include "platform/secure/Secure.h"

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Worked out at each call, so it follows the present value of the variable.
QString keyFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/hoewon/master.key"; }

TEST(Secure, ProtectedTextGivesTheBytesBackAndHidesThem) {
    TempHome home;
    const QByteArray secret = QString::fromUtf8("비밀 pass,1234").toUtf8();
    const QString a = secure::Protect(secret);
    const QString b = secure::Protect(secret);
    EXPECT_NE(a, b);  // a fresh nonce each time
    EXPECT_FALSE(a.contains("pass"));
    EXPECT_FALSE(a.contains('\n'));
    EXPECT_EQ(secure::Unprotect(a), secret);
    EXPECT_EQ(secure::Unprotect(b), secret);
    // Empty input survives the round trip, but looks the same to a caller as a failed Unprotect.
    EXPECT_EQ(secure::Unprotect(secure::Protect({})), QByteArray());
}

TEST(Secure, TheMasterKeyFileIsTheUsersAlone) {
    TempHome home;
    secure::Protect("x");
    const QFileInfo fi(keyFile());
    ASSERT_TRUE(fi.exists());
    EXPECT_EQ(fi.size(), 32);
    // Masks out the read and write bits of group and others; none may be left.
    EXPECT_EQ(fi.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST(Secure, WhatCannotBeUnprotectedReadsAsEmpty) {
    QString fromElsewhere;
    {
        // The block ends this home, and its key with it, before the next one begins.
        TempHome other;
        fromElsewhere = secure::Protect("secret");
    }
    TempHome home;
    // No key yet: nothing to unprotect with, and no key is made for it.
    EXPECT_EQ(secure::Unprotect(fromElsewhere), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(keyFile()));

    const QString mine = secure::Protect("secret");
    EXPECT_EQ(secure::Unprotect(fromElsewhere), QByteArray());  // another user's key
    QString damaged = mine;
    // Swapping A and B makes sure the character really changes while the text keeps its length.
    damaged[10] = damaged[10] == u'A' ? u'B' : u'A';  // inside the nonce
    // No mark, the mark alone, and the mark followed by junk or by too little.
    const char* bad[] = {"", "secret", "sb1:", "sb1:!!!", "sb1:AAAA"};
    for (const char* t : bad) EXPECT_EQ(secure::Unprotect(t), QByteArray()) << t;
    EXPECT_EQ(secure::Unprotect(damaged), QByteArray());
    EXPECT_EQ(secure::Unprotect(mine), QByteArray("secret"));
}

TEST(Secure, NoKeyringSessionFallsBackToTheKeyFileAtOnce) {
    TempHome home;
    const QByteArray oldSkip = qgetenv("HOEWON_NO_KEYRING"), oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("HOEWON_NO_KEYRING");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString text = secure::Protect("k");
    EXPECT_TRUE(QFileInfo::exists(keyFile()));
    EXPECT_EQ(secure::Unprotect(text), QByteArray("k"));
    qputenv("HOEWON_NO_KEYRING", oldSkip);
    // An unset variable was saved as a null array, so it stays unset instead of becoming an empty
    // address.
    if (!oldBus.isNull()) qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}

}  // namespace
