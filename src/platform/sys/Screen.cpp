/*
 * Answers the screen size from an override kept for the whole process, else from the primary
 * screen; with no screen, the size is invalid.
 */
#include "platform/sys/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace sys {
namespace {
std::optional<QSizeF>& fixedSize() {
    static std::optional<QSizeF> size;
    return size;
}
}  // namespace

QSizeF screenSize() {
    if (fixedSize()) return *fixedSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->size()) : QSizeF();
}

void setScreenSize(std::optional<QSizeF> size) { fixedSize() = size; }

}  // namespace sys
