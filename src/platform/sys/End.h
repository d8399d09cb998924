#pragma once
// Ending the program at once, as VB's End: no window's close handling runs
// after it. Tests set a hook to see that the program would end.
#include <functional>

namespace sys {

void endProgram(int code = 0);
void setEndHook(std::function<void(int)> hook);  // empty = really end

}  // namespace sys
