#pragma once
// VB's Format for numeric patterns, and the number helpers the printed
// amounts use. The SQL function format of the dao layer calls the same code.
#include "platform/AppError.h"

#include <QString>
#include <cmath>
#include <limits>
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

// A number as a whole number of type Int, rounded half to even as VB rounds
// a number it stores in an Integer or a Long (a caller that cuts the fraction
// off passes std::trunc of it); empty when it is no finite number or does not
// fit Int. Numbers read from files and settings go through here.
template <class Int>
std::optional<Int> wholeIfFits(double v) {
    const double r = std::nearbyint(v);
    // 2^digits is exact in a double, unlike the type's largest value.
    const double end = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double least = std::numeric_limits<Int>::is_signed ? -end : 0.0;
    if (!(r >= least && r < end)) return std::nullopt;
    return static_cast<Int>(r);
}

// The same, where a number that does not fit raises VB's overflow (error 6),
// which a file's reader then treats as it treats any other bad value.
template <class Int>
Int whole(double v) {
    if (const std::optional<Int> n = wholeIfFits<Int>(v)) return *n;
    throw AppError(6, QStringLiteral("Overflow"));
}

// VB's CLng: half to even, into 32 bits (error 6 "Overflow" outside them).
inline qint32 CLng(double value) { return whole<qint32>(value); }

// Blanks in front up to width characters; a longer text stays whole.
QString alignRight(const QString& text, int width);

}  // namespace text
