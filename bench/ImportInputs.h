#pragma once
// The generated members the import benchmarks read and merge (a name, a
// street address, a building, a unit and a five-digit postal code) as a
// workbook, a Jet 4 table and a .dbf, and the process's peak memory.
//
// Input files go to $HOEWON_BENCH_INPUTS when set and are kept there, so that
// a second run measures the reading alone, without the making.
#include "BenchSupport.h"
#include "JetWriter.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QFile>
#include <malloc.h>
#include <QStringList>
#include <shapefil.h>
#include <xlsxwriter.h>

namespace importbench {

inline QStringList rowOf(int i) {
    static const char* const surnames[] = {"김", "이", "박", "최", "정"};
    return {QString::fromUtf8(surnames[i % 5]) + QStringLiteral("민준"),
            QStringLiteral("서울 종로구 세종대로 %1").arg(i % 500 + 1), QStringLiteral("%1동").arg(101 + i % 20),
            QStringLiteral("%1호").arg(100 + i % 900), QStringLiteral("%1").arg(3000 + i % 60000, 5, 10, QLatin1Char('0'))};
}

inline QString inputFile(const QString& name) {
    const QString dir = qEnvironmentVariable("HOEWON_BENCH_INPUTS");
    if (dir.isEmpty()) return benchFile(name);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

inline QString xlsxFile(int rows) {
    const QString path = inputFile(QStringLiteral("m%1.xlsx").arg(rows));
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

inline QString jetFile(int rows) {
    const QString path = inputFile(QStringLiteral("m%1.mdb").arg(rows));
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

inline QString dbfFile(int rows) {
    const QString path = inputFile(QStringLiteral("m%1.dbf").arg(rows));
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

inline double peakMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
inline void resetPeak() {
    // Heap freed by the set-up goes back first, or it would count as the run's.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

}  // namespace importbench
