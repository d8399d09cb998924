// .xls (BIFF8 and older) through freexl, which gives dates already as text.
// freexl is not safe on crafted files, so the program reads them in a child
// process of its own with limits on memory and time.
#include "platform/xl/SheetReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <freexl.h>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace xl {

namespace {
[[noreturn]] void fail(const char* what) {
    throw AppError(kNotAWorkbook, QString::fromUtf8(what), QStringLiteral("xl"));
}

struct Handle {
    const void* h = nullptr;
    ~Handle() {
        if (h) freexl_close(h);
    }
};
}  // namespace

SheetReader readXlsHere(const QString& path) {
    Handle x;
    if (freexl_open(QFile::encodeName(path).constData(), &x.h) != FREEXL_OK) fail("freexl_open");
    if (freexl_select_active_worksheet(x.h, 0) != FREEXL_OK) fail("no worksheet");
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(x.h, &rows, &cols) != FREEXL_OK) fail("no worksheet");
    SheetReader sheet;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(x.h, r, c, &v) != FREEXL_OK) fail("bad cell");
            QString text;
            switch (v.type) {
            case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: text = numberText(v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
            case FREEXL_CELL_DATETIME:
                text = QString::fromUtf8(v.value.text_value);
                // A date-time format on a whole day reads as the date alone.
                if (text.endsWith(QLatin1String(" 00:00:00"))) text.chop(9);
                break;
            default: break;
            }
            sheet.set(static_cast<int>(r) + 1, c + 1, std::move(text));
        }
    }
    markXlsErrors(path, sheet);
    return sheet;
}

QString xlsReaderProgram() {
    const QString set = qEnvironmentVariable("HOEWON_XLSREAD");
    if (!set.isEmpty()) return set;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hoewon-xlsread"));
        if (QFileInfo(beside).isExecutable()) return beside;
    }
    // A program of the build tree (a benchmark, a tool) finds the build's own reader.
    return QStringLiteral(HOEWON_XLS_READER);
}

namespace {
// Far above what a sheet of members or bank results needs.
constexpr int kReaderSeconds = 60;
#ifdef Q_OS_UNIX
constexpr rlim_t kReaderMemory = rlim_t(1) << 30;
#endif
}  // namespace

SheetReader readXls(const QString& path) {
    QProcess child;
    child.setProgram(xlsReaderProgram());
    child.setArguments({path});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    child.setChildProcessModifier([] {
        const rlimit mem{kReaderMemory, kReaderMemory};
        setrlimit(RLIMIT_AS, &mem);
        const rlimit cpu{rlim_t(kReaderSeconds), rlim_t(kReaderSeconds)};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
#endif
    child.start();
    if (!child.waitForStarted(10000)) fail("the reader process did not start");
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (child.state() != QProcess::NotRunning) {
        if (clock.elapsed() > qint64(kReaderSeconds) * 1000) {
            child.kill();
            child.waitForFinished(5000);
            fail("the reader process took too long");
        }
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
    }
    out += child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) fail("the reader process failed");
    return SheetReader::fromBytes(out);
}

}  // namespace xl
