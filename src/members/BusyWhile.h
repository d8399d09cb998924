#pragma once
// gBusy for as long as a handler writes, walks or moves the list itself,
// cleared on every way out.
#include "shared/MemberState.h"

struct BusyWhile {
    BusyWhile() { gBusy = true; }
    ~BusyWhile() { gBusy = false; }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;
};
