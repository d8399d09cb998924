#pragma once
// The number a modem dials, made from an entry box's text.
#include <QString>

namespace DialString {

struct Dial {
    QString dialString;  // what goes between "ATDT" and ";"
    bool refused;        // five digits or fewer: nothing is dialled
};

// The box's text without a "~x" suffix and without the own area code in
// front; only digits, "*", "#", "-", "," and blanks of it are kept, so that
// member data cannot reach the modem as commands; the prefix and "," in
// front when an outside line is used; blanks trimmed at both ends.
Dial make(const QString& boxText, const QString& areaCode, bool outsideLine, const QString& prefix);

// "ATDT" + dial string + ";" + CR, and the hang-up.
QByteArray dialCommand(const QString& dialString);
inline const QByteArray kHangUp = "ATH\r";

}  // namespace DialString
