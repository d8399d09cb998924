#include "platform/printing/PainterSurface.h"

#include "platform/printing/Fonts.h"

#include <QFontMetricsF>

namespace printing {

namespace {

Qt::PenStyle penStyle(LineStyle s) {
    switch (s) {
    case LineStyle::Solid: return Qt::SolidLine;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::InsideSolid: return Qt::SolidLine;
    }
    return Qt::SolidLine;
}

}  // namespace

void PainterSurface::useFont(QPainter& p) {
    if (fontName_ != state_.fontName || fontSize_ != state_.fontSize || bold_ != state_.bold) {
        fontName_ = state_.fontName;
        fontSize_ = state_.fontSize;
        bold_ = state_.bold;
        font_ = makeFont(fontName_, fontSize_, bold_);
    }
    if (p.font() != font_) p.setFont(font_);
}

void PainterSurface::drawText(double x, double y, const QString& text) {
    QPainter* p = painter();
    if (!p || text.isEmpty()) return;
    useFont(*p);
    p->setPen(state_.foreColor);
    const QFontMetricsF fm(p->font(), p->device());
    const QPointF at = dots(x, y);
    const double baseline = at.y() + fm.ascent();
    // Drawn as its blank-free runs, each at its measured place: a PDF maps a
    // blank's glyph back to U+0001 in the Nanum faces, and its readers would
    // then join the words.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i] == u' ') ++i;
        if (i >= n) break;
        qsizetype j = i;
        while (j < n && text[j] != u' ') ++j;
        const double dx = i == 0 ? 0 : fm.horizontalAdvance(text.left(i));
        p->drawText(QPointF(at.x() + dx, baseline), text.mid(i, j - i));
        i = j;
    }
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
    QPainter* p = painter();
    if (!p) return;
    QPen pen(state_.inkColor());
    pen.setWidthF(penDots(state_.lineWidth));
    pen.setStyle(penStyle(state_.lineStyle));
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->drawLine(dots(x1, y1), dots(x2, y2));
}

void PainterSurface::fillRect(const QRectF& r) {
    QPainter* p = painter();
    if (!p) return;
    p->fillRect(QRectF(dots(r.left(), r.top()), dots(r.right(), r.bottom())), state_.inkColor());
}

void PainterSurface::drawPicture(const QRectF& r, const QImage& picture) {
    QPainter* p = painter();
    if (!p || picture.isNull()) return;
    p->drawImage(QRectF(dots(r.left(), r.top()), dots(r.right(), r.bottom())), picture);
}

}  // namespace printing
