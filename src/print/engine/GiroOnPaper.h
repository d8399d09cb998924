#pragma once
// Whether a drawn giro page lies wholly on its paper. A slip item or an OCR
// line that runs off the sheet prints cut, and a cut payment line is read
// wrong at the bank: the job is stopped with a message that names the
// layout rows to move and where they run. A row the printer leaves out at
// its foot is named before the job goes, and the clerk may print without it.
#include "platform/printing/RecordingSurface.h"
#include "print/engine/DrawPrimitives.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// A page drawn aside that keeps, with each text, the layout row it was
// drawn for.
class GiroProbe : public printing::RecordingSurface {
public:
    GiroProbe(int pageHeightTwips, const DrawPrimitives& draw)
        : printing::RecordingSurface(pageHeightTwips), draw_(draw) {}
    void drawText(double x, double y, const QString& text) override;
    // The row of the call at the same place in calls; none for other calls.
    std::vector<DrawPrimitives::Item> rows;

private:
    const DrawPrimitives& draw_;
};

struct GiroPaperCheck {
    // Something would print cut: the job is not printed.
    std::optional<QString> refusal;
    // Rows the printer leaves out at its foot: asked before printing without them.
    std::optional<QString> warning;
};

// The check of a page drawn aside for paper of paperMm whose drawing origin
// lies at originMm; the printer leaves out a text whose top lies at lastTopMm
// or below. The OCR line left out at the foot is a refusal, as it is cut.
GiroPaperCheck giroOnPaper(const GiroProbe& page, QSizeF paperMm, QPointF originMm, double lastTopMm);
