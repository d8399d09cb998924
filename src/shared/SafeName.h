#pragma once
// A text made fit to stand in a file or table name: ASCII letters, digits and
// "_" kept, every other byte of its UTF-8 form written "-" plus two hex
// digits ("-" itself too), so that two different texts never give one name.
// A token that would pass kSafeTokenMax characters keeps its start, then "--"
// and a digest of the whole text: a name made of it stays within the file
// system's 255 bytes with the program's own prefixes and suffixes.
#include <QString>

inline constexpr qsizetype kSafeTokenMax = 192;

QString safeToken(const QString& text);
