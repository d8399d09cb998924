#include "print/giro/GiroDates.h"

namespace GiroDates {

QDate build(int year, int month, int day) {
    // Months first, then the day counted from the first of that month.
    const int months = year * 12 + (month - 1);
    const int y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = months - y * 12 + 1;
    return QDate(y, m, 1).addDays(day - 1);
}

QString text(const QDate& date) { return date.toString(QStringLiteral("yyyy년MM월dd일")); }

}  // namespace GiroDates
