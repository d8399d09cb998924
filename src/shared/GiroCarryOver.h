#pragma once
// The giro print work database of carry-over printing, one a computer in the
// Windows folder. The computer's name goes into the file name as a safe token.
#include <QString>

QString giroCarryOverDbPath();
