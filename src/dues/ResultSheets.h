#pragma once
// Marking dues paid from the result workbooks that offices download: the
// withdrawal result of the CMS service, the statement of the bank account
// and the withdrawal result of a bank's automatic transfer. Each data row
// names the payer by customer code (참고14); the row's amount pays the month
// it is for and, when it covers more, earlier unpaid months.
//
// No window here: the caller chooses the file (see ResultSheetCommands.h).
#include "platform/dao/Dao.h"
#include "platform/xl/SheetReader.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace ResultSheets {

enum class Variant { Cms, Bank, AutoTransfer };

// What tells the three sheets apart. Columns count from 1 (A = 1, AA = 27).
struct SheetLayout {
    const char* lastFolderFile;  // in the program folder
    int headingColumn;           // of row 1
    const char* heading;
    const char* refusal;
    int endColumn;  // the first empty cell from row 2 down ends the data rows
    int codeColumn;
    int amountColumn;
    int dateColumn;
};
const SheetLayout& layoutOf(Variant v);

inline constexpr int kMaxDataRows = 25000;

// Accounts whose dues tables also keep the amount received for a month.
// One list, kept here until the main screen's account lists carry it.
const QStringList& receivedAmountAccounts();

// One data row as the variant reads it.
struct DepositRow {
    bool payment = false;  // the variant's payment test
    QString code;          // customer-code cell
    qint64 amount = 0;     // the amount cell by the money rule; 0 when empty or refused
    bool amountRefused = false;  // the cell holds something that is no whole amount: the row fails
    bool dateOk = false;   // the date cell holds a real date at the stated positions
    int year = 0;          // deposit month: year and 0-based month
    int month = 0;
    QString payDate;  // "yyyy.MM.dd"
    QString note;     // CMS: text of F
    QString result;   // the withdrawal result cell (CMS Q, automatic transfer I); none in a bank statement
};
DepositRow readRow(Variant v, const xl::SheetReader& sheet, int row);

// The data rows: from row 2 up to the first empty cell of the ending column,
// at most kMaxDataRows.
int dataRowCount(Variant v, const xl::SheetReader& sheet);

struct Outcome {
    enum class End { Refused, NoRows, Done };
    End end = End::Done;
    int marked = 0;  // rows counted
    int failed = 0;  // payment rows that could not be marked (logged)
    int alreadyPaid = 0;  // payment rows for a month already paid: passed over (logged)
    int noMember = 0;     // payment rows whose customer code finds no member: passed over (logged)
    int notPayment = 0;   // rows that fail the payment test ("출금실패"): passed over (logged)
};

// The lines that name the rows passed over, one for each kind there is.
QString passedOverLines(const Outcome& o);

// How the rows are booked: together, by a few statements over the whole
// sheet, or each row by itself. Both give the same marks; the row-by-row way
// also books what the statements leave to it.
enum class Booking { Together, RowByRow };

// Every member's customer code as the number it reads as, with the first
// member in stored order for it (0 and no number left out), and what the
// file looked like then.
struct MemberCodes {
    struct Found {
        qint64 member;  // row id
        qint64 c;
        bool wholeC;  // the member number read as a whole number
    };
    // Numeric code -> the first member in stored order with it: read in two
    // halves, an earlier half's member counts before a later half's.
    const Found* find(double num) const {
        auto f = first.constFind(num);
        if (f != first.constEnd()) return &*f;
        f = later.constFind(num);
        return f != later.constEnd() ? &*f : nullptr;
    }
    QHash<double, Found> first, later;
    dao::Database::Mark seen;
};
MemberCodes readMemberCodes(dao::Database& db);

// Marks the sheet's payments in db: one transaction for the run; a row that
// fails leaves nothing of its marks. sheet null means the workbook could not
// be read (refused). Errors of single rows are logged under source/procedure
// and counted. codes: the members' codes read before, used for a booking
// together when nothing was written to the file since.
Outcome markSheet(dao::Database& db, Variant v, const xl::SheetReader* sheet, const QString& accountId,
                  const char* procedure, Booking booking = Booking::Together, const MemberCodes* codes = nullptr);
// The same for the workbook at workbookPath, read on a thread of its own while
// the members' codes are read; one that cannot be read is refused.
Outcome markWorkbook(dao::Database& db, Variant v, const QString& workbookPath, const QString& accountId,
                     const char* procedure, Booking booking = Booking::Together);

// The dues rows whose amount is not a whole number of at least 0 (below 0,
// a fraction, a text): the condition of the index that finds the few members
// who have such a row. For every other member an unpaid sum is not 0 as soon
// as one month of it is.
QString oddAmounts();

// The whole job after the file is chosen: progress note, the workbook, the
// marking, and the messages the user sees.
Outcome run(dao::Database& db, Variant v, const QString& workbookPath, const QString& accountId,
            const char* procedure);

}  // namespace ResultSheets
