#include "shared/ReportWorkbook.h"

#include "shared/OpenWorkbook.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr int kPermissionDenied = 70;
constexpr int kRefusedCell = 3000;  // logged with the writer's reason

// Shows the list again and closes the note however the fill ends.
struct FillGuard {
    ReportHost& host;
    bool hid = false;
    bool note = false;
    ~FillGuard() {
        if (hid) host.showListViews(true);
        if (note) frmMsg::Unload();
    }
};

void putListBack(ReportHost& host, int position) {
    dao::Recordset& list = host.listRecordset();
    if (list.isOpen() && list.RecordCount() > 0 && position >= 0 && position < list.RecordCount())
        list.setAbsolutePosition(position);
}

}  // namespace

QString runReport(ReportHost& host, const ReportOptions& o, const std::function<void(xl::XlWriter&)>& fill) {
    const QString source = QString::fromUtf8(o.source);
    const QString procedure = QString::fromUtf8(o.procedure);
    dao::Recordset& list = host.listRecordset();
    const int position = list.isOpen() ? list.AbsolutePosition() : -1;
    host.setBusy(true);
    host.setPrintTag(QString::number(position));
    QString path;
    try {
        path = xl::newWorkbookPath();
        {
            WaitCursor hourglass;
            FillGuard guard{host};
            if (!o.note.isEmpty()) {
                frmMsg::DisplayWithDoEvents(o.note);
                guard.note = true;
            }
            xl::XlWriter book(path, o.mode);
            book.onRefused([&](int row, int col, const QString& why) {
                ErrLog(source, procedure,
                       ErrInfo{kRefusedCell, QStringLiteral("cell (%1, %2): %3").arg(row).arg(col).arg(why), source});
            });
            if (o.hidesList) {
                host.showListViews(false);
                guard.hid = true;
            }
            fill(book);
            if (o.walksList) putListBack(host, position);
            book.close();
        }
        host.setBusy(false);
    } catch (const std::exception& e) {
        if (o.walksList) {
            try {
                putListBack(host, position);
            } catch (const std::exception&) {
            }
        }
        host.setBusy(false);
        const ErrInfo err = errInfoOf(e);
        ErrLog(source, procedure, err);
        if (err.number == kPermissionDenied)
            ui::message(openFileMessage(path, o.fileWord), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        else {
            if (o.numberFirst) ui::message(QString::number(err.number), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            ui::info(err.description, gAppTitle);
        }
        return {};
    }
    showWorkbook(path);
    return path;
}

QString openFileMessage(const QString& path, bool fileWord) {
    const QString word = fileWord ? QStringLiteral("파일") : QStringLiteral("화일");
    return QDir::toNativeSeparators(path) + word + QStringLiteral("이 이미 열려 있습니다\r\n") + word +
           QStringLiteral("을 닫고 다시 실행하여 주십시요");
}

void showWorkbook(const QString& path) {
    openWorkbook(path, QStringLiteral("엑셀을 설치하신 후 보실 수 있습니다."));
}
