#include "platform/printing/PainterSurface.h"

#include "platform/printing/Fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>

#include <algorithm>
#include <cmath>
#include <limits>

namespace printing {

namespace {

void sendRun(QPainter& p, const QRawFont& raw, QPointF baseline, const QList<quint32>& glyphs,
             const QList<QPointF>& positions) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(baseline, run);
}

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

// A character not looked up yet, and one with no single glyph of its own.
constexpr quint32 kNotLooked = 0xFFFFFFFF;
constexpr quint32 kNoGlyph = 0xFFFFFFFE;

}  // namespace

PainterSurface::Face& PainterSurface::useFace(QPainter& p) {
    const QPaintDevice* device = p.device();
    const auto same = [&](const Face& f) {
        return f.made >= 0 && f.name == state_.fontName && f.size == state_.fontSize && f.bold == state_.bold &&
               f.device == device && f.dpiX == device->logicalDpiX() && f.dpiY == device->logicalDpiY();
    };
    Face* found = nullptr;
    for (Face& f : faces_)
        if (same(f)) {
            found = &f;
            break;
        }
    if (!found) {
        // In place of the one drawn with longest ago.
        found = &*std::min_element(faces_.begin(), faces_.end(),
                                   [](const Face& a, const Face& b) { return a.used < b.used; });
        Face& f = *found;
        f.made = made_++;
        f.name = state_.fontName;
        f.size = state_.fontSize;
        f.bold = state_.bold;
        f.device = device;
        f.dpiX = device->logicalDpiX();
        f.dpiY = device->logicalDpiY();
        f.font = makeFont(f.name, f.size, f.bold);
        f.metrics.emplace(f.font, device);
        // The face the font resolves to on this device; when it is not the
        // family asked for (a substitute, a synthetic bold) the shaped path
        // keeps Qt's own choices.
        const QFont onDevice(f.font, device);
        f.raw = QRawFont::fromFont(onDevice);
        if (!f.raw.isValid() || f.raw.familyName() != f.font.family() ||
            (f.bold && f.raw.weight() < QFont::DemiBold))
            f.raw = QRawFont();
        // The font's pixel size is rounded to whole pixels on a screen-sized
        // device (13 for 10 points at 96 dots an inch): the glyphs take the
        // exact size, so that the preview's lines are as long as the paper's.
        if (f.raw.isValid()) f.raw.setPixelSize(f.font.pointSizeF() * f.dpiY / 72);
        f.ascent = f.metrics->ascent();
        f.text.reset();
        if (noted_ && f.raw.isValid()) f.text = FaceText::of(f.raw);
        f.glyphOf.clear();
        f.advanceOf.clear();
    }
    found->used = ++uses_;
    if (p.font() != found->font) p.setFont(found->font);
    return *found;
}

bool PainterSurface::drawGlyphs(QPainter& p, Face& face, QPointF baseline, const QString& text) {
    if (!face.raw.isValid()) return false;
    QList<quint32>& glyphs = face.glyphs;
    QList<double>& advances = face.advances;
    glyphs.clear();
    advances.clear();
    if (face.glyphOf.empty()) face.glyphOf.assign(0x10000, kNotLooked);
    for (const QChar ch : text) {
        if (!plainCharacter(ch.unicode())) return false;
        quint32& g = face.glyphOf[ch.unicode()];
        if (g == kNotLooked) {
            const QList<quint32> found = face.raw.glyphIndexesForString(QString(ch));
            g = found.size() == 1 ? found[0] : kNoGlyph;
        }
        if (g == kNoGlyph) return false;
        if (g >= face.advanceOf.size()) face.advanceOf.resize(g + 1, std::numeric_limits<double>::quiet_NaN());
        double& advance = face.advanceOf[g];
        if (std::isnan(advance))
            advance = face.raw.advancesForGlyphIndexes(QList<quint32>{g}, QRawFont::UseDesignMetrics).value(0).x();
        glyphs << g;
        advances << advance;
    }
    QList<quint32>& drawn = drawn_;
    QList<QPointF>& positions = positions_;
    const QColor& color = state_.foreColor;
    // Joined to the run held back when it goes on in the same face, colour and line.
    const bool joined = joinTexts_ && held_.painter == &p && held_.face == face.made && held_.color == color &&
                        held_.baseline.y() == baseline.y();
    if (!joined) {
        flushTexts();
        drawn.clear();
        positions.clear();
    }
    const qsizetype before = drawn.size();
    const double from = joined ? baseline.x() - held_.baseline.x() : 0;
    // A glyph that starts past the page's right edge is cut off whole: it is
    // not sent (a rule of dashes may run far beyond the paper).
    const QTransform& world = p.worldTransform();
    const double edge = world.type() <= QTransform::TxTranslate
                            ? p.device()->width() - baseline.x() - world.dx()
                            : std::numeric_limits<double>::infinity();
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size() && x < edge; ++i) {
        // Blanks are left out: a PDF maps a blank's glyph back to U+0001 in
        // the Nanum faces, and its readers would then join the words.
        if (text[i] != u' ') {
            if (glyphs[i] == 0) {  // not in the face: Qt's fallback draws it
                drawn.resize(before);
                positions.resize(before);
                return false;
            }
            drawn << glyphs[i];
            positions << QPointF(from + x, 0);
            if (face.text) noted_->add(*face.text, glyphs[i], text[i].unicode());
        }
        x += advances[i];
    }
    if (!joinTexts_) {
        if (!drawn.isEmpty()) sendRun(p, face.raw, baseline, drawn, positions);
        return true;
    }
    if (!joined) held_ = {&p, face.made, face.raw, color, baseline};
    return true;
}

