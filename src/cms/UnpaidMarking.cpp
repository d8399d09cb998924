#include "cms/UnpaidMarking.h"

#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"
#include "shared/PayerMatch.h"

#include <QVector>

namespace cms {
namespace {

const QString kGroup = QStringLiteral("자동이체");

// One change of its own: when it fails, it is undone alone, logged, counted.
template <class F>
bool oneChange(dao::Database& db, MarkOutcome& out, const char* source, const char* procedure, F&& change) {
    try {
        dao::Transaction t(db);
        change();
        t.commit();
        return true;
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(source), QString::fromUtf8(procedure), e);
        ++out.failed;
        return false;
    }
}

QVector<qint64> members(dao::Database& db, const QString& sql, const QVariantList& values) {
    QVector<qint64> out;
    dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, values);
    for (; !rs.isEOF(); rs.MoveNext()) out << rs.Value(0).toLongLong();
    return out;
}

// The same change for many members: in one statement when it goes through,
// else member by member so that only the failing ones are passed over.
template <class F>
void forEach(dao::Database& db, MarkOutcome& out, const char* source, const char* procedure, const QString& bulkSql,
             const QVariantList& bulkValues, const QString& membersSql, const QVariantList& membersValues,
             F&& one) {
    try {
        dao::Transaction t(db);
        db.Execute(bulkSql, bulkValues);
        t.commit();
        return;
    } catch (const std::exception&) {
    }
    for (qint64 c : members(db, membersSql, membersValues))
        oneChange(db, out, source, procedure, [&] { one(c); });
}

qint64 digitsOf(const QString& s) {
    QString d;
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') d += c;
    return d.toLongLong();
}

}  // namespace

MarkOutcome markUnpaid(dao::Database& db, const QString& cmsMonth, const QString& payDate,
                       const QList<MarkRow>& rows, MarkScreen screen, const char* source, const char* procedure) {
    MarkOutcome out;
    const int year = cmsMonth.left(4).toInt();
    const int month = cmsMonth.right(2).toInt() - 1;
    dao::Transaction all(db);

    // 1. The month paid for every automatic-transfer member with a row for it.
    const QString transferMembers = QStringLiteral("SELECT codeman FROM 회원명부 WHERE 그룹 = ?");
    forEach(db, out, source, procedure,
            QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 년도 = ? AND 월 = ? AND 회원번호 IN (%1)")
                .arg(transferMembers),
            {payDate, year, month, kGroup}, transferMembers, {kGroup}, [&](qint64 c) {
                db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                           {payDate, c, year, month});
            });

    // 2. Each listed payer unpaid again, in any group.
    const PayerMatch match = PayerMatch::load(db);
    for (const MarkRow& r : rows) {
        if (r.state != u"미입금") continue;
        const std::optional<qint64> c = match.find(r.code);
        if (!c) {
            if (screen == MarkScreen::Transfer) ++out.count;
            continue;
        }
        const qint64 amount = digitsOf(r.amount);
        const bool done = oneChange(db, out, source, procedure, [&] {
            const QVariantList key{*c, year, month};
            const bool exists = db.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                                          key).toLongLong() > 0;
            if (!exists)
                db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 납입여부, 금액, 납입날짜) VALUES (?, ?, ?, 0, ?, '')"),
                           {*c, year, month, amount});
            else if (screen == MarkScreen::Transfer)
                db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '', 금액 = ? WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                           {amount, *c, year, month});
            else
                db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '' WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                           key);
        });
        if (done) ++out.count;
    }

    // 3. Who paid the month has the earlier months the request covered settled.
    if (screen == MarkScreen::Results) {
        const QString paidMonth = QStringLiteral(
            "SELECT a.회원번호 FROM 금액 a JOIN 회원명부 m ON m.codeman = a.회원번호 "
            "WHERE m.그룹 = ? AND a.년도 = ? AND a.월 = ? AND a.납입여부 = 1");
        const qint64 key = qint64(year) * 100 + month;
        const QString settle = QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 납입여부 = 0 AND 월 < 12 "
                                              "AND 년도 * 100 + 월 < ? AND 회원번호 ");
        forEach(db, out, source, procedure, settle + QStringLiteral("IN (%1)").arg(paidMonth),
                {payDate, key, kGroup, year, month}, paidMonth, {kGroup, year, month},
                [&](qint64 c) { db.Execute(settle + QStringLiteral("= ?"), {payDate, key, c}); });
    }
    all.commit();
    return out;
}

}  // namespace cms
