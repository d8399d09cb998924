#pragma once
// Window geometry is kept in twips, as the forms were laid out; Qt places
// widgets in pixels. 15 twips are one pixel at 96 DPI.
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cmath>

inline constexpr float kTwipsPerPixel = 15.0f;

inline float twipsToPx(float twips) { return twips / kTwipsPerPixel; }
inline float pxToTwips(float px) { return px * kTwipsPerPixel; }
// The pixel a twip position falls on.
inline int twipsToPxRound(float twips) { return static_cast<int>(std::lround(twipsToPx(twips))); }

// Places a child widget at left, top with width x height, all in twips.
inline void setTwips(QWidget* w, float left, float top, float width, float height) {
    w->setGeometry(twipsToPxRound(left), twipsToPxRound(top), twipsToPxRound(width),
                   twipsToPxRound(height));
}
inline void moveTwips(QWidget* w, float left, float top) {
    w->move(twipsToPxRound(left), twipsToPxRound(top));
}
inline float leftTwips(const QWidget* w) { return pxToTwips(w->x()); }
inline float topTwips(const QWidget* w) { return pxToTwips(w->y()); }
inline float widthTwips(const QWidget* w) { return pxToTwips(w->width()); }
inline float heightTwips(const QWidget* w) { return pxToTwips(w->height()); }
