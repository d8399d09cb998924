/*
 * Fills the main list with the result of a month search. The three handlers share one routine and
 * differ only in their Command. The month dialog leaves its answer in the gFind globals; with the
 * host's conditions and order these give a test query, which shows whether anything matches, and a
 * list query, whose record set the host takes over. Two of the commands then offer a workbook.
 */
#include "dues/PayStatusSearch.h"

#include "dues/PayersWorkbook.h"
#include "dues/frmFindMon.h"
#include "shared/FindState.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"

using DuesSearch::Command;

namespace {

const QString kWorkbookTitle = QStringLiteral("엑셀파일생성");

// Selects the new list for printing and offers it as a workbook.
void selectAndOffer(PayStatusHost& host, const QString& question, void (*workbook)(PayStatusHost&)) {
    // Both steps come before the question, so answering No still leaves the new list selected.
    host.selectAllForPrinting();
    host.refreshGrid();
    if (ui::message(question, ui::Buttons::YesNo, ui::Icon::None, kWorkbookTitle) == ui::Answer::Yes) workbook(host);
}

void run(PayStatusHost& host, Command c) {
    // The tag goes to the host first because the dialog is built from it.
    host.setFindAllTag(DuesSearch::modeTag(c));
    {
        frmFindMon dlg(host.findAllTag());
        ui::showModal(dlg);
    }
    // "-1" ends the search with the list untouched.
    if (gFindFrom == QLatin1String("-1")) return;

    const DuesSearch::Queries q = DuesSearch::build(c, {gFindFrom, gFindTo, gFindMode}, host.workYear(),
                                                    host.listConditions(), host.listOrder());
    host.setCurrentSql(q.joined);
    dao::Database& db = host.memberDb();
    dao::Recordset found = db.OpenRecordset(q.test.text, dao::RecordsetType::Dynaset, q.test.values);
    if (found.isEOF()) {
        ui::message(QStringLiteral("일치되는 데이타가 없습니다."), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    // The list query differs from the test only by blanks for two of the
    // commands: the record set already open is that query's.
    dao::Recordset list = q.list.text.trimmed() == q.test.text.trimmed()
                              ? std::move(found)
                              : db.OpenRecordset(q.list.text, dao::RecordsetType::Dynaset, q.list.values);
    // As in DAO, a dynaset's RecordCount covers only the rows visited so far: going to the last
    // row makes it complete, and MoveFirst puts the cursor back. Both need a row, hence the isEOF
    // test above.
    list.MoveLast();
    list.MoveFirst();
    const int count = list.RecordCount();
    // The record set is moved away here, so count has to be taken before.
    host.setListRecordset(std::move(list));
    // The list no longer shows a payment-date search.
    host.clearDateSearchMark();

    switch (c) {
    case Command::Nap:
        ui::message(QStringLiteral("%1건이 검색되었습니다").arg(count), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        host.refreshGrid();
        break;
    case Command::Mi:
        selectAndOffer(host, QStringLiteral("미납자 내역을 엑셀파일로 만드시겠습니까?"), pExcelMi);
        break;
    case Command::Na:
        selectAndOffer(host, QStringLiteral("납입자 내역을 엑셀파일로 만드시겠습니까?"), pExcelNap);
        break;
    }
}

}  // namespace

void xCmdNap_Click(PayStatusHost& host) {
    trap("Top", "xCmdNap_Click", [&] { run(host, Command::Nap); });
}

void xCmdMi_Click(PayStatusHost& host) {
    trap("Top", "xCmdMi_Click", [&] { run(host, Command::Mi); });
}

void xCmdNa_Click(PayStatusHost& host) {
    trap("Top", "xCmdNa_Click", [&] { run(host, Command::Na); });
}
