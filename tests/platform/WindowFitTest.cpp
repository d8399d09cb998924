/*
 * Fits windows of several sizes into a room of 1366 by 768 and checks which of them get a scroll
 * area, then shows a window too tall for the real screen. The first test passes the room in
 * itself, so its results do not hang on the machine's screen; the second relies on show() alone to
 * bring the fitting about.
 */
#include "platform/ui/WindowFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// A scroll area is expected where the window is fixed and larger than the room in at least one
// direction.
struct Case {
    const char* what;
    QSize size;
    bool fixed;
    bool scrolls;
};

TEST(WindowFit, AFixedWindowLargerThanTheRoomScrollsAtTheRoomsSizeAndKeepsItsControls) {
    const QRect room(0, 0, 1366, 768);
    const Case cases[] = {
        {"fits", {698, 500}, true, false},        {"too tall", {698, 882}, true, true},
        {"too wide", {1400, 500}, true, true},    {"both", {1500, 900}, true, true},
        {"resizable is the user's", {698, 882}, false, false},
    };
    for (const Case& c : cases) {
        QDialog w;
        w.setObjectName(QStringLiteral("w"));
        if (c.fixed) w.setFixedSize(c.size);
        else w.resize(c.size);
        auto* box = new QLineEdit(&w);
        // In the window 882 high this box sits at y 842, below the room's 768, so scrolling is
        // what keeps it in reach.
        box->setGeometry(10, c.size.height() - 40, 100, 24);
        // Qt hides a widget that gets a new parent, so moved children must be shown again, but not
        // one that was hidden on purpose.
        auto* hidden = new QPushButton(QStringLiteral("숨김"), &w);
        hidden->hide();
        w.move(300, 200);
        ui::fitToScreen(w, room);
        QScrollArea* area = ui::fittedArea(w);
        EXPECT_EQ(area != nullptr, c.scrolls) << c.what;
        if (c.scrolls) {
            // size() leaves out the title bar and borders, which must fit in the room as well.
            const QSize framed = w.size() + ui::windowFrame(w);
            EXPECT_LE(framed.height(), room.height()) << c.what;
            EXPECT_LE(framed.width(), room.width()) << c.what;
            EXPECT_EQ(area->widget()->size(), c.size) << c.what;
            EXPECT_EQ(box->parentWidget(), area->widget()) << c.what;
            EXPECT_EQ(box->geometry(), QRect(10, c.size.height() - 40, 100, 24)) << c.what;
            EXPECT_TRUE(hidden->isHidden()) << c.what;
            EXPECT_FALSE(box->isHidden()) << c.what;
        } else if (c.fixed) {
            EXPECT_EQ(w.size(), c.size) << c.what;
            EXPECT_EQ(w.pos(), QPoint(300, 200)) << c.what;
        } else {
            EXPECT_EQ(w.size(), c.size) << c.what;
        }
        EXPECT_GE(w.pos().y(), room.top()) << c.what;
        // QRect::bottom() is top + height - 1, here 767, so 1 is added to get the edge at 768. A
        // resizable window may hang over the bottom, so just its top is held to the room.
        EXPECT_LE(w.pos().y() + (c.fixed ? w.height() + ui::windowFrame(w).height() : 0), room.bottom() + 1) << c.what;
        // Fitting again changes nothing more.
        const QSize once = w.size();
        ui::fitToScreen(w, room);
        EXPECT_EQ(w.size(), once) << c.what;
    }
}

// Every window the program shows is fitted to the screen it opens on.
TEST(WindowFit, ShowingAWindowFitsItToItsScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog w;
    w.setObjectName(QStringLiteral("tall"));
    // 200 pixels more than the screen offers, whatever screen the test runs on.
    w.setFixedSize(600, room.height() + 200);
    w.show();
    EXPECT_NE(ui::fittedArea(w), nullptr);
    EXPECT_LE(w.height() + ui::windowFrame(w).height(), room.height());
}

}  // namespace
