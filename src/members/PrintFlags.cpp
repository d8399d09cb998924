/*
 * Decides which member rows enter the print selection and turns a range given as text into row
 * indexes.
 */
#include "members/PrintFlags.h"

#include "members/RecordFlags.h"

namespace PrintFlags {

bool joinsSelection(const QVariant& exclusion, bool selectAll) {
    if (selectAll) return true;
    return !exclusion.isNull() && exclusion.toString() != u"1";
}

QString emptyAddressMessage(bool home) {
    return home ? QStringLiteral("주소(자택)에 내용을 입력해 주세요") : QStringLiteral("주소(회사)에 내용을 입력해 주세요");
}

// With count 10, "2" to "5" gives rows 1 to 4; "abc" reads as 0 and is refused, like a last of
// "11".
std::optional<RowRange> rangeRows(const QString& findFrom, const QString& findTo, int count) {
    if (findFrom.isEmpty()) return std::nullopt;
    const double first = RecordFlags::numericValue(findFrom);
    const double last = RecordFlags::numericValue(findTo);
    if (first < 1 || last < 1 || last > count) return std::nullopt;
    return RowRange{static_cast<int>(first) - 1, static_cast<int>(last) - 1};
}

}  // namespace PrintFlags
