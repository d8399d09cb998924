#pragma once
// The organisation settings of this computer, one slot per line of
// Viri35.txt: 0 organisation name, 1 contact person, 2 area code,
// 3 telephone, 4 remarks, 5 start password (in memory only),
// 6 refuse-start flag, 7 reserved.
#include <QString>
#include <array>

inline std::array<QString, 8> gUserInfo;
