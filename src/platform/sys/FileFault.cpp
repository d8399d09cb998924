#include "platform/sys/FileFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#include <sys/stat.h>
#define fsync _commit
#else
#include <unistd.h>
#endif

namespace sys {

namespace {

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

FILE* openFile(const QString& path, const char* mode) {
#ifdef Q_OS_WIN
    return _wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), QString::fromLatin1(mode).toStdWString().c_str());
#else
    return std::fopen(QFile::encodeName(path).constData(), mode);
#endif
}

// The longest file name most file systems take, in bytes.
constexpr qsizetype kNameLimit = 255;

// name cut to at most limit bytes of UTF-8, never inside a character.
QByteArray cutName(const QString& name, qsizetype limit) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= limit) return bytes;
    qsizetype end = limit;
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80) --end;
    bytes.truncate(end);
    return bytes;
}

// Creates path as a new file; a name that exists, a link too, is refused.
int createNew(const QString& path) {
#ifdef Q_OS_WIN
    return _wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
#else
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
}

void closeFd(int fd) {
#ifdef Q_OS_WIN
    _close(fd);
#else
    ::close(fd);
#endif
}

// A new part file beside target under a name never used, open for writing;
// -1 with errno set when none can be made.
int newPart(const QString& target, QString& part) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString mark = QString::number(QRandomGenerator::system()->generate() % 0x1000000u, 16)
                                 .rightJustified(6, u'0');
        const QString suffix = u'.' + mark + QStringLiteral(".part");
        const QByteArray stem = cutName(info.fileName(), kNameLimit - suffix.size());
        part = info.dir().filePath(QFile::decodeName(stem) + suffix);
        errno = 0;
        const int fd = createNew(part);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// errno of the call that just failed, else the fault a bare failure stands for.
FileFault lastFault() { return errno ? faultOf(errno) : FileFault::Other; }

// Flushes and closes f; the first failure's fault.
FileFault finish(FILE* f) {
    errno = 0;
    FileFault fault = FileFault::None;
    if (std::fflush(f) != 0 || fsync(fileno(f)) != 0) fault = lastFault();
    errno = 0;
    if (std::fclose(f) != 0 && fault == FileFault::None) fault = lastFault();
    return fault;
}

// Puts part in target's place; part is removed when it cannot be.
FileFault renameOver(const QString& part, const QString& target) {
    std::error_code ec;
    std::filesystem::rename(fsPath(part), fsPath(target), ec);
    if (!ec) return FileFault::None;
    QFile::remove(part);
    const FileFault fault = faultOf(ec.value());
    return fault == FileFault::None ? FileFault::Other : fault;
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

QString openPart(const QString& target, QFile& file, FileFault& fault) {
    QString part;
    const int fd = newPart(target, part);
    if (fd < 0) {
        fault = lastFault();
        return {};
    }
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        closeFd(fd);
        QFile::remove(part);
        fault = FileFault::Other;
        return {};
    }
    fault = FileFault::None;
    return part;
}

QString makePart(const QString& target, FileFault& fault) {
    QString part;
    const int fd = newPart(target, part);
    if (fd < 0) {
        fault = lastFault();
        return {};
    }
    closeFd(fd);
    fault = FileFault::None;
    return part;
}

FileFault probeWrite(const QString& path) {
    FILE* f = openFile(path, "ab");
    if (!f) return lastFault();
    const long before = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    const std::vector<char> block(1 << 16, '\0');
    errno = 0;
    FileFault fault = FileFault::None;
    if (std::fwrite(block.data(), 1, block.size(), f) != block.size()) fault = lastFault();
    const FileFault end = finish(f);
    if (fault == FileFault::None) fault = end;
    std::error_code ec;
    if (before >= 0) std::filesystem::resize_file(fsPath(path), std::uintmax_t(before), ec);
    return fault;
}

FileFault commitPart(const QString& part, const QString& target) {
    FileFault fault = FileFault::None;
    if (FILE* f = openFile(part, "rb+")) fault = finish(f);
    else fault = lastFault();
    if (fault == FileFault::None) return renameOver(part, target);
    QFile::remove(part);
    return fault;
}

FileFault copyFile(const QString& source, const QString& target) {
    errno = 0;
    FILE* in = openFile(source, "rb");
    if (!in) return lastFault();
    QString part;
    const int fd = newPart(target, part);
#ifdef Q_OS_WIN
    FILE* out = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
#else
    FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
#endif
    if (!out) {
        const FileFault fault = lastFault();
        if (fd >= 0) {
            closeFd(fd);
            QFile::remove(part);
        }
        std::fclose(in);
        return fault;
    }
    std::vector<char> buf(1 << 20);
    FileFault fault = FileFault::None;
    for (;;) {
        errno = 0;
        const size_t n = std::fread(buf.data(), 1, buf.size(), in);
        if (n == 0) {
            if (std::ferror(in)) fault = lastFault();
            break;
        }
        errno = 0;
        if (std::fwrite(buf.data(), 1, n, out) != n) {
            fault = lastFault();
            break;
        }
    }
    std::fclose(in);
    const FileFault closed = finish(out);
    if (fault == FileFault::None) fault = closed;
    if (fault == FileFault::None) return renameOver(part, target);
    QFile::remove(part);
    return fault;
}

}  // namespace sys
