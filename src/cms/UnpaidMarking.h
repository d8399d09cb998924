#pragma once
// Booking a month's withdrawal results into the dues rows ("미입금처리"):
// the month paid for the automatic-transfer members the month's withdrawal
// request listed, unpaid again for each payer the result list names, and the
// earlier months of those who paid settled. One function for both screens' buttons.
#include <QList>
#include <QString>

namespace dao { class Database; }

namespace cms {

struct MarkRow {
    QString state;   // "입금여부": only "미입금" rows are booked
    QString code;    // the payer number
    QString amount;  // the amount as shown, thousands separated
};

enum class MarkScreen {
    Results,   // xfrmCMSViri: three passes
    Transfer,  // xfrmCMS: no third pass, the list amount on an existing row, unmatched rows counted
};

struct MarkOutcome {
    int count = 0;   // the list rows booked unpaid
    int failed = 0;  // rows whose change failed, logged and passed over
    int notRequested = 0;  // automatic-transfer members left unpaid: no request withdrew from them
};

// cmsMonth "yyyyMM"; payDate "yyyy.MM.dd"; rate and flat as the withdrawal
// list takes them, to know whom the month's request listed. All passes in
// one transaction; a row whose change fails is logged under source/procedure
// and passed over.
MarkOutcome markUnpaid(dao::Database& db, const QString& cmsMonth, const QString& payDate,
                       const QList<MarkRow>& rows, MarkScreen screen, double rate, bool flat, const char* source,
                       const char* procedure);

// The closing message: the count, then the members left out and the failures.
QString markedText(const MarkOutcome& out);

}  // namespace cms
