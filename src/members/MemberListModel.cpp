#include "members/MemberListModel.h"

void MemberListModel::setGridColumn(int position, int field, const QString& caption) {
    if (position < 0 || position >= columns_.size()) return insertGridColumn(position, field, caption);
    columns_[position] = Column{field, caption};
    emit headerDataChanged(Qt::Horizontal, position, position);
    if (rowCount() > 0) emit dataChanged(index(0, position), index(rowCount() - 1, position));
}
