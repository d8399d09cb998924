#pragma once
// VB's Format for numeric patterns, and the number helpers the printed
// amounts use. The SQL function format of the dao layer calls the same code.
#include <QString>
#include <optional>

namespace text {

// pattern's first section: 0 a digit always shown, # a digit shown when there
// is one, "," groups thousands, "." the decimals; other characters before and
// after the digits stand as they are. Rounds half away from zero; a "#"-only
// pattern prints 0 as nothing; a negative figure gets a leading "-".
// No value when the pattern holds no digit place.
std::optional<QString> formatNumber(double value, const QString& pattern);
// The same, with the text itself for a pattern without digit places.
QString Format(double value, const QString& pattern);

// VB's CLng: half to even, into 32 bits (error 6 "Overflow" outside them).
qint32 CLng(double value);

// Blanks in front up to width characters; a longer text stays whole.
QString alignRight(const QString& text, int width);

}  // namespace text
