#pragma once
// The preview's page picture: a white image at 96 dots an inch (15 twips a
// pixel) that keeps what is drawn on it until it is cleared.
#include "platform/printing/PainterSurface.h"

#include <QImage>
#include <memory>

namespace printing {

class PreviewSurface : public PainterSurface {
public:
    static constexpr int kTwipsPerDot = 15;

    PreviewSurface();
    ~PreviewSurface() override;

    // The picture's size in millimetres; what was drawn is cleared.
    void setPageSize(double widthMm, double heightMm);
    const QImage& image();

    void clear() override;
    void newPage() override {}
    int pageHeight() const override;

protected:
    QPainter* painter() override;
    double dotsPerTwip() const override { return 1.0 / kTwipsPerDot; }
    double penDots(int lineWidth) const override { return lineWidth; }

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace printing
