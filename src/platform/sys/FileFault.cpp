#include "platform/sys/FileFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The longest file name most file systems take, in bytes.
constexpr qsizetype kNameLimit = 255;
// ".<six hex digits>.part"
constexpr qsizetype kPartSuffix = 12;

// name cut to at most limit bytes of UTF-8, never inside a character.
QByteArray cutName(const QString& name, qsizetype limit) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= limit) return bytes;
    qsizetype end = limit;
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80) --end;
    bytes.truncate(end);
    return bytes;
}

// errno of the call that just failed, else the fault a bare failure stands for.
FileFault lastFault() { return errno ? faultOf(errno) : FileFault::Other; }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool olderThan(const struct stat& s, const struct timespec& t) {
    return s.st_mtim.tv_sec < t.tv_sec || (s.st_mtim.tv_sec == t.tv_sec && s.st_mtim.tv_nsec < t.tv_nsec);
}

// A part beside a target, open for writing through our own descriptor from
// its making to its rename.
struct Part {
    int fd = -1;
    QString path;
    struct stat made {};

    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part() { drop(); }

    // Made under a name never used, with no more permissions than mode gives;
    // a name that exists, a link too, is refused. The fault when none is made.
    FileFault make(const QString& target, mode_t mode) {
        const QFileInfo info(target);
        const QByteArray stem = cutName(info.fileName(), kNameLimit - kPartSuffix);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString mark = QString::number(QRandomGenerator::system()->generate() % 0x1000000u, 16)
                                     .rightJustified(6, u'0');
            path = info.dir().filePath(QFile::decodeName(stem) + u'.' + mark + QStringLiteral(".part"));
            errno = 0;
            fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                if (::fstat(fd, &made) == 0) return FileFault::None;
                const FileFault fault = lastFault();
                drop();
                return fault;
            }
            if (errno != EEXIST) break;
        }
        const FileFault fault = lastFault();
        path.clear();
        return fault;
    }

    // The part, while its name still holds what we made.
    bool ours() const {
        struct stat now {};
        return ::lstat(native(path).constData(), &now) == 0 && S_ISREG(now.st_mode) && sameFile(now, made);
    }

    void drop() {
        if (fd < 0) return;
        ::close(fd);
        fd = -1;
        // Someone else's file or link at the name is left to them.
        if (ours()) ::unlink(native(path).constData());
        path.clear();
    }
};

// Writes all of buf to fd; the fault when it cannot.
FileFault writeAll(int fd, const char* buf, size_t n) {
    while (n > 0) {
        errno = 0;
        const ssize_t done = ::write(fd, buf, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return lastFault();
        buf += done;
        n -= size_t(done);
    }
    return FileFault::None;
}

// Copies what fd `in` holds into the part.
FileFault copyInto(int in, Part& part) {
    std::vector<char> buf(1 << 20);
    for (;;) {
        errno = 0;
        const ssize_t n = ::read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastFault();
        if (n == 0) return FileFault::None;
        if (const FileFault fault = writeAll(part.fd, buf.data(), size_t(n)); fault != FileFault::None) return fault;
    }
}

// The part files of earlier saves of target that were never finished (the
// program was ended during them): ours, older than this save's own part.
void sweepParts(const QString& target, const struct stat& since) {
    const QFileInfo info(target);
    const QString stem = QRegularExpression::escape(QFile::decodeName(cutName(info.fileName(), kNameLimit - kPartSuffix)));
    const QRegularExpression name(QStringLiteral("\\A") + stem + QStringLiteral("\\.[0-9a-f]{6}\\.part\\z"));
    const QDir dir = info.dir();
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.match(entry).hasMatch()) continue;
        const QByteArray path = native(dir.filePath(entry));
        struct stat s {};
        if (::lstat(path.constData(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_uid != ::getuid()) continue;
        if (sameFile(s, since) || !olderThan(s, since.st_mtim)) continue;
        ::unlink(path.constData());
    }
}

// The folder of our own that writers by name work in, and its lock.
const char kStagingPrefix[] = "hoewon-part-";

void removeTree(const QString& folder) {
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
}

// Folders left by saves of ours that were ended midway: made a while before
// this save's part (a save only just begun may not hold its lock yet), their
// lock no longer held by anyone (a live save holds its own).
void sweepStaging(struct timespec made) {
    made.tv_sec -= 60;
    const QDir temp(QDir::tempPath());
    for (const QString& entry : temp.entryList({QString::fromLatin1(kStagingPrefix) + u'*'}, QDir::Dirs | QDir::Hidden)) {
        const QString folder = temp.filePath(entry);
        struct stat s {};
        if (::lstat(native(folder).constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::getuid() ||
            !olderThan(s, made))
            continue;
        const int lock = ::open(native(folder + QStringLiteral("/lock")).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) removeTree(folder);
        ::close(lock);
    }
}

// How a target's permissions are set: a new file's (what the user's file
// creation mask leaves), or a source's as they are.
struct Mode {
    mode_t bits = 0666;
    bool exact = false;
};

Mode modeOf(const struct stat& s) { return {mode_t(s.st_mode & 0777), true}; }

// Puts the part in target's place, once flushed; the part is gone afterwards
// either way.
FileFault commitPart(Part& part, const QString& target, Mode mode) {
    errno = 0;
    FileFault fault = FileFault::None;
    if ((mode.exact && ::fchmod(part.fd, mode.bits) != 0) || ::fsync(part.fd) != 0) fault = lastFault();
    // Someone who may write in the target's folder can have put something
    // else at the part's name since we made it: that is not renamed.
    if (fault == FileFault::None && !part.ours()) fault = FileFault::Replaced;
    // The part and the target are swapped where the file system can, so
    // that a part replaced in the moment after that look is swapped back and
    // the older file stays; elsewhere (a new target, a network share) renamed.
    const QByteArray partName = native(part.path), targetName = native(target);
    struct stat older {};
    bool exchanged = false;
    if (fault == FileFault::None) {
        // Only a file is swapped: a folder or anything else in the target's
        // place is refused by the rename as before.
        const bool hadOlder = ::lstat(targetName.constData(), &older) == 0 && S_ISREG(older.st_mode);
        errno = 0;
        exchanged = hadOlder &&
                    ::renameat2(AT_FDCWD, partName.constData(), AT_FDCWD, targetName.constData(), RENAME_EXCHANGE) == 0;
        if (!exchanged && (!hadOlder || errno == EINVAL || errno == ENOSYS || errno == ENOENT)) {
            std::error_code ec;
            std::filesystem::rename(fsPath(part.path), fsPath(target), ec);
            if (ec) fault = faultOf(ec.value()) == FileFault::None ? FileFault::Other : faultOf(ec.value());
        } else if (!exchanged) {
            fault = lastFault();
        }
    }
    if (fault != FileFault::None) {
        part.drop();
        return fault;
    }
    const struct stat made = part.made;
    ::close(std::exchange(part.fd, -1));
    part.path.clear();
    // And between that look and the rename: then what stands there is not
    // ours, and a swap is undone.
    struct stat now {};
    if (::lstat(targetName.constData(), &now) != 0 || !sameFile(now, made)) {
        if (exchanged) ::renameat2(AT_FDCWD, partName.constData(), AT_FDCWD, targetName.constData(), RENAME_EXCHANGE);
        return FileFault::Replaced;
    }
    // The older file now stands at the part's name.
    if (exchanged && ::lstat(partName.constData(), &now) == 0 && sameFile(now, older)) ::unlink(partName.constData());
    sweepParts(target, made);
    sweepStaging(made.st_mtim);
    return FileFault::None;
}

}  // namespace

FileFault faultOf(int errnum) {
    switch (errnum) {
    case 0: return FileFault::None;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FileFault::NoPermission;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FileFault::InUse;
    default: return FileFault::Other;
    }
}

QString causeText(FileFault fault) {
    switch (fault) {
    case FileFault::DiskFull: return QStringLiteral("디스크 공간이 부족하여 ");
    case FileFault::NoPermission: return QStringLiteral("권한이 없어 ");
    case FileFault::InUse: return QStringLiteral("다른 프로그램이 파일을 사용하고 있어 ");
    default: return {};
    }
}

PartFile::PartFile(const QString& target, const QString& modeFrom) : target_(target) {
    // A file replaced keeps its permissions, as the file it is copied from gives them.
    struct stat from {};
    if (modeFrom.isEmpty() ? ::lstat(native(target).constData(), &from) == 0 && S_ISREG(from.st_mode)
                           : ::stat(native(modeFrom).constData(), &from) == 0) {
        mode_ = from.st_mode & 0777;
        exactMode_ = true;
    }
    // Tried now, so that a folder that takes no new file is known before the
    // work starts; the part itself is made at the commit.
    {
        Part probe;
        fault_ = probe.make(target, 0600);
        if (fault_ != FileFault::None) return;
    }
    QByteArray folder = native(QDir(QDir::tempPath()).filePath(QString::fromLatin1(kStagingPrefix) + QStringLiteral("XXXXXX")));
    errno = 0;
    if (!::mkdtemp(folder.data())) {
        fault_ = lastFault();
        return;
    }
    folder_ = QFile::decodeName(folder);
    // Held while we live: a later save knows the folder is still in use.
    lock_ = ::open((folder + "/lock").constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
        fault_ = lastFault();
        drop();
        return;
    }
    // A short name: SQLite puts its journal beside it.
    const QString suffix = QFileInfo(target).suffix();
    path_ = folder_ + QStringLiteral("/part") + (suffix.isEmpty() || suffix.size() > 8 ? QString() : u'.' + suffix);
}

PartFile::~PartFile() { drop(); }

void PartFile::drop() {
    removeTree(folder_);
    folder_.clear();
    path_.clear();
    if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

FileFault PartFile::commit() {
    if (path_.isEmpty()) return fault_ == FileFault::None ? FileFault::Other : fault_;
    errno = 0;
    const int in = ::open(native(path_).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    FileFault fault = in >= 0 ? FileFault::None : lastFault();
    const Mode mode{mode_t(mode_), exactMode_};
    Part part;
    if (fault == FileFault::None) fault = part.make(target_, mode.bits);
    if (fault == FileFault::None) fault = copyInto(in, part);
    if (in >= 0) ::close(in);
    if (fault == FileFault::None) fault = commitPart(part, target_, mode);
    drop();
    return fault;
}

SaveFile::SaveFile(const QString& target, const QString& modeFrom) : target_(target), part_(target, modeFrom) {
    setFileName(part_.path());
}

SaveFile::~SaveFile() { cancelWriting(); }

bool SaveFile::open(OpenMode mode) {
    if (part_.path().isEmpty()) {
        fault_ = part_.fault() == FileFault::None ? FileFault::Other : part_.fault();
        return false;
    }
    return QFile::open(mode | QIODevice::WriteOnly);
}

bool SaveFile::commit() {
    if (!isOpen()) {
        if (fault_ == FileFault::None) fault_ = FileFault::Other;
        cancelWriting();
        return false;
    }
    errno = 0;
    const bool flushed = flush();
    const int flushErrno = errno;
    const bool written = flushed && error() == QFileDevice::NoError;
    close();
    if (!written) {
        fault_ = faultOf(flushErrno) == FileFault::None ? probeWrite(part_.path()) : faultOf(flushErrno);
        if (fault_ == FileFault::None) fault_ = FileFault::Other;
        part_.drop();
        return false;
    }
    fault_ = part_.commit();
    return fault_ == FileFault::None;
}

void SaveFile::cancelWriting() {
    if (isOpen()) close();
    part_.drop();
}

FileFault probeWrite(const QString& path) {
    FILE* f = std::fopen(native(path).constData(), "ab");
    if (!f) return lastFault();
    const long before = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    const std::vector<char> block(1 << 16, '\0');
    errno = 0;
    FileFault fault = FileFault::None;
    if (std::fwrite(block.data(), 1, block.size(), f) != block.size()) fault = lastFault();
    errno = 0;
    if ((std::fflush(f) != 0 || ::fsync(fileno(f)) != 0) && fault == FileFault::None) fault = lastFault();
    errno = 0;
    if (std::fclose(f) != 0 && fault == FileFault::None) fault = lastFault();
    std::error_code ec;
    if (before >= 0) std::filesystem::resize_file(fsPath(path), std::uintmax_t(before), ec);
    return fault;
}

FileFault copyFile(const QString& source, const QString& target) {
    errno = 0;
    const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return lastFault();
    struct stat s {};
    const Mode mode = ::fstat(in, &s) == 0 ? modeOf(s) : Mode{};
    Part part;
    FileFault fault = part.make(target, mode.bits);
    if (fault == FileFault::None) fault = copyInto(in, part);
    ::close(in);
    if (fault == FileFault::None) fault = commitPart(part, target, mode);
    return fault;
}

}  // namespace sys
