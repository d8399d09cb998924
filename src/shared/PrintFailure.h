#pragma once
// The error a print that could not be finished raises: the printer's own
// error 482, or, for a PDF file, which file could not be written and why
// (a full disk).
#include "platform/AppError.h"
#include "platform/printing/PrinterSurface.h"

AppError printFailure(const printing::PrinterSurface& surface);

// A PDF that got no page is not written: says so and is true then.
bool toldNoPdfPages(const printing::PrinterSurface& surface);
