#pragma once
// The signed-in account, as far as the helpers here read it; the sign-in
// sets it.
#include <QString>

inline QString gUserId;
