#pragma once
// The answer of the last yes/no box a window kept (6 = Yes, 7 = No).
inline int gAnswer = 0;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;
