#include "maintenance/Renumbering.h"

#include "shared/Gm.h"

namespace Renumbering {

int pairNumber(int line, Pairing pairing) {
    // Lines 01..18; 0 for a line without a pair.
    static const int standard[19] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    static const int shifted[19] = {0, 1, 1, 2, 0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0};
    if (line < 1 || line > 18) return 0;
    return pairing == Pairing::Standard ? standard[line] : shifted[line];
}

KeyParts positionKey(const QString& companyName, Pairing pairing) {
    QString name = companyName;
    const QString digits = Gm::Su(name).remove(u'-');
    KeyParts k;
    if (digits.isEmpty()) return k;
    const QString unit = digits.right(3);
    k.unitPart = unit.rightJustified(7, u'0');
    const QString building = digits.size() > 3 ? digits.left(digits.size() - 3) : QString();
    k.buildingPrefix = u'1' + building.rightJustified(4, u'0');
    if (building.isEmpty()) k.buildingPrefix = QStringLiteral("1");
    const int line = digits.right(2).toInt();
    const int pair = pairNumber(line, pairing);
    k.key = pair > 0 ? k.buildingPrefix + QString::number(pair) + k.unitPart : k.unitPart;
    return k;
}

QString groupCode(const QString& companyName, const QString& correction) {
    const QString name = Gm::Trim(companyName);
    qsizetype i = 0;
    while (i < name.size() && !(name[i] >= u'0' && name[i] <= u'9')) ++i;
    QString code = name.left(i);
    const qsizetype comma = correction.indexOf(u',');
    if (comma > 0 && code == correction.left(comma)) code = correction.mid(comma + 1);
    return code;
}

Pairing pairingOf(const QString& companyName, const QStringList& complexPrefixes) {
    for (const QString& p : complexPrefixes)
        if (!p.isEmpty() && companyName.startsWith(p)) return Pairing::Shifted;
    return Pairing::Standard;
}

}  // namespace Renumbering
