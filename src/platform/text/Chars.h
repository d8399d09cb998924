#pragma once
// Characters as the member file counts them.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

// A pair of UTF-16 units outside the basic plane (an emoji, a rare hanja)
// is one character; a lone surrogate is one as well.
qsizetype characterCount(QStringView text);

// A cell's stored UTF-8 as text that gives the same bytes back: each byte
// that is no part of a well-formed character becomes a lone U+DC80..U+DCFF,
// which no well-formed text holds, and bytesOf writes it back as that byte.
QString textKeepingBytes(QByteArrayView utf8);
QByteArray bytesOf(QStringView text);
// Whether a text made by textKeepingBytes holds such a byte.
bool holdsStrayBytes(QStringView text);

// A name or text read from a file, fit for one line of the log: control
// characters (line breaks and tabs among them) are written as \xNN or \uNNNN.
QString escapeControls(QStringView text);

}  // namespace text
