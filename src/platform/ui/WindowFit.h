#pragma once
// A window of fixed size larger than the screen it opens on: it opens at the
// size there is, its controls in a scrolling area, and wholly on the screen,
// so that no control lies out of reach below the screen's edge.
#include <QRect>

class QScrollArea;

class QWidget;

namespace ui {

// Fits a window of fixed size into room, a screen's available area (its
// frame included). A window that fits is only moved inside the room when it
// reaches out of it; a window the user can size is left as it is.
void fitToScreen(QWidget& window, const QRect& room);

// The same for the screen the window is on; what the program's windows get
// when they are shown.
void fitToScreen(QWidget& window);

// The frame a window manager puts around the window; before it has framed
// the window, the height of a title bar.
QSize windowFrame(const QWidget& window);

// The scrolling area a fitted window's controls were moved into; null when
// the window fits its screen.
QScrollArea* fittedArea(const QWidget& window);

}  // namespace ui
