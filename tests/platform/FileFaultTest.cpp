#include "platform/sys/FileFault.h"

#include "TestSupport.h"

#include <QDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(FileFault, TheSystemsErrorNamesTheCause) {
    struct Case {
        int errnum;
        sys::FileFault fault;
    };
    const Case cases[] = {
        {0, sys::FileFault::None},           {ENOSPC, sys::FileFault::DiskFull},
        {EFBIG, sys::FileFault::DiskFull},   {EDQUOT, sys::FileFault::DiskFull},
        {EACCES, sys::FileFault::NoPermission}, {EROFS, sys::FileFault::NoPermission},
        {EBUSY, sys::FileFault::InUse},      {ETXTBSY, sys::FileFault::InUse},
        {EIO, sys::FileFault::Other},        {ENOENT, sys::FileFault::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::faultOf(c.errnum), c.fault) << c.errnum;
}

TEST(FileFault, ACopyThatMeetsAFullDiskLeavesTheOlderTarget) {
    TempHome home;
    home.write(QStringLiteral("big.dat"), QByteArray(200 * 1024, 'x'));
    home.write(QStringLiteral("copy.dat"), "older");
    const QString source = home.file(QStringLiteral("big.dat"));
    const QString target = home.file(QStringLiteral("copy.dat"));
    {
        FileSizeLimit full(64 * 1024);
        EXPECT_EQ(sys::copyFile(source, target), sys::FileFault::DiskFull);
        // The writers that fill their own file by name learn it the same way.
        home.write(QStringLiteral("cut.part"), QByteArray(64 * 1024, 'y'));
        EXPECT_EQ(sys::probeWrite(home.file(QStringLiteral("cut.part"))), sys::FileFault::DiskFull);
    }
    EXPECT_EQ(home.read(QStringLiteral("copy.dat")), "older");
    EXPECT_FALSE(QFile::exists(sys::partName(target)));
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("cut.part"))).size(), 64 * 1024);

    EXPECT_EQ(sys::copyFile(source, target), sys::FileFault::None);
    EXPECT_EQ(home.read(QStringLiteral("copy.dat")), QByteArray(200 * 1024, 'x'));
    EXPECT_EQ(sys::probeWrite(home.file(QStringLiteral("cut.part"))), sys::FileFault::None);
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("cut.part"))).size(), 64 * 1024);  // the block taken off again
}

}  // namespace
