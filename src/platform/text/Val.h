#pragma once
// VB's Val: the number a text begins with. Blanks, tabs and line feeds are
// passed over wherever they stand; "&H1F" and "&O17" read as hexadecimal and
// octal; a text without a number is 0.
#include <QString>
#include <QVariant>

namespace text {

// qlonglong for a whole number that fits, else double.
QVariant valNumber(const QString& s);
inline double Val(const QString& s) { return valNumber(s).toDouble(); }

}  // namespace text
