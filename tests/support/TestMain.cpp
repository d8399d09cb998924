#include <gtest/gtest.h>

#include "platform/dao/Dao.h"
#include "platform/ui/ScreenLook.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests keep protected values under a key file of their own, never in the user's keyring.
    if (!qEnvironmentVariableIsSet("HOEWON_NO_KEYRING")) qputenv("HOEWON_NO_KEYRING", "1");
    // The .xls reader process is built beside the program, not beside each test.
    if (!qEnvironmentVariableIsSet("HOEWON_XLSREAD")) qputenv("HOEWON_XLSREAD", XLSREAD_PATH);
    ui::KoreanSystemLocale korean;
    QApplication app(argc, argv);
    korean.restore();
    // Windows are looked at in the faces the program uses.
    ui::useScreenLook(app);
    // Tests refuse rows where they want through triggers of their own.
    dao::setTestTriggers(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
