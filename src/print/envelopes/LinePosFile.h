#pragma once
// The files that keep the places of a settings window's line boxes: numbers
// in twips, one a line, read back as whole numbers.
#include <QString>
#include <QVector>

namespace LinePosFile {

// Every value of the file in order, each rounded half to even into 16 bits;
// a comma ends a value as a line end does. Throws on a value that is not a
// number, on one beyond 16 bits and on a file that cannot be read.
QVector<short> read(const QString& path);
// The same into values as far as they read: what came before a bad value
// stays there when it throws.
void readInto(const QString& path, QVector<short>& values);

// The values one a line in the settings files' print form.
void write(const QString& path, const QVector<double>& values);

// Hands the values to place(box, left, top) as Left/Top pairs of boxes
// 0..boxes − 1, again from box 0 for a further set; an odd last value is left.
template <class Place>
void apply(const QVector<short>& values, int boxes, Place place) {
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        place(static_cast<int>((i / 2) % boxes), values[i], values[i + 1]);
}

}  // namespace LinePosFile
