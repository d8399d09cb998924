#pragma once
// The postal code laid out character by character: a hyphenated six-digit
// code at the pitch a with the gap b on each side of the hyphen, a
// five-character code at the pitch a, anything else in one piece.
#include <QString>
#include <QVector>

class DrawPrimitives;

struct ZipPiece {
    float x = 0;  // mm
    QString text;
};

// The pieces from x; hyphen: whether the "-" itself is printed.
QVector<ZipPiece> spacedZip(const QString& zip, float x, float a, float b, bool hyphen);

// The pieces printed at y with the print environment's spacing (gZipGap).
void psSpacedZip(DrawPrimitives& draw, float y, float x, const QString& zip);
// How far right of x the pieces reach, mm, in the font set on the draw's surface.
float spacedZipWidth(const DrawPrimitives& draw, const QString& zip);
