#pragma once
// A typing limit for an entry box counted in characters, as the member file
// counts them: a rare hanja or an emoji (two UTF-16 units) is one. QLineEdit's
// own maximum length counts UTF-16 units and cuts a text set into the box,
// which would shorten a value read from the file before it is saved again.
class QLineEdit;

// Typing stops at limit characters; a text set into the box is never cut.
// 0 or less takes the limit away.
void setCharLimit(QLineEdit* box, int limit);
// The limit set, or the box's own maximum length when none is.
int charLimit(const QLineEdit* box);
