#include "dues/DuesRows.h"

#include "shared/AmountText.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <QSet>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

const QString kDues = QStringLiteral("금액");

// A stored sum shown exactly; one that is no whole number (a fraction kept
// by an older import) rounds, halves away from zero.
QString grouped(const QVariant& stored) {
    if (const std::optional<qint64> v = storedAmount(stored)) return groupedAmount(*v);
    const double d = stored.toDouble();
    return std::fabs(d) < 9.2e18 ? groupedAmount(std::llround(d)) : QString::number(d, 'f', 0);
}

}  // namespace

void psWriteDuesMonth(dao::Recordset& rsAmount, qint64 memberNo, int year, int month, int paid,
                      const QString& amountText, const QString& payDate) {
    // An empty box stores 0, as it always did; anything else is an amount of the month's range.
    const qint32 amount = readMonthAmount(amountText, Blank::Zero);
    rsAmount.Seek(QStringLiteral("="), {memberNo, year, month});
    if (rsAmount.NoMatch()) {
        rsAmount.AddNew();
        rsAmount.setValue(QStringLiteral("회원번호"), memberNo);
        rsAmount.setValue(QStringLiteral("년도"), year);
        rsAmount.setValue(QStringLiteral("월"), month);
    } else {
        rsAmount.Edit();
    }
    rsAmount.setValue(QStringLiteral("납입여부"), paid);
    rsAmount.setValue(kDues, amount);
    rsAmount.setValue(QStringLiteral("납입날짜"), payDate);
    rsAmount.Update();
}

namespace DuesRows {

YearRows yearRows(dao::Database& db, qint64 memberNo, int year) {
    YearRows y;
    y.memberNo = memberNo;
    y.year = year;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 월, 금액, 납입날짜, 납입여부 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 BETWEEN 0 AND 11"),
        dao::RecordsetType::Snapshot, {memberNo, year});
    for (; !rs.isEOF(); rs.MoveNext()) y.months[rs.Value(0).toInt()] = rs.Values();
    return y;
}

void checkMonthsAsShown(dao::Database& db, const YearRows& shown, const QVector<int>& months) {
    if (months.isEmpty()) return;
    const YearRows now = yearRows(db, shown.memberNo, shown.year);
    for (int m : months)
        if (m >= 0 && m < 12 && now.months[m] != shown.months[m]) dao::raise(dao::err::WriteConflict);
}

QString unpaidSql() {
    return QStringLiteral("Select sum(금액) as misu from [금액] where 회원번호 = ? and 납입여부 = 0 and 월 < 12");
}

namespace {

constexpr int kShownAhead = 100;

// The member numbers of a query for many members: always as many marks, the
// members missing bound as Null, so that one prepared statement serves.
QString memberMarks() {
    QStringList marks;
    for (int i = 0; i < kShownAhead; ++i) marks << QStringLiteral("?");
    return marks.join(u',');
}

}  // namespace

const ShownDues::Member& ShownDues::member(dao::Database& db, qint64 memberNo, int year,
                                           const std::function<QVector<qint64>()>& ahead) {
    dao::ReadTransaction reading(db);
    const bool same = db.changeMark() == mark_ && year == year_;
    if (same) {
        if (const auto it = held_.constFind(memberNo); it != held_.constEnd()) {
            ++hits_;
            return *it;
        }
        readAhead_ = true;  // the walk has left what was read, the file as it was
    } else if (held_.size() > 1 && hits_ == 0) {
        readAhead_ = false;
    }
    held_.clear();
    hits_ = 0;
    year_ = year;
    QVector<qint64> members{memberNo};
    QSet<qint64> taken{memberNo};
    if (ahead && readAhead_)
        for (qint64 m : ahead()) {
            if (members.size() >= kShownAhead) break;
            if (!taken.contains(m)) {
                taken.insert(m);
                members << m;
            }
        }
    read(db, members, year);
    mark_ = db.changeMark();
    return held_[memberNo];
}

