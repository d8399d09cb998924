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

namespace dao {
class Database;
}

namespace Renumbering {

struct Settings {
    QStringList complexPrefixes;  // hoewon.ini renumbering/complexPrefixes
    QString nameCorrection;       // hoewon.ini renumbering/nameCorrection
};
// The two settings as hoewon.ini holds them; empty lists when not set.
Settings installedSettings();

// The button "번호재정렬": group codes into 참고1 and position keys into
// 참고13 from every company name, then one sequence over the groups into
// 이메일, and the number range of each group into reportPath (code page
// 949, CR LF; deleted first). One transaction, each member under its own
// savepoint: a member that cannot be written is logged (Top,
// xCmdBunJae_Click) and counted. Returns the members that failed; an error
// that ends the run rolls it all back and is passed on.
int Renumber(dao::Database& db, bool& busy, const QString& reportPath, const Settings& settings);

}  // namespace Renumbering
