#pragma once
// What the main screen's dues panel computes without a window: the texts of
// its amount and date boxes, the automatic-transfer month and the member-class
// changes by last payment date.
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>

namespace DuesPanel {

// The whole-number value of a work-year tag ("2025"); 0 when it holds none.
int workYear(const QString& tag);

// The automatic-transfer month "yyyyMM": the month before the working date's
// month, taken in the work year; January gives December of the year before.
QString cmsMonth(const QDate& workingDate, const QString& workYearTag);

// An amount box while it is edited: its digits, a leading minus kept.
QString amountForEditing(QString text);
// An amount box once left: "###,###,##0" of those digits, so empty shows "0".
// Both keep a text with letters as it is.
QString amountOnLeaving(QString text);
// The product of the digits of two boxes, as plain digits.
QString amountProduct(QString first, QString second);

// The date box's text just before a typed key is placed: a dot goes after the
// year and after the month, unless a one-digit month has already got its dot.
QString dateBeforeKey(const QString& text);

// A change of member class for members whose last payment lies far enough back.
struct ClassChange {
    int monthsBack;
    const char* membersSql;  // codeman, 그룹, 참고11 and the row of the members considered
    const char* newClass;
    const char* marker;  // written into the note after the old class
};
extern const ClassChange kClass8;
extern const ClassChange kClass9;

// The computer's date less the months back; a day that month lacks becomes
// its last day. Compared with payment dates as "yyyy.MM.dd".
QDate cutOff(const QDate& today, int monthsBack);

// The note kept in 참고11: old class, marker, today "yyyy-MM-dd", a blank and
// the old note, cut to 49 bytes.
QString classNote(const QString& group, const char* marker, const QDate& today, const QString& oldNote);

// Moves every considered member whose last paid month is dated on or before
// the cut-off into the new class, in one transaction; a member who never paid
// keeps its class. A member whose reading or update fails stays as it was and
// is logged under the given procedure and counted as failed.
struct ClassChangeResult {
    int changed = 0;
    int failed = 0;
};
ClassChangeResult changeClass(dao::Database& db, const ClassChange& change, const QDate& today,
                              const char* procedure);

// "<changed>건의 데이타가 '8'로 변환되었습니다", and the line of the failed rows
// when there were any.
QString classChangeMessage(const ClassChange& change, const ClassChangeResult& result);

}  // namespace DuesPanel
