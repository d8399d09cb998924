#pragma once
// Province and metropolitan-city words: the forms the service and the users
// write and the short name each stands for. Keeps the province word of a
// found address in the form the user typed it.
#include <QString>

// The short name ("서울", "세종", ...) of a recognised form of a province
// word, trimmed and compared exactly; "" for any other word.
QString ProvinceNames(const QString& word);

// Replaces the leading province word of address (trimmed in place) by
// typedWord when both name the same province: the head's short name equals
// the typed word's, or a head of five or more characters holds "특별" and
// that short name. True when it replaced.
bool NormaliseAddress(QString& address, const QString& typedWord);
