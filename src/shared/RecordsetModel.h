#pragma once
// A grid's model over a record set: the columns the grid was given, each
// bound to a field. Rows are read only when the view asks for them, a few
// hundred kept at a time, so that a list of any length opens at once.
#include "platform/dao/Dao.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QVector>

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        int field;  // position of the field in the record set
        QString caption;
    };

    explicit RecordsetModel(QObject* parent = nullptr);

    // The record set shown (nullptr: none); it must outlive its showing.
    void setRecordset(dao::Recordset* rs);
    // The record set's rows changed: forget what was read.
    void reload();
    // One row changed in place: read it again.
    void reloadRow(int row);

    // A new column at position (later ones move right).
    void insertGridColumn(int position, int field, const QString& caption);
    const QVector<Column>& gridColumns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    dao::Recordset* recordset() const { return rs_; }
    QVector<Column> columns_;

private:
    const QVariantList* row(int r) const;

    dao::Recordset* rs_ = nullptr;
    int rowCount_ = 0;
    mutable QCache<int, QVariantList> rows_{512};
};
