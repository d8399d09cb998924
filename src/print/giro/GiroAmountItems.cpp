/*
 * Finds the dues row behind an amount item and hands its formatted text to GiroAmountDrawing. draw
 * serves the plain and received amounts itself and passes the tax-split items to GiroTaxItems. A
 * month without a row and a row without an amount are kept apart: the first prints "0", the second
 * blanks.
 */
#include "print/giro/GiroAmountItems.h"

#include "print/giro/GiroDuesMemo.h"
#include "dues/GiroDues.h"
#include "platform/text/Format.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroTaxItems.h"
#include "shared/PassOver.h"

#include <QStringList>

namespace GiroAmountItems {

namespace {

bool isReceived(const QString& c) { return c.endsWith(QStringLiteral("영수금액")); }

std::optional<GiroDues::Row> lookup(const QString& content, const GiroSlipEnv& env) {
    int year = env.workYear;
    int month = env.month;
    // A received amount belongs to the month before the print month. Months count from 0, so
    // January 2024 (month 0) looks up month 11 of 2023.
    if (isReceived(content)) {
        if (month == 0) {
            year -= 1;
            month = 11;
        } else {
            month -= 1;
        }
    }
    return GiroDuesMemo::row(env.memberDb, env.codeman, year, month, env.skipZero);
}

QString pattern(const QString& content, const GiroSlipEnv& env) {
    return env.comma || content.startsWith(u'_') ? QStringLiteral("##,###,##0") : QStringLiteral("#######0");
}

}  // namespace

bool inGroup(const QString& c) {
    static const QStringList kGroup = {
        QStringLiteral("금액"),           QStringLiteral("금액(공급가액)"),      QStringLiteral("금액(세액)"),
        QStringLiteral("금액당월(공급가액)"), QStringLiteral("금액당월(세액)"),      QStringLiteral("_금액"),
        QStringLiteral("_금액(공급가액)"),  QStringLiteral("_금액(세액)"),         QStringLiteral("_금액당월(공급가액)"),
        QStringLiteral("_금액당월(세액)"),  QStringLiteral("_영수금액"),           QStringLiteral("영수금액")};
    return kGroup.contains(c);
}

std::optional<QString> amountText(const QString& content, GiroSlipEnv& env) {
    std::optional<GiroDues::Row> found;
    // A lookup that fails leaves found empty and is drawn like a missing row.
    passOver([&] { found = lookup(content, env); });
    if (!found) return std::nullopt;
    // Tested before the amount, so an unpaid previous month shows "0" even when its amount is
    // Null.
    if (isReceived(content) && found->paid != 1) return QStringLiteral("0");
    if (found->amount.isNull()) return QString();
    return text::Format(found->amount.toDouble(), pattern(content, env));
}

bool draw(const GiroItemRow& row, GiroSlipEnv& env) {
    const QString& c = row.content;
    if (!inGroup(c)) return false;
    if (c == QStringLiteral("금액") || c == QStringLiteral("_금액") || isReceived(c)) {
        const std::optional<QString> text = amountText(c, env);
        if (text) GiroAmountDrawing::drawAmount(row, env, *text);
        else GiroAmountDrawing::drawMissing(row, env);
        return true;
    }
    // The row belongs to this group whatever the call returns, so true is returned regardless.
    GiroTaxItems::draw(row, env);
    return true;
}

}  // namespace GiroAmountItems
