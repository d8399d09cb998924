// Reading outside tables for import: a generated Jet 4 table and a .dbf
// through the table interface, and the worksheet window's reader on an
// .xlsx; rows as the argument. Peak memory of the process is reported as
// peak_MB (run one benchmark per process to read it alone).
#include "BenchSupport.h"
#include "JetWriter.h"
#include "platform/tables/Tables.h"
#include "platform/text/Cp949.h"
#include "shared/GmSys.h"
#include "shell/frmMyFile.h"
#include "transfer/ImportHost.h"
#include "transfer/frmGetExcel.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <shapefil.h>
#include <xlsxwriter.h>

namespace {

const char* const kSurnames[] = {"김", "이", "박", "최", "정"};

QStringList rowOf(int i) {
    return {QString::fromUtf8(kSurnames[i % 5]) + QStringLiteral("민준"),
            QStringLiteral("서울 종로구 세종대로 %1").arg(i % 500 + 1),
            QStringLiteral("%1동").arg(101 + i % 20), QStringLiteral("%1호").arg(100 + i % 900),
            QStringLiteral("%1").arg(3000 + i % 60000, 5, 10, QLatin1Char('0'))};
}

double peakMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Input files go to $HOEWON_BENCH_INPUTS when set and are kept there, so that
// a second run measures the reading alone, without the making.
QString inputFile(const QString& name) {
    const QString dir = qEnvironmentVariable("HOEWON_BENCH_INPUTS");
    if (dir.isEmpty()) return benchFile(name);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

// Forgets the peak so far, so that making the input files does not count.
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

QString jetFile(int rows) {
    const QString path = inputFile(QStringLiteral("jet%1.mdb").arg(rows));
    if (QFile::exists(path)) return path;
    jetfixture::Table t{QStringLiteral("회원"), {}, {}};
    for (const char* c : {"성명", "주소", "동", "호", "우편번호"})
        t.columns.push_back({QString::fromUtf8(c), jetfixture::Type::Text, 50});
    for (int i = 0; i < rows; ++i) {
        QVector<QVariant> r;
        for (const QString& v : rowOf(i)) r << v;
        t.rows << r;
    }
    jetfixture::write(path, {t});
    return path;
}

QString dbfFile(int rows) {
    const QString path = inputFile(QStringLiteral("t%1.dbf").arg(rows));
    if (QFile::exists(path)) return path;
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "");
    for (const char* c : {"NAME", "ADDR", "DONG", "HO", "ZIP"}) DBFAddNativeFieldType(h, c, 'C', 50, 0);
    for (int i = 0; i < rows; ++i) {
        const QStringList r = rowOf(i);
        for (int c = 0; c < 5; ++c) DBFWriteStringAttribute(h, i, c, Cp949::encode(r[c]).constData());
    }
    DBFClose(h);
    return path;
}

QString xlsxFile(int rows) {
    const QString path = inputFile(QStringLiteral("b%1.xlsx").arg(rows));
    if (QFile::exists(path)) return path;
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QStringList r = rowOf(i);
        for (int c = 0; c < 5; ++c) worksheet_write_string(sheet, i, c, r[c].toUtf8().constData(), nullptr);
    }
    workbook_close(book);
    return path;
}

void readAll(benchmark::State& state, const QString& path) {
    qint64 rows = 0;
    resetPeak();
    for (auto _ : state) {
        auto file = tables::open(path);
        const QString table = file->tables().constLast().name;
        file->readRows(table, [&](const tables::Row& r) {
            benchmark::DoNotOptimize(r);
            ++rows;
            return true;
        });
    }
    state.counters["rows"] = static_cast<double>(rows / state.iterations());
    state.counters["peak_MB"] = peakMb();
}

void BM_ReadJet4(benchmark::State& state) { readAll(state, jetFile(static_cast<int>(state.range(0)))); }
void BM_ReadDbf(benchmark::State& state) { readAll(state, dbfFile(static_cast<int>(state.range(0)))); }

struct NoScreen : ImportHost {
    QWidget w;
    QWidget* window() override { return &w; }
    QStringList fieldCaptions() override { return QStringList(34, QStringLiteral("항목")); }
    QStringList groupList() override { return {}; }
    void pointWorkAtList() override {}
    void reloadList() override {}
    void openFileCommand() override {}
};

void BM_GridSetXlsx(benchmark::State& state) {
    gAppPath = benchFile(QStringLiteral("program")) + QLatin1Char('/');
    QDir().mkpath(gAppPath);
    gFileName = xlsxFile(static_cast<int>(state.range(0)));
    NoScreen host;
    resetPeak();
    for (auto _ : state) {
        frmGetExcel w(host);
        benchmark::DoNotOptimize(w.psGridSet());
    }
    state.counters["peak_MB"] = peakMb();
}

}  // namespace

BENCHMARK(BM_ReadJet4)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadDbf)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridSetXlsx)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);
