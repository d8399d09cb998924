#include "BenchSupport.h"

#include "members/MemberDb.h"

#include <QApplication>
#include <QDir>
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
