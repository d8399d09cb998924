#pragma once
// What the last payment-date search ran with, kept beside the rows it found,
// so that a later export follows that search and not the panel as it stands.
#include "platform/dao/Dao.h"
#include "shared/MemberState.h"
#include "shared/SqlCond.h"

#include <QString>

struct DateFindRun {
    QString from, to;        // the range searched, "yyyy.MM.dd", both ends included
    bool doubleKum = false;  // "찾기 중복허용" was ticked: rsDateFind holds the paid months
};

inline DateFindRun gDateFindRun;
// One row per dues row paid in the range: the member columns, then year and month.
inline dao::Recordset rsDateFind;
// The query of those rows; they are read only when first asked for.
inline SqlCond gDateFindPayments;
inline dao::Recordset& dateFindRows() {
    if (!rsDateFind.isOpen() && !gDateFindPayments.text.isEmpty())
        rsDateFind = gDbMember.OpenRecordset(gDateFindPayments.text, dao::RecordsetType::Dynaset, gDateFindPayments.values);
    return rsDateFind;
}
