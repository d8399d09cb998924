#pragma once
// The print marks of a member row as the record form writes them, and which
// rows the selection buttons put into the print selection.
#include <QString>
#include <QVariant>
#include <optional>

namespace PrintFlags {

// 입력일시 as xChkPrint stores it: "1" excluded from printing, "0" printed.
inline QString exclusionStored(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
// 배달장소: "0" the company address, "1" the home address.
inline QString deliveryStored(bool home) { return home ? QStringLiteral("1") : QStringLiteral("0"); }
// 인쇄추가: the check value as text.
inline QString companyMarkStored(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

// A row joins the print selection when every row is to be taken, else only
// when its 입력일시 is neither Null nor "1".
bool joinsSelection(const QVariant& exclusion, bool selectAll);

// The message when the address group chosen for printing is empty.
QString emptyAddressMessage(bool home);

// The 0-based rows a range handed back by the range dialog covers, or none
// when it is not one the list can take (cancelled, first below 1, last
// outside 1..count).
struct RowRange {
    int first;
    int last;
};
std::optional<RowRange> rangeRows(const QString& findFrom, const QString& findTo, int count);

// The tag of xCmdEditZip: "0" while the company address is on show, else "1".
inline QString editZipTag(bool companyShown) { return companyShown ? QStringLiteral("0") : QStringLiteral("1"); }

}  // namespace PrintFlags
