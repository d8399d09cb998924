#pragma once
// Ending the program at once: the event loop stops and the program returns
// from main without any window's closing or unload handling, so nothing is
// saved and no remembered sign-in is written.
#include <functional>

void endProgramNow();

// Tests see the end instead of it happening; an empty hook restores it.
void setProgramEndHook(std::function<void()> hook);
