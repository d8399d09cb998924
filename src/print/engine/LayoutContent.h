#pragma once
// The content of a layout row (giro and free-form sheets): "nnn " and a
// caption names member column nnn; anything else is the row's own text.
#include <QString>

// Three digits and a blank: the row prints the member column of that number.
bool isColumnReference(const QString& content);
// The number of a column reference (call only on one).
int columnNumber(const QString& content);
