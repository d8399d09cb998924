#pragma once
// Items from the member record outside the dues: the photo ("그림"), the
// instalment plan ("회차", "총금액", "총회차"), the marks "헬스" and "골프",
// "동호수" and the copies of "신문월간지".
#include "print/giro/GiroItemEnv.h"

#include <QImage>
#include <QString>
#include <optional>

namespace GiroMemberItems {

// Photo 0 of the member, when the organisation prints photos ("///" in its
// name) and the file loads; never another member's.
std::optional<QImage> photo(const GiroMember& m);

// The instalment due in (year, month index), counted from 참고9 (yyyymm).
int instalment(const GiroMember& m, int year, int month);
// 참고10, the plan's total, read by the money rule (an empty text is 0); none
// for a Null value or a text that is no whole amount (never a piece of its digits).
std::optional<qint64> planTotalValue(const GiroMember& m);
// That total in the amount pattern, exact; none when there is none.
std::optional<QString> planTotal(const GiroMember& m, bool comma);
// 참고11 as stored; none for a Null value.
std::optional<QString> planCount(const GiroMember& m);
// "V" when the column's leading number is above 0.
std::optional<QString> mark(const QVariant& column);
QString buildingAndUnit(const GiroMember& m);
QString copies(const GiroMember& m);

bool takes(const QString& content);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroMemberItems
