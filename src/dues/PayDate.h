#pragma once
// Payment dates are written "yyyy.MM.dd"; older imports wrote "yyyy-MM-dd".
// Compared as text the two forms disagree ("-" sorts before "."), so every
// comparison of stored payment dates reads them through one dotted form.
#include <QString>

namespace PayDate {

// The stored date in the dotted form: "2024-03-05" reads as "2024.03.05";
// any other text comes back unchanged.
QString key(const QString& stored);

// The same reading inside SQL, for a column or expression of 금액.
QString sqlKey(const QString& column);

}  // namespace PayDate
