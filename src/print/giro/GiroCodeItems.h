#pragma once
// The customer code spaced into its boxes ("고객코드", any text ending in
// it), the code with year and month ("고객코드(년월포함)"), and the two memo
// columns line by line ("인물메모", "기타메모").
#include "print/giro/GiroItemEnv.h"

#include <QString>
#include <QStringList>

namespace GiroCodeItems {

// 참고14, the customer code, as the member row holds it (column 33).
QString customerCode(const GiroMember& m);
// The code, the work year's last two digits and the month counted from 1.
QString codeWithMonth(const GiroMember& m, int year, int month);
// The memo's lines up to the one that reads "<--->"; an empty memo is one empty line.
QStringList memoLines(const QString& memo);

bool takes(const QString& content);

bool draw(const GiroItemRow& row, GiroSlipEnv& env);

}  // namespace GiroCodeItems
