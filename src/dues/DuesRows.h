#pragma once
// The dues rows of 금액: one row per member, year and month (0 = January),
// with the amount, the paid flag and the payment date. Single months go
// through a keyed table record set on the index PrimaryKey that stays open;
// sums and carrying go through SQL on the database that holds the rows.
#include "platform/dao/Dao.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

// Writes one month: adds the row when the member has none for that year and
// month, else changes it; the amount is the box's text read by the money rule
// (an empty box stores 0; a text that is no amount raises 13, one past the
// month's range 6, both with the Korean reason, and nothing is written).
// rsAmount is a table record set on 금액 with the index PrimaryKey.
void psWriteDuesMonth(dao::Recordset& rsAmount, qint64 memberNo, int year, int month, int paid,
                      const QString& amountText, const QString& payDate);

namespace DuesRows {

// A member's twelve months of one year as they are stored, each as
// {월, 금액, 납입날짜, 납입여부}, empty for a month without a row; read in one query.
struct YearRows {
    qint64 memberNo = 0;
    int year = 0;
    std::array<QVariantList, 12> months;
};
YearRows yearRows(dao::Database& db, qint64 memberNo, int year);
// Raises the engine's write conflict when one of the listed months (0-based)
// is no longer stored as shown: another window or user changed it first.
void checkMonthsAsShown(dao::Database& db, const YearRows& shown, const QVector<int>& months);

// The query the unpaid balance is read with; one bound value, the member number.
QString unpaidSql();

// The year's months and the unpaid balance of the members a walk over the
// list shows, read for up to a hundred members in one query each: a walk
// shows one member a move, and the queries cost each move more than the
// member's own rows. What is held is read under one read transaction and
// goes when the file may have changed since (its connection's mark) or
// another year is asked for, so a member reads as stored now.
class ShownDues {
public:
    struct Member {
        YearRows months;
        // The field misu of unpaidSql(); none when that sum cannot be made
        // (it passes the range of whole numbers): logged, and no balance shown.
        std::optional<QVariant> unpaid;
    };
    // The member's rows. When they are not held, they are read together with
    // those of the members ahead() names (the rows the walk shows next).
    const Member& member(dao::Database& db, qint64 memberNo, int year, const std::function<QVector<qint64>()>& ahead);

private:
    void read(dao::Database& db, const QVector<qint64>& members, int year);
    // A batch read that failed: each member read alone, so that only one
    // whose rows cannot be read goes without them.
    static Member readAlone(dao::Database& db, qint64 memberNo, int year);
    dao::Database::Mark mark_;
    int year_ = 0;
    QHash<qint64, Member> held_;
    int hits_ = 0;  // members shown from held_ since it was read
    // Off while every member's display writes to the file (a repair, a code
    // filled in): what was read ahead would go unused at every move.
    bool readAhead_ = true;
};

// The caption of the unpaid balance, from the field misu of that query (the
// sum of the member's unpaid amounts over all years, months 0..11 only; Null
// when the member has no unpaid row): "미수금 없음", or "미수금 30,000 원".
QString unpaidCaption(const QVariant& misu);

// An amount box's text: "###,###,###", so 0 shows as "".
QString amountText(const QVariant& amount);

// The year followed by the 0-based month in two digits: 2024, 0 -> "202400".
// Compared as text it orders months across years.
QString yearMonthKey(int year, int month);

// The number the member takes in another database: its own when no member
// there has it, else that database's greatest codeman + 1.
qint64 targetMemberNumber(dao::Database& target, qint64 codeman);
// The same when it is known whether a member there has it.
qint64 targetMemberNumber(dao::Database& target, qint64 codeman, bool taken);
// Whether a member of db carries the number.
bool memberNumberTaken(dao::Database& db, qint64 codeman);

// Copies the member's rows into target under targetNo, replacing any rows
// target held under that number; the source rows stay. Nothing changes in
// target when the member has no rows.
void carryDuesRows(dao::Database& source, qint64 sourceNo, dao::Database& target, qint64 targetNo);

// carryDuesRows for many members between the same two files: each table is
// looked at once, again only after its schema changed (a rolled-back column
// included).
class DuesCarrier {
public:
    DuesCarrier(dao::Database& source, dao::Database& target) : source_(source), target_(target) {}
    void carry(qint64 sourceNo, qint64 targetNo);

private:
    dao::Database& source_;
    dao::Database& target_;
    QVector<dao::FieldDef> columns_;  // source's columns, in its order
    QString readSql_, insertSql_, rowMarks_;
    QHash<int, QString> insertsOf_;  // the INSERT of so many rows at once
    int memberAt_ = -1;
    qint64 sourceSchema_ = -1, targetSchema_ = -1;
};

// Removes every row of the member.
void deleteDuesRows(dao::Database& db, qint64 memberNo);
// The same, unless a member of db other than the row leaving still carries the
// number: two members who share a number share the dues filed under it, and
// the one who stays keeps them.
void deleteUnheldDuesRows(dao::Database& db, qint64 memberNo, qint64 leavingRow = -1);

}  // namespace DuesRows
