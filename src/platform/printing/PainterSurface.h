#pragma once
// The drawing that the preview picture and the printer share: a QPainter on
// a device, twips turned into device dots.
#include "platform/printing/PageSurface.h"

#include <QFont>
#include <QPainter>

namespace printing {

class PainterSurface : public PageSurface {
public:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(const QRectF& r) override;
    void drawPicture(const QRectF& r, const QImage& picture) override;

protected:
    // The painter to draw with; null when the device cannot be drawn on.
    virtual QPainter* painter() = 0;
    virtual double dotsPerTwip() const = 0;
    // The pen width in dots for the state's line width.
    virtual double penDots(int lineWidth) const = 0;

private:
    QPointF dots(double x, double y) const { return {x * dotsPerTwip(), y * dotsPerTwip()}; }
    void useFont(QPainter& p);

    QFont font_;
    QString fontName_;
    double fontSize_ = -1;
    bool bold_ = false;
};

}  // namespace printing
