#pragma once
// Rows that name a member column by its number: three digits, a blank and
// the caption ("019 그룹"); a "_" at the end picks the variant.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <functional>
#include <optional>

namespace GiroColumnItems {

// The column number when the text is a reference to one of the item list's
// itemCount entries.
std::optional<int> reference(const QString& content, int itemCount);

// The number form applies: the column is marked numeric, lies beyond the
// marks (above 33), or is one of 10..15 in a "푸른들" member file.
bool numberForm(int n, const std::function<bool(int)>& numberField);
// The column's digits as a plain number, right-aligned to ten; ten blanks
// for a Null value.
QString numberText(const QVariant& value);

// Both address sets print the delivery address: 3..5 give n or n + 3,
// 6..8 give n − 3 or n; "" when the chosen set's first line is empty. Each
// road says which 배달장소 picks which set.
QString addressOf(const GiroMember& m, int n, bool company, bool home);
// The slips' choice: any value but "1" the company, "1" home, none neither.
QString chosenAddress(const GiroMember& m, int n);
// 회사명 for company delivery with 인쇄추가 "1", else "".
QString companyLine(const GiroMember& m);
// The name, cut to 7 characters left of 60 mm for the accounts that ask it.
QString name(const GiroMember& m, float x);
// The months paid for from column 19 and the print month: "11~1월분".
QString paymentPeriod(const GiroMember& m, const QString& monthText);
// The leading number of the column in the amount pattern, right-aligned to ten.
QString columnAmount(const QVariant& value, bool comma);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroColumnItems
