#pragma once
// Small window helpers of the shell's dialogs.
#include "shared/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// A dialog with a fixed border and no minimise or maximise button, of
// width x height twips.
inline void makeFixedDialog(QDialog& d, float width, float height) {
    d.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
    d.setFixedSize(twipsToPxRound(width), twipsToPxRound(height));
}

// Centres a window on the screen unless it is maximised: each half taken in
// whole twips, as the forms were centred.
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
