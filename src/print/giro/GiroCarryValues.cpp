/*
 * Works out the text that a carry-over row stores for each layout item of one member's slip.
 * firstPass goes over the row's contents and leaves the largest amount, the surcharge and a
 * starting slip amount in RowState; itemValue then reads and overwrites that state item by item,
 * so the order of the items matters. MemberState carries the balance and the total figure from
 * slip to slip, and the arrears are cached in the slip and its owner.
 */
#include "print/giro/GiroCarryValues.h"

#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/giro/GiroArrears.h"
#include "print/giro/GiroCarryTexts.h"
#include "print/giro/GiroCodeItems.h"
#include "print/giro/GiroColumnItems.h"
#include "print/giro/GiroMemberItems.h"
#include "print/giro/GiroNumberItems.h"
#include "print/giro/GiroPaymentItems.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

namespace GiroCarryValues {

namespace {

// Read once a slip; a read that failed is tried again by the next item.
QVector<GiroDues::Row> arrearsOf(dao::Database& db, const Slip& slip, const Settings& s) {
    if (slip.arrears) return *slip.arrears;
    QVector<GiroDues::Row> rows;
    passOver([&] {
        const int bound = GiroDues::key(slip.year, slip.month);
        if (!slip.owner) {
            rows = GiroDues::arrears(db, slip.member.codeman(), bound, s.skipZero());
        } else {
            // The owner holds the member's whole keyed list after the first slip that asks; later
            // slips only cut it at their own month. The field is mutable because the slip sees its
            // owner as const.
            std::optional<QVector<GiroDues::KeyedRow>>& all = slip.owner->arrears;
            if (!all) all = GiroDues::arrearsKeyed(db, slip.member.codeman(), s.skipZero());
            rows = GiroDues::cutAt(*all, bound, false);
        }
        // Stays last in the block: set before the read, it would keep a failed read as an empty
        // list.
        slip.arrears = rows;
    });
    return rows;
}

double feeAdded(const QVector<GiroDues::Row>& rows, double rate) {
    double sum = 0;
    for (const GiroDues::Row& r : rows) {
        const double a = r.amount.toDouble();
        sum += rate == 0 ? a : a * rate / 100 + a;
    }
    return sum;
}

// The flat fee goes by the number of rows and ignores withAmount: three rows give 1200. Otherwise
// one row of 10000 at 3 percent gives 10300 with the amount and 300 without.
double flatOrFees(const QVector<GiroDues::Row>& rows, const Settings& s, bool withAmount) {
    if (s.flatFee()) return 400.0 * rows.size();
    if (withAmount) return feeAdded(rows, s.rate);
    double sum = 0;
    for (const GiroDues::Row& r : rows) sum += r.amount.toDouble() * s.rate / 100;
    return sum;
}

std::optional<double> duesAmount(const Slip& slip) {
    if (!slip.dues || slip.dues->amount.isNull()) return std::nullopt;
    return slip.dues->amount.toDouble();
}

bool above(double amount, const std::optional<double>& largest) { return amount > largest.value_or(0); }

QString memberColumn(const QString& item, const GiroMember& m, const Settings& s) {
    // The dereference needs an item that reference() accepts with the same itemCount; itemValue
    // checks that first.
    const int n = *GiroColumnItems::reference(item, s.itemCount);
    // The plain form of columns 3 to 8 follows 배달장소, where a value other than 0 or 1 gives an
    // empty text; the "_" form takes the column as stored.
    if (n >= 3 && n <= 8 && !item.endsWith(u'_')) {
        const QString place = m.text(QStringLiteral("배달장소"));
        return GiroColumnItems::addressOf(m, n, place == QStringLiteral("0"), place == QStringLiteral("1"));
    }
    return m.text(n);
}

}  // namespace

QString amountA(double amount, bool comma, int width) {
    return text::alignRight(text::Format(amount, comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0")),
                            width);
}

RowState firstPass(const QStringList& contents, dao::Database& db, const Slip& slip, const Settings& s) {
    RowState r;
    for (const QString& c : contents) {
        passOver([&] {
            if (c == QStringLiteral("금액")) {
                if (const auto a = duesAmount(slip); a && above(*a, r.largest)) r.largest = *a;
                r.surcharge = 0;
            } else if (c == QStringLiteral("미수포함금액")) {
                r.slipAmount = feeAdded(arrearsOf(db, slip, s), s.rate);
                if (const auto a = duesAmount(slip)) {
                    // The surcharge is taken on the slip's own dues, not on the arrears: arrears
                    // of 10000 at 3 percent and dues of 5000 at 2 percent give a slip amount of
                    // 15300 and a surcharge of 100.
                    r.surcharge = s.surchargeRate == 0 ? 0 : *a * s.surchargeRate / 100;
                    r.slipAmount += *a;
                }
                if (above(r.slipAmount, r.largest)) r.largest = r.slipAmount;
            } else if (c == QStringLiteral("미수금액")) {
                r.slipAmount = flatOrFees(arrearsOf(db, slip, s), s, true);
                if (above(r.slipAmount, r.largest)) r.largest = r.slipAmount;
            }
        });
    }
    // Later items start from the largest amount, not from the one computed last.
    if (r.largest && *r.largest != 0) r.slipAmount = *r.largest;
    return r;
}

QString itemValue(const QString& item, dao::Database& db, const Slip& slip, MemberState& member, RowState& row,
                  const Settings& s) {
    const GiroMember& m = slip.member;
    QString v;
    passOver([&] {
        if (GiroColumnItems::reference(item, s.itemCount)) {
            v = memberColumn(item, m, s);
        } else if (item == QStringLiteral("금액")) {
            if (slip.dues && !slip.dues->amount.isNull()) v = amountA(slip.dues->amount.toDouble(), s.comma, 10);
        } else if (item == QStringLiteral("납입후잔액")) {
            // Every evaluation moves the running sum on: an unpaid total of 50000 and dues of
            // 10000 a slip leave 40000, then 30000. A slip without dues repeats the last balance.
            if (const auto a = duesAmount(slip)) member.runningSum += *a;
            v = amountA(member.unpaidTotal - member.runningSum, true, 15);
        } else if (item == QStringLiteral("우편번호")) {
            v = m.text(m.deliveredHome() ? QStringLiteral("우편번호2") : QStringLiteral("우편번호1"));
        } else if (item == QStringLiteral("회차")) {
            if (!m.named(QStringLiteral("참고9")).isNull())
                v = QString::number(GiroMemberItems::instalment(m, slip.year, slip.month));
        } else if (item == QStringLiteral("회차자동증가")) {
            v = QString::number(qint64(s.startNumber) + member.monthCounter - 1);
        } else if (item == QStringLiteral("총금액")) {
            bool shown = true;
            // A figure other than 0 is kept for the member's later slips. With 0, a Null 참고10
            // prints 0, while a plan without a value leaves the item blank.
            if (member.totalFigure == 0 && !m.named(QStringLiteral("참고10")).isNull()) {
                const std::optional<qint64> plan = GiroMemberItems::planTotalValue(m);
                shown = plan.has_value();
                member.totalFigure = plan.value_or(0);
            }
            if (shown)
                v = text::alignRight(s.comma ? groupedAmount(member.totalFigure) : QString::number(member.totalFigure), 15);
        } else if (item == QStringLiteral("총회차")) {
            v = GiroMemberItems::planCount(m).value_or(QString());
        } else if (item == QStringLiteral("미수포함금액")) {
            // Kept in the row because 납기후 금액 builds on the slip amount left by the items before
            // it.
            row.slipAmount = feeAdded(arrearsOf(db, slip, s), s.rate) + duesAmount(slip).value_or(0);
            v = amountA(row.slipAmount, s.comma, 10);
        } else if (item == QStringLiteral("미수금액")) {
            row.slipAmount = flatOrFees(arrearsOf(db, slip, s), s, true);
            v = text::alignRight(
                text::Format(row.slipAmount, s.comma ? QStringLiteral("##,###,###") : QStringLiteral("########")), 10);
        } else if (item == QStringLiteral("최종입금일&입금액")) {
            v = GiroPaymentItems::lastPayment(db, m.codeman(), s.workYear, s.month, s.skipZero());
        } else if (item == QStringLiteral("납기후 금액")) {
            if (row.slipAmount == 0) return;
            v = amountA(row.slipAmount + row.surcharge, s.comma, 10);
            QString digits = v;
            // Compares the rounded figure as printed: 15300 and a surcharge of 100 make the
            // largest amount 15400. digits is a copy, so v keeps its commas.
            const double shown = text::Val(Gm::Su(digits));
            if (shown > row.slipAmount) row.largest = shown;
        } else if (item == QStringLiteral("전월까지미납액")) {
            row.slipAmount = GiroArrears::principal(db, m.codeman(), slip.year, slip.month, s.skipZero());
            v = amountA(row.slipAmount, s.comma, 10);
        } else if (item == QStringLiteral("전월까지연체료")) {
            row.slipAmount = flatOrFees(arrearsOf(db, slip, s), s, false);
            v = amountA(row.slipAmount, s.comma, 10);
        } else if (Gm::RightH(item, 8) == QStringLiteral("고객코드")) {
            // The 8 counts each Hangul letter as two, so this matches the last four letters.
            v = GiroCodeItems::customerCode(m);
        } else if (item == QStringLiteral("고객코드(년월포함)")) {
            v = GiroCodeItems::codeWithMonth(m, s.workYear, s.month);
        } else if (item == QStringLiteral("전자납부번호")) {
            v = GiroNumberItems::paymentNumber(GiroCodeItems::codeWithMonth(m, s.workYear, s.month), true);
        } else if (const auto t = GiroCarryTexts::value(item, db, slip, member, s)) {
            v = *t;
        } else {
            v = Gm::Trim(item);
        }
    });
    return v;
}

QString ocrKey(const GiroMember& m, int year, int month, const QString& organisation) {
    const QString code = GiroCodeItems::customerCode(m);
    // The month counts from 0: code 12345 with 2024 and 2 gives 12345202403, or 20240312345 with
    // the year first.
    const QString ym = QString::number(year) + text::Format(month + 1, QStringLiteral("00"));
    return organisation.contains(QStringLiteral("청솔유통")) ? ym + code : code + ym;
}

QString largestText(const RowState& row) {
    if (!row.largest) return {};
    return text::Format(*row.largest, QStringLiteral("0"));
}

}  // namespace GiroCarryValues
