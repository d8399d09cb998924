#pragma once
// The billing period ("기간"), the notice and memo lines of the giro style,
// the payment-item text, the due date and the issue date.
#include "print/giro/GiroItemEnv.h"

#include <QDate>
#include <QString>

namespace GiroPeriodItems {

bool takes(const QString& content);

// Months the billing cycle covers beyond the first, from 분기구분: a number
// as it stands, else the letter's code less 65 ("A" 0, "C" 2); 0 when empty.
int periodLength(const QVariant& cycle);
// The billing period of a month: forward from it for advance payers, back
// to it otherwise; the month itself is one end.
struct Period {
    QDate month;     // the first of (year, month)
    QDate other;     // the other end
    bool forward = false;
};
Period periodOf(const GiroMember& m, int year, int month);
// The month's own end "yyyy.MM", the other end in otherPattern; one end
// alone when both read alike.
QString periodText(const Period& p, const QString& otherPattern = QStringLiteral("yyyy.MM"));
// "2024.11 ~ 2025.01", or the one month.
QString period(const GiroMember& m, int year, int month);
// Notice pitch by the row's size: 4 mm up to 8, 5 mm at 9, else 6 mm.
float noticePitch(const QVariant& size);
// The due date as the due text asks: the text itself when longer than two
// characters, "말일" the print month's last day, else the day of the print month.
QString dueDate(const QString& dueText, int year, int month, const QString& organisation, const QDate& workingDate);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroPeriodItems
