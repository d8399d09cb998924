#pragma once
// A list box shows whole entries only, as a fixed-height list box does on
// Windows: its height is cut down to the entries that fit the height it is
// given, so that no entry shows only its top half.
class QAbstractItemView;

namespace ui {

// From now on, whatever height list is given is cut down to whole entries.
void showWholeRows(QAbstractItemView* list);

}  // namespace ui
