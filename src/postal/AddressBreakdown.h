#pragma once
// The address of a member broken into words, and the search text built from
// them by an ordered cascade of rules: the road name and building number of
// a road-name address, or the neighbourhood and lot number of a lot-number one.
#include <QString>
#include <array>

namespace AddressBreakdown {

using Words = std::array<QString, 6>;

// The two lines with one blank between, every two blanks made one, twice.
QString joinLines(const QString& first, const QString& second);

// Six words: a blank or "(" starts the next word (a "(" stays at its start;
// the batch fill cuts on blanks only), the sixth separator ends the cutting;
// each word trimmed of blanks.
Words splitWords(const QString& text, bool parenStartsWord = true);

// The terms of the rules.
QString numberOf(const QString& word);           // digits and "-" before any "("
QString roadJoin(const QString& a, const QString& b);
QString splitAtDigit(const QString& word);        // "마바로12" -> "마바로 12"

// The search text of the first rule that holds, "" when none does; the
// batch fill leaves rule 2 out.
QString searchText(const Words& w, bool withRule2 = true);

}  // namespace AddressBreakdown
