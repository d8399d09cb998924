#pragma once
// The text a settings window's line box shows: what the print environment's
// line item of that box takes for the record on the main screen.
#include "print/engine/PrintHost.h"

#include <QString>

// Box 0..5 (4 the name line, 5 the postal code) with the item gLineItem(box).
QString lineSample(int box, const RecordSample& record);
