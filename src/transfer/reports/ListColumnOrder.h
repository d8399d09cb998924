#pragma once
// The column order of the list export: the default order of the output
// columns 2..33 and the saved order file 옵션/항목순서5.opt (the CSV export
// writes 항목순서8.opt in the same form). An index is 0..35, -1 for no choice.
#include <QString>
#include <QVector>

namespace ListColumnOrder {

inline constexpr int kColumns = 34;  // output columns 0..33
inline constexpr int kEntries = 36;  // the list's entries 0..35

// Columns 2..33 (32 values): the entries in their own order without a and b,
// the two columns the main list shows.
QVector<int> defaultOrder(int a, int b);

// Columns 2..33 as a saved order file sets them: line j gives column j+1; a
// short file repeats its last value; an empty file, a line that is no
// number or a value outside 0..35 gives no choice.
QVector<int> savedOrder(const QStringList& lines);

// The 32 lines that record columns 2..33.
QStringList orderLines(const QVector<int>& columns2to33);

// The strip's geometry in twips: combo k's left edge, the strip's width, the
// scroll steps and the scroll bar's maximum.
inline constexpr int kComboWidth = 1575;
inline int comboLeft(int k) { return 30 + 1590 * k; }
inline int stripWidth() { return comboLeft(kColumns - 1) + kComboWidth + 60; }
int scrollStep();
int scrollMaximum();

}  // namespace ListColumnOrder
