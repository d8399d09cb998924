#pragma once
// The planner's entry row while typing: separators put in as the date and
// the time are typed, the date check on leaving, and the one-day steps.
#include <QDate>
#include <QString>
#include <optional>

namespace PlanKeys {

inline constexpr int kDateBox = 0, kTimeBox = 2;

// The box's text before a typed character goes in: "." after 4 and after 7
// bytes of the date, ":" after 2 bytes of the time (blanks at the ends not
// counted, a separator already there not doubled).
QString withSeparators(int box, const QString& text);

// Ten bytes of which eight are digits.
bool dateWellWritten(const QString& text);
QString badDateMessage(const QDate& today);

// The date one day on (days = 1) or back (-1), or none when the text is not
// "yyyy?MM?dd" with numbers in its three places.
std::optional<QString> steppedDate(const QString& text, int days);
QString badStepMessage(const QDate& today);

}  // namespace PlanKeys