namespace {

// Every row of the members in one query, the year's months and the unpaid
// sum taken from them here: half the look-ups of the two queries. The rows
// pass one by one, each column read only as far as it is used. False when a
// row holds anything but whole numbers where those queries compare and sum,
// or the sum would overflow: the engine's own rules then decide.
bool readTogether(dao::Database& db, const QVariantList& keys, int year, QHash<qint64, ShownDues::Member>& got) {
    static const QString sql =
        QStringLiteral("SELECT 회원번호, 년도, 월, 금액, 납입날짜, 납입여부 FROM 금액 WHERE 회원번호 IN (%1)").arg(memberMarks());
    QHash<qint64, ShownDues::Member> out = got;
    QHash<qint64, qint64> unpaid;
    bool fits = true;
    db.ForEachStoredRow(sql, keys, [&](const dao::FunctionArgs& row) {
        if (!fits) return;
        for (int i : {1, 2, 3, 5})
            if (!row.isNull(i) && !row.isWhole(i)) {
                fits = false;
                return;
            }
        const auto it = out.find(row.number(0));
        if (it == out.end()) return;
        const auto number = [&](int i) { return row.isNull(i) ? QVariant() : QVariant(qlonglong(row.number(i))); };
        const bool hasMonth = !row.isNull(2);
        const qint64 month = row.number(2);
        if (hasMonth && !row.isNull(5) && row.number(5) == 0 && month < 12 && !row.isNull(3)) {
            qint64& sum = unpaid[it.key()];
            if (__builtin_add_overflow(sum, row.number(3), &sum)) fits = false;
        }
        // The row as a record set of these columns reads it: the date field gives text.
        if (hasMonth && month >= 0 && month <= 11 && !row.isNull(1) && row.number(1) == year)
            it->months.months[month] = {qlonglong(month), number(3), row.isNull(4) ? QVariant() : QVariant(row.text(4)),
                                        number(5)};
    });
    if (!fits) return false;
    for (auto it = unpaid.cbegin(); it != unpaid.cend(); ++it) out[it.key()].unpaid = qlonglong(it.value());
    got = std::move(out);
    return true;
}

}  // namespace

ShownDues::Member ShownDues::readAlone(dao::Database& db, qint64 memberNo, int year) {
    Member m{yearRows(db, memberNo, year), std::nullopt};
    try {
        m.unpaid = db.OpenRecordset(unpaidSql(), dao::RecordsetType::Snapshot, {memberNo}).Value(QStringLiteral("misu"));
    } catch (const AppError& e) {
        if (e.number == dao::err::InUse) throw;  // the file is held: the caller waits for it
        ErrLog(QStringLiteral("Top"), QStringLiteral("psShowUnpaid"), e);
    }
    return m;
}

void ShownDues::read(dao::Database& db, const QVector<qint64>& members, int year) {
    const auto alone = [&] {
        QHash<qint64, Member> each;
        for (qint64 m : members) each.insert(m, readAlone(db, m, year));
        held_ = std::move(each);
    };
    if (members.size() == 1) return alone();
    QHash<qint64, Member> got;
    for (qint64 m : members) got.insert(m, Member{YearRows{m, year, {}}, QVariant()});
    QVariantList keys;
    for (qint64 m : members) keys << m;
    while (keys.size() < kShownAhead) keys << QVariant();
    if (readTogether(db, keys, year, got)) {
        held_ = std::move(got);
        return;
    }
    static const QString monthsSql =
        QStringLiteral("SELECT 회원번호, 월, 금액, 납입날짜, 납입여부 FROM 금액 WHERE 회원번호 IN (%1) AND 년도 = ? "
                       "AND 월 BETWEEN 0 AND 11")
            .arg(memberMarks());
    // The same sum as unpaidSql() for each member; one without unpaid rows has no group and stays Null.
    static const QString unpaidManySql =
        QStringLiteral("Select 회원번호, sum(금액) as misu from [금액] where 회원번호 IN (%1) and 납입여부 = 0 and 월 < 12 "
                       "group by 회원번호")
            .arg(memberMarks());
    QVariantList params = keys;
    params << year;
    try {
        for (dao::Recordset rs = db.OpenRecordset(monthsSql, dao::RecordsetType::Snapshot, params); !rs.isEOF();
             rs.MoveNext()) {
            const auto it = got.find(rs.Value(0).toLongLong());
            if (it == got.end()) continue;
            QVariantList row = rs.Values();
            row.removeFirst();
            it->months.months[row[0].toInt()] = std::move(row);
        }
        for (dao::Recordset rs = db.OpenRecordset(unpaidManySql, dao::RecordsetType::Snapshot, keys); !rs.isEOF();
             rs.MoveNext()) {
            const auto it = got.find(rs.Value(0).toLongLong());
            if (it != got.end()) it->unpaid = rs.Value(1);
        }
    } catch (const AppError& e) {
        // One member's sum past the range fails the whole batch's: its neighbours are read alone.
        if (e.number == dao::err::InUse) throw;
        return alone();
    }
    held_ = std::move(got);
}

QString unpaidCaption(const QVariant& misu) {
    if (misu.isNull()) return QStringLiteral("미수금 없음");
    return QStringLiteral("미수금 ") + grouped(misu) + QStringLiteral(" 원");
}

