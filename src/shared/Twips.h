#pragma once
// Window geometry is given in twips; the screen works in pixels. One
// conversion for the whole program: 15 twips to a pixel (96 DPI).
#include <QRect>
#include <QWidget>
#include <QSize>
#include <QtMath>

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips) { return qRound(twips / kTwipsPerPixel); }
inline double pxToTwips(double px) { return px * kTwipsPerPixel; }

inline QSize twipsSize(double width, double height) { return {twipsToPx(width), twipsToPx(height)}; }
inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height)};
}

// Child widgets placed and measured in twips.
inline void setTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsRect(left, top, width, height));
}
inline void moveTwips(QWidget* w, double left, double top) { w->move(twipsToPx(left), twipsToPx(top)); }
inline float leftTwips(const QWidget* w) { return static_cast<float>(pxToTwips(w->x())); }
inline float topTwips(const QWidget* w) { return static_cast<float>(pxToTwips(w->y())); }
inline float widthTwips(const QWidget* w) { return static_cast<float>(pxToTwips(w->width())); }
inline float heightTwips(const QWidget* w) { return static_cast<float>(pxToTwips(w->height())); }
