#include "shell/AutoUpdate.h"

#include "shared/Gm.h"
#include "platform/sys/Sys.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"
#include "shared/Api.h"
#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "shell/EndProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

QString programFolder() { return sys::programFolder(); }

// The entry of folder named name, its letter case disregarded as Windows did;
// "" when there is none.
QString entryIn(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList found =
        dir.entryList({name}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

QString configuredPath(const QString& key) {
    const QString value = installSetting(key).trimmed();
    if (value.isEmpty()) return {};
    return QDir::isAbsolutePath(value) ? value : QDir(programFolder()).filePath(value);
}

QStringList linesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw AppError(53, QStringLiteral("File not found"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Cp949::decode(f.readAll()).split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString updateServer(const QString& configIni) {
    for (const QString& line : linesOf(configIni)) {
        const QString t = Gm::Trim(line);
        if (t.left(15).toLower() == QStringLiteral("serverfilepath=")) return Gm::Trim(t.mid(15));
    }
    return {};
}

}  // namespace

QString UpdaterPath() {
    const QString configured = configuredPath(QStringLiteral("companions/updater"));
    if (!configured.isEmpty()) return configured;
    const QString found = entryIn(programFolder(), QStringLiteral("Autoupdate.exe"));
    return found.isEmpty() ? QDir(programFolder()).filePath(QStringLiteral("Autoupdate.exe")) : found;
}

QString TextFixPath() {
    const QString configured = configuredPath(QStringLiteral("companions/textfix"));
    if (!configured.isEmpty()) return QFileInfo::exists(configured) ? configured : QString();
    const QString folder = entryIn(programFolder(), QStringLiteral("one"));
    if (!folder.isEmpty()) {
        // The folder wins even when the fix is missing from it: starting it
        // then fails and says so.
        const QString inside = entryIn(folder, QStringLiteral("one.exe"));
        return inside.isEmpty() ? QDir(folder).filePath(QStringLiteral("one.exe")) : inside;
    }
    return entryIn(programFolder(), QStringLiteral("one.exe"));
}

bool AutoUpdLatest() {
    try {
        const QString verTxt = entryIn(programFolder(), QStringLiteral("ver.txt"));
        const QString configIni = entryIn(programFolder(), QStringLiteral("config.ini"));
        if (verTxt.isEmpty() || configIni.isEmpty()) return false;

        const QStringList verLines = linesOf(verTxt);
        const QString local = verLines.isEmpty() ? QString() : Gm::Trim(verLines.first());
        if (local.isEmpty()) return false;

        QString server = updateServer(configIni);
        if (server.isEmpty()) return false;
        if (!server.endsWith(u'/')) server += u'/';

        QString latest = Api::HttpGet(server + QStringLiteral("ver_server.txt"));
        latest.remove(u'\r').remove(u'\n');
        latest = Gm::Trim(latest);
        if (latest.isEmpty()) return false;
        return local == latest;
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("xfrmLoginAPI"), QStringLiteral("AutoUpdLatest"), e);
        return false;
    }
}

void RunUpdateCommand(const char* source, const char* procedure) {
    bool yes = false;
    trap(source, procedure, [&] {
        yes = ui::message(QStringLiteral("자동 업데이트를 실행 하시겠습니까?\r\n인터넷이 연결되어있어야 합니다"),
                          ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("업데이트")) == ui::Answer::Yes;
    });
    if (!yes) return;
    // The program ends only once the updater runs: with none to start, the
    // clerk is told and keeps what is on the screen.
    try {
        const QString updater = UpdaterPath();
        if (!QFileInfo::exists(updater) || !sys::startProgram(updater))
            throw AppError(53, QStringLiteral("File not found: ") + updater);
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(source), QString::fromUtf8(procedure), e);
        ui::message(QStringLiteral("자동 업데이트 프로그램을 시작할 수 없습니다.\r\n") +
                        QDir::toNativeSeparators(UpdaterPath()),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    endProgramNow();
}

void RunTextEntryFix() {
    QString fix;
    try {
        fix = TextFixPath();
        if (fix.isEmpty()) {
            // Nothing to start: the program stays, with whatever is typed.
            ui::message(QStringLiteral("정상적으로 처리되지 않았습니다\r\n수정 프로그램(one.exe)이 설치되어 있지 않습니다."),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            return;
        }
        if (!sys::startProgram(fix, {QDir(programFolder()).filePath(QStringLiteral("hw7.exe"))}))
            throw AppError(53, QStringLiteral("File not found: ") + fix);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Top"), QStringLiteral("mnuWordLast_Click"), e);
        ui::message(QStringLiteral("수정 프로그램을 시작할 수 없습니다.\r\n") + QDir::toNativeSeparators(fix),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    endProgramNow();
}
