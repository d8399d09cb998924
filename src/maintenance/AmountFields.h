#pragma once
// The bulk amount entry of the main screen: every listed member's fee column
// (position 17, 비고1) becomes the sum of the numbers in the columns beside
// it (16, 이메일, and 18, 비고2).
#include <QVariant>
#include <functional>

namespace dao {
class Database;
class Recordset;
}  // namespace dao

namespace Maintenance {

// Walks list (a record set of db's member table) from its first row to its
// end in one transaction, with the progress note "금액 입력중..." and busy set;
// then runs reopen (the list's refresh) and clears busy. A row that cannot be
// written (a column beside it that is no amount among them) keeps its value
// and is logged with its member number; the walk ends at the end of the list or when the
// list can no longer be read.
void SumAmountFields(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& reopen);

// The number a column holds as the sum reads it, by the money rule: 0 when
// it is empty; a text that is no amount raises 13 and the member keeps its fee.
qint64 amountOf(const QVariant& value);

}  // namespace Maintenance
