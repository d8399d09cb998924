#pragma once
// Fields of fixed-width record files (the clearing house's CMS files, the giro
// electronic-payment file): widths count bytes of code page 949. A value that
// does not fit is refused, never cut, so that no record comes out of shape;
// so is a character that code page 949 lacks, with the field's name.
#include <QByteArray>
#include <QString>

namespace text {

// Right-aligned, "0" in front up to width bytes. Wider: AppError 5 naming field.
QByteArray zeroFill(const QString& value, int width, const QString& field);
// Left-aligned, blanks after it up to width bytes. Wider: AppError 5 naming field.
QByteArray blankFill(const QString& value, int width, const QString& field);
// Right-aligned, blanks in front up to width bytes. Wider: AppError 5 naming field.
QByteArray blankLead(const QString& value, int width, const QString& field);
// Exactly width bytes as it stands; any other width: AppError 5 naming field.
QByteArray exactWidth(const QString& value, int width, const QString& field);
// n blanks, n "0"s.
inline QByteArray blanks(int n) { return QByteArray(n, ' '); }
inline QByteArray zeros(int n) { return QByteArray(n, '0'); }

// Lead byte of a double-byte character of code page 949 at bytes[i]: a byte
// 0x81-0xFE followed by a valid trail byte.
bool isLeadAt(const QByteArray& bytes, qsizetype i);
// Bytes from..to (1-based, inclusive, clipped to the bytes) of a record read
// from its first byte: a double-byte character split at either edge leaves
// one blank in its place, as LeftH/MidH/RightH cut text.
QByteArray byteRange(const QByteArray& bytes, int from, int to);
// byteRange decoded; a byte the code page cannot decode reads as "?".
QString cutText(const QByteArray& bytes, int from, int width);

}  // namespace text
