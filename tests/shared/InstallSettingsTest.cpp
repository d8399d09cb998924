#include "shared/InstallSettings.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallSettings, ReadsTheProgramFoldersIniAndFallsBackToTheDefault) {
    TempHome home;
    EXPECT_EQ(installSetting("service/baseUrl", "http://127.0.0.1:1"), "http://127.0.0.1:1");
    home.write("hoewon.ini", "[service]\nbaseUrl=http://127.0.0.1:8080\n");
    EXPECT_EQ(installSetting("service/baseUrl"), "http://127.0.0.1:8080");
    setInstallSetting("service/updateServer", "http://127.0.0.1:9");
    EXPECT_EQ(installSetting("service/updateServer"), "http://127.0.0.1:9");
    EXPECT_EQ(installSetting("service/baseUrl"), "http://127.0.0.1:8080");
    EXPECT_EQ(installSettingsPath(), home.file("hoewon.ini"));
}

TEST(InstallSettings, AFileChangedByAnotherProgramIsReadAgainAndAnotherFolderIsItsOwn) {
    TempHome home;
    home.write("hoewon.ini", "[service]\nbaseUrl=http://127.0.0.1:1\n");
    EXPECT_EQ(installSetting("service/baseUrl"), "http://127.0.0.1:1");
    home.write("hoewon.ini", "[service]\nbaseUrl=http://127.0.0.1:22\n");  // another size
    EXPECT_EQ(installSetting("service/baseUrl"), "http://127.0.0.1:22");
    {
        TempHome other;
        EXPECT_EQ(installSetting("service/baseUrl", "none"), "none");
    }
    EXPECT_EQ(installSetting("service/baseUrl"), "http://127.0.0.1:22");
}

}  // namespace
