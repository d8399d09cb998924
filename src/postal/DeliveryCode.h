#pragma once
// The delivery code of a postal code, as the member record keeps it in 참고12:
// read from the local delivery-code table JBCode, never from the service.
#include "platform/dao/Dao.h"

#include <QString>

namespace DeliveryCode {

// The current row of a JBCode record set as the member record keeps it:
// bdkuk_no "|" jjkuk_no "(" jjkuk_name ") " bdkuk_no "(" bdkuk_name ") "
// jbTeam_no " " jbKu_no, each field trimmed.
QString text(const dao::Recordset& jbCode);

// The postal code without "-" and surrounding blanks looked up in jbCode (a
// table record set on the index PrimaryKey): the row's text, or "" when the
// code is not five characters long or the table has no such row.
QString forPostalCode(dao::Recordset& jbCode, const QString& postalCode);

}  // namespace DeliveryCode
