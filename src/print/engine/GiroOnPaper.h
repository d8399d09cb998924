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
// paperMm whose drawing origin lies at originMm, or be left out because its
// top lies at lastTopMm or below (the printer's foot); none when all print.
std::optional<QString> giroOffPaper(const std::vector<printing::RecordedCall>& calls, QSizeF paperMm,
                                    QPointF originMm, double lastTopMm);
