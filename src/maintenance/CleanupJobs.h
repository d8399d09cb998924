#pragma once
// The clean-up jobs of the main screen's menus over the member list: empty
// values (mnuNull_Click) and blanks (mnuSpace_Click). Like SumAmountFields
// they take the database, the list, the busy flag and the list's refresh.
//
// Each job runs in one transaction, each member written on its own: a member
// that cannot be written is logged (Top, the procedure) and counted; an error
// that ends the job rolls everything back and is passed on. The empty-value
// clean-up first tries the whole list in one statement.
#include "platform/dao/Dao.h"

#include <functional>

namespace Maintenance {

// Nulls become "" (text, memo) or 0; unpaid dues rows lose their date; a
// four-character postal code gets its leading 0; in the customer's data
// files 전화1 = 전화5 + 전화3 and 전화2 = 홈페이지 + 전화4. Returns the members
// that failed.
int ClearNulls(dao::Database& db, dao::Recordset& list, bool& busy, bool customerTotals,
               const std::function<void()>& reopen);

// Leading and trailing blanks off the columns 0..19. Returns the members
// that failed.
int TrimFields(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& reopen);

// Numbers that still begin with an area code of four or more characters
// get the three-digit code of the member's province: 전화1 and 전화3 by
// 주소11, 전화2 by 주소21. refresh shows the saved numbers in the list
// without rebuilding its query. Returns the members that failed.
int UpgradeAreaCodes(dao::Database& db, dao::Recordset& list, bool& busy, const std::function<void()>& refresh);

// Address line 1 of a group whose line is "" and whose postal code is six
// digits ("123456" or "123-456") becomes columns 2..4 of the register row of
// that code (addr of the postal file at registerPath), joined by blanks.
// Returns the members that failed.
int FillAddresses(dao::Database& db, dao::Recordset& list, bool& busy, const QString& registerPath,
                  const std::function<void()>& reopen);
// The register key of a postal code, "" for one of another form.
QString postalKey(const QString& code);

// The province's area code by the address's first two characters, "" for none.
QString provinceCode(const QString& address);
// The number with the area code in place of its long prefix, or the number
// as it stands when it carries a short code, no prefix, or a personal
// 050 number.
QString upgradedNumber(const QString& number, const QString& code);

}  // namespace Maintenance
