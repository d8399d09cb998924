#include "members/MemberListModel.h"

MemberListModel::MemberListModel(QObject* parent) : QAbstractTableModel(parent) {}

void MemberListModel::setRecordset(dao::Recordset* rs) {
    beginResetModel();
    rs_ = rs;
    rows_.clear();
    rowCount_ = 0;
    if (rs_ && rs_->isOpen()) {
        try {
            rowCount_ = rs_->RecordCount();
        } catch (const AppError&) {
            rowCount_ = 0;
        }
    }
    endResetModel();
}

void MemberListModel::reload() { setRecordset(rs_); }

void MemberListModel::insertGridColumn(int position, int field, const QString& caption) {
    position = qBound(0, position, int(columns_.size()));
    beginInsertColumns({}, position, position);
    columns_.insert(position, Column{field, caption});
    endInsertColumns();
}

void MemberListModel::setGridColumn(int position, int field, const QString& caption) {
    if (position < 0 || position >= columns_.size()) return insertGridColumn(position, field, caption);
    columns_[position] = Column{field, caption};
    emit headerDataChanged(Qt::Horizontal, position, position);
    if (rowCount_ > 0) emit dataChanged(index(0, position), index(rowCount_ - 1, position));
}

int MemberListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int MemberListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

const QVariantList* MemberListModel::row(int r) const {
    if (QVariantList* cached = rows_.object(r)) return cached;
    if (!rs_ || !rs_->isOpen()) return nullptr;
    try {
        auto* values = new QVariantList(rs_->ValuesAt(r));
        rows_.insert(r, values);
        return values;
    } catch (const AppError&) {
        return nullptr;  // the list changed under the view; the next reload shows it
    }
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= columns_.size()) return {};
    const QVariantList* values = row(index.row());
    const int field = columns_[index.column()].field;
    if (!values || field < 0 || field >= values->size()) return {};
    return values->at(field).toString();
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < columns_.size() ? QVariant(columns_[section].caption) : QVariant();
}
