#pragma once
// The postal database zipcode.mdb of the program folder: the postal register
// addr and the delivery-code table JBCode. The main screen opens it at start
// and keeps it open for the whole run.
#include "platform/dao/Dao.h"

#include <QString>
#include <QStringList>
#include <QVector>

inline dao::Database gDbZip;
inline dao::Recordset gRsAddr;    // table addr, index "zipcode"
inline dao::Recordset gRsJbCode;  // table JBCode, index "PrimaryKey"

namespace ZipDb {

// gAppPath + "zipcode.mdb"; an existing file of that name in other letter
// case is the one meant.
QString path();

// The register comes with the program; a folder without it gets the file
// with an empty register addr (zipcode, Address, ddd, Addressorgorg; index
// zipcode) so that the start-up can open it.
void ensureFile();

// The table JBCode as it is created: seven text columns, index "PrimaryKey"
// on zipcode, neither primary nor unique.
const dao::TableDef& jbCodeTable();

// The reply of the delivery-code download as the table's rows: CRs removed,
// line breaks at the end dropped, one row per non-empty line, missing
// trailing fields "" and fields after the seventh ignored. lineCount is the
// number of lines, empty ones between data lines included; 0 for a reply
// with no line.
struct JBCodeReply {
    int lineCount = 0;
    QVector<QStringList> rows;
};
JBCodeReply parseJBCodeReply(const QString& reply);

}  // namespace ZipDb

// Creates JBCode in zipcode.mdb when it is missing. Failures are logged and
// passed on.
void TableDefJBCode();
// The same before a print with delivery codes, logged as "PrintHw": it
// never ends the program; 91 and 3051 show their two-line message, any other
// error its description, and the print goes on without delivery codes.
void TableDefJBCodeForPrint();

namespace Api {

// Brings JBCode in step with the service's table (GET /api/auth/jbcode):
// nothing changes for a failed or empty download or when the table already
// holds as many rows as the reply has lines; otherwise the table is replaced
// in one transaction. A reply that does not store as delivery-code rows (a
// field longer than its column) leaves the old table and is only logged.
// Database failures are logged and handled here: 91 and 3051 end the program
// after their message, others show their description.
void gsTableDefJBCode2();

}  // namespace Api
