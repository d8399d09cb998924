#include "sms/CheckList.h"

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    // Connected first, so that every other handler of a change sees the new count.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked) ticked_.insert(item);
        else ticked_.remove(item);
    });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int r = first; r <= last; ++r) ticked_.remove(item(r));
    });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { ticked_.clear(); });
}

// The list's own teardown empties the model after this part is gone: the
// count must not hear of it.
CheckList::~CheckList() {
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QListWidget::itemChanged, this, nullptr);
}

QListWidgetItem* CheckList::addChecked(const QString& text, bool ticked, const QVariant& data) {
    auto* it = new QListWidgetItem(text);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    it->setData(Qt::UserRole, data);
    if (ticked) ticked_.insert(it);
    // Hangul stands taller than the row the check box alone would give.
    it->setSizeHint(QSize(0, fontMetrics().lineSpacing() + 4));
    addItem(it);
    return it;
}

bool CheckList::isTicked(int row) const {
    const QListWidgetItem* it = item(row);
    return it && it->checkState() == Qt::Checked;
}

void CheckList::setTicked(int row, bool ticked) {
    if (QListWidgetItem* it = item(row)) it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}
