#pragma once
// Whether the organisation's giro slips print the amount including arrears:
// the default giro layout 지로/viri.mdb holds a row whose 내용 is
// "미수포함금액" in its table 지로. A missing file or table means no.
#include <QString>

bool ArrearsItemOn(const QString& programFolder);
