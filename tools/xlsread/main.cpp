// The reader process for outside files the user picks, so that a damaged or
// hostile file can end only this process, never the program:
//   hoewon-xlsread <path>: the first sheet of an .xls file, its cells on
//     standard output; exit 2 names a formula cell without its result;
//   hoewon-xlsread --tables <path> [table [rows [k/n]]]: a Jet or dBASE file,
//     its table list and with a table its columns and rows (part k of n),
//     for tables::open.
// Any failure, a crash included, is a non-zero end the calling program turns
// into its refusal; for tables, exit 2 comes with the error's text.
#include "platform/SanitizerBuild.h"
#include "platform/tables/Tables.h"
#include "platform/xl/SheetReader.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

int readSheet(const char* path) {
    try {
        const QByteArray bytes = xl::readXlsHere(QString::fromLocal8Bit(path)).toBytes();
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())) return 3;
        return std::fflush(stdout) == 0 ? 0 : 3;
    } catch (const xl::CellRefusal& e) {
        std::fputs(e.cell.toLatin1().constData(), stderr);
        return xl::kCellRefusalExit;
    } catch (...) {
        return 1;
    }
}

int readTables(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    if (args.isEmpty()) return 64;
    // A hostile file may ask libmdb for any amount of memory.
    if (!kSanitizerBuild) {
        const rlim_t limit = rlim_t(tables::kChildMemoryMb) << 20;
        const rlimit rl{limit, limit};
        setrlimit(RLIMIT_AS, &rl);
    }
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    try {
        const auto file = tables::openInProcess(args[0]);
        // "rows k/n": part k of n (tables::TableFile::readPageRows).
        int part = 0, parts = 1;
        if (args.size() > 3) {
            const QStringList kn = args[3].split(u'/');
            parts = kn.value(1).toInt();
            part = kn.value(0).toInt();
            if (kn.size() != 2 || parts < 1 || part < 0 || part >= parts) return 64;
        }
        tables::writeReply(out, *file, args.size() > 1 ? args[1] : QString(), args.size() > 2 && args[2] == u"rows",
                           part, parts);
    } catch (const AppError& e) {
        QFile err;
        err.open(stderr, QIODevice::WriteOnly);
        err.write(e.description.toUtf8());
        return 2;
    } catch (const std::bad_alloc&) {
        return 3;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--tables") == 0) return readTables(argc, argv);
    if (argc != 2) return 2;
    return readSheet(argv[1]);
}
