/*
 * Builds the mark's frame picture pixel by pixel and paints it stretched behind the text lines of
 * the sample widget. The picture is drawn on the first call of markOutline and shared by reference
 * from then on.
 */
#include "print/envelopes/MarkOutline.h"

#include "shared/Twips.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QImage drawOutline() {
    QImage img(114, 112, QImage::Format_Indexed8);
    QVector<QRgb> palette;
    // Index 0 is the only black entry, so filling with 1 gives white paper and setting a pixel to
    // 0 draws.
    for (int i = 0; i < 16; ++i) palette << (i == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    img.setColorTable(palette);
    img.fill(1);
    // The ellipse through columns 5..106 and rows 5..107: both ends of every
    // row and of every column, so that the curve has no gaps.
    const double cx = (5 + 106) / 2.0, cy = (5 + 107) / 2.0, rx = (106 - 5) / 2.0, ry = (107 - 5) / 2.0;
    for (int y = 5; y <= 107; ++y) {
        // With cx 55.5 and rx 50.5, row 56 gives t = 0 and the pixels 5 and 106. The max keeps a
        // rounding error at the ends from putting a negative number under the root.
        const double t = (y - cy) / ry, w = rx * std::sqrt(std::max(0.0, 1 - t * t));
        img.setPixel(static_cast<int>(std::lround(cx - w)), y, 0);
        img.setPixel(static_cast<int>(std::lround(cx + w)), y, 0);
    }
    for (int x = 5; x <= 106; ++x) {
        const double t = (x - cx) / rx, h = ry * std::sqrt(std::max(0.0, 1 - t * t));
        img.setPixel(x, static_cast<int>(std::lround(cy - h)), 0);
        img.setPixel(x, static_cast<int>(std::lround(cy + h)), 0);
    }
    // Row 56 is the ellipse's centre, (5 + 107) / 2.
    for (int x = 5; x <= 106; ++x) img.setPixel(x, 56, 0);
    return img;
}

}  // namespace

const QImage& markOutline() {
    static const QImage img = drawOutline();
    return img;
}

MarkPicture::MarkPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QLineEdit* MarkPicture::addLine(const QString& text, double left, double top) {
    // The mark is the parent, so the line is deleted with it.
    auto* e = new QLineEdit(text, this);
    setTwips(e, left, top, 1395, 240);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 0px; background: white; }"));
    QFont f = e->font();
    f.setPixelSize(11);
    e->setFont(f);
    return e;
}

void MarkPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(rect(), markOutline());
}
