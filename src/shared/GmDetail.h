#pragma once
// What the Gm units share among themselves; not for callers elsewhere.
#include <QString>

namespace Gm::detail {

inline constexpr const char* kSource = "Gm2001";

// The 16-bit limit of widths, positions and loop counters.
inline constexpr int kMaxInt16 = 32767;
[[noreturn]] void overflow();

// VB's Trim: only U+0020 at both ends, not tabs or line breaks.
QString trimBlanks(const QString& text);

inline bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The byte-width cuts worked on the encoded bytes, step by step. The public
// functions take a faster road on text of ASCII and Hangul syllables only;
// both roads give the same results.
int whatByteOfBytes(const QString& text, int n);
QString leftHOfBytes(const QString& text, int n);
QString midHOfBytes(const QString& text, int start, int length);
QString rightHOfBytes(const QString& text, int n);

}  // namespace Gm::detail
