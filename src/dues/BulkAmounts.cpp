/*
 * Writes dues amounts for many members at once, either for one month (changeMonth) or for a run of
 * months (applyBulk), and words the result. Both go through eachMember, which reads the member's
 * fees, gives each member a nested transaction and counts successes and failures. DuesRow then
 * reads and stores a single month. The month column counts from 0, so January is 0, while dates
 * and labels count from 1; each crossing adds or subtracts one. Texts are parsed inside the
 * per-member step where a bad value should fail members, and before it where it should stop the
 * whole run.
 */
#include "dues/BulkAmounts.h"

#include "platform/text/Val.h"
#include "shared/AmountText.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace BulkAmounts {

namespace {

// Accounts whose bulk entry works differently, and how.
enum class Variant {
    QuantityFee,  // the fee counts 비고2 times when 비고2 is a quantity of 1..500
    OwnNotes,     // 참고9..11 hold the account's own data: the run leaves them
};

struct AccountVariant {
    Variant what;
    QString id;
    bool prefix;  // every id that begins with id
};

const QVector<AccountVariant>& accountVariants() {
    static const QVector<AccountVariant> all = {
        {Variant::QuantityFee, QStringLiteral("kite582716"), false},
        {Variant::OwnNotes, QStringLiteral("sarnel"), true},
    };
    return all;
}

bool hasVariant(const QString& userId, Variant what) {
    // An entry marked prefix matches any id that begins with it; the others need the whole id.
    for (const AccountVariant& v : accountVariants())
        if (v.what == what && (v.prefix ? userId.startsWith(v.id) : userId == v.id)) return true;
    return false;
}

[[noreturn]] void overflow() { throw AppError(6, QStringLiteral("Overflow")); }

qint32 checked(qint64 v) { return checkedMonthAmount(v); }

// The dues row of one member and month, as far as these tools touch it.
class DuesRow {
public:
    DuesRow(dao::Database& db, qint64 codeman, int year, int month)
        : db_(db), key_{codeman, year, month} {
        // ifnull turns an empty amount into 0, so a null result can only mean that the row is
        // missing.
        const QVariant v = db_.Scalar(QStringLiteral("SELECT ifnull(금액, 0) FROM 금액 WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                                      key_);
        exists_ = !v.isNull();
        amount_ = exists_ ? v.toLongLong() : 0;  // a row added starts with 0
    }
    bool exists() const { return exists_; }
    qint64 amount() const { return amount_; }

    // Stores the amount; a new row goes in unpaid without a payment date.
    void store(qint64 amount) {
        // Checked before the SQL runs, so an amount beyond 32 bits reaches neither the table nor
        // amount_. An update touches the amount alone and keeps the paid flag and date.
        const qint32 a = checked(amount);
        if (exists_) {
            db_.Execute(QStringLiteral("UPDATE 금액 SET 금액 = ? WHERE 회원번호 = ? AND 년도 = ? AND 월 = ?"),
                        {a, key_[0], key_[1], key_[2]});
        } else {
            db_.Execute(QStringLiteral("INSERT INTO 금액 (회원번호, 년도, 월, 금액, 납입여부, 납입날짜) VALUES (?, ?, ?, ?, 0, '')"),
                        {key_[0], key_[1], key_[2], a});
            // A second store on the same object then updates the row instead of inserting it
            // twice.
            exists_ = true;
        }
        amount_ = a;
    }

private:
    dao::Database& db_;
    // Member, year, month from 0: the order in which the SQL placeholders take them.
    QVariantList key_;
    bool exists_ = false;
    qint64 amount_ = 0;
};

struct MemberFees {
    qint64 row = 0;
    qint64 codeman = 0;  // keys the dues rows
    QString fee;         // 비고1
    QString quantity;    // 비고2
};

// The member's fee 비고1: blank stands for none; any other text that is no
// amount fails the member rather than storing a piece of it.
std::optional<qint64> feeOf(const MemberFees& m) {
    if (isBlankAmount(m.fee)) return std::nullopt;
    return readAmount(m.fee);
}

// The selected member read by its row; 3021 when it is no longer in the file.
MemberFees memberFees(dao::Database& db, qint64 row) {
    std::optional<MemberFees> found;
    db.ForEachRow(QStringLiteral("SELECT codeman, ifnull(비고1, ''), ifnull(비고2, '') FROM 회원명부 WHERE rowid = ?"),
                  {row}, [&](const QVariantList& v) {
                      found = MemberFees{row, v[0].toLongLong(), v[1].toString(), v[2].toString()};
                  });
    if (!found) dao::raise(dao::err::NoCurrentRecord);
    return *found;
}

// Runs write for each member in a transaction of its own inside one
// transaction: a member that fails is put back whole.
template <class F>
Outcome eachMember(dao::Database& db, const QVector<qint64>& rows, const char* source, const char* procedure,
                   F&& write) {
    Outcome o;
    dao::Transaction t(db);
    for (qint64 row : rows) {
        // Stays empty when memberFees itself fails; the log entry then goes out without a member
        // number.
        std::optional<qint64> codeman;
        try {
            dao::Transaction member(db);
            const MemberFees fees = memberFees(db, row);
            codeman = fees.codeman;
            write(fees);
            member.commit();
            ++o.done;
        } catch (const std::exception& e) {
            // The log names the member whose amount or row was refused.
            ErrInfo info = errInfoOf(e);
            if (codeman) info.description = QStringLiteral("회원번호 %1: %2").arg(*codeman).arg(info.description);
            ErrLog(QString::fromUtf8(source), QString::fromUtf8(procedure), info);
            ++o.failed;
        }
    }
    // Keeps the members that succeeded, even if others failed. Anything thrown that is not a
    // std::exception skips this commit.
    t.commit();
    return o;
}

}  // namespace

QString completionMessage(const QString& firstLine, const QString& lastLine, const Outcome& o) {
    QString text = firstLine + QStringLiteral("\r\n") + lastLine;
    text = withFailureLine(text, o.failed);
    return text;
}

// Cuts toward zero: 12345 becomes 12340 and -12345 becomes -12340.
qint64 cutToTens(qint64 amount) { return amount - amount % 10; }

qint32 amountOf(const QString& text) { return readMonthAmount(text, Blank::Refused); }

// ---- one month ----------------------------------------------------------------

QString monthLabel(int month) { return QStringLiteral("%1월 금액").arg(month + 1); }

// start plus months - 1 is the last month: March with 3 gives 3월~5월, while November 2024 with 4
// ends in February 2025 and so names both years. A count of 0 or 1 names the start month alone.
QString monthsLabel(const QDate& start, int months) {
    if (months <= 1) return monthLabel(start.month() - 1);
    const QDate last = start.addMonths(months - 1);
    if (last.year() == start.year()) return QStringLiteral("%1월~%2월 금액").arg(start.month()).arg(last.month());
    return QStringLiteral("%1년 %2월~%3년 %4월 금액").arg(start.year()).arg(start.month()).arg(last.year()).arg(last.month());
}

// Sets one month for each member by the chosen mode. The row is stored in every mode, so a member
// without one gets it, with 0 where the mode leaves the amount alone.
Outcome changeMonth(dao::Database& db, const QVector<qint64>& members, const MonthChange& c) {
    return eachMember(db, members, "ChangeDon.frm", "Command1_Click", [&](const MemberFees& fees) {
        // An amount that 금액 cannot hold fails each member, not the command.
        // An empty old amount stands for rows holding 0; an empty new one is refused.
        const qint32 oldAmount = c.mode == ChangeMode::OldAmount ? readMonthAmount(c.oldAmount, Blank::Zero) : 0;
        const qint32 newAmount = c.mode == ChangeMode::DefaultAmount ? 0 : amountOf(c.newAmount);
        DuesRow row(db, fees.codeman, c.year, c.month);
        qint64 amount = row.amount();
        switch (c.mode) {
        case ChangeMode::OldAmount:
            // A missing row counts as 0, so an old amount of 0 or blank matches it too; rows with
            // another amount are stored unchanged.
            if (amount == oldAmount) amount = newAmount;
            break;
        case ChangeMode::DefaultAmount:
            // A blank fee leaves the month's amount as it is, unlike applyBulk, which writes 0 for
            // it.
            if (const std::optional<qint64> fee = feeOf(fees)) amount = checkedMonthAmount(*fee, fees.fee);
            break;
        case ChangeMode::Plain:
            amount = newAmount;
            break;
        }
        row.store(amount);
    });
}

QString changeMessage(const QString& label, const MonthChange& c, const Outcome& o) {
    const QString head = QStringLiteral("%1의 %2개 데이타를 ").arg(label).arg(o.done);
    switch (c.mode) {
    case ChangeMode::OldAmount:
        return completionMessage(head + QStringLiteral("'%1'에서").arg(c.oldAmount),
                                 QStringLiteral("'%1'로 변경하였습니다").arg(c.newAmount), o);
    case ChangeMode::DefaultAmount:
        return completionMessage(head, QStringLiteral("기본금액으로 적용하였습니다"), o);
    case ChangeMode::Plain:
        break;
    }
    return completionMessage(head, QStringLiteral("'%1'로 변경하였습니다").arg(c.newAmount), o);
}

// ---- a run of months -------------------------------------------------------------

AmountMode amountModeOf(const QString& text) {
    if (text == QStringLiteral("기본금액적용")) return AmountMode::DefaultAmount;
    if (text == QStringLiteral("총금액")) return AmountMode::Total;
    if (text == QStringLiteral("전월금액복사")) return AmountMode::CopyPrevious;
    // Any other text, 월금액 included, counts as a monthly amount.
    return AmountMode::Monthly;
}

QString amountBoxRefusal(const QString& modeText, const QString& text) {
    if (!modeUsesAmountBox(modeText)) return {};
    // A total is not held to the limit of one month, because only its share is stored; applyBulk
    // checks that share.
    if (amountModeOf(modeText) != AmountMode::Total) return monthAmountRefusal(text, Blank::Refused);
    return amountRefusal(text);
}

bool modeUsesAmountBox(const QString& text) {
    return text != QStringLiteral("전월금액복사") && text != QStringLiteral("기본금액적용");
}

namespace {

// Halves to even, as the whole-number conversion rounds; whole, so that a
// total past 2^53 divides exactly.
qint64 dividedToEven(qint64 total, int months) {
    // Division truncates toward zero, so a negative remainder is moved up to make q the floor.
    // Then 25 over 10 gives 2, 35 over 10 gives 4 and -25 over 10 gives -2: exact halves go to the
    // even neighbour.
    qint64 q = total / months, r = total % months;
    if (r < 0) {
        r += months;
        --q;
    }
    const qint64 twice = 2 * r;
    if (twice > months || (twice == months && (q & 1))) ++q;
    return q;
}

qint64 defaultAmount(const MemberFees& fees, const QString& userId) {
    // An empty fee writes 0.
    const qint64 fee = feeOf(fees).value_or(0);
    if (!hasVariant(userId, Variant::QuantityFee) || fee == 0) return fee;
    const double quantity = text::Val(fees.quantity);
    // Outside 1 to 500 비고2 is not taken as a quantity, and the fee counts once.
    if (quantity < 1 || quantity > 500) return fee;
    QString copies = fees.quantity;
    // Both factors are held to 32 bits first, so the 64-bit product cannot overflow; applyBulk
    // checks the product again. A fee of 10000 with quantity 3 gives 30000.
    return checked(Gm::Su(copies).toLongLong()) * qint64(checked(fee));
}

qint64 monthlyAmount(dao::Database& db, qint64 codeman, const MemberFees& fees, const BulkRun& run, int months) {
    switch (run.mode) {
    case AmountMode::DefaultAmount:
        return defaultAmount(fees, run.userId);
    case AmountMode::Total: {
        // Avoids a division by zero; with no months there is no dues row to fill.
        if (months == 0) return 0;
        return dividedToEven(readAmount(run.amount), months);
    }
    case AmountMode::CopyPrevious: {
        // The month before the run, which for January is December of the previous year. A missing
        // row there copies as 0.
        const QDate before = run.startMonth.addMonths(-1);
        return DuesRow(db, codeman, before.year(), before.month() - 1).amount();
    }
    case AmountMode::Monthly:
        break;
    }
    return amountOf(run.amount);
}

}  // namespace

bool monthCountAllowed(const QString& monthCount) { return text::Val(monthCount) <= kMaxMonthCount; }

// Works out one amount per member and writes it to each month of the run. A bad count throws
// before the first member, whereas an unreadable amount or fee fails members one by one.
BulkOutcome applyBulk(dao::Database& db, const QVector<qint64>& members, const BulkRun& run) {
    const double count = text::Val(run.monthCount);
    // Ruled out before the int conversion below, which is undefined for values an int cannot hold.
    // The conversion drops fractions, so 2.9 counts as 2 months.
    if (std::fabs(count) > std::numeric_limits<int>::max()) overflow();
    if (!monthCountAllowed(run.monthCount)) throw AppError(6, kMonthCountRefusal);
    const int months = int(count);
    const QDate first(run.startMonth.year(), run.startMonth.month(), 1);
    const bool writeNotes = !hasVariant(run.userId, Variant::OwnNotes);
    BulkOutcome result;
    const Outcome o = eachMember(db, members, "Top", "ApplyBulkAmounts", [&](const MemberFees& fees) {
        const qint64 codeman = fees.codeman;
        // Computed once, before any month is written, so copying takes the same earlier month for
        // the whole run. A total of 100000 over 3 months gives 33333, cut to 33330.
        const qint64 a = checked(cutToTens(checked(monthlyAmount(db, codeman, fees, run, months))));
        for (int k = 0; k < months; ++k) {
            const QDate m = first.addMonths(k);
            DuesRow row(db, codeman, m.year(), m.month() - 1);
            // With keepFilled a month holding 0 still counts as free and is filled.
            if (row.exists() && run.keepFilled && row.amount() != 0) continue;
            row.store(a);
        }
        // The notes record the run as asked, even where keepFilled skipped months: first month,
        // count, and count times amount. In the example above that is 99990, not the 100000 typed
        // in.
        if (writeNotes) {
            db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고9 = ?, 참고11 = ?, 참고10 = ? WHERE rowid = ?"),
                       {first.toString(QStringLiteral("yyyy-MM")), QString::number(months),
                        QString::number(qint64(months) * a), fees.row});
        }
        // Shown by bulkMessage for the total and monthly modes, where the amount does not depend
        // on the member.
        result.lastAmount = a;
    });
    result.done = o.done;
    result.failed = o.failed;
    return result;
}

QString bulkMessage(const BulkRun& run, const BulkOutcome& o) {
    // Clamped before the conversion to int, so the label can be built from whatever count the text
    // gives.
    const QString head = QStringLiteral("%1의 %2개 데이타를 ")
                             .arg(monthsLabel(run.startMonth, int(std::clamp(text::Val(run.monthCount), 0.0, double(kMaxMonthCount)))))
                             .arg(o.done);
    switch (run.mode) {
    case AmountMode::DefaultAmount:
        return completionMessage(head, QStringLiteral("기본금액으로 적용하였습니다"), o);
    case AmountMode::CopyPrevious:
        return completionMessage(head, QStringLiteral("전월금액으로 적용하였습니다"), o);
    case AmountMode::Total:
    case AmountMode::Monthly:
        break;
    }
    return completionMessage(head, QStringLiteral("'%1'원으로 변경하였습니다").arg(o.lastAmount), o);
}

}  // namespace BulkAmounts
