#pragma once
// Panels that open over a window's boxes (the main screen's extra-fields and
// memo panels, the caption window's other-fields panel): what they cover
// takes no typing, so Tab and Enter pass over it.
#include <QList>

class QWidget;

namespace PanelFocus {

// Whether one of the shown panels lies over w, which is not inside it; both
// are measured in the coordinates of `within`.
bool covered(const QWidget* w, const QList<const QWidget*>& panels, const QWidget* within);

// Moves the focus of `within` on, as Tab (next) or Shift+Tab does, past the
// controls the shown panels cover. False when the focus is not inside
// `within`, or no control takes it: the caller goes Qt's own way.
bool moveFocus(QWidget* within, bool next, const QList<const QWidget*>& panels);

}  // namespace PanelFocus
