/*
 * Works out which members owe dues and how much to withdraw from each. withdrawalAmount holds the
 * amount rule; pfMisu applies it to one member, withdrawalRows to the whole group, reading the
 * unpaid dues into a hash first and then walking the members in list order. Months run from 0 to
 * 11 and are compared as year * 100 + month, so 2023's last month, 202311, comes before 202400.
 */
#include "cms/WithdrawalList.h"

#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/text/Val.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/SettingsFile.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cms {
namespace {

// Exact halves to the even neighbour, as VB rounds; a sum past what 64 bits
// hold is no amount at all.
qint64 roundEven(double v) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(v);
    // Written as a negated "less than" so that NaN is refused as well; the limit lies just under
    // the 64-bit maximum, which keeps the cast defined.
    if (!(std::fabs(r) < 9.2e18)) throw AppError(6, QStringLiteral("출금금액이 너무 큽니다"));
    return static_cast<qint64>(r);
}

// 20204 becomes 20200 and 20205 becomes 20210. A negative sum is cut toward zero, as its remainder
// is never 5 or more.
qint64 roundToTens(qint64 t) {
    if (t % 10 >= 5) t += 5;
    return t - t % 10;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

qint64 withdrawalAmount(const QList<QVariant>& earlier, const QVariant& month, double rate, bool flat) {
    qint64 t = 0;
    for (const QVariant& v : earlier) {
        if (v.isNull() || !v.isValid()) continue;
        const double a = v.toDouble();
        // The fixed fees apply to exactly these two amounts, whatever the rate: 19800 adds 20200
        // and 17600 adds 17950. Other amounts fall through to the percentage.
        if (flat && a == 19800) {
            t = roundEven(double(t) + 19800 + 400);
        } else if (flat && a == 17600) {
            t = roundEven(double(t) + 17600 + 350);
        } else if (rate == 0) {
            t = roundEven(double(t) + a);
        } else {
            t = roundEven(double(t) + a + a * rate / 100);
            // Rounds the running sum, not the single fee, so the order of the months matters. At
            // rate 5, 20200 followed by 1030 makes 21281.5, then 21282, then 21280.
            if (flat) t = roundToTens(t);
        }
    }
    // The withdrawal month carries no late fee, and the total is not rounded to tens again.
    if (month.isValid() && !month.isNull()) t = roundEven(double(t) + month.toDouble());
    return t;
}

double lateFeeRate(const QString& programFolder) {
    try {
        const QStringList lines =
            SettingsFile::readLines(SettingsFile::resolve(QDir(programFolder).filePath(QStringLiteral("간격등two.opt"))));
        return lines.isEmpty() ? 0 : text::Val(lines.first());
    } catch (const std::exception&) {
        return 0;  // missing or unreadable: no late fee
    }
}

bool flatLateFee() { return AccountLists::on(AccountLists::Switch::FlatLateFee, gUserId, gCompany); }

QString giroNumber(dao::Database& db) {
    try {
        return textOf(db.Scalar(QStringLiteral("SELECT ViriNo FROM viriAdd LIMIT 1")));
    } catch (const std::exception&) {
        // A failed query gives the same "" as a number that is not set.
        return {};
    }
}

qint64 pfMisu(dao::Database& db, qint64 codeman, int workYear, int month, double rate, bool flat) {
    dao::Recordset own = db.OpenRecordset(
        QStringLiteral("SELECT 금액, 납입여부 FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
        dao::RecordsetType::Snapshot, {codeman, workYear, month});
    if (own.isEOF() || own.Value(0).isNull() || own.Value(0).toDouble() <= 0 || own.Value(1).toInt() == 1) return 0;
    // A state other than 0 or 1 gets past the check above but adds nothing for the month itself;
    // the earlier months still count.
    const QVariant monthAmount = own.Value(1).toInt() == 0 ? own.Value(0) : QVariant();
    QList<QVariant> earlier;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT 금액 FROM 금액 WHERE 회원번호 = ? AND 년도 * 100 + 월 < ? AND 납입여부 = 0 AND 월 < 12 "
                       "ORDER BY 년도, 월"),
        dao::RecordsetType::Snapshot, {codeman, qint64(workYear) * 100 + month});
    for (; !rs.isEOF(); rs.MoveNext()) earlier << rs.Value(0);
    // Negative dues can pull the sum below zero; that is shown as 0.
    return std::max<qint64>(0, withdrawalAmount(earlier, monthAmount, rate, flat));
}

