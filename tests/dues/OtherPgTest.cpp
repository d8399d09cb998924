/*
 * Checks that OtherPg offers the drive root and writes it to its file on a first start, and
 * afterwards offers the folder of the remembered file.
 */
#include "dues/OtherPg.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(OtherPg, StartsAtTheDriveRootAndRemembersTheFolderOfTheChosenFile) {
    TempHome home;
    const QString program = home.path() + QStringLiteral("/program");
    EXPECT_EQ(OtherPg::startFolder(program), QStringLiteral("C:\\"));
    EXPECT_EQ(home.read(QStringLiteral("OtherPg.txt")), QByteArray("C:\\\r\n"));

    const QString chosen = QDir::toNativeSeparators(home.file(QStringLiteral("입금/GR15한글.txt")));
    OtherPg::remember(program, chosen);
    // The file name is dropped but the closing separator stays.
    EXPECT_EQ(OtherPg::startFolder(program),
              QDir::toNativeSeparators(home.file(QStringLiteral("입금"))) + QDir::separator());
}
