#pragma once
// Code page 949 (Korean "ANSI") text: the byte form in which lengths are
// counted and in which the program's text files are kept.
#include <QByteArray>
#include <QString>

namespace Cp949 {

// A character that code page 949 cannot encode becomes one "?" byte.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);

// The first character of text that code page 949 has no bytes for (what
// encode writes as "?"); an empty text when it has them all.
QString firstUnencodable(const QString& text);

// The number of bytes of encode(text), without building the bytes.
int byteLength(const QString& text);

}  // namespace Cp949
