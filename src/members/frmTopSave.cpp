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

// When xCmdSaveTag holds this text, the save button runs SaveRecord instead of the normal save.
const QString kDateSearch = QStringLiteral("날짜로검색");

// Copies the form as it stands at the call. Both saves call it inside the retried step, so each
// try reads the boxes again.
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

// Not stored because another computer held the file: worth a second try.
bool heldFile(const RecordSave::Result& r) {
    // Other errors, a write conflict among them, do not count as held and end the tries at once.
    return r.outcome == RecordSave::Outcome::NotStored && r.error.number == dao::err::InUse;
}

void say(const QString& text) { ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle); }


// Gives the first error, then one line naming all months that failed. Month indexes count from 0,
// so failures 0 and 3 are shown as "1, 4".
void reportDues(const RecordSave::DuesFailures& failed) {
    if (failed.months.isEmpty()) return;
    QStringList months;
    for (int m : failed.months) months << QString::number(m + 1);
    showError(failed.first);
    say(months.join(QStringLiteral(", ")) + QStringLiteral("월 금액은 저장되지 않았습니다."));
}

}  // namespace

// For any other error the typed text stays in the form for another try. Callers clear gBusy first,
// because a busy screen does not refill its boxes.
void frmTop::showStoredAfterConflict(const ErrInfo& err) {
    // Someone else's change stands: the form shows it instead of what was typed.
    if (err.number == dao::err::WriteConflict) passOver([&] { Data1_Reposition(); });
}

void frmTop::reportNotStored(const char* procedure, const ErrInfo& err) {
    ErrLog(QStringLiteral("Top"), QString::fromUtf8(procedure), err);
    showError(err);
    say(QStringLiteral("저장되지 않았습니다."));
}

// Makes the saved row the form's row. Without it formValue would go on giving the values from
// before the save. A result without a list row leaves formRow_ as it was.
void frmTop::keepSavedRow(const RecordSave::Result& r) {
    if (!r.listRow) return;
    passOver([&] {
        // The boxes are not filled again: the row as saved is what they show.
        Data1->Recordset.keepShown(*r.listRow);
        formRow_ = FormRow{Data1->Recordset.bookmark(), *r.listRow};
    });
}

// Keeps an edit from landing on another member when the list has moved away from the row the form
// was filled from. With no form row at all the answer is also no.
bool frmTop::formOnListRow() {
    bool same = false;
    passOver([&] { same = formRow_ && Data1->Recordset.bookmark() == formRow_->key; });
    if (same) return true;
    say(QStringLiteral("화면의 회원이 목록에서 선택된 회원과 다릅니다. 목록에서 회원을 다시 선택해 주세요."));
    say(QStringLiteral("저장되지 않았습니다."));
    return false;
}

// Prefers the values the form was filled with, but only while the list stands on that same row. On
// another row, or for a column outside the kept values, it reads the list itself.
QVariant frmTop::formValue(const QString& column) const {
    const dao::Recordset& rs = Data1->Recordset;
    const int at = rs.FieldIndex(column);
    if (formRow_ && at >= 0 && at < formRow_->values.size() && rs.bookmark() == formRow_->key)
        return formRow_->values.at(at);
    return rs.Value(column);
}

void frmTop::wireSave() {
    xCmdSave->setToolTip(QStringLiteral("Alt+S 수정이나 저장할때 누르세요"));
    connect(xCmdSave, &QPushButton::clicked, this, [this] { xCmdSave_Click(); });
    connect(xCmdSaveShort, &QPushButton::clicked, this, [this] { xCmdSaveShort_Click(); });
}

void frmTop::xCmdSaveShort_Click() {
    trap("Top", "xCmdSaveShort_Click", [&] { xCmdSave_Click(); });
}

// Refusals come first, then one save through the lock, then the screen is brought up to date. The
// outcome branches that return early clear gBusy before they show a message.
void frmTop::xCmdSave_Click() {
    if (xCmdSaveTag == kDateSearch) return SaveRecord();

    passOver([&] { listGroup->hide(); });
    const bool emptyList = Data1->RecordCount() == 0;
    // A save on an empty list always adds a new member.
    if (emptyList && !xCmdAddNew->isHidden()) xCmdAddNew->hide();
    // True adds a member, false edits the list's current row; only an edit needs the form and the
    // list to agree.
    const bool newRoad = xCmdAddNew->isHidden() || emptyList;
    if (!newRoad && !formOnListRow()) return;
    const RecordSave::YearDues dues = duesOnScreen(*this);
    // The first month with a refused amount gets the focus and ends the save before anything is
    // written and before gBusy is set.
    for (int m = 0; m < 12; ++m) {
        if (!saidNotMonthAmount(dues[m].amount, Blank::Zero)) continue;
        passOver([&] { xtxtDon[m]->setFocus(); });
        return;
    }
    gBusy = true;

    // The tables below keep a pointer to this, so it must live until the save has returned.
    const WriteGuard::Shown shown = shownOnForm();
    const RecordSave::Tables t{gDbMember, Data1->Recordset, gRsAmount, gRsJbCode, gRsMemberTbl, &shown};
    RecordSave::Result r;
    // Returning false asks for another try, which happens only for a held file while tries remain.
    // On the last try the result stands, whatever it is.
    writeThroughLock([&](bool last) {
        r = RecordSave::save(t, newRoad, memberOnScreen(*this), dues, shownWorkYear());
        return last || !heldFile(r);
    });
    // Taken over before the outcome is looked at, so the year's dues, the customer code and the
    // number on screen follow the result even when the save is refused.
    if (r.shownDues) shownDues = *r.shownDues;
    txtData[33]->setText(r.customerCode);
    if (r.codeman) showMemberNo(QString::number(*r.codeman));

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
            reportNotStored("xCmdSave_Click", r.error);
            showStoredAfterConflict(r.error);
            return;
        default:
            break;
    }
    gBusy = false;
    // The member is stored by now; months that failed are reported without undoing that.
    reportDues(r.dues);

    // The grid reads the stored rows again; a new member stands at the list's end.
    passOver([&] { gridModel->reload(); });
    // Positions count from 0, so in a list of 120 the new member is at 119. Showing the button
    // again ends the entry of a new member; left hidden, the next save would add one more.
    if (newRoad) {
        passOver([&] { DataRefresh(float(Data1->RecordCount() - 1)); });
        xCmdAddNew->show();
    } else {
        passOver([&] { psShowUnpaid(*r.codeman); });
        passOver([&] { showListPosition(); });
        keepSavedRow(r);
    }
    setBrowsingCommands(true);
    passOver([&] { xCmdAddNew->setFocus(); });
    // Trapped by itself: the record is already stored, and a failure here must not stop the group
    // from being remembered below.
    trap("Top", "RefreshGroup", [&] { RefreshGroup(); });
    lastSavedGroup = txtData[19]->text();
}

// The save that keeps the customer code. Without a code in box 33 it does nothing and says
// nothing.
void frmTop::SaveRecord() {
    if (txtData[33]->text().isEmpty()) return;
    passOver([&] { listGroup->hide(); });
    // The opposite sense of newRoad in xCmdSave_Click: true edits the current row, false adds.
    const bool editRow = !xCmdAddNew->isHidden() && Data1->RecordCount() > 0;
    if (editRow && !formOnListRow()) return;
    gBusy = true;
    const WriteGuard::Shown shown = shownOnForm();
    const RecordSave::Tables t{gDbMember, Data1->Recordset, gRsAmount, gRsJbCode, gRsMemberTbl, &shown};
    RecordSave::Result r;
    writeThroughLock([&](bool last) {
        r = RecordSave::saveKeepingCode(t, editRow, memberOnScreen(*this), duesOnScreen(*this), shownWorkYear());
        return last || !heldFile(r);
    });
    if (r.shownDues) shownDues = *r.shownDues;
    if (r.codeman) showMemberNo(QString::number(*r.codeman));
    // Ends quietly, with the form and the list left as they are.
    if (r.outcome == RecordSave::Outcome::NothingDone) {
        gBusy = false;
        return;
    }
    if (r.outcome == RecordSave::Outcome::NotStored) {
        gBusy = false;
        reportNotStored("xCmdSave_Click", r.error);
        showStoredAfterConflict(r.error);
        return;
    }
    // Still busy: the list stays on the row without refilling the boxes.
    passOver([&] { DataRefresh(float(Data1->AbsolutePosition())); });
    // Has to follow the refresh, since it pairs the saved values with the bookmark the list stands
    // on now.
    keepSavedRow(r);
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
