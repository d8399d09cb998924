#pragma once
// Protected per-user storage: a credential is kept only as the text that
// Protect gives, which no other user (and no other computer) can read back.
//
// The text is libsodium's secretbox (XSalsa20-Poly1305) under a per-user
// master key. The master key lives in the platform keyring (QtKeychain);
// where no keyring answers it lives in a key file readable by the user
// alone (mode 0600) in the per-user config folder, hoewon/master.key.
// An existing key file is always preferred, so a run that once fell back
// keeps reading what it wrote.
//
// HOEWON_NO_KEYRING=1 in the environment skips the keyring (tests, headless
// runs); so does a Linux session without D-Bus. A keyring that does not
// answer within a few seconds counts as absent.
//
// Nothing here logs or shows a value.
#include <QByteArray>
#include <QString>

namespace secure {

// The protected form of bytes, as one line of printable text. Throws
// AppError when no master key can be had (nothing is then stored in clear).
QString Protect(const QByteArray& bytes);

// The bytes back; empty when the text is empty, damaged, or was protected
// under another key.
QByteArray Unprotect(const QString& text);

}  // namespace secure
