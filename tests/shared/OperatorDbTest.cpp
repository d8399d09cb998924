/*
 * Exercises the operator database settings on a fresh TempHome: what is stored, where it lands on
 * disk, and which values are refused. Plain settings go to the ini file and protected ones to a
 * .sec file of their own, and loadOperatorDbSettings then copies both into globals, so it has to
 * run after the values are set.
 */
#include "shared/OperatorDb.h"

#include "TestSupport.h"
#include "platform/AppError.h"
#include "shared/InstallSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(OperatorDb, SecretsAreKeptProtectedBesideTheSettingsNeverInThem) {
    TempHome home;
    setProtectedSetting("acctDbPassword", "op-s3cret");
    setInstallSetting("operatorDb/acctServer", "db.example");
    EXPECT_EQ(protectedSetting("acctDbPassword"), "op-s3cret");
    EXPECT_EQ(protectedSetting("missing"), "");
    QFile sec(home.file("acctDbPassword.sec")), ini(home.file("hoewon.ini"));
    ASSERT_TRUE(sec.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The raw bytes are searched, since protectedSetting would return the readable text either
    // way.
    EXPECT_FALSE(sec.readAll().contains("op-s3cret"));
    EXPECT_FALSE(ini.readAll().contains("op-s3cret"));
    EXPECT_THROW(setProtectedSetting("../x", "v"), AppError);
    loadOperatorDbSettings();
    EXPECT_EQ(gAcctDbServer, "db.example");
    EXPECT_EQ(gAcctDbPassword, "op-s3cret");
    EXPECT_EQ(gSmsDbServer, "");
}

TEST(OperatorDb, AnOfficeInstallationHasNoDatabaseAndThePasswordFunctionIsAPlainName) {
    TempHome home;
    loadOperatorDbSettings();
    try {
        OperatorDb::accountDb();
        ADD_FAILURE() << "a database without settings";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, odbc::kFailed);
    }
    EXPECT_EQ(OperatorDb::passwordFunction(), "dbo.AES_Encript");
    // One name or two joined by a dot pass; a bracket, a third part, a space or a leading digit
    // throws.
    for (const char* bad : {"dbo.f(1);DROP TABLE hoewon", "a.b.c", "f x", "1f"}) {
        setInstallSetting("operatorDb/passwordFunction", bad);
        EXPECT_THROW(OperatorDb::passwordFunction(), AppError) << bad;
    }
    setInstallSetting("operatorDb/passwordFunction", "AES_Encript");
    EXPECT_EQ(OperatorDb::passwordFunction(), "AES_Encript");
}

}  // namespace
