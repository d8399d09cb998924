#pragma once
// The conditions a search stacks on the member list, and the stack's steps:
// save-and-clear, push, count check, restore and show. Every word and range
// end is a bound value of its condition; the texts keep their pieces as the
// list's readers expect them (" where " in slot 0, " and " after it).
#include "platform/dao/Dao.h"
#include "shared/SqlCond.h"

#include <QString>
#include <functional>

namespace FindConditions {

// The comparison as the dialogs hand it over in gFindMode.
inline const QString kLike;                              // "비슷"
inline const QString kNot = QStringLiteral(" not ");     // "아님"
inline const QString kSame = QStringLiteral("Same");     // "같음"
inline const QString kStart = QStringLiteral("  ");      // "시작"
inline const QString kPosition = QStringLiteral("Position");  // "위치"

// " where " for slot 0, " and " for a later one.
QString connective(int slot);

// A column name read from the open file, quoted as it must stand in SQL text.
QString column(const QString& name);

// The word condition of one column (the word bound).
SqlCond word(int slot, const QString& column, const QString& mode, const QString& word);
// Number range: never matches a field worth 0 (empty or not a number).
SqlCond numberRange(int slot, const QString& column, double from, double to);
// Date range over "yyyy.MM.dd" ends; the same ends with "-" for "." match too.
SqlCond dateRange(int slot, const QString& column, const QString& from, const QString& to);
// An address group, first line and trimmed detail line together: the label
// search's position test. home picks 주소21/주소22 over 주소11/주소12.
SqlCond addressWord(int slot, bool home, const QString& mode, const QString& word);
// The same with the field search's pattern: the word anywhere in the first
// line, or from its start when fromStart.
SqlCond addressPattern(int slot, bool home, const QString& mode, const QString& word, bool fromStart);

// The word condition of a main-screen field (0..34) in column f: the company
// (3) and home (6) address search their group, by position test or by
// pattern, except for the accounts that search them in their own column.
SqlCond fieldWord(int slot, int field, const QString& f, const QString& mode, const QString& word,
                  bool pattern = false, bool fromStart = false);

// Any of 참고1..참고10 equals the word (one account's reference-field search).
SqlCond anyReference(int slot, const QString& word);
// A memo column: the word anywhere in it (from its start for 시작), or equal.
SqlCond memo(int slot, const QString& column, const QString& mode, const QString& word);
// The print place: 배달장소 "0" (company) or "1" (home).
SqlCond printPlace(int slot, const QString& place);

// Whether text searches run through the byte-wise instrb: 64-bit Windows
// (unless the account is "solmaru"), the listed accounts, option level 8,
// account ids beginning "quoz" or "vekt".
bool gfByteSearch();
// Every "instr(" made "instrb(".
QString byteSwitched(QString text);

}  // namespace FindConditions

namespace FindStack {

// A search from all records keeps the stack as gFindCondOld and empties it.
void saveAndClear();
// The first empty slot, -1 when all ten are in use.
int freeSlot();
// The slots in use, in order, text and values joined.
SqlCond stacked();
// The stack as the last search from all records found it.
void restore();
// "일치되는 데이타가 없습니다." and the restore.
void noMatch();
// "검색 조건은 10개까지만 가능합니다."
void full();

// What a filtering search needs of the main screen.
class Host {
public:
    virtual ~Host() = default;
    virtual const QString& listOrder() const = 0;  // sSort
    // The new list: into Data1, the grid's widths, cmdAllSelect shown, the first record.
    virtual void showSearchList(dao::Recordset rs) = 0;
};

// Shown; no member (or a count that could not run); all slots in use; a list
// that could not be opened.
enum class Outcome { Shown, NoMatch, Full, Failed };

// Pushes the condition `build` makes for the free slot, checks the count and
// shows the list; byteSwitch runs the count and list texts through instrb.
// All slots in use: "검색 조건은 10개까지만 가능합니다.", nothing changes. No
// member, or a count that cannot be run: "일치되는 데이타가 없습니다." and the
// restore. A list that cannot be opened: the restore, the list stays. A
// failing query is logged under "Top" and the procedure.
// The count check and the shown list for the conditions given (the stack
// joined, or a condition kept off the stack); the same messages and restore.
Outcome countAndShow(Host& host, const SqlCond& conditions, bool byteSwitch, const QString& procedure,
                     bool reportListFailure = false);

// reportListFailure also shows the failing list's error.
Outcome pushAndShow(Host& host, const std::function<SqlCond(int slot)>& build, bool byteSwitch,
                    const QString& procedure, bool reportListFailure = false);

}  // namespace FindStack
