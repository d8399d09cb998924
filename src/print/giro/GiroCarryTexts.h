#pragma once
// The carry-over values of due dates, months, periods and unpaid months, and
// of names, addresses, totals and placeholders: mostly the live slips'
// functions, called with the slip's year and month.
#include "print/giro/GiroCarryValues.h"

#include <optional>

namespace GiroCarryTexts {

// The due date of a slip: a day of the slip's month (a week later for the
// accounts that ask it, the working date and a week on a member's first
// counted month for one), the month's last day for "말일", else the text.
QString dueDate(const QString& dueText, int year, int month, int monthCounter, const GiroCarryValues::Settings& s);
// The publication amount of the slip's dues: half for both, whole for the
// item's own group, right-aligned to ten.
QString publicationAmount(const QString& group, bool second, const QVariant& amount, bool comma);

// The value when one of these rules takes the item, else none.
std::optional<QString> value(const QString& item, dao::Database& db, const GiroCarryValues::Slip& slip,
                             const GiroCarryValues::MemberState& member, const GiroCarryValues::Settings& s);

}  // namespace GiroCarryTexts
