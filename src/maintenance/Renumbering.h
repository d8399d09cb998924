#pragma once
// The rules of the apartment-complex renumbering that need no window and no
// file: the group code and the position key of a member's company name.
#include <QString>
#include <QStringList>

namespace Renumbering {

enum class Pairing { Standard, Shifted };

// The pair number of a two-digit line, 0 for a line without one.
int pairNumber(int line, Pairing pairing);

struct KeyParts {
    QString buildingPrefix;  // "1" + the building, at least four digits
    QString unitPart;        // the last three digits, seven wide
    QString key;             // prefix + pair + unit, or the unit part alone
};
KeyParts positionKey(const QString& companyName, Pairing pairing);

// The trimmed name up to its first digit (blanks before it kept); a name
// without a digit is its own code. correction: "<written form>,<replacement>".
QString groupCode(const QString& companyName, const QString& correction = {});

// Shifted when the name as stored begins with one of the prefixes.
Pairing pairingOf(const QString& companyName, const QStringList& complexPrefixes);

}  // namespace Renumbering
