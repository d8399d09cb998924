#pragma once
// The paid dues of every member for the month before the print month and for
// the year up to it, the member's payment list, the mark items and the
// thirteen placeholders of the giro window.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <optional>

class PageModel;

namespace GiroTotalItems {

bool takes(const QString& content);

// "###,###,##0" right-aligned in width.
QString numberText(double amount, int width);
// The previous month's paid dues of all members, and those from January up
// to it; January gives 0, no paid row none.
GiroPageTotals totals(dao::Database& db, int year, int month);
// The totals of a work year and print month kept for the whole preview and
// its print: the dues cannot change while the modal preview is open, and
// the next preview works them out again.
GiroPageTotals& runTotals(PageModel& page, int year, int month);
// The x of the mark for the column's value, none when it marks nothing.
std::optional<float> markX(const QString& item, const QString& value, float x);
// The box of "[항목1]".."[기타2]", -1 for any other text.
int placeholderIndex(const QString& content);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroTotalItems
