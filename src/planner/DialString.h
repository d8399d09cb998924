#pragma once
// The number a modem dials, made from an entry box's text.
#include <QString>

namespace DialString {

struct Dial {
    QString dialString;  // what goes between "ATDT" and ";"
    bool refused = false;        // five digits or fewer, or international: nothing is dialled
    bool international = false;  // the box's number begins with "+"
};

// The box's text without a "~x" suffix and without the own area code in
// front; its first number only, and of that only digits, "*", "#", "-", ","
// and blanks, so that member data cannot reach the modem as commands; the prefix and "," in
// front when an outside line is used; blanks trimmed at both ends.
Dial make(const QString& boxText, const QString& areaCode, bool outsideLine, const QString& prefix);

// "ATDT" + dial string + ";" + CR, and the hang-up.
QByteArray dialCommand(const QString& dialString);
inline const QByteArray kHangUp = "ATH\r";

}  // namespace DialString
