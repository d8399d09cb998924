/*
 * Shrinks a top-level window of fixed size to the room on its screen and moves it inside. When a
 * window without a layout is too large, its child widgets go once onto a full-size page in a
 * scroll area, and the window itself is made smaller. A property on the window records this, so
 * later calls only size and place it, and fittedArea knows to look for the area.
 */
#include "platform/ui/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

const char* const kScrolled = "hoewonScrolledToFit";

bool fixedSize(const QWidget& w) { return w.minimumSize() == w.maximumSize(); }


// Keeps the scrolling area as large as the window.
class AreaFollows : public QObject {
public:
    AreaFollows(QWidget& window, QScrollArea& area) : QObject(&area), area_(area) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Resize) area_.setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QScrollArea& area_;
};

// The window's controls move, as they lie, onto a page of the window's size
// inside a scrolling area.
void scrollControls(QWidget& w) {
    auto* page = new QWidget;
    page->setObjectName(w.objectName() + QStringLiteral("_page"));
    page->setFixedSize(w.size());
    page->setPalette(w.palette());
    page->setAutoFillBackground(true);
    // setParent changes the window's list of children, so the loop runs over a copy.
    const QObjectList children = w.children();
    for (QObject* o : children) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow()) continue;
        // setParent hides a widget and moves it, so its place is put back and it is shown again.
        // isHidden is asked rather than isVisible, because none of the controls is visible before
        // the window is shown.
        const bool hidden = c->isHidden();
        const QRect at = c->geometry();
        c->setParent(page);
        c->setGeometry(at);
        if (!hidden) c->show();
    }
    // Made only after the children were listed; otherwise the area would be moved onto its own
    // page.
    auto* area = new QScrollArea(&w);
    area->setObjectName(w.objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setWidget(page);
    area->setGeometry(w.rect());
    new AreaFollows(w, *area);
    area->show();
    w.setProperty(kScrolled, true);
}

}  // namespace

QSize windowFrame(const QWidget& w) {
    const QSize extra = w.frameGeometry().size() - w.size();
    // frameGeometry equals the plain geometry until the window has a frame, so no extra height
    // means the title bar must be estimated.
    if (extra.height() > 0) return extra;
    return {0, w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w) + 8};
}

QScrollArea* fittedArea(const QWidget& w) {
    if (!w.property(kScrolled).toBool()) return nullptr;
    return w.findChild<QScrollArea*>(w.objectName() + QStringLiteral("_scroll"), Qt::FindDirectChildrenOnly);
}

void fitToScreen(QWidget& w, const QRect& room) {
    // A window the user can size is the user's and the window manager's.
    if (!w.isWindow() || !fixedSize(w) || w.isMaximized() || w.isFullScreen() || room.isEmpty()) return;
    const QSize frame = windowFrame(w);
    const QSize limit = room.size() - frame;
    const QSize size = w.size();
    // A window laid out by a layout keeps the size its layout asks for.
    if (!w.layout() && (size.width() > limit.width() || size.height() > limit.height())) {
        if (!w.property(kScrolled).toBool()) scrollControls(w);
        // Room for the scroll bar across the cut side.
        const int bar = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &w);
        QSize fitted = size;
        // With a limit of 1000x670 and a bar of 16, a window of 800x900 becomes 816x670, and one
        // of 1200x500 becomes 1000x516.
        if (size.height() > limit.height()) fitted = QSize(size.width() + bar, limit.height());
        if (fitted.width() > limit.width()) fitted = QSize(limit.width(), std::min(fitted.height() + bar, limit.height()));
        w.setFixedSize(fitted);
    }
    QRect f(w.pos(), w.size() + frame);
    if (f.right() > room.right()) f.moveRight(room.right());
    if (f.bottom() > room.bottom()) f.moveBottom(room.bottom());
    // Left and top come last, so a window still larger than the room keeps its title bar and left
    // edge in view.
    if (f.left() < room.left()) f.moveLeft(room.left());
    if (f.top() < room.top()) f.moveTop(room.top());
    if (f.topLeft() != w.pos()) w.move(f.topLeft());
}

void fitToScreen(QWidget& w) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (screen) fitToScreen(w, screen->availableGeometry());
}

}  // namespace ui
