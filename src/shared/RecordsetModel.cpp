#include "shared/RecordsetModel.h"

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::setRecordset(dao::Recordset* rs) {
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

void RecordsetModel::reload() { setRecordset(rs_); }

void RecordsetModel::reloadRow(int r) {
    rows_.remove(r);
    if (r >= 0 && r < rowCount_ && !columns_.isEmpty())
        emit dataChanged(index(r, 0), index(r, int(columns_.size()) - 1));
}

void RecordsetModel::insertGridColumn(int position, int field, const QString& caption) {
    position = qBound(0, position, int(columns_.size()));
    beginInsertColumns({}, position, position);
    columns_.insert(position, Column{field, caption});
    endInsertColumns();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

const QVariantList* RecordsetModel::row(int r) const {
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

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= columns_.size()) return {};
    const QVariantList* values = row(index.row());
    const int field = columns_[index.column()].field;
    if (!values || field < 0 || field >= values->size()) return {};
    return values->at(field).toString();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < columns_.size() ? QVariant(columns_[section].caption) : QVariant();
}
