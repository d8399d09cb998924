#include "platform/sys/FileFault.h"

#include <QFile>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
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

QString partName(const QString& target) { return target + QStringLiteral(".part"); }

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
    const QString part = partName(target);
    errno = 0;
    FILE* out = openFile(part, "wb");
    if (!out) {
        const FileFault fault = lastFault();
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
