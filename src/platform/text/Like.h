#pragma once
// The Like comparison: "?" any one character, "*" any run of characters,
// "#" one digit 0-9, "[abc]", "[a-z]" one character of the list, "[!...]" one
// character not in it. One matcher for VB's operator and the database's LIKE;
// its work is bounded by text length × pattern length, whatever the stars.
#include <QString>

namespace text {

// VB's Like (Option Compare Binary): case-sensitive; a malformed list ("["
// without "]", a range running backwards) raises AppError 93.
bool vbLike(const QString& s, const QString& pattern);
// The database's LIKE: without regard to case; a malformed pattern matches nothing.
bool jetLike(const QString& s, const QString& pattern);

}  // namespace text
