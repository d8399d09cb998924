#include "transfer/reports/ReportCells.h"

#include "dues/DuesRows.h"
#include "shared/AmountText.h"

#include <cmath>

namespace ReportCells {

int workYear(const QString& tag) {
    qsizetype n = 0;
    while (n < tag.size() && tag[n].isDigit() && tag[n].unicode() < 128) ++n;
    // A 16-bit number, as the year key always was.
    return n == 0 ? 0 : qint16(tag.left(std::min<qsizetype>(n, 5)).toInt());
}

QString amount(const QVariant& value) { return DuesRows::amountText(value); }

bool isPaid(const QVariant& flag) {
    if (flag.isNull()) return true;
    switch (flag.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return flag.toLongLong() != 0;
    case QMetaType::Double: return flag.toDouble() != 0;
    default: break;
    }
    const QString text = flag.toString().trimmed();
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    return !ok || v != 0;
}

qint64 wholeAmount(const QVariant& value) {
    if (value.isNull()) return 0;
    if (const std::optional<qint64> whole = storedAmount(value)) return *whole;
    bool ok = false;
    const double v = value.toDouble(&ok);
    // A fraction kept by an older import: halves to the even number, as the totals were kept.
    return ok && std::fabs(v) < 9.2e18 ? qint64(std::nearbyint(v)) : 0;
}

}  // namespace ReportCells
