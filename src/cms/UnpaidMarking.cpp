#include "cms/UnpaidMarking.h"

#include "cms/WithdrawalList.h"

#include "platform/dao/Dao.h"
#include "shared/AmountText.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/PayerMatch.h"

#include <QSet>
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

QString jsonList(const QVector<qint64>& members) {
    QStringList n;
    n.reserve(members.size());
    for (qint64 c : members) n << QString::number(c);
    return u'[' + n.join(u',') + u']';
}

// The same change for many members: one statement over them all, their
// numbers bound as one JSON list in place of the "?" that the member's own
// statement takes last; when it fails, member by member so that only the
// failing ones are passed over.
void forEach(dao::Database& db, MarkOutcome& out, const char* source, const char* procedure,
             const QVector<qint64>& members, const QString& sql, const QVariantList& values) {
    if (members.isEmpty()) return;
    try {
        dao::Transaction t(db);
        db.Execute(sql + QStringLiteral(" IN (SELECT value FROM json_each(?))"), values + QVariantList{jsonList(members)});
        t.commit();
        return;
    } catch (const std::exception&) {
    }
    for (qint64 c : members)
        oneChange(db, out, source, procedure, [&] { db.Execute(sql + QStringLiteral(" = ?"), values + QVariantList{c}); });
}

}  // namespace

MarkOutcome markUnpaid(dao::Database& db, const QString& cmsMonth, const QString& payDate,
                       const QList<MarkRow>& rows, MarkScreen screen, double rate, bool flat, const char* source,
                       const char* procedure) {
    MarkOutcome out;
    const int year = cmsMonth.left(4).toInt();
    const int month = cmsMonth.right(2).toInt() - 1;
    dao::Transaction all(db);

    // 1. The month paid for the automatic-transfer members the month's request
    // withdrew from; a member the request left out paid nothing by it.
    QSet<qint64> requested;
    for (const WithdrawalRow& w : withdrawalRows(db, year, month, rate, flat)) requested.insert(w.codeman);
    QVector<qint64> paying;
    {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT DISTINCT a.회원번호, a.납입여부 FROM 금액 a JOIN 회원명부 m ON m.codeman = a.회원번호 "
                           "WHERE m.그룹 = ? AND a.년도 = ? AND a.월 = ?"),
            dao::RecordsetType::Snapshot, {kGroup, year, month});
        for (; !rs.isEOF(); rs.MoveNext()) {
            const qint64 c = rs.Value(0).toLongLong();
            if (requested.contains(c)) paying << c;
            else if (rs.Value(1).toInt() != 1) ++out.notRequested;
        }
    }
    forEach(db, out, source, procedure, paying,
            QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 년도 = ? AND 월 = ? AND 회원번호"),
            {payDate, year, month});

    // 2. Each listed payer unpaid again, in any group.
    const PayerMatch match = PayerMatch::load(db);
    for (const MarkRow& r : rows) {
        if (r.state != u"미입금") continue;
        const std::optional<PayerMember> m = match.find(r.code);
        if (!m) {
            if (screen == MarkScreen::Transfer) ++out.count;
            continue;
        }
        const qint64 c = m->codeman;
        // The listed amount goes into one month's row: read by the money rule, the payer named when refused.
        const auto amount = [&] {
            try {
                return readMonthAmount(r.amount, Blank::Zero);
            } catch (const AppError& e) {
                throw AppError(e.number, QStringLiteral("납부자번호 %1: %2").arg(r.code, e.description));
            }
        };
        const bool done = oneChange(db, out, source, procedure, [&] {
            const QVariantList key{c, year, month};
            const bool exists = db.Scalar(QStringLiteral("SELECT count(*) FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                                          key).toLongLong() > 0;
            if (!exists)
                db.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 납입여부, 금액, 납입날짜) VALUES (?, ?, ?, 0, ?, '')"),
                           {c, year, month, amount()});
            else if (screen == MarkScreen::Transfer)
                db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '', 금액 = ? WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                           {amount(), c, year, month});
            else
                db.Execute(QStringLiteral("UPDATE 금액 SET 납입여부 = 0, 납입날짜 = '' WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                           key);
        });
        if (done) ++out.count;
    }

    // 3. Who paid the month by the request has the earlier months it covered settled.
    if (screen == MarkScreen::Results) {
        QVector<qint64> settled;
        db.ForEachRow(QStringLiteral("SELECT 회원번호 FROM 금액 WHERE 년도 = ? AND 월 = ? AND 납입여부 = 1 "
                                     "AND 회원번호 IN (SELECT value FROM json_each(?))"),
                      {year, month, jsonList(paying)}, [&](const QVariantList& v) { settled << v[0].toLongLong(); });
        const qint64 key = qint64(year) * 100 + month;
        forEach(db, out, source, procedure, settled,
                QStringLiteral("UPDATE 금액 SET 납입여부 = 1, 납입날짜 = ? WHERE 납입여부 = 0 AND 월 < 12 "
                               "AND 년도 * 100 + 월 < ? AND 회원번호"),
                {payDate, key});
    }
    all.commit();
    return out;
}

QString markedText(const MarkOutcome& out) {
    QString text = QString::number(out.count) + QStringLiteral("건 미입금체크 하였습니다");
    if (out.notRequested > 0)
        text += QStringLiteral("\r\n출금 요청에 없는 자동이체 회원 %1명은 입금처리하지 않았습니다").arg(out.notRequested);
    return withFailureLine(text, out.failed);
}

}  // namespace cms
