#pragma once
// What the record form's entry boxes do with keys and on leaving, without a
// window: the characters a box's role accepts and the separators it adds,
// the move that Enter and the arrows make, and the cuts, completions and
// checks made when a box is left. The main screen's handlers call these.
#include "members/MemberList.h"

#include <QDate>
#include <QString>
#include <functional>
#include <qnamespace.h>
#include <optional>

class FieldRoleMenus;
namespace dao {
class Database;
class Recordset;
}  // namespace dao

// The entry box that last got or lost the focus.
inline int gFocusBox = 0;

namespace EntryRules {

// The entry boxes: 0..33 hold the member's columns, 34 is the join date of
// the dues panel, which always behaves as a date box.
inline constexpr int kBoxCount = 35;
inline constexpr int kDateBox = 34;
inline constexpr int kDateBoxLength = 49;  // the dues panel's date box holds no column

// The roles the key and leave rules read for one box.
struct BoxRoles {
    bool tel = false;      // boxes 0..19
    bool nal = false;      // boxes 0..33; box 34 always
    bool jumin = false;    // boxes 0..19
    bool sametxt = false;  // boxes 0..19
};
BoxRoles boxRoles(const FieldRoleMenus& menus, int box);

// True when the trimmed value holds a "-".
bool HiPon(const QString& value);

// --- keys ------------------------------------------------------------------

// The character code of a key press as the rules see it: the control codes of
// Ctrl+letter, 13 for Enter, 8 for Backspace, 27 for Esc, else the typed
// character; 0 for a key that types nothing (arrows, Tab, Delete).
int keyAscii(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// What a typed character does to a box.
struct KeyOutcome {
    bool discard = false;           // the character is dropped
    QString message;                // shown first, when not empty
    std::optional<QString> text;    // the box's new text, caret at its end
};
// text is the box's text before the character goes in.
KeyOutcome keyPress(int box, const BoxRoles& roles, const QString& text, int keyAscii);

// Where Enter, the arrows and Esc send the focus from a box.
struct Move {
    enum Kind { None, Focus, Save, Tab, BackTab, Cancel } kind = None;
    int box = -1;  // for Focus
};
// tabStop(i) and visible(i) tell about box i.
Move keyDownMove(int box, int key, const std::function<bool(int)>& tabStop,
                 const std::function<bool(int)>& visible);

// --- leaving a box -----------------------------------------------------------

// The text cut to maxBytes bytes (a split double-byte character as a blank),
// or nothing when it fits.
std::optional<QString> lengthCut(const QString& text, int maxBytes);

// The last number of a telephone box with its hyphen; "" for a number that
// got its area-code hyphen and nothing more.
QString completeTelephone(const QString& text);

// True when the first ten characters are empty or a ten-byte date with eight
// digits; any separator passes, ranges are not checked.
bool dateAccepted(const QString& text);
QString dateMessage(const QDate& today);

// True when a non-empty text is no resident registration number.
bool residentNumberRejected(const QString& text);

// The address lookup of a first address line searches only a text that was
// changed since the box got the focus, holds more than one character and no
// more than three blanks.
bool zipLookupUnchanged(const QString& text, const QString& focusText);
bool zipLookupDeclinesText(const QString& text);

// --- duplicate check -------------------------------------------------------

// The members whose column `field` equals value, as the query's text and value.
SqlCond duplicateQuery(const QString& field, const QString& value);
// Empties 중복테이블 of db and copies every row of found into it, field k to
// field k, in one transaction; the rows copied.
// The INSERT of a row into 중복테이블's first n columns, one mark each, and,
// where the table has it, one more for the member's row after them.
struct DuplicateInsert {
    QString sql;
    int columns = 0;        // the copied columns
    bool memberRow = false;  // the row id goes last
};
DuplicateInsert duplicateInsert(dao::Database& db, int n);
int fillDuplicateTable(dao::Database& db, dao::Recordset& found);
// The list condition that shows one member alone.
SqlCond memberAlone(qint64 codeman);

// --- bulk amount entry -------------------------------------------------------

// The access code of the bulk amount entry: kept protected in the program
// folder (amountcode.sec), 5087 while none was set.
QString amountEntryCode();
void setAmountEntryCode(const QString& code);
// True when the typed answer reads as the code's number.
bool amountCodeMatches(const QString& typed);

}  // namespace EntryRules
