#pragma once
// Amounts typed into a box: digits, with commas, blanks and "원" allowed
// around them and a leading minus. A letter is never read as no digit at all,
// so that "abc" is not stored as 0 nor "1O,000" as 1,000.
#include <QString>

bool isAmountText(const QString& text);

// The refusal shown for a text that is no amount.
QString notAmountMessage(const QString& text);

// Shows the refusal when text is no amount; true when it was shown.
bool saidNotAmount(const QString& text);

// Raises error 13 with the refusal when text is no amount.
void requireAmountText(const QString& text);
