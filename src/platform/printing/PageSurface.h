#pragma once
// One page to draw on: the preview picture, a printer (or PDF file) or a
// recording for tests. Positions and sizes are twips from the page's
// top-left corner; each surface keeps its own drawing state.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QPointF>
#include <QString>

#include <optional>

namespace printing {

inline constexpr float kTwipsPerMm = 56.7f;

enum class DrawMode { CopyPen, Blackness };
// VB's DrawStyle 0..6.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Transparent, InsideSolid };

struct DrawState {
    QString fontName = QStringLiteral("바탕체");
    double fontSize = 10;  // points
    bool bold = false;
    QColor foreColor = Qt::black;  // text and lines
    int lineWidth = 1;              // pixels on the preview, 1/600 inch on paper
    DrawMode drawMode = DrawMode::CopyPen;
    LineStyle lineStyle = LineStyle::Solid;

    // Lines and rectangles: the blackness mode turns every touched pixel black.
    QColor inkColor() const { return drawMode == DrawMode::Blackness ? QColor(Qt::black) : foreColor; }
};

class PageSurface {
public:
    virtual ~PageSurface() = default;

    const DrawState& state() const { return state_; }
    void setFontName(const QString& name) { state_.fontName = name; }
    void setFontSize(double points) { state_.fontSize = points; }
    void setBold(bool bold) { state_.bold = bold; }
    void setForeColor(const QColor& c) { state_.foreColor = c; }
    void setLineWidth(int w) { state_.lineWidth = w; }
    void setDrawMode(DrawMode m) { state_.drawMode = m; }
    void setLineStyle(LineStyle s) { state_.lineStyle = s; }

    // The text with its top-left corner (the top of the font's line) at (x, y).
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // A solid rectangle in the ink colour.
    virtual void fillRect(const QRectF& r) = 0;
    // The picture stretched into the rectangle.
    virtual void drawPicture(const QRectF& r, const QImage& picture) = 0;
    virtual void clear() = 0;
    virtual void newPage() = 0;
    // Height of the page in whole twips.
    virtual int pageHeight() const = 0;
    // The page is a PDF's: the paper itself, which no printer feeds.
    virtual bool pdf() const { return false; }
    // Where the drawing origin lies on the paper, in millimetres from its
    // top-left corner; none where the page is no paper (the preview).
    virtual std::optional<QPointF> paperOrigin() const { return std::nullopt; }

    // Measured in the surface's current font.
    double textWidth(const QString& text) const;
    double textHeight() const;

protected:
    DrawState state_;
};

}  // namespace printing
