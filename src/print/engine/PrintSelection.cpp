/*
 * Turns the rows selected in the member grid into a work table of the members to print, then opens
 * the print-kind dialog on it. The list query's rows go into an index table, the selected ones are
 * marked there with the user's id, and a join copies the marked members across, so each step needs
 * the one before it. The member database is attached only while this runs. Most steps stand alone
 * under passOver, but the copy reports its own failure.
 */
#include "print/engine/PrintSelection.h"

#include "platform/AppError.h"
#include "platform/ui/Ui.h"
#include "print/engine/PrintHost.h"
#include "print/engine/SendTemplate.h"
#include "print/engine/frmPrint.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Workspace.h"
#include "shared/frmMsg.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

// The member file as the workspace reaches it.
const QString kMember = QStringLiteral("hoewon_member");

// The list query's text from its first "회원명부 " on, the table named there
// standing as the alias in front of the list's conditions and order.
QString fromMemberTable(const QString& listSql) {
    // The blank in the search text skips qualified columns such as "회원명부.codeman" and finds the
    // table name itself: "SELECT … FROM 회원명부 WHERE x" gives "회원명부 WHERE x". An empty result leaves
    // the caller's INSERT incomplete, so that statement fails.
    const qsizetype at = listSql.indexOf(QStringLiteral("회원명부 "));
    return at < 0 ? QString() : listSql.mid(at);
}

// Reads gWorkColumnsA, which must be filled before the first call. The member's rowid is stored
// beside the copied columns, and the one placeholder takes the user id that marks the selection.
QString copyStatement(bool excludeMarked) {
    QString sql = QStringLiteral("INSERT INTO %1 (%2,%6) SELECT %3,a.rowid FROM %4.회원명부 AS a INNER JOIN %5 AS b "
                                 "ON a.rowid = b.%6 WHERE b.sid = ?")
                      .arg(gWorkTable, gWorkFields, gWorkColumnsA, kMember, gWorkIdxTable, kMemberRow);
    if (excludeMarked) sql += QStringLiteral(" AND a.입력일시 <> '1'");
    return sql;
}

}  // namespace