void PainterSurface::flushTexts() {
    if (!held_.painter) return;
    if (!drawn_.isEmpty()) {
        held_.painter->setPen(held_.color);
        sendRun(*held_.painter, held_.raw, held_.baseline, drawn_, positions_);
    }
    drawn_.clear();
    positions_.clear();
    held_ = {};
}

void PainterSurface::drawShaped(QPainter& p, const Face&, QPointF baseline, const QString& text) {
    flushTexts();
    p.setPen(state_.foreColor);
    // Drawn as its blank-free runs, each at its measured place (see drawGlyphs).
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i] == u' ') ++i;
        if (i >= n) break;
        qsizetype j = i;
        while (j < n && text[j] != u' ') ++j;
        // Laid out as the layouts measure, not in the device's rounded size
        // (at 1200 dots an inch 8.5 points is 141.67 pixels, which Qt's own
        // layout draws at 142), then scaled to the device.
        const double k = dotsPerTwip();
        const double dx = i == 0 ? 0 : textWidth(text.left(i)) * k;
        const QString word = text.mid(i, j - i);
        for (QGlyphRun run : textGlyphRunsTwips(state_.fontName, state_.fontSize, state_.bold, word)) {
            QRawFont raw = run.rawFont();
            if (noted_) noted_->addRun(raw, run.glyphIndexes(), word);
            raw.setPixelSize(raw.pixelSize() * k);
            QList<QPointF> at = run.positions();
            for (QPointF& point : at) point *= k;
            run.setRawFont(raw);
            run.setPositions(at);
            p.drawGlyphRun(QPointF(baseline.x() + dx, baseline.y()), run);
        }
        i = j;
    }
}

void PainterSurface::drawText(double x, double y, const QString& text) {
    QPainter* p = painter();
    // Blanks leave no ink (see drawGlyphs): a blank box of a spaced amount costs nothing.
    if (!p || std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; })) return;
    Face& face = useFace(*p);
    // Joined texts take their pen when their run is sent.
    if (!joinTexts_) p->setPen(state_.foreColor);
    const QPointF at = dots(x, y);
    const QPointF baseline(at.x(), at.y() + face.ascent);
    if (!drawGlyphs(*p, face, baseline, text)) drawShaped(*p, face, baseline, text);
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
    QPainter* p = painter();
    if (!p) return;
    flushTexts();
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
    flushTexts();
    p->fillRect(QRectF(dots(r.left(), r.top()), dots(r.right(), r.bottom())), state_.inkColor());
}

void PainterSurface::drawPicture(const QRectF& r, const QImage& picture) {
    QPainter* p = painter();
    if (!p || picture.isNull()) return;
    flushTexts();
    p->drawImage(QRectF(dots(r.left(), r.top()), dots(r.right(), r.bottom())), picture);
}

}  // namespace printing
