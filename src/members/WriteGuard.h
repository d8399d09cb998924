#pragma once
// The check every write of the member on view makes inside its own
// transaction: the row it writes is the one the form was filled from, still
// stored as the form shows it, and the months it writes are the ones the form
// shows, of this member and of the work year the form shows.
#include "dues/DuesRows.h"
#include "platform/dao/Dao.h"

#include <QVariantList>
#include <QVector>

namespace WriteGuard {

// What the form shows of the member on view.
struct Shown {
    dao::Bookmark row = 0;                     // the list's bookmark of the row the form was filled from
    QVariantList values;                       // that row as the form was filled from it, in the list's columns
    const DuesRows::YearRows* dues = nullptr;  // the months the form shows; none: no months shown
    int year = 0;                              // the work year the form shows
};

enum class Compare {
    WholeRow,  // every column the list holds
    // The row id, 고유번호, 성명 and 고객코드 only: a job that reads the rest
    // from the file as it runs (the bulk amount tools) builds on another
    // office's change of it, but never writes into another member.
    Member,
};

// The member number the form shows (its 고유번호); 0 without one.
qint64 memberNo(const dao::Recordset& list, const Shown& shown);

// Raises 3167 when the member is no longer in the file, and the write
// conflict (3197) when the list no longer stands on the row, the row is not
// stored as shown, or months are written (0-based, of year) that are not the
// months the form shows of this member and its work year, or one of them
// changed since it was shown.
void check(dao::Database& db, const dao::Recordset& list, const Shown& shown, int year, const QVector<int>& months,
           Compare compare = Compare::WholeRow);

}  // namespace WriteGuard
