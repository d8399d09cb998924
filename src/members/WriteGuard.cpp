#include "members/WriteGuard.h"

#include <QStringList>

namespace WriteGuard {

namespace {

const QString kCodeman = QStringLiteral("codeman");

// The member's rows as stored now: the list's row by its row id where the
// list is the member table's, else every row of the number.
dao::Recordset storedRows(dao::Database& db, const dao::Recordset& list, const Shown& shown, qint64 number) {
    if (list.Updatable())
        return db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 WHERE rowid = ?"), dao::RecordsetType::Snapshot,
                                {shown.row});
    return db.OpenRecordset(QStringLiteral("SELECT * FROM 회원명부 WHERE codeman = ?"), dao::RecordsetType::Snapshot,
                            {number});
}

// The stored row holds what the form was filled from in the columns compared.
bool storedAsShown(const dao::Recordset& list, const QVariantList& shown, const dao::Recordset& stored,
                   const QStringList& only) {
    const int n = list.FieldCount();
    for (int i = 0; i < n && i < shown.size(); ++i) {
        const QString& name = list.FieldDefs().at(i).name;
        if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive)) continue;
        const int at = stored.FieldIndex(name);
        if (at < 0) continue;
        if (!(stored.Value(at) == shown.at(i))) return false;
    }
    return true;
}

}  // namespace

qint64 memberNo(const dao::Recordset& list, const Shown& shown) {
    const int at = list.FieldIndex(kCodeman);
    return at >= 0 && at < shown.values.size() ? shown.values.at(at).toLongLong() : 0;
}

void check(dao::Database& db, const dao::Recordset& list, const Shown& shown, int year, const QVector<int>& months,
           Compare compare) {
    if (shown.values.isEmpty() || list.bookmark() != shown.row) dao::raise(dao::err::WriteConflict);
    const qint64 number = memberNo(list, shown);
    static const QStringList kMember{kCodeman, QStringLiteral("성명"), QStringLiteral("참고14")};
    const QStringList only = compare == Compare::Member ? kMember : QStringList();
    dao::Recordset stored = storedRows(db, list, shown, number);
    if (stored.isEOF()) dao::raise(dao::err::RecordDeleted);
    bool same = false;
    for (; !stored.isEOF() && !same; stored.MoveNext()) same = storedAsShown(list, shown.values, stored, only);
    if (!same) dao::raise(dao::err::WriteConflict);
    if (months.isEmpty()) return;
    // Months of another year or member than the form shows would land where the form never looked.
    if (!shown.dues || shown.dues->memberNo != number || shown.dues->year != year || shown.year != year)
        dao::raise(dao::err::WriteConflict);
    DuesRows::checkMonthsAsShown(db, *shown.dues, months);
}

}  // namespace WriteGuard
