/*
 * Lets the planner grid edit the record set in place. An accepted edit moves the record set to the
 * cell's row, writes one field and reloads that row; a refused write is undone and reported
 * through writeFailed.
 */
#include "planner/PlanGridModel.h"

#include "shared/PassOver.h"

QVariant PlanGridModel::data(const QModelIndex& index, int role) const {
    return RecordsetModel::data(index, role == Qt::EditRole ? int(Qt::DisplayRole) : role);
}

bool PlanGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    dao::Recordset* rs = recordset();
    if (role != Qt::EditRole || !index.isValid() || !rs || !rs->isOpen()) return false;
    const QString text = value.toString();
    // Unchanged text ends here, so leaving an editor without a change writes nothing.
    if (data(index).toString() == text) return false;
    try {
        // The row edited is the grid's current row, which the record set follows.
        if (rs->AbsolutePosition() != index.row()) rs->setAbsolutePosition(index.row());
        rs->Edit();
        // columns_ translates the grid column into its field number; the two need not be equal.
        rs->setValue(columns_[index.column()].field, text);
        rs->Update();
    } catch (const AppError& e) {
        // Ends a half-done edit; passOver keeps a second failure here from hiding the first.
        passOver([&] {
            if (rs->editMode() != dao::EditMode::None) rs->CancelUpdate();
        });
        emit writeFailed(e);
        return false;
    }
    reloadRow(index.row());
    return true;
}

Qt::ItemFlags PlanGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}
