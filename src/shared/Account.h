#pragma once
// The signed-in service account. Set at sign-in; "" before it.
#include <QString>

inline QString gUserId;
