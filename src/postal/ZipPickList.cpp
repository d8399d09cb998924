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
    setCurrentRow(1);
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
