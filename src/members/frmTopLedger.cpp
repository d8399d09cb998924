// "청솔유통자료": one organisation's member list and ledger workbooks.
#include "members/frmTop.h"

#include "maintenance/LedgerImport.h"
#include "members/MemberDb.h"
#include "members/MemberList.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/ReportWorkbook.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>

// Imports one organisation's workbooks in two passes: first the chosen .xls member list, then the
// ledgers from the same folder. The menu click picks the file and hands it to psWol2, which runs
// both passes and reports the outcome. The order matters, because ledgers are matched to members
// through customer codes read from the list after its reload. One Counts object serves both
// passes, and gBusy is cleared on the failure paths too.
void frmTop::buildLedgerImport() {
    connect(mnuCheongSol, &QAction::triggered, this, [this] { mnuCheongSol_Click(); });
}

void frmTop::mnuCheongSol_Click() {
    trap("Top", "mnuCheongSol_Click", [&] {
        ui::FileDialogRequest r;
        r.title = QStringLiteral("화일 열기");
        r.filters = {{QStringLiteral("(*.xls)"), {QStringLiteral("*.xls")}}};
        r.initialDir = QDir::homePath();
        r.parent = this;
        std::optional<QString> path = ui::fileDialog(r);
        if (!path || path->isEmpty()) return;
        // The test ignores case: "list" becomes "list.xls", while "LIST.XLS" stays as typed.
        if (!path->endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) *path += QStringLiteral(".xls");
        psWol2(*path);
        RefreshJuso();
    });
}

void frmTop::psWol2(const QString& listPath) {
    WaitCursor wait;
    LedgerImport::Counts counts;
    gBusy = true;
    try {
        LedgerImport::importMembers(gDbMember, listPath, workingDate(), [] { return MemberDb::NextCodeman(gDbMember); }, counts);
    } catch (const std::exception& e) {
        // Cleared before a message opens; the return then leaves the ledgers unread.
        gBusy = false;
        ErrLog(QStringLiteral("Top"), QStringLiteral("psWol2"), e);
        const ErrInfo err = errInfoOf(e);
        if (err.number == 70) ui::message(openFileMessage(listPath), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        else ui::info(listPath + QStringLiteral("\r\n") + err.description, gAppTitle);
        return;
    }
    // The code table below is built from Data1, so the reload has to come before it.
    RefreshJuso();
    gBusy = false;
    if (counts.failed > 0) ui::info(counts.firstError, gAppTitle);
    frmMsg::DisplayWithDoEvents(QStringLiteral("금액자료 치환중..."));
    gBusy = true;
    // The first member of the list, in its order, for each customer code.
    QHash<QString, qint64> byCode;
    dao::Recordset& list = Data1->Recordset;
    if (list.RecordCount() > 0)
        for (list.MoveFirst(); !list.isEOF(); list.MoveNext()) {
            const QString code = list.Value(QStringLiteral("참고14")).toString();
            if (!byCode.contains(code)) byCode.insert(code, list.Value(QStringLiteral("codeman")).toLongLong());
        }
    try {
        LedgerImport::importLedgers(gDbMember, QFileInfo(listPath).absolutePath(),
                                    [&](const QString& code) -> std::optional<qint64> {
                                        const auto it = byCode.constFind(code);
                                        // No listed member has this code; the importer gets an
                                        // empty result instead of a number.
                                        if (it == byCode.constEnd()) return std::nullopt;
                                        return *it;
                                    },
                                    counts);
    } catch (...) {
        gBusy = false;
        frmMsg::Unload();
        // Passed on to the trap in mnuCheongSol_Click, which also skips the RefreshJuso there.
        throw;
    }
    gBusy = false;
    frmMsg::Unload();
    ui::info(LedgerImport::closingMessage(counts), gAppTitle);
}
