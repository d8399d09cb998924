/*
 * Keeps one page as an RGB32 image with a painter opened on it at the first drawing; replacing,
 * clearing or reading the image closes that painter first.
 */
#include "platform/printing/PreviewSurface.h"

#include <QtMath>

namespace printing {

PreviewSurface::PreviewSurface() { setPageSize(210, 297); }

PreviewSurface::~PreviewSurface() = default;

void PreviewSurface::setPageSize(double widthMm, double heightMm) {
    painter_.reset();
    // 210 mm at 96 dots an inch rounds to 794 dots; qMax stops a tiny or negative size from giving
    // a null image.
    const int w = qMax(1, qRound(widthMm * kTwipsPerMm / kTwipsPerDot));
    const int h = qMax(1, qRound(heightMm * kTwipsPerMm / kTwipsPerDot));
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.setDotsPerMeterX(qRound(96 / 0.0254));
    image_.setDotsPerMeterY(qRound(96 / 0.0254));
    image_.fill(Qt::white);
}

const QImage& PreviewSurface::image() {
    // Reading the picture ends the painting so far; the next drawing starts
    // a painter again.
    painter_.reset();
    return image_;
}

void PreviewSurface::clear() {
    painter_.reset();
    image_.fill(Qt::white);
}

int PreviewSurface::pageHeight() const { return image_.height() * kTwipsPerDot; }

QPainter* PreviewSurface::painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    // Null when the painter could not begin on the image.
    return painter_->isActive() ? painter_.get() : nullptr;
}

}  // namespace printing
