#pragma once
// Whether a drawn giro page lies wholly on its paper. A slip item or an OCR
// line that runs off the sheet prints cut, and a cut payment line is read
// wrong at the bank: the job is stopped with a message that says what runs
// off and where.
#include "platform/printing/RecordingSurface.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// The message for the first text of the calls that would fall off paper of
// paperMm whose drawing origin lies at originMm, or for the OCR line when
// any of it falls off or into the printer's foot (a top at lastTopMm or
// below, which the printer leaves out); none when all print.
std::optional<QString> giroOffPaper(const std::vector<printing::RecordedCall>& calls, QSizeF paperMm,
                                    QPointF originMm, double lastTopMm);
