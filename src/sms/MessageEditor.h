#pragma once
// The rules of the SMS window's message editor and recipient entries, without
// the window: byte counts in code page 949, the 90- and 2000-byte limits,
// the placeholder rotation, numbers typed by hand.
#include <QString>
#include <optional>

namespace MessageEditor {

inline constexpr int kShortBytes = 90;
inline constexpr int kLongBytes = 2000;

// The long-message flag kept in the counter's tag.
inline const QString kLongFlag = QStringLiteral("91");

// "<bytes>/90" or "<bytes>/2000".
QString counterText(const QString& current, bool longFlag);

// At most limit bytes, one fewer where a double-byte character would
// straddle the limit; no blank added.
QString cutTo(const QString& text, int limit);
// The first 2000 bytes, 1999 when byte 2000 leads a double-byte character.
inline QString cutToLong(const QString& text) { return cutTo(text, kLongBytes); }

// A 91-byte text whose last character fills bytes 90 and 91 loses it; any
// other text comes back as it is.
QString dropStraddlingCharacter(const QString& text);

// The text after one press of the placeholder button; none when appending
// "{성명란}" would pass 2000 bytes.
std::optional<QString> rotatePlaceholder(const QString& text);

enum class HandNumber { Empty, Wrong, Accepted };
// A number typed into the entry box: a mobile number (01…, 10 digits or more)
// or one whose first and third digits are 0 (070, 050).
HandNumber checkHandNumber(const QString& typed);
// "추가" + 7 blanks + the number as typed.
QString handEntry(const QString& typed);
// True when the entry's name column (bytes 1 to 11, trimmed) is "추가".
bool isHandEntry(const QString& entry);

// The name cut to 10 bytes and padded to 11, then the mobile digits.
QString recipientEntry(const QString& name, const QString& mobileDigits);
// Bytes 12 to 26 of an entry: its number.
QString entryNumber(const QString& entry);

// One of the advertising-consent phrases anywhere in the text.
bool hasConsentPhrase(const QString& text);

}  // namespace MessageEditor
