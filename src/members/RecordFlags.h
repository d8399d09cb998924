#pragma once
// How the named columns of a member row read on the record form and what the
// form stores back: print exclusion, company-name mark, delivery place, fee
// status, billing period and payment timing.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>

namespace RecordFlags {

// Replaces a Null column of the current row by "" (text) or 0 and stores it.
// The busy flag keeps a reposition raised by the write from redisplaying.
void repairNull(dao::Recordset& rs, int i);

// The leading number of a value as the old engine's Val read it: blanks
// ignored, "" and "abc" give 0, "1abc" gives 1; Null gives 0.
double numericValue(const QVariant& value);

// 입력일시: any number other than 0 excludes the member from printing.
bool printExcluded(const QVariant& value);
// 배달장소: only "1" is the home address; anything else the company address.
bool homeDelivery(const QVariant& value);
// 납입유무: only "2" is free of dues.
bool freeOfDues(const QVariant& value);
// 가입년월일: only "2" pays afterwards.
bool payLater(const QVariant& value);

// 분기구분 as a list index of the 30 choices "1".."30": a number is the
// index itself (imports write digits), "" is 0, another text its first
// character's code minus 65. The result may lie outside 0..29.
int kaeIndex(const QVariant& stored);
// The stored form of list index i: the character with code 65 + i
// ("A" for the first choice, "^" for the thirtieth).
QString kaeStored(int index);

// What the save stores for the fee status and the payment timing.
inline QString feeStored(bool free) { return free ? QStringLiteral("2") : QStringLiteral("1"); }
inline QString timingStored(bool later) { return later ? QStringLiteral("2") : QStringLiteral("1"); }

}  // namespace RecordFlags
