#pragma once
// The months a member has not paid, up to and including the print month or
// before it: as a list, a range with or without years, a count or a remark;
// and the work year ("년") and print month ("월").
#include "dues/GiroDues.h"
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <QVector>

namespace GiroUnpaidItems {

bool takes(const QString& content);

// "2023년11월, 12월, 2024년1월, 3월"
QString monthList(const QVector<GiroDues::Row>& rows);
// "2023.11 ~ 2024.3", or the one month.
QString range(const QVector<GiroDues::Row>& rows);
// "11-3월분", or the one month number.
QString rangeWithoutYears(const QVector<GiroDues::Row>& rows);
// "2023.11.-2024.3.월분"; twelve months from the latest for an advance
// payer whose latest unpaid amount is above 20000.
QString remark(const QVector<GiroDues::Row>& rows, bool inAdvance);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroUnpaidItems
