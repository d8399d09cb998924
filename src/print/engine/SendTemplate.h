#pragma once
// The empty sender store that the print button copies to 보내는사람/Send.mdb.
#include <QString>

namespace SendTemplate {

QString templatePath();  // <program folder>Send60.mdb

// Makes the template when it is missing: table Send with the fourteen value
// fields, the counter LCount and one spare text field; table Pos.
void ensure();

}  // namespace SendTemplate
