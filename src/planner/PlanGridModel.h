#pragma once
// The planner grid's model over the month view, edited in place: an edited
// cell is written to its row at once; rows are neither added nor deleted
// through the grid.
#include "shared/RecordsetModel.h"

class PlanGridModel : public RecordsetModel {
    Q_OBJECT
public:
    using RecordsetModel::RecordsetModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell edit could not be written; the cell shows the stored value again.
    void writeFailed(const AppError& e);
};
