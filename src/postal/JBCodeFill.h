#pragma once
// The delivery-code fill before a print: every row of the print work table
// without a delivery-code text gets one, from JBCode or from the service,
// and so does the member's own row where its text is still empty.
#include <QHash>
#include <QString>

namespace JBCodeFill {

// The cache of one print run: "Z" + postal code -> text, empty ones too.
using Cache = QHash<QString, QString>;

struct Counts {
    int n = 0;  // rows without a text at the start
    int m = 0;  // rows that received one
    int k = 0;  // of them, from the service
};

// Walks the print work table gWorkTable of gDbWork with gRsJbCode open;
// makes the cache anew. Errors end the walk, logged ("PrintHw", "psJBCodeFill").
Counts psJBCodeFill(Cache& JBApi);
// The cached web lookup; a failed one gives "" (logged) and is cached too.
QString psJBApiFind(Cache& JBApi, const QString& postalCode, const QString& address);
// The summary line in the day's log, CP949; failures ignored.
void psJBCodeLog(const QString& message);

}  // namespace JBCodeFill