void BuildPrintSelection(PrintHost& host) {
    bool attached = false;
    passOver([&] {
        // Attaching lets one statement read the member table and write the work tables.
        gDbWork.Execute(QStringLiteral("ATTACH DATABASE ? AS ") + kMember, {QDir(gDbPath).filePath(gDbName)});
        attached = true;
    });
    // The work table names carry their own blanks at both ends, which is why no blank stands after
    // FROM here or around the name in the UPDATE statements.
    passOver([&] { gDbWork.Execute(QStringLiteral("DELETE FROM") + gWorkIdxTable); });
    SqlCond list;
    passOver([&] {
        list = host.listQuery();
        gSql = list.text;
        gSqlValues = list.values;
    });
    passOver([&] {
        gDbWork.Execute(QStringLiteral("INSERT INTO %1 (sid, codeman, %3) SELECT '', 회원명부.codeman, 회원명부.rowid FROM %2.")
                                .arg(gWorkIdxTable, kMember, kMemberRow) +
                            fromMemberTable(list.text),
                        list.values);
    });
    // Built once and kept: fields "x,y" become "a.x,a.y". The copy of gWorkFields is needed
    // because replace changes the string it is called on.
    if (gWorkColumnsA.isEmpty())
        gWorkColumnsA = QStringLiteral("a.") + QString(gWorkFields).replace(u',', QStringLiteral(",a."));
    passOver([&] { gDbWork.Execute(QStringLiteral("DELETE FROM") + gWorkTable); });
    // Should the delete above have failed, rows left from an earlier run lose their marks here and
    // are not copied again.
    passOver([&] { gDbWork.Execute(QStringLiteral("UPDATE%1SET sid = ''").arg(gWorkIdxTable)); });
    // The marks come from the list's rows without moving it, so the record
    // screen is not refilled for every selected member: the bookmarks of the
    // list (an updatable record set) are the member rows' rowids, given to
    // one statement as a bound JSON list.
    const QVector<dao::Bookmark> selected = host.selection();
    passOver([&] {
        const dao::Recordset& rs = host.listRecordset();
        const bool rowidMarks = rs.Updatable();
        const int column = rs.FieldIndex(QStringLiteral("codeman"));
        QStringList marks;
        marks.reserve(selected.size());
        for (int k = 0; k < selected.size(); ++k) {
            // The message loop gets a turn at rows 0, 100, 200 and so on, which keeps the window
            // responding during a long selection.
            if (k % 100 == 0) {
                if (selectionYieldHook) selectionYieldHook(k);
                QApplication::processEvents();
            }
            if (rowidMarks) {
                marks << QString::number(selected[k]);
            } else if (const int pos = rs.PositionOf(selected[k]); pos >= 0) {
                // A list that is not updatable has no rowids for bookmarks, so codeman identifies
                // the member instead; a bookmark no longer in the list is skipped.
                marks << QString::number(rs.ValuesAt(pos).value(column).toLongLong());
            }
        }
        // Bookmarks 12 and 15 give "[12,15]"; an empty selection gives "[]", which marks nothing.
        // The numbers stay unquoted so that they compare as integers.
        const QString list = QStringLiteral("[") + marks.join(u',') + u']';
        if (rowidMarks)
            gDbWork.Execute(QStringLiteral("UPDATE%1SET sid = ? WHERE %2 IN (SELECT value FROM json_each(?))")
                                .arg(gWorkIdxTable, kMemberRow),
                            {gUserId, list});
        else
            gDbWork.Execute(QStringLiteral("UPDATE%1SET sid = ? WHERE codeman IN (SELECT value FROM json_each(?))")
                                .arg(gWorkIdxTable),
                            {gUserId, list});
    });
    passOver([&] {
        if (selected.isEmpty()) return;
        const int pos = host.listRecordset().PositionOf(selected.last());
        if (pos >= 0) host.moveList(pos);
    });
    passOver([&] {
        // The file gets the excluding form of the statement whatever selectAllForPrint says.
        SettingsFile::writeLines(QDir(gAppPath).filePath(QStringLiteral("query.txt")),
                                 {gWorkColumnsA, copyStatement(true)});
    });
    bool copyFailed = false;
    // Kept out of passOver because the outcome matters later: copyFailed stops the "no data"
    // message from following the error message.
    try {
        gDbWork.Execute(copyStatement(!host.selectAllForPrint()), {gUserId});
    } catch (const std::exception& e) {
        // Not an empty selection: the copy itself failed.
        copyFailed = true;
        ErrLog(QStringLiteral("Top"), QStringLiteral("BuildPrintSelection"), e);
        showError(errInfoOf(e));
    }
    passOver([&] { gRsSelect = gDbWork.OpenRecordset(gWorkTable.trimmed(), dao::RecordsetType::Dynaset); });
    // SQLite refuses to attach a second database under a name in use, so the next run depends on
    // this.
    if (attached) passOver([&] { gDbWork.Execute(QStringLiteral("DETACH DATABASE ") + kMember); });
    passOver([&] {
        const long n = gDbWork.Scalar(QStringLiteral("SELECT count(*) FROM") + gWorkTable).toLongLong();
        if (n < 1 && !copyFailed) ui::message(QStringLiteral("자료가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    });
}

void xCmdPrint_Click(PrintHost& host, QWidget* parent) {
    passOver([&] { host.hideGroupList(); });
    passOver([&] {
        // The sender store is copied from the template only when none exists, so senders already
        // stored are never overwritten.
        const QDir home(gAppPath);
        home.mkpath(QStringLiteral("보내는사람"));
        const QString store = home.filePath(QStringLiteral("보내는사람/Send.mdb"));
        passOver([] { SendTemplate::ensure(); });
        const QString sample = SendTemplate::templatePath();
        if (!QFile::exists(store) && QFile::exists(sample)) QFile::copy(sample, store);
    });
    passOver([&] { host.showListViews(false); });
    passOver([&] { frmMsg::DisplayWithDoEvents(QStringLiteral("자료 생성중...")); });
    BuildPrintSelection(host);
    passOver([&] { host.showListViews(true); });
    passOver([&] { frmMsg::Unload(); });
    if (host.listRecordset().isOpen() && host.listRecordset().RecordCount() > 0 && host.selectedCount() > 0) {
        // The position is kept as text in the print button's tag and read back once the dialog has
        // closed.
        host.setPrintTag(QString::number(host.listPosition()));
        gRsWork = &host.listRecordset();
        gBusy = true;
        // The dialog lives and dies inside this step, so gBusy covers its whole life.
        passOver([&] {
            frmPrint dialog(&host, parent);
            ui::showModal(dialog);
        });
        gBusy = false;
        passOver([&] {
            if (host.listRecordset().RecordCount() > 0)
                host.moveList(static_cast<int>(std::nearbyint(host.printTag().toDouble())));
        });
    } else {
        ui::message(QStringLiteral("데이타를 입력하신 후 출력이 가능합니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    }
}
