/*
 * Draws a sample line in a box the user can drag, keeping its place twice: as exact twips and as
 * the widget's pixel position. Setting the place writes both, while a drag moves only the widget
 * and the twips follow on release, just before dropped is called.
 */
#include "print/envelopes/LineBox.h"

#include "shared/Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

LineBox::LineBox(QWidget* parent) : QWidget(parent) {
    font_ = font();
    setAutoFillBackground(false);
    // paintEvent fills the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Hides QWidget::move, and stores the numbers before they are turned into pixels so that no
// fraction is lost.
void LineBox::move(double left, double top) {
    left_ = left;
    top_ = top;
    moveTwips(this, left, top);
}

void LineBox::setSize(double widthTwips, double heightTwips) {
    resize(twipsToPx(widthTwips), twipsToPx(heightTwips));
}

void LineBox::setText(const QString& text) {
    text_ = text;
    update();
}

void LineBox::setFontSize(double points) {
    if (points <= 0) return;
    font_.setPointSizeF(points);
    update();
}

double LineBox::textWidth(const QString& text) const { return pxToTwips(QFontMetricsF(font_).horizontalAdvance(text)); }

double LineBox::textHeight() const { return pxToTwips(QFontMetricsF(font_).height()); }

void LineBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xC0));
    p.setFont(font_);
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, text_);
}

void LineBox::mousePressEvent(QMouseEvent* e) {
    // The left button alone drags; with another one held, nothing moves.
    dragging_ = e->buttons() == Qt::LeftButton;
    grab_ = e->position().toPoint();
}

void LineBox::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || e->buttons() != Qt::LeftButton) return;
    // The mouse position is relative to the box: at 100, grabbed at 10 and now at 14, it moves to
    // 104.
    const QPoint at = pos() + e->position().toPoint() - grab_;
    QWidget::move(at);
}

void LineBox::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    dragging_ = false;
    // A plain click passes here too, so the twips are then retaken from whole pixels.
    left_ = pxToTwips(x());
    top_ = pxToTwips(y());
    if (dropped) dropped();
}
