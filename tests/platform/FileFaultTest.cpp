#include "platform/sys/FileFault.h"

#include "TestSupport.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/xl/XlWriter.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/time.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every save of ours that goes through a part file; each says whether it
// went well.
struct Writer {
    const char* name;
    const char* ext;
    std::function<bool(const QString& target)> write;
};

bool workbook(const QString& target, xl::XlWriter::Mode mode) {
    try {
        xl::XlWriter book(target, mode);
        for (int row = 1; row <= 2000; ++row) book.text(row, 1, QStringLiteral("회원%1").arg(row));
        book.close();
        return true;
    } catch (const AppError& e) {
        EXPECT_TRUE(e.description.startsWith(QStringLiteral("통합 문서를 저장하지 못했습니다."))) << e.description.toStdString();
        return false;
    }
}

// member: a member file (a database) to copy and back up.
std::vector<Writer> allWriters(const QString& member) {
    return {
        {"copyFile", "mdb",
         [member](const QString& target) { return sys::copyFile(member, target) == sys::FileFault::None; }},
        {"XlWriter", "xlsx", [](const QString& target) { return workbook(target, xl::XlWriter::Mode::Normal); }},
        {"XlWriter streaming", "xlsx",
         [](const QString& target) { return workbook(target, xl::XlWriter::Mode::ConstantMemory); }},
        {"PrinterSurface", "pdf",
         [](const QString& target) {
             printing::PrinterSurface p;
             p.setPdfFile(target);
             p.applyPageSetup({true, printing::Orientation::Portrait, 0, 0});
             p.drawText(1000, 1000, QStringLiteral("회원"));
             return p.end();
         }},
        {"SaveFile", "opt",
         [](const QString& target) {
             sys::SaveFile f(target);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(100000, 'x')) == 100000 && f.commit();
         }},
        {"online backup", "baz",
         [member](const QString& target) {
             try {
                 dao::Database::Backup(member, target, 0);
                 return true;
             } catch (const AppError& e) {
                 EXPECT_TRUE(e.description.contains(QDir::toNativeSeparators(target))) << e.description.toStdString();
                 return false;
             }
         }},
    };
}

// A member file of some size, readable by its owner only.
QString makeMember(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("b.mdb"));
    {
        dao::Database db = dao::Database::Create(path);
        db.Execute(QStringLiteral("CREATE TABLE t (v BLOB)"));
        for (int i = 0; i < 16; ++i) db.Execute(QStringLiteral("INSERT INTO t VALUES (randomblob(65536))"));
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Another user of a shared folder who watches it and puts a link to a file
// outside in place of every part file as soon as it is made.
class PartSwapper {
public:
    PartSwapper(const QString& folder, const QString& outside) : folder_(folder), outside_(outside) {
        inotify_ = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(inotify_, QFile::encodeName(folder).constData(), IN_CREATE);
        EXPECT_EQ(pipe(stop_), 0);
        thread_ = std::thread([this] { run(); });
    }
    ~PartSwapper() {
        (void)!write(stop_[1], "x", 1);
        thread_.join();
        close(inotify_);
        close(stop_[0]);
        close(stop_[1]);
    }
    int swapped() const { return swapped_; }

private:
    void run() {
        alignas(inotify_event) char buf[8192];
        for (;;) {
            pollfd fds[] = {{inotify_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || fds[1].revents) return;
            const ssize_t n = read(inotify_, buf, sizeof buf);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                const QString name = QFile::decodeName(e->len ? e->name : "");
                if (!name.endsWith(QStringLiteral(".part"))) continue;
                const QByteArray link = QFile::encodeName(folder_ + QStringLiteral("/swap%1").arg(swapped_.load()));
                if (symlink(QFile::encodeName(outside_).constData(), link.constData()) == 0 &&
                    rename(link.constData(), QFile::encodeName(folder_ + u'/' + name).constData()) == 0)
                    ++swapped_;
            }
        }
    }
    QString folder_, outside_;
    int inotify_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<int> swapped_{0};
    std::thread thread_;
};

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
    const QTemporaryDir sources;
    const QString member = makeMember(sources);
    for (const Writer& w : allWriters(member)) {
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

// The same user swaps each part file for a link as soon as it appears: no
// writer writes through the link, and none reports a save whose target is the
// link; a save refused keeps the older file.
TEST(FileFault, APartSwappedForALinkAfterItsMakingIsNeverRenamed) {
    const QTemporaryDir sources;
    const QString member = makeMember(sources);
    for (const Writer& w : allWriters(member)) {
        int refused = 0, swapped = 0;
        for (int round = 0; round < 8; ++round) {
            SCOPED_TRACE(std::string(w.name) + " round " + std::to_string(round));
            QTemporaryDir folder, elsewhere;
            const QString target = folder.filePath(QStringLiteral("saved.") + QString::fromLatin1(w.ext));
            const QString outside = elsewhere.filePath(QStringLiteral("theirs"));
            writeFile(outside, "not ours to write");
            writeFile(target, "the older file");
            bool saved = false;
            {
                PartSwapper swapper(folder.path(), outside);
                saved = w.write(target);
                swapped += swapper.swapped();
            }
            EXPECT_EQ(readFile(outside), "not ours to write");
            EXPECT_FALSE(QFileInfo(target).isSymLink());
            if (saved) EXPECT_NE(readFile(target), "the older file");
            else EXPECT_EQ(readFile(target), "the older file");
            refused += saved ? 0 : 1;
        }
        EXPECT_GT(swapped, 0) << w.name;
        // The swap comes long before the rename: it is met, not only lucky.
        EXPECT_GT(refused, 0) << w.name;
    }
}

// A copy or a backup of a member file is as private as the file itself,
// whatever the file creation mask would give a new file.
TEST(FileFault, ACopyKeepsItsSourcesPermissions) {
    const mode_t oldMask = umask(022);
    const QTemporaryDir sources;
    const QString member = makeMember(sources);
    const std::vector<Writer> writers = allWriters(member);
    for (const mode_t mode : {0600, 0640, 0664}) {
        ASSERT_EQ(::chmod(QFile::encodeName(member).constData(), mode), 0);
        for (const Writer& w : writers) {
            if (std::string(w.name) != "copyFile" && std::string(w.name) != "online backup") continue;
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(mode));
            QTemporaryDir folder;
            const QString target = folder.filePath(QStringLiteral("copy.") + QString::fromLatin1(w.ext));
            writeFile(target, "older");
            ::chmod(QFile::encodeName(target).constData(), 0644);
            ASSERT_TRUE(w.write(target));
            struct stat s {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &s), 0);
            EXPECT_EQ(s.st_mode & 0777, mode);
        }
    }
    umask(oldMask);
}

// A save that went well takes away the part files that earlier saves of the
// same target left when they were ended midway, and the folders of our own
// they worked in; nothing of a save still going on, of another target or of
// another user.
TEST(FileFault, ASaveThatWentWellSweepsThePartsOfEarlierUnfinishedSaves) {
    const QTemporaryDir sources;
    const QString member = makeMember(sources);
    const QDateTime past = QDateTime::currentDateTime().addSecs(-3600);
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    const auto plant = [](const QString& path, const QDateTime& when) {
        writeFile(path, "left behind");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    for (const Writer& w : allWriters(member)) {
        SCOPED_TRACE(w.name);
        QTemporaryDir folder;
        const QString name = QStringLiteral("saved.") + QString::fromLatin1(w.ext);
        const QString target = folder.filePath(name);
        const QStringList stale = {name + QStringLiteral(".00aa11.part"), name + QStringLiteral(".fe0123.part")};
        const QStringList kept = {name + QStringLiteral(".00aa12.part"),   // a save still going on
                                  name + QStringLiteral(".zzzzzz.part"),   // not a name of ours
                                  QStringLiteral("other.") + QString::fromLatin1(w.ext) + QStringLiteral(".00aa13.part"),
                                  name + QStringLiteral(".00aa14.part"),   // another user's
                                  name + QStringLiteral(".00aa15.part")};  // a link
        for (const QString& f : stale) plant(folder.filePath(f), past);
        plant(folder.filePath(kept[0]), later);
        plant(folder.filePath(kept[1]), past);
        plant(folder.filePath(kept[2]), past);
        plant(folder.filePath(kept[3]), past);
        ASSERT_EQ(::chown(QFile::encodeName(folder.filePath(kept[3])).constData(), 65534, 65534), 0);
        ASSERT_TRUE(QFile::link(member, folder.filePath(kept[4])));
        // Our own folders of saves ended midway, and one of a save going on.
        QTemporaryDir ended(QDir::tempPath() + QStringLiteral("/hoewon-part-XXXXXX"));
        QTemporaryDir going(QDir::tempPath() + QStringLiteral("/hoewon-part-XXXXXX"));
        for (const QTemporaryDir* d : {&ended, &going}) {
            writeFile(d->filePath(QStringLiteral("lock")), "");
            writeFile(d->filePath(QStringLiteral("part")), "left behind");
        }
        // Held before the folders look old: a save of another program meanwhile leaves it.
        const int held = ::open(QFile::encodeName(going.filePath(QStringLiteral("lock"))).constData(), O_RDONLY);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        for (const QTemporaryDir* d : {&ended, &going}) {
            const struct timeval old[2] = {{past.toSecsSinceEpoch(), 0}, {past.toSecsSinceEpoch(), 0}};
            ASSERT_EQ(::utimes(QFile::encodeName(d->path()).constData(), old), 0);
        }

        ASSERT_TRUE(w.write(target));
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        left.removeOne(name);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        EXPECT_EQ(left, expected);
        EXPECT_FALSE(QFileInfo::exists(ended.path()));
        EXPECT_TRUE(QFileInfo::exists(going.filePath(QStringLiteral("part"))));
        ::close(held);
    }
}

}  // namespace
