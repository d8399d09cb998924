/*
 * Runs one import from the file dialog to the rebuilt member list and leaves the booking itself to
 * GiroOcr::book. A cancelled dialog, a missing file, a wrong name, a file that is no result file
 * and one already booked each end the run early, before any report, rename or refresh. After a
 * booking come the messages, the report, the renaming of the file and the refresh, in that order.
 */
#include "dues/GiroOcrCommand.h"

#include "dues/ArrearsItem.h"
#include "shared/BusyNote.h"
#include "dues/GiroOcr.h"
#include "dues/LastFolder.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/GmSys.h"
#include "shared/MissingFile.h"
#include "shared/UserInfo.h"
#include "shared/frmMsg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void say(const QString& text) { ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle); }

// A cancelled dialog gives "", which the caller takes as the end of the run.
QString chooseGiroFile(const QString& startFolder) {
    clsFileShowSavePrivate dialog;
    dialog.DialogTitle(QStringLiteral("화일 열기"));
    dialog.filter(QStringLiteral("(GR15*)|gr15*|(NGR15*)|ngr15*"));
    dialog.InitialDir(startFolder);
    dialog.FileName(QString());
    return dialog.FileShowSave(true) ? dialog.FileName() : QString();
}

}  // namespace

void xCmdGetNap_Click(const std::function<void()>& RefreshJuso) {
    trap("Top", "xCmdGetNap_Click", [&] {
        const QString startFolder = LastFolder::read(QStringLiteral("OtherPg.txt"));
        const QString path = chooseGiroFile(startFolder);
        if (path.isEmpty() || saidMissing(path)) return;
        // Stored before the name check, so a file turned down there still sets the folder of the
        // next dialog. startFolder keeps the earlier value for the rest of this run.
        LastFolder::remember(QStringLiteral("OtherPg.txt"), path, QFileInfo(path).fileName());
        if (!GiroOcr::isGiroFileName(QFileInfo(path).fileName())) return say(QStringLiteral("입금데이타가 아닙니다."));

        BusyNote busy;
        GiroOcr::Job job;
        job.filePath = path;
        job.dataFolder = gDbPath;
        job.today = sys::today();
        job.userId = gUserId;
        job.organisation = gUserInfo[0];
        job.arrears = ArrearsItemOn(gAppPath);
        const GiroOcr::Result r = GiroOcr::book(job);
        busy.arrow();
        if (r.notResultFile) return say(QStringLiteral("입금데이타가 아닙니다."));
        if (r.alreadyBooked) return say(QStringLiteral("이미 입금처리된 파일입니다."));

        say(GiroOcr::summaryText(r, path));
        const QString skipped = GiroOcr::skippedMessage(r);
        if (!skipped.isEmpty()) say(skipped);
        const QString missing = GiroOcr::notFoundMessage(r.notFound);
        if (!missing.isEmpty()) say(missing);

        // The report goes to the folder the dialog opened in, which differs from the file's own
        // when the user moved elsewhere.
        const QString report = GiroOcr::reportPath(startFolder, r.lastDate);
        // The booking is over by now, so a failed report is logged and shown here, and the rename
        // and the refresh still run.
        try {
            GiroOcr::writeReport(report, r);
            say(QStringLiteral("저장결과는 ") + QDir::toNativeSeparators(report) + QStringLiteral("에 있습니다"));
        } catch (const std::exception& e) {
            const ErrInfo err = errInfoOf(e);
            ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdGetNap_Click"), err);
            showError(err);
        }

        // A file of no database of ours keeps its name: its payments are not booked.
        if (r.databasesProcessed > 0) {
            const QFileInfo chosen(path);
            // "GR1501.txt" becomes "_GR1501.txt" in the same folder. When that name is taken the
            // file keeps its own and nothing is logged.
            const QString renamed = chosen.dir().filePath(u'_' + chosen.fileName());
            if (!QFileInfo::exists(renamed) && !QFile::rename(path, renamed))
                ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdGetNap_Click"),
                       ErrInfo{75, QStringLiteral("Path/File access error"), path});
        }
        if (RefreshJuso) RefreshJuso();
    });
}
