#pragma once
#include <QString>

// The month of the automatic-transfer job, "yyyyMM": the main screen sets it
// before it opens the non-payer window, which reads it when it loads.
inline QString gCmsMonth;
