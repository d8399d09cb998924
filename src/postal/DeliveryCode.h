#pragma once
// The delivery code of a postal code, as the member record keeps it in 참고12:
// read from the local delivery-code table JBCode, never from the service.
#include "platform/dao/Dao.h"

#include <QString>

namespace DeliveryCode {

// The fields of a JBCode row.
struct Row {
    QString jjkuk_no, jjkuk_name, bdkuk_no, bdkuk_name, jbTeam_no, jbKu_no;
};

// A row as the member record keeps it: bdkuk_no "|" jjkuk_no "(" jjkuk_name
// ") " bdkuk_no "(" bdkuk_name ") " jbTeam_no " " jbKu_no, each field
// trimmed. A row's key is always the office number.
QString rowText(const Row& row);
// The current row of a JBCode record set, through rowText.
QString text(const dao::Recordset& jbCode);

// The reply of the delivery-code service (code TAB first name TAB second
// name) as the same text: a code of nine or more characters split into
// centre, office, team and district, keyed by the office (and the team, for
// the accounts of the office-team key list); a shorter one as
// code "|" first name "(" second name ")"; "" for no code.
QString answerText(const QString& reply, const QString& userId);
// Whether the account keys its web answers by office and team.
bool officeTeamKey(const QString& userId);

// The postal code without "-" and surrounding blanks looked up in jbCode (a
// table record set on the index PrimaryKey): the row's text, or "" when the
// code is not five characters long or the table has no such row.
QString forPostalCode(dao::Recordset& jbCode, const QString& postalCode);

}  // namespace DeliveryCode
