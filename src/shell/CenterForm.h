#pragma once
// Centres a window on the screen unless it is maximised: each half taken in
// whole twips, as the forms were centred.
#include "shared/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void centerForm(QWidget& w) {
    if (w.isMaximized()) return;
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    const QRect f = w.frameGeometry();
    const long sw = std::lround(pxToTwips(s.width())), sh = std::lround(pxToTwips(s.height()));
    const long fw = std::lround(pxToTwips(f.width())), fh = std::lround(pxToTwips(f.height()));
    const float top = static_cast<float>(sh / 2 - fh / 2);
    const float left = static_cast<float>(sw / 2 - fw / 2);
    w.move(s.x() + twipsToPxRound(left), s.y() + twipsToPxRound(top));
}
