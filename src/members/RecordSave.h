#pragma once
// The record save of the main screen without its window: what the screen
// shows of one member goes in as values, the member row and the dues rows of
// the work year go into the member database, and what the screen must show
// afterwards comes back.
#include "dues/DuesRows.h"
#include "members/WriteGuard.h"
#include "platform/dao/Dao.h"
#include "shared/ErrLog.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace RecordSave {

// The record form of one member as the save reads it.
struct MemberValues {
    std::array<QString, 34> boxes;   // txtData(0..33), box i = column i
    bool excludedFromPrint = false;  // xChkPrint
    bool companyNameMark = false;    // ChkAdd
    bool companyAddress = true;      // OptWhere(0) "회사"; else "자택"
    int kaeIndex = 0;                // list index of xCboKae, -1 for none
    bool paying = true;              // OptKum(0) "유료"; else "무료"
    bool payBefore = true;           // xOptSunNap(0) "선납"; else "후납"
    QString memo1, memo2;            // RtxtData(0), RtxtData(1)
};

// One month of the dues panel: amount box, date box and paid tick.
struct MonthValues {
    QString amount;
    QString date;
    bool paid = false;
};
using YearDues = std::array<MonthValues, 12>;

// The open member database and the record sets the save works through.
struct Tables {
    dao::Database& db;
    dao::Recordset& list;         // the member list (Data1)
    dao::Recordset& rsAmount;     // 금액, index PrimaryKey
    dao::Recordset& rsJbCode;     // JBCode, index PrimaryKey; may be closed
    dao::Recordset& rsMemberTbl;  // 회원명부, index codeman
    // What the form shows of the member being changed: a change is refused
    // unless the guard finds it stored as shown (its row, its months of the
    // work year).
    const WriteGuard::Shown* shown = nullptr;
};

// --- the single steps -------------------------------------------------------

// One more than the greatest leading number of all customer codes, as a plain
// number; "" when the table gives none (no member).
QString nextCustomerCode(dao::Database& db);
// More than 10 characters in what Gm::Su keeps of the code.
bool customerCodeTooLong(const QString& code);
// Members holding the code (compared as the table compares text), leaving
// out the member numbered except.
int customerCodeHolders(dao::Database& db, const QString& code, std::optional<qint64> except = {});

// Writes the member's columns into the row open for change or addition, in
// the order the save writes them: 입력일시, columns 0..33, the memos and the
// flag columns, then 참고12 = deliveryCode.
void writeMemberColumns(dao::Recordset& row, const MemberValues& v, const QString& deliveryCode);
// The same for the save of the date-search mode: columns 0..32 only, so the
// customer code stays as stored and 참고12 takes box 31 as typed.
void writeMemberColumnsKeepingCode(dao::Recordset& row, const MemberValues& v);

// Writes each month that has an amount or a date; a month whose two boxes
// are empty keeps its stored row. A month that fails is logged and the
// others still go; the months that failed (0-based) come back, with the
// first error.
struct DuesFailures {
    QVector<int> months;
    ErrInfo first;
};
DuesFailures writeYearDues(dao::Recordset& rsAmount, qint64 memberNo, int year, const YearDues& dues);

// --- the two saves ----------------------------------------------------------

enum class Outcome {
    Saved,
    CodeTaken,    // another member holds the customer code
    CodeTooLong,  // more than 10 digits
    NotStored,    // the member row could not be stored: error says why
    NothingDone,  // date-search save with nothing it may write
};

struct Result {
    Outcome outcome = Outcome::NothingDone;
    QString customerCode;           // box 33 as the save left it
    std::optional<qint64> codeman;  // the member's number, once known (gLblNo)
    ErrInfo error;                  // NotStored
    DuesFailures dues;              // months that did not store
    // Saved with shown given: its months with each month the save wrote as
    // it now stands, to be shown from here on.
    std::optional<DuesRows::YearRows> shownDues;
    // An edited member's list row as the save stored it, read before the
    // commit: what the form shows from here on.
    std::optional<QVariantList> listRow;
};

// The main save. newRoad: a new member is added to the list; otherwise the
// list's current row is changed. An empty customer code is filled first; a
// new member's code must be free, an edited member's only when it differs
// from the stored one; a code of more than 10 digits is refused. The
// delivery code comes from the postal code of the address the member prints
// to (rsJbCode closed or failing gives ""). Dues rows are written only after
// the member row is stored. A refused or failed save leaves nothing stored
// and no edit open. The whole save is one transaction: a file another
// program writes to waits the busy time-out, then NotStored with 3008; an
// edited member refused by the guard (changed behind the form, months not of
// the work year shown) gives NotStored with the write conflict (3197) and
// writes nothing; a member deleted behind the list gives NotStored with 3167.
Result save(const Tables& t, bool newRoad, const MemberValues& v, const YearDues& dues, int year);

// The save of the date-search mode: changes the member table's row of the
// list's current member (found by codeman in rsMemberTbl) and its dues;
// never adds a member. Nothing at all with an empty box 33 or with editRow
// false (new-record mode or an empty list). One transaction, refused as the
// main save is by the guard, and with 3167 when the member is gone.
Result saveKeepingCode(const Tables& t, bool editRow, const MemberValues& v, const YearDues& dues, int year);

// Makes the member table's row of the list's current member current in table
// (a table record set of 회원명부); false when it is not there. Two members may
// share a number, so a list over the member table (an editable one, whose
// bookmarks are its rows) finds it by its row, also when it joined the file
// after table was opened; any other list by its number, as the index has it.
bool seekListMember(dao::Recordset& table, const dao::Recordset& list);

}  // namespace RecordSave
