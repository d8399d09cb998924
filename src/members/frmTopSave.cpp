// The record save of the main screen: reads the record form into the save,
// shows its refusals, and returns the screen to browsing the list.
#include "members/frmTop.h"

#include "shared/PassOver.h"
#include "members/MemberListModel.h"
#include "members/RecordFlags.h"
#include "members/RecordSave.h"
#include "platform/ui/Ui.h"
#include "postal/ZipDb.h"
#include "shared/AmountText.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QString kDateSearch = QStringLiteral("날짜로검색");

RecordSave::MemberValues memberOnScreen(const frmTop& f) {
    RecordSave::MemberValues v;
    for (int i = 0; i < 34; ++i) v.boxes[i] = f.txtData[i]->text();
    v.excludedFromPrint = f.xChkPrint->isChecked();
    v.companyNameMark = f.ChkAdd->isChecked();
    v.companyAddress = f.OptWhere[0]->isChecked();
    v.kaeIndex = f.xCboKae->currentIndex();
    v.paying = f.OptKum[0]->isChecked();
    v.payBefore = f.xOptSunNap[0]->isChecked();
    v.memo1 = f.RtxtData[0]->toPlainText();
    v.memo2 = f.RtxtData[1]->toPlainText();
    return v;
}

RecordSave::YearDues duesOnScreen(const frmTop& f) {
    RecordSave::YearDues d;
    for (int m = 0; m < 12; ++m) d[m] = {f.xtxtDon[m]->text(), f.xTxtDate[m]->text(), f.xCheckNap[m]->isChecked()};
    return d;
}

int workYear(const frmTop& f) {
    return static_cast<int>(RecordFlags::numericValue(f.xDtJobYear->property("Tag").toString()));
}

void say(const QString& text) { ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle); }

// The member row did not store: the user hears why and that nothing was saved.
void reportNotStored(const ErrInfo& err) {
    ErrLog(QStringLiteral("Top"), QStringLiteral("xCmdSave_Click"), err);
    showError(err);
    say(QStringLiteral("저장되지 않았습니다."));
}

void reportDues(const RecordSave::DuesFailures& failed) {
    if (failed.months.isEmpty()) return;
    QStringList months;
    for (int m : failed.months) months << QString::number(m + 1);
    showError(failed.first);
    say(months.join(QStringLiteral(", ")) + QStringLiteral("월 금액은 저장되지 않았습니다."));
}

}  // namespace

void frmTop::showStoredAfterConflict(const ErrInfo& err) {
    // Someone else's change stands: the form shows it instead of what was typed.
    if (err.number == dao::err::WriteConflict) passOver([&] { Data1_Reposition(); });
}

void frmTop::wireSave() {
    xCmdSave->setToolTip(QStringLiteral("Alt+S 수정이나 저장할때 누르세요"));
    connect(xCmdSave, &QPushButton::clicked, this, [this] { xCmdSave_Click(); });
    connect(xCmdSaveShort, &QPushButton::clicked, this, [this] { xCmdSaveShort_Click(); });
}

void frmTop::xCmdSaveShort_Click() {
    trap("Top", "xCmdSaveShort_Click", [&] { xCmdSave_Click(); });
}

void frmTop::xCmdSave_Click() {
    if (xCmdSaveTag == kDateSearch) return SaveRecord();

    passOver([&] { listGroup->hide(); });
    const bool emptyList = Data1->RecordCount() == 0;
    // A save on an empty list always adds a new member.
    if (emptyList && !xCmdAddNew->isHidden()) xCmdAddNew->hide();
    gBusy = true;
    const bool newRoad = xCmdAddNew->isHidden() || emptyList;
    const RecordSave::YearDues dues = duesOnScreen(*this);
    for (int m = 0; m < 12; ++m) {
        if (!saidNotAmount(dues[m].amount)) continue;
        gBusy = false;
        passOver([&] { xtxtDon[m]->setFocus(); });
        return;
    }

    const RecordSave::Tables t{gDbMember, Data1->Recordset, gRsAmount, gRsJbCode, gRsMemberTbl, &shownDues};
    const RecordSave::Result r = RecordSave::save(t, newRoad, memberOnScreen(*this), dues, workYear(*this));
    if (r.shownDues) shownDues = *r.shownDues;
    txtData[33]->setText(r.customerCode);
    if (r.codeman) gLblNo->setText(QString::number(*r.codeman));

    switch (r.outcome) {
        case RecordSave::Outcome::CodeTaken:
            gBusy = false;
            say(QStringLiteral("이미 입력된 고객코드 입니다."));
            say(QStringLiteral("저장되지 않았습니다."));
            return;
        case RecordSave::Outcome::CodeTooLong:
            gBusy = false;
            say(Label1[33]->text() + QStringLiteral("은 10자리이하로 입력 해주세요"));
            return;
        case RecordSave::Outcome::NotStored:
            gBusy = false;
            reportNotStored(r.error);
            showStoredAfterConflict(r.error);
            return;
        default:
            break;
    }
    gBusy = false;
    reportDues(r.dues);

    // The grid reads the stored rows again; a new member stands at the list's end.
    passOver([&] { gridModel->reload(); });
    if (newRoad) {
        passOver([&] { DataRefresh(float(Data1->RecordCount() - 1)); });
        xCmdAddNew->show();
    } else {
        passOver([&] { psShowUnpaid(*r.codeman); });
        passOver([&] { showListPosition(); });
    }
    setBrowsingCommands(true);
    passOver([&] { xCmdAddNew->setFocus(); });
    trap("Top", "RefreshGroup", [&] { RefreshGroup(); });
    lastSavedGroup = txtData[19]->text();
}

void frmTop::SaveRecord() {
    if (txtData[33]->text().isEmpty()) return;
    passOver([&] { listGroup->hide(); });
    gBusy = true;

    const bool editRow = !xCmdAddNew->isHidden() && Data1->RecordCount() > 0;
    const RecordSave::Tables t{gDbMember, Data1->Recordset, gRsAmount, gRsJbCode, gRsMemberTbl, &shownDues};
    const RecordSave::Result r =
        RecordSave::saveKeepingCode(t, editRow, memberOnScreen(*this), duesOnScreen(*this), workYear(*this));
    if (r.shownDues) shownDues = *r.shownDues;
    if (r.codeman) gLblNo->setText(QString::number(*r.codeman));
    if (r.outcome == RecordSave::Outcome::NothingDone) {
        gBusy = false;
        return;
    }
    if (r.outcome == RecordSave::Outcome::NotStored) {
        gBusy = false;
        reportNotStored(r.error);
        showStoredAfterConflict(r.error);
        return;
    }
    // Still busy: the list stays on the row without refilling the boxes.
    passOver([&] { DataRefresh(float(Data1->AbsolutePosition())); });
    gBusy = false;
    reportDues(r.dues);
    passOver([&] { psShowUnpaid(*r.codeman); });
    setBrowsingCommands(true);
    passOver([&] { xCmdAddNew->setFocus(); });
    trap("Top", "RefreshGroup", [&] { RefreshGroup(); });
    lastSavedGroup = txtData[19]->text();
    passOver([&] {
        gridModel->reload();
        showListPosition();
    });
}
