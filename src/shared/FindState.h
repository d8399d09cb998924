#pragma once
// What a search dialog hands back to the handler that showed it. The month
// dialog puts "-1" into gFindFrom when cancelled, else the month; gFindTo
// then holds "1" when earlier unpaid months count too, and gFindMode the
// paid state ("0" unpaid, "1" paid). The duplicate dialog puts the picked
// member's record number into gFindFrom, "" to go on with the entry.
#include <QString>

// Set by the caller before it shows a search dialog: the field 0..34 of the
// main screen's labels, 37/38 the memos, 1000 + n a field of the postal editor.
inline qint16 gFindItem = 0;
inline QString gFindText;
inline QString gFindMode;
inline QString gFindFrom;
inline QString gFindTo;
