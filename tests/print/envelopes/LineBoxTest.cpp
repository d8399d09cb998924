/*
 * Drives a LineBox with simulated mouse events and checks its position in twips, the drop callback
 * and the button that may drag it. A position set by move() is kept as the exact fraction, and a
 * left-button drag replaces it with whole pixels times 15.
 */
#include "print/envelopes/LineBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LineBox, KeepsItsTwipsUntilDraggedWithTheLeftButtonAlone) {
    QWidget frame;
    frame.resize(600, 400);
    LineBox box(&frame);
    box.setSize(1500, 300);
    box.move(170.1, 170.1);
    frame.show();
    EXPECT_DOUBLE_EQ(box.Left(), 170.1);
    int drops = 0;
    box.dropped = [&] { ++drops; };

    // Right button: nothing moves.
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(5, 5));
    // Left() must still be 170.1 afterwards: even a drag that is ignored may not round the stored
    // value to pixels.
    QTest::mouseMove(&box, QPoint(50, 40));
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(50, 40));
    EXPECT_DOUBLE_EQ(box.Left(), 170.1);
    EXPECT_EQ(drops, 0);

    // Left button: dropped where it was let go, outside the frame too.
    const QPoint start = box.pos();
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand so that it states the left button as held while moving. The point is the press
    // point (5, 5) less (40, 30), which makes the box travel by exactly that much.
    QMouseEvent move(QEvent::MouseMove, QPointF(5 - 40, 5 - 30), box.mapToGlobal(QPointF(5 - 40, 5 - 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    // The box has followed the pointer, so the pointer is at (5, 5) within it again and the
    // release adds no further movement.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, box.rect().topLeft() + QPoint(5, 5));
    EXPECT_EQ(box.pos(), start + QPoint(-40, -30));
    EXPECT_DOUBLE_EQ(box.Left(), (start.x() - 40) * 15.0);
    EXPECT_DOUBLE_EQ(box.Top(), (start.y() - 30) * 15.0);
    // Negative twips show that the position is not clamped to the parent's edge.
    EXPECT_LT(box.Left(), 0);
    EXPECT_EQ(drops, 1);
}

}  // namespace
