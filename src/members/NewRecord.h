#pragma once
// The customer code (참고14) a new member is proposed: the prefix followed by
// one more than the greatest counter already used under that prefix,
// zero-padded to the chosen width.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>

namespace NewRecord {

// The next code. prefixText is taken without its surrounding blanks; codes
// that do not begin with it are ignored, and an empty prefix counts every code
// by its leading number. widthText is read through Gm::Su: a width of 0 or less
// (empty, negative, not a number) writes the counter without zeros.
QString nextCustomerCode(dao::Database& db, const QString& prefixText, const QString& widthText);

// The counter su (Null or blank counting as 1) written at the width read from
// widthText: left-padded with zeros to at least that many digits, never cut.
QString padCounter(const QVariant& su, const QString& widthText);

}  // namespace NewRecord
