#pragma once
// The last payment before the print month ("최종입금일&입금액") and the month
// before it as withdrawal date, billing month and billing year ("인출일자",
// "청구한달", "청구년도").
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

namespace GiroPaymentItems {

bool takes(const QString& content);

// "지난 <납입날짜>에 <금액>원 보내주셨습니다" for the paid row of the latest dues
// month before (year, month); "" when there is none.
QString lastPayment(dao::Database& db, qint64 codeman, int year, int month, bool skipZero);
// The month before the print month: "2-25", "2", "2024"; January gives December of the year before.
QString withdrawalDate(int month);
QString billingMonth(int month);
QString billingYear(int year, int month);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroPaymentItems
