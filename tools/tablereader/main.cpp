// hoewon-tables <path> [table [rows]]: reads a Jet or dBASE file under a memory
// limit and writes what it found to stdout for tables::open: the table list,
// and with a table its columns and rows. Exit 0 on success; 2 with the
// error's text when the file cannot be read; a crash speaks for itself.
#include "platform/tables/Tables.h"

#include <QCoreApplication>
#include <QFile>
#include <sys/resource.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 64;
    // A hostile file may ask libmdb for any amount of memory.
    const rlim_t limit = rlim_t(tables::kChildMemoryMb) << 20;
    const rlimit rl{limit, limit};
    setrlimit(RLIMIT_AS, &rl);
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    try {
        const auto file = tables::openInProcess(args[1]);
        tables::writeReply(out, *file, args.size() > 2 ? args[2] : QString(), args.size() > 3 && args[3] == u"rows");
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
