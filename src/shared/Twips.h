#pragma once
// Window geometry is given in twips; the screen works in pixels. One
// conversion for the whole program: 15 twips to a pixel (96 DPI).
#include <QRect>
#include <QSize>
#include <QtMath>

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips) { return qRound(twips / kTwipsPerPixel); }
inline double pxToTwips(double px) { return px * kTwipsPerPixel; }

inline QSize twipsSize(double width, double height) { return {twipsToPx(width), twipsToPx(height)}; }
inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height)};
}
