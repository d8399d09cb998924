#pragma once
// The dues rows that carry a date, held by two indexes of 금액: the paid
// rows and the unpaid rows apart. An unpaid row's date is what the Null
// clean-up takes away; kept apart, those rows are few and close together,
// and taking them out leaves the paid rows' index as it was.
#include <QString>

namespace DatedDues {

inline const QString kUnpaidIndex = QStringLiteral("미납날짜");
inline QString paidRows() { return QStringLiteral("납입날짜 <> '' AND 납입여부 IS NOT 0"); }
// "+" keeps a search from taking the paid-state index for the unpaid rows'
// term, where the date's range through this index finds far fewer rows.
inline QString unpaidRows() { return QStringLiteral("납입날짜 <> '' AND +납입여부 = 0"); }

}  // namespace DatedDues
