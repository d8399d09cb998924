#pragma once
// The organisation settings file Viri35.txt in the Windows folder: eight
// lines, each read whole into one slot of gUserInfo.
//
// The start password (slot 5) never stays in the file: line 6 is written
// empty and the password is kept, protected, in Viri35.sec beside it. A
// clear line 6 that an older version wrote is still read as the password
// and leaves the file at the next save.
#include <QString>
#include <array>

namespace Viri35 {

using Slots = std::array<QString, 8>;

QString path();         // gWinPath + "Viri35.txt"
QString securePath();   // gWinPath + "Viri35.sec"

// Creates a missing file with six empty lines, "0" and "0".
void createIfMissing();

// Reads the file into the slots and returns how many of its eight lines it
// held; the slots of missing lines keep their values. A start password that
// cannot be unprotected reads as empty.
int load(Slots& info);

// Rewrites the whole file from the slots (line 6 empty) and keeps the start
// password protected; an empty one leaves nothing behind.
void save(const Slots& info);

}  // namespace Viri35
