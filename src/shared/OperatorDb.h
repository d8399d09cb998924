#pragma once
// The operator's two SQL Server databases (the account database and the SMS
// sending database): their connection settings, read at start-up and held
// in memory for the run. Servers and database names are plain hoewon.ini
// settings ("operatorDb/..."); logins, passwords and the password key are
// protected settings (<name>.sec); nothing of them is written, shown or logged.
#include "platform/odbc/Odbc.h"

#include <QString>

inline QString gAcctDbServer, gAcctDbName, gAcctDbLogin, gAcctDbPassword;
inline QString gSmsDbServer, gSmsDbName, gSmsDbLogin, gSmsDbPassword;

// Reads the eight settings; each is "" when not configured.
void loadOperatorDbSettings();

namespace OperatorDb {

// The account database and the SMS database as connection settings
// (hoewon.ini "operatorDb/driver", default "FreeTDS"; "operatorDb/driverOptions"
// for further keywords). AppError odbc::kFailed when the database has no server
// and no database name (an office installation).
odbc::ConnectionSpec accountDb();
odbc::ConnectionSpec smsDb();

// The server's password function ("operatorDb/passwordFunction", default
// "dbo.AES_Encript"), accepted only as a plain name: letters, digits and "_",
// with at most one ".". AppError 5 otherwise.
QString passwordFunction();

// The 62-character key of that function (protected setting "acctDbKey").
QString passwordKey();

}  // namespace OperatorDb
