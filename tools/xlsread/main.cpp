// The .xls reader process: reads the first sheet of the file named by its
// argument and writes its cells to standard output. Any failure, a crash
// included, is a non-zero end the calling program turns into its refusal.
#include "platform/xl/SheetReader.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        const QByteArray bytes = xl::readXlsHere(QString::fromLocal8Bit(argv[1])).toBytes();
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())) return 3;
        return std::fflush(stdout) == 0 ? 0 : 3;
    } catch (...) {
        return 1;
    }
}
