#include "BenchSupport.h"

#include "MemberFixture.h"
#include "TestSupport.h"

#include "members/MemberDb.h"
#include "platform/sys/Sys.h"
#include "platform/ui/FileDialog.h"
#include "shared/MemberState.h"
#include "shared/Workspace.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <malloc.h>
#include <unistd.h>
#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>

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

void copyToDisk(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::copy(from, to);
    QFile copy(to);
    if (copy.open(QIODevice::ReadWrite)) ::fdatasync(copy.handle());
}

QString memberFileOnce(const QString& name, const std::function<void(dao::Database&)>& fill) {
    static QMap<QString, QString> made;
    if (!made.contains(name)) made.insert(name, makeMemberFile(name, fill));
    return made.value(name);
}

void addPeerMembers(dao::Database& db, int count) {
    const QString family = QStringLiteral("김이박최정강조윤장임");
    const QString given = QStringLiteral("민서준하지우도현수아예은");
    for (int i = 0; i < count; ++i) {
        const QString name = QString(family[i % family.size()]) + given[(i / 10) % given.size()] +
                             given[(i / 120) % given.size()];
        fixture::addMember(db, 1000000 + i,
                           {{QStringLiteral("성명"), name},
                            {QStringLiteral("주소11"),
                             QStringLiteral("서울특별시 강남구 테헤란로 %1길 %2").arg(i % 500 + 1).arg(i % 97 + 1)},
                            {QStringLiteral("주소12"),
                             QStringLiteral("○○아파트 %1동 %2호").arg(i % 30 + 1).arg(i % 1500 + 101)},
                            {QStringLiteral("우편번호1"), QString::number(10000 + i % 90000)},
                            {QStringLiteral("배달장소"), QStringLiteral("0")},
                            {QStringLiteral("인쇄추가"), QStringLiteral("0")}});
    }
}

void writeSignInRegister(const QString& programFolder, int count) {
    QDir(programFolder).mkpath(QStringLiteral("데이타"));
    dao::Database db = dao::Database::Create(QDir(programFolder).filePath(QStringLiteral("데이타/Member.mdb")));
    MemberDb::createTables(db);
    const QStringList names = QString::fromUtf8("김민준,이서연,박지호,최수아,정예준,강하윤,조도윤,윤지우").split(u',');
    const QStringList groups = QString::fromUtf8("정회원,준회원,후원,임원").split(u',');
    dao::Transaction t(db);
    for (int i = 0; i < count; ++i) {
        db.Execute(QStringLiteral("INSERT INTO 회원명부 (일자, 성명, 주소11, 우편번호1, 전화1, 그룹, 참고14, codeman) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QStringLiteral("2024.03.%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                    names[i % names.size()] + QString::number(i),
                    QStringLiteral("서울특별시 중구 예시로 %1").arg(i % 500),
                    QStringLiteral("%1").arg(4000 + i % 900, 5, 10, QLatin1Char('0')),
                    QStringLiteral("010-%1-%2").arg(1000 + i % 9000).arg(i % 10000, 4, 10, QLatin1Char('0')),
                    groups[i % groups.size()], QStringLiteral("100%1").arg(i, 6, 10, QLatin1Char('0')),
                    qlonglong(1000000 + i)});
    }
    t.commit();
}

void resetPeakMemory() {
    // Heap freed by the set-up goes back first, or it would count as the run's.
    malloc_trim(0);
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

QString useBenchHome() {
    const QString home = QFileInfo(benchFile(QStringLiteral("home"))).absoluteFilePath();
    qputenv("HOEWON_HOME", home.toUtf8());
    QDir().mkpath(home);
    return home;
}

OpenedFile::OpenedFile() {
    sys::setUrlOpener([this](const QUrl& url) {
        path = url.toLocalFile();
        return true;
    });
}

OpenedFile::~OpenedFile() { sys::setUrlOpener({}); }

void fillWorkTable(dao::Recordset& list) {
    const QString work = gWorkTable.trimmed();
    gDbWork.Execute(QStringLiteral("DELETE FROM ") + work);
    dao::Transaction t(gDbWork);
    QStringList marks;
    for (int i = 0; i <= list.FieldCount(); ++i) marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(work, marks.join(u','));
    gDbMember.ForEachRow(QStringLiteral("SELECT *, rowid FROM 회원명부"), {}, [&](const QVariantList& row) {
        QVariantList v = row;
        for (int i = 0; i < list.FieldCount(); ++i)
            if (!v[i].isNull()) v[i] = v[i].toString();
        gDbWork.Execute(insert, v);
    });
    t.commit();
}

// Window benchmarks need an application object; the others do not mind one.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("HOEWON_NO_KEYRING")) qputenv("HOEWON_NO_KEYRING", "1");
    QApplication app(argc, argv);
    // Nobody sits at a benchmark: boxes get the tests' answers, file dialogs
    // are cancelled, and a modal window no benchmark drives is closed at once
    // with a note, so that a run goes to its end.
    ui::setBoxHook(usualAnswer);
    ui::setFileDialogHook([](const ui::FileDialogRequest&) { return std::optional<QString>(); });
    ui::setModalHook([](QDialog& dialog) {
        std::fprintf(stderr, "a modal window nobody drives was closed: %s\n", qPrintable(dialog.windowTitle()));
        return int(QDialog::Rejected);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
