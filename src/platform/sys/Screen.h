#pragma once
// The size of the screen the program starts on, in device-independent
// pixels. Tests set the size they need.
#include <QSizeF>
#include <optional>

namespace sys {

// The primary screen's full size (not only its free work area).
QSizeF screenSize();

// While set, screenSize() answers this instead; nullopt restores the real one.
void setScreenSize(std::optional<QSizeF> size);

}  // namespace sys
