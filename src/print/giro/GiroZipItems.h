#pragma once
// "회사명", the postal code spaced into its boxes ("우편번호") or whole
// ("_우편번호"), and the delivery codes of the delivery, home or company
// postal code.
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <QVector>
#include <optional>

namespace GiroZipItems {

// The company line; none where nothing is printed.
std::optional<QString> company(const GiroMember& m);
// The postal code of the address printed: 우편번호2 for home delivery.
QString postalCode(const GiroMember& m);

struct Piece {
    float x = 0;
    QString text;
};
// A code "470-112" at the pitch a with b around the hyphen (printed when
// hyphen), a five-character code at a, anything else whole at x.
QVector<Piece> spacedPostalCode(const QString& zip, float x, float a, float b, bool hyphen);

bool takes(const QString& content);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroZipItems
