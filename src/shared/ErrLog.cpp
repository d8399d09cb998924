#include "shared/ErrLog.h"

#include "platform/dao/Dao.h"
#include "platform/sys/Sys.h"
#include "platform/text/Chars.h"
#include "platform/text/Cp949.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>

ErrInfo errInfoOf(const std::exception& e) {
    if (const auto* app = dynamic_cast<const AppError*>(&e)) {
        // What the user reads is Korean; the runtime's English stays in the log.
        const QString korean = koreanDescription(app->number, app->description);
        if (korean.isEmpty()) return {app->number, app->description, app->source, app->detail};
        const QString english = app->detail.isEmpty() ? app->description : app->description + u' ' + app->detail;
        return {app->number, korean, app->source, english};
    }
    // Anything else counts as VB's catch-all error number.
    return {5, QString::fromUtf8(e.what()), {}};
}

namespace {

QString logLine(const QDateTime& now, const QString& sourceFile, const QString& procedure, const ErrInfo& err) {
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\t' + sourceFile + u'\t' + procedure + u'\t' +
           QString::number(err.number) + u'\t' + err.description +
           (err.detail.isEmpty() ? QString() : QStringLiteral(" (") + err.detail + u')') + QStringLiteral("\r\n");
}

// The day's log opened for appending; false when it cannot be.
bool openLog(QFile& file) {
    const QDir logDir(QDir(sys::programFolder()).filePath(QStringLiteral("Log")));
    QDir().mkpath(logDir.path());
    file.setFileName(logDir.filePath(sys::now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log")));
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// A trigger or view that came with a file and was taken out of it is
// written down, so that the office that sent the file can be asked; its name
// is the file's, and may hold line breaks of its own.
const bool kForeignSchemaLogged = (dao::setForeignSchemaHook([](const QString& path, const QString& type,
                                                                const QString& name) {
    const QString what = type == QLatin1String("trigger") ? QStringLiteral("트리거") : QStringLiteral("뷰");
    ErrLog(QStringLiteral("Database"), QStringLiteral("Open"),
           ErrInfo{5, text::escapeControls(QDir::toNativeSeparators(path)) + QStringLiteral(" 파일에서 이 프로그램이 만들지 않은 ") +
                          what + QStringLiteral(" '") + text::escapeControls(name) + QStringLiteral("'을(를) 지웠습니다"),
                   {}});
}), true);

}  // namespace

void ErrLog(const QString& sourceFile, const QString& procedure, const std::optional<ErrInfo>& err) {
    if (!err || err->number == 0) return;
    try {
        QFile file;
        if (!openLog(file)) return;
        file.write(Cp949::encode(logLine(sys::now(), sourceFile, procedure, *err)));
    } catch (...) {
        // The line is lost; the caller's error stays as it was.
    }
}

void ErrLog(const QString& sourceFile, const QString& procedure, const std::vector<ErrInfo>& errs) {
    try {
        QFile file;
        bool opened = false;
        QString lines;
        // Written together, the lines share their moment: the clock read for
        // each line was a good part of a long batch's cost.
        const QDateTime at = sys::now();
        for (const ErrInfo& err : errs) {
            if (err.number == 0) continue;
            if (!opened && !(opened = openLog(file))) return;
            lines += logLine(at, sourceFile, procedure, err);
        }
        if (opened) file.write(Cp949::encode(lines));
    } catch (...) {
        // The lines are lost; the caller's errors stay as they were.
    }
}

void showError(const ErrInfo& err) {
    ui::message(err.description, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}
