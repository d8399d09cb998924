/*
 * Draws the items about the last payment and about the billing month, which lies one before the
 * print month. draw turns a row's content into text through the matching function and prints it at
 * the row's place; it returns false for contents that takes refuses, leaving them to the caller.
 * The month functions rely on the month being an index from 0.
 */
#include "print/giro/GiroPaymentItems.h"

#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "print/engine/DrawPrimitives.h"
#include "shared/PassOver.h"

namespace GiroPaymentItems {

bool takes(const QString& c) {
    return c == QStringLiteral("최종입금일&입금액") || c == QStringLiteral("인출일자") || c == QStringLiteral("청구한달") ||
           c == QStringLiteral("청구년도");
}

QString lastPayment(dao::Database& db, qint64 codeman, int year, int month, bool skipZero) {
    const std::optional<GiroDues::Row> row = GiroDues::lastPaidBefore(db, codeman, GiroDues::key(year, month), skipZero);
    if (!row) return {};
    // A paid row without an amount still gives the sentence, with nothing before "원".
    const QString amount = row->amount.isNull() ? QString() : text::Format(row->amount.toDouble(), QStringLiteral("##,###,###"));
    return QStringLiteral("지난 ") + row->payDate + QStringLiteral("에 ") + amount + QStringLiteral("원 보내주셨습니다");
}

QString withdrawalDate(int month) { return billingMonth(month) + QStringLiteral("-25"); }

// Index 2 is March, so the index itself reads as the month before it; only 0 needs a case of its
// own.
QString billingMonth(int month) { return month == 0 ? QStringLiteral("12") : QString::number(month); }

// Must switch on the same index as billingMonth: for January 2025 they give "2024" and "12".
QString billingYear(int year, int month) { return QString::number(month == 0 ? year - 1 : year); }

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    if (!takes(c)) return false;
    QString t;
    passOver([&] {
        if (c == QStringLiteral("최종입금일&입금액"))
            t = lastPayment(env.memberDb, env.codeman, env.workYear, env.month, env.skipZero);
        else if (c == QStringLiteral("인출일자")) t = withdrawalDate(env.month);
        else if (c == QStringLiteral("청구한달")) t = billingMonth(env.month);
        else t = billingYear(env.workYear, env.month);
    });
    env.draw.psPrintAt(row.y, row.x, t);
    return true;
}

}  // namespace GiroPaymentItems
