#include "BenchSupport.h"

#include "members/MemberDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

QString benchFile(const QString& name) {
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

QString makeMemberFile(const QString& name, const std::function<void(dao::Database&)>& fill) {
    const QString path = benchFile(name);
    dao::Database db = dao::Database::Create(path);
    MemberDb::createTables(db);
    dao::Transaction t(db);
    fill(db);
    t.commit();
    return path;
}

void resetPeakMemory() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double peakMemoryMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Window benchmarks need an application object; the others do not mind one.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("HOEWON_NO_KEYRING")) qputenv("HOEWON_NO_KEYRING", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
