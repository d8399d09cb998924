#include "members/PanelFocus.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

namespace PanelFocus {

bool covered(const QWidget* w, const QList<const QWidget*>& panels, const QWidget* within) {
    const QRect at(w->mapTo(within, QPoint(0, 0)), w->size());
    for (const QWidget* panel : panels) {
        if (!panel->isVisible() || panel == w || panel->isAncestorOf(w)) continue;
        if (QRect(panel->mapTo(within, QPoint(0, 0)), panel->size()).intersects(at)) return true;
    }
    return false;
}

bool moveFocus(QWidget* within, bool next, const QList<const QWidget*>& panels) {
    QWidget* const start = QApplication::focusWidget();
    if (!start || !within->isAncestorOf(start)) return false;
    const auto takesTab = [&](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
               !w->focusProxy() && w->window() == within->window();
    };
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!takesTab(w)) continue;
        if (within->isAncestorOf(w) && covered(w, panels, within)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    } while (w != start);
    return false;
}

}  // namespace PanelFocus