QString amountText(const QVariant& amount) {
    if (amount.isNull()) return {};
    const std::optional<qint64> v = storedAmount(amount);
    // What is no whole amount shows as stored, for the clerk to see and mend.
    if (!v) return amount.toString();
    return *v == 0 ? QString() : groupedAmount(*v);
}

QString yearMonthKey(int year, int month) {
    return QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

bool memberNumberTaken(dao::Database& db, qint64 codeman) {
    return !db.Scalar(QStringLiteral("SELECT 1 FROM 회원명부 WHERE codeman = ?"), {codeman}).isNull();
}

qint64 targetMemberNumber(dao::Database& target, qint64 codeman) {
    return targetMemberNumber(target, codeman, memberNumberTaken(target, codeman));
}

qint64 targetMemberNumber(dao::Database& target, qint64 codeman, bool taken) {
    if (!taken) return codeman;
    return target.Scalar(QStringLiteral("SELECT max(codeman) FROM 회원명부")).toLongLong() + 1;
}

void carryDuesRows(dao::Database& source, qint64 sourceNo, dao::Database& target, qint64 targetNo) {
    DuesCarrier(source, target).carry(sourceNo, targetNo);
}

void DuesCarrier::carry(qint64 sourceNo, qint64 targetNo) {
    // Both texts are made once and run as prepared statements: a move of
    // many members carries each member's rows at the cost of its rows alone.
    const QString version = QStringLiteral("PRAGMA schema_version");
    const qint64 sourceSchema = source_.Scalar(version).toLongLong();
    if (columns_.isEmpty() || sourceSchema != sourceSchema_) {
        const std::optional<dao::TableDef> from = source_.GetTableDef(kDues);
        if (!from) dao::raise(dao::err::NoSuchTable, kDues);
        columns_ = from->fields;
        QStringList quoted;
        for (const dao::FieldDef& f : std::as_const(columns_)) quoted << dao::quoteName(f.name);
        readSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE 회원번호 = ?").arg(quoted.join(u','), dao::quoteName(kDues));
        memberAt_ = from->fieldIndex(QStringLiteral("회원번호"));
        if (memberAt_ < 0) dao::raise(dao::err::NoSuchItem, QStringLiteral("회원번호"));
        sourceSchema_ = sourceSchema;
        targetSchema_ = -1;
    }
    QVector<QVariantList> rows;
    source_.ForEachRow(readSql_, {sourceNo}, [&](const QVariantList& row) { rows << row; });
    if (rows.isEmpty()) return;
    dao::Transaction t(target_);
    if (target_.Scalar(version).toLongLong() != targetSchema_) {
        // A column only the source has (the received amount) is added to target
        // first, so that nothing of the member is dropped on the way.
        const std::optional<dao::TableDef> into = target_.GetTableDef(kDues);
        if (!into) dao::raise(dao::err::NoSuchTable, kDues);
        QStringList cols, marks;
        for (const dao::FieldDef& f : std::as_const(columns_)) {
            if (into->fieldIndex(f.name) < 0)
                target_.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                    .arg(dao::quoteName(kDues), dao::quoteName(f.name), dao::declaredType(f)));
            cols << dao::quoteName(f.name);
            marks << QStringLiteral("?");
        }
        insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(dao::quoteName(kDues), cols.join(u','));
        rowMarks_ = u'(' + marks.join(u',') + u')';
        insertsOf_.clear();
        targetSchema_ = target_.Scalar(version).toLongLong();
    }
    deleteDuesRows(target_, targetNo);
    // Many rows to one statement: a member's year goes in one step, not twelve.
    constexpr qsizetype kRowsAtOnce = 64;
    for (qsizetype from = 0; from < rows.size(); from += kRowsAtOnce) {
        const qsizetype count = std::min(kRowsAtOnce, rows.size() - from);
        QString& sql = insertsOf_[int(count)];
        if (sql.isEmpty()) {
            QStringList tuples(count, rowMarks_);
            sql = insertSql_ + tuples.join(u',');
        }
        QVariantList params;
        params.reserve(count * columns_.size());
        for (qsizetype i = from; i < from + count; ++i) {
            rows[i][memberAt_] = targetNo;
            params += rows[i];
        }
        target_.Execute(sql, params);
    }
    t.commit();
}

void deleteDuesRows(dao::Database& db, qint64 memberNo) {
    db.Execute(QStringLiteral("Delete from [금액] where 회원번호 = ?"), {memberNo});
}

void deleteUnheldDuesRows(dao::Database& db, qint64 memberNo, qint64 leavingRow) {
    db.Execute(QStringLiteral("Delete from [금액] where 회원번호 = ? and not exists "
                              "(select 1 from 회원명부 where codeman = ? and rowid <> ?)"),
               {memberNo, memberNo, leavingRow});
}

}  // namespace DuesRows
