#pragma once
// The register editor's texts: list lines, the postal-code hyphen and the
// widths of its four boxes.
#include <QString>
#include <QVariantList>
#include <array>

namespace ZipEditText {

// zipcode, ddd and Address of a row, each trimmed, joined by single blanks.
QString listLine(const QVariantList& row);
QString listLine(const QString& zipcode, const QString& ddd, const QString& address);

// True when the trimmed text holds a "-".
bool HiPon(const QString& text);

// The postal-code box's text once edited: an old six-digit code gets its
// hyphen ("123456" → "123-456"); a five-digit code of today and any other
// text stay as typed.
QString withHyphen(const QString& text);

// Typing limits of the boxes (characters) and the widths allowed on leaving
// them (bytes): zipcode, Address, ddd, Addressorgorg.
inline constexpr std::array<int, 4> kTypingLimit = {8, 101, 5, 100};
inline int allowedWidth(int box) { return kTypingLimit[size_t(box)] - 1; }

}  // namespace ZipEditText
