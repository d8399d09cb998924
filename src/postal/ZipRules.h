#pragma once
// The telephone area code of a postal area, from the address of its
// register row, by one ordered rule table; and the run over the register.
#include "platform/dao/Dao.h"

#include <QString>

namespace ZipRules {

// The code of the first rule that the address matches, "00" when none does.
QString dddOf(const QString& address);

// Sets ddd of every row of the table record set from its Address, in one
// transaction. A failing row stops the run; the rows set before it are kept
// and the error is passed on.
void setAreaCodes(dao::Database& db, dao::Recordset& rows);

}  // namespace ZipRules
