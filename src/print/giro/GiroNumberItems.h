#pragma once
// The electronic payment number, the giro number, the month and its quarter,
// and the items of the publisher whose members take "가람", "벼리" or both.
#include "dues/GiroDues.h"
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <QVector>
#include <optional>

namespace GiroNumberItems {

bool takes(const QString& content);

// The code with year and month ("고객코드(년월포함)"), cut to 14 and dashed
// before the 5th and 9th, and with thirdDash before the 13th.
QString paymentNumber(const QString& codeWithMonth, bool thirdDash = false);
// Right-aligned in 7 places.
QString giroNumberText(const QString& giroNumber);
// "1".."4"; no month chosen (-1) counts as the first quarter.
QString quarter(int month);
// The running amount, halved for "가람벼리", whole for the item's own group;
// right-aligned to ten ("" for any other group).
QString publicationAmount(const QString& group, bool second, qint32 running, bool comma);
// 비고2 or the month number, padded to 5 before "월분" (style 2) or centred in 12 bytes.
QString subscriptionPeriod(const GiroMember& m, int month, int styleIndex);
// "24.3" for one month (three blanks in front), "23.11~24.3" for a span; "" without unpaid months.
QString unpaidSpan(const QVector<GiroDues::Row>& rows);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroNumberItems
