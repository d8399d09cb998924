// The guard of every write of the member on view: the write runs in one
// transaction that first finds the member stored as the form shows it.
#include "members/frmTop.h"

#include "members/BusyWhile.h"
#include "members/MemberList.h"
#include "members/RecordFlags.h"

#include <QDateEdit>
#include <QLabel>

int frmTop::shownWorkYear() const { return static_cast<int>(RecordFlags::numericValue(jobYearTag_)); }

WriteGuard::Shown frmTop::shownOnForm() const {
    WriteGuard::Shown s;
    if (formRow_) {
        s.row = formRow_->key;
        s.values = formRow_->values;
    }
    s.dues = &shownDues;
    s.year = shownWorkYear();
    return s;
}

bool frmTop::writeGuarded(const char* procedure, const Guard& guard, const std::function<void()>& write) {
    if (guard.onView && !formOnListRow()) return false;
    try {
        const BusyWhile busy;
        writeThroughLock([&] {
            std::optional<dao::ReadTransaction> reading;
            std::optional<dao::Transaction> writing;
            if (guard.reading) reading.emplace(gDbMember);
            else writing.emplace(gDbMember);
            if (guard.onView)
                WriteGuard::check(gDbMember, Data1->Recordset, shownOnForm(), shownWorkYear(), guard.months,
                                  guard.compare);
            write();
            if (writing) writing->commit();
        });
        return true;
    } catch (const std::exception& e) {
        const ErrInfo err = errInfoOf(e);
        reportNotStored(procedure, err);
        showStoredAfterConflict(err);
        return false;
    }
}

void frmTop::changeWorkYear(const std::function<void()>& apply) {
    const QString tag = jobYearTag_, label = lblDefine->text();
    displayGivenUp_ = false;
    apply();
    if (!displayGivenUp_) return;
    // The form still shows the year before: so do the year's tag and label, and a write goes there.
    xDtJobYear->setProperty("Tag", tag);
    lblDefine->setText(label);
}
