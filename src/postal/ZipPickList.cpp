#include "postal/ZipPickList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

ZipPickList::ZipPickList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        pressMoved_ = true;
        if (row >= 0) emit Click();
    });
}

void ZipPickList::fill(const QVector<AddressReply::Hit>& hits) {
    {
        const QSignalBlocker quiet(this);
        clear();
        addItem(AddressReply::header(hits.size()));
        for (const AddressReply::Hit& h : hits) addItem(AddressReply::listLine(h));
    }
    wholeLines();
    setCurrentRow(1);
}

// The old list box showed whole lines only: the list takes the height of the
// whole lines that fit the height it was laid out with, so that no half line
// shows at its lower edge.
void ZipPickList::wholeLines() {
    if (laidOutHeight_ < 0) laidOutHeight_ = height();
    const int line = count() > 0 ? sizeHintForRow(0) : 0;
    if (line <= 0) return;
    const int frame = 2 * frameWidth();
    const int lines = std::max(1, (laidOutHeight_ - frame) / line);
    resize(width(), frame + lines * line);
}

void ZipPickList::mousePressEvent(QMouseEvent* e) {
    emit MouseDown();
    pressMoved_ = false;
    QListWidget::mousePressEvent(e);
}

void ZipPickList::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    // A click on the line already selected moves nothing but is still a pick.
    if (!pressMoved_ && itemAt(e->position().toPoint()) && isVisible()) emit Click();
    pressMoved_ = true;
}

void ZipPickList::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit KeyPress(13);
        return;
    case Qt::Key_Escape:
        emit KeyPress(27);
        return;
    default:
        if (!e->text().isEmpty() && e->text().at(0).isPrint()) emit KeyPress(e->text().at(0).unicode());
        QListWidget::keyPressEvent(e);
    }
}

void ZipPickList::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    emit LostFocus();
}