QList<WithdrawalRow> withdrawalRows(dao::Database& db, int workYear, int month, double rate, bool flat,
                                    QStringList* tooLarge) {
    const QString group = QStringLiteral("자동이체");
    const qint64 withdrawalKey = qint64(workYear) * 100 + month;

    struct Owed {
        // The plain sum of unpaid amounts without late fees. It decides whether the member is
        // considered at all; earlier and month feed the amount rule.
        double gate = 0;
        bool gateHasValue = false;
        QList<QVariant> earlier;
        QVariant month;
    };
    QHash<qint64, Owed> owed;
    {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT 회원번호, 년도, 월, 금액 FROM 금액 WHERE 납입여부 = 0 AND 년도 * 100 + 월 <= ? "
                           "AND 회원번호 IN (SELECT codeman FROM 회원명부 WHERE 그룹 = ?) ORDER BY 회원번호, 년도, 월"),
            dao::RecordsetType::Snapshot, {withdrawalKey, group});
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QVariantList row = rs.Values();
            Owed& o = owed[row[0].toLongLong()];
            const qint64 year = row[1].toLongLong(), m = row[2].toLongLong();
            const QVariant amount = row[3];
            if (!amount.isNull()) {
                o.gate += amount.toDouble();
                o.gateHasValue = true;
            }
            // An earlier year's row with a month of 12 or more has added to the gate but goes into
            // neither part of the amount.
            if (year == workYear && m == month) o.month = amount.isNull() ? QVariant() : amount;
            else if (m < 12 && year * 100 + m < withdrawalKey) o.earlier << amount;
        }
    }

    QList<WithdrawalRow> out;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT codeman, 납입유무, 입력일시, 참고9, 참고14, 참고1, 참고2, 참고3, 참고8, 참고11, 참고4, 성명 "
                       "FROM 회원명부 WHERE 그룹 = ? ORDER BY val(참고14), rowid"),
        dao::RecordsetType::Snapshot, {group});
    for (; !rs.isEOF(); rs.MoveNext()) {
        const QVariantList m = rs.Values();
        if (textOf(m[1]) == u"2" || textOf(m[2]) == u"1") continue;
        // A member without unpaid rows has no entry here and is skipped.
        const auto it = owed.constFind(m[0].toLongLong());
        if (it == owed.constEnd() || !it->gateHasValue || it->gate <= 0) continue;
        // One member's amount that the request cannot carry leaves that
        // member out, named, never the whole list.
        std::optional<qint64> amount;
        try {
            amount = withdrawalAmount(it->earlier, it->month, rate, flat);
        } catch (const AppError&) {
            // past 64 bits: too large as well
        }
        if (!amount || *amount > kLargestWithdrawal) {
            // Without a list the member is dropped silently; markUnpaid passes none and so treats
            // such a member as not requested.
            if (tooLarge) tooLarge->push_back(QStringLiteral("%1 (%2)").arg(textOf(m[11]), textOf(m[4])));
            continue;
        }
        // The gate can be positive while the amount is 0, as when the sole unpaid row is an
        // earlier year's month 12.
        if (*amount <= 0) continue;
        WithdrawalRow r;
        r.codeman = m[0].toLongLong();
        r.appDate = textOf(m[3]);
        r.payer = textOf(m[4]);
        r.bank = textOf(m[5]);
        r.account = textOf(m[6]);
        r.regNo = textOf(m[7]);
        r.tel = textOf(m[8]);
        r.recvBranch = textOf(m[9]);
        r.holder = textOf(m[10]);
        r.amount = *amount;
        out << r;
    }
    return out;
}

}  // namespace cms
