#pragma once
// One organisation's own workbooks: a member list (first sheet, members from
// row 3) and, in the same folder, a ledger workbook per member whose name
// begins with the member's six-character customer code.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace xl {
class SheetReader;
}

namespace LedgerImport {

// Calls row for every row from first on that holds a value in A..I; the
// tenth empty row in a row ends the sheet, and row 25000 is the last.
void forEachRow(const xl::SheetReader& sheet, int first, const std::function<void(int)>& row);

// The member columns of a member-list row with the fixed values of every
// added member; 일자 is the working date.
QVariantMap memberColumns(const xl::SheetReader& sheet, int row, const QDate& workingDate);

struct DuesRow {
    int year = 0;
    int month = 0;  // 0 = January
    qint32 amount = 0;
    bool paid = false;
    QString date;
};
// The dues row of a ledger row, none for a row that is not used: year 0,
// an amount of 0 or below (an empty cell among them), or a month outside
// 1..12. An amount cell that is no whole amount of a month's range (a
// letter, a decimal, an exponent, a formula's error) raises 13 or 6 naming
// the row, and the row is not written.
std::optional<DuesRow> duesRow(const xl::SheetReader& sheet, int row);

// The customer code of a ledger: the first six characters of its name.
inline QString ledgerCode(const QString& fileName) { return fileName.left(6); }

}  // namespace LedgerImport

namespace dao {
class Database;
}

namespace LedgerImport {

struct Counts {
    int members = 0;  // members added
    int dues = 0;     // dues rows written
    int failed = 0;   // rows, values and workbooks that could not be taken
    QString firstError;
};

// The first stage: every member row of the list's first sheet becomes a new
// member with record number next() in one transaction, each under its own
// savepoint; a value that cannot be stored is left out of its member and
// counted. An unreadable list raises its error and adds nothing.
void importMembers(dao::Database& db, const QString& listPath, const QDate& workingDate,
                   const std::function<qint64()>& next, Counts& counts);

// The second stage: every "*.xls" of folder (any case) whose first six
// characters name a member (memberOf gives its record number) writes its
// used rows over the member's dues rows, in one transaction, each row under
// its own savepoint. An unreadable ledger is counted among the failures.
void importLedgers(dao::Database& db, const QString& folder,
                   const std::function<std::optional<qint64>(const QString&)>& memberOf, Counts& counts);

// "결합이 완료되었습니다." with the counts and the failed-rows line.
QString closingMessage(const Counts& counts);

}  // namespace LedgerImport
