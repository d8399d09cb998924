#include "platform/sys/FileFault.h"

#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/xl/XlWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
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
    EXPECT_EQ(QDir(home.file(QStringLiteral("."))).entryList(QDir::Files), QStringList({"big.dat", "copy.dat", "cut.part"}));
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("cut.part"))).size(), 64 * 1024);

    EXPECT_EQ(sys::copyFile(source, target), sys::FileFault::None);
    EXPECT_EQ(home.read(QStringLiteral("copy.dat")), QByteArray(200 * 1024, 'x'));
    EXPECT_EQ(sys::probeWrite(home.file(QStringLiteral("cut.part"))), sys::FileFault::None);
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("cut.part"))).size(), 64 * 1024);  // the block taken off again
}

// Another user of a shared folder plants "<target>.part" as a link to a file
// of theirs (or ours, outside the folder): no writer may write through it, and
// a target whose name is near the 255-byte limit still gets its part file.
TEST(FileFault, APlantedPartLinkSteersNoWriter) {
    struct Writer {
        const char* name;
        const char* ext;
        std::function<bool(const QString& target)> write;
    };
    const QTemporaryDir sources;
    const QString member = sources.filePath(QStringLiteral("b.mdb"));
    QFile in(member);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("the member file");
    in.close();
    const auto workbook = [](const QString& target, xl::XlWriter::Mode mode) {
        xl::XlWriter book(target, mode);
        book.text(1, 1, QStringLiteral("회원"));
        book.close();
        return true;
    };
    const Writer writers[] = {
        {"copyFile", "mdb",
         [&](const QString& target) { return sys::copyFile(member, target) == sys::FileFault::None; }},
        {"XlWriter", "xlsx", [&](const QString& target) { return workbook(target, xl::XlWriter::Mode::Normal); }},
        {"XlWriter streaming", "xlsx",
         [&](const QString& target) { return workbook(target, xl::XlWriter::Mode::ConstantMemory); }},
        {"PrinterSurface", "pdf",
         [](const QString& target) {
             printing::PrinterSurface p;
             p.setPdfFile(target);
             p.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
             p.drawText(1000, 1000, QStringLiteral("회원"));
             return p.end();
         }},
    };
    for (const Writer& w : writers) {
        // A short name, and names that leave no room for ".part" (255 bytes in all).
        for (const int nameBytes : {8, 251, 253, 255}) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(nameBytes));
            QTemporaryDir folder, elsewhere;
            const QString ext = QString::fromLatin1(w.ext);
            const int stemBytes = nameBytes - int(ext.size()) - 1;
            const QString stem = QString(stemBytes % 3, u'a') + QString(stemBytes / 3, QChar(0xD68C));  // 회: 3 bytes
            const QString target = folder.filePath(stem + u'.' + ext);
            ASSERT_EQ(QFile::encodeName(QFileInfo(target).fileName()).size(), nameBytes);
            const QString outside = elsewhere.filePath(QStringLiteral("theirs"));
            QFile f(outside);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not ours to write");
            f.close();
            if (nameBytes <= 250) ASSERT_TRUE(QFile::link(outside, target + QStringLiteral(".part")));

            EXPECT_TRUE(w.write(target));
            QFile back(outside);
            ASSERT_TRUE(back.open(QIODevice::ReadOnly));
            EXPECT_EQ(back.readAll(), "not ours to write");
            const QFileInfo made(target);
            EXPECT_TRUE(made.exists());
            EXPECT_FALSE(made.isSymLink());
            EXPECT_GT(made.size(), 0);
            // Nothing of ours is left beside it.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), nameBytes <= 250 ? 2 : 1);
        }
    }
}

}  // namespace
