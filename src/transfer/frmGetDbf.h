#pragma once
// "데이타 결합(Dbf,FoxPro등)": the matching window over one table of an
// Access database or a dBASE file; its grid shows the table's rows.
#include "platform/tables/Tables.h"
#include "transfer/MatchWindow.h"

#include <QAbstractTableModel>

class QTableView;

// The rows of the source table as the grid shows them.
class SourceRowsModel : public QAbstractTableModel {
public:
    SourceRowsModel(QVector<tables::Column> columns, QVector<tables::Row> rows, QObject* parent)
        : QAbstractTableModel(parent), columns_(std::move(columns)), rows_(std::move(rows)) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return shown_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // AddGrid: columns 0..n-1 are shown.
    void showColumns(int n);
    const QVector<tables::Row>& rows() const { return rows_; }
    const QVector<tables::Column>& columns() const { return columns_; }

private:
    QVector<tables::Column> columns_;
    QVector<tables::Row> rows_;
    int shown_ = 0;
};

class frmGetDbf : public MatchWindow {
    Q_OBJECT
public:
    // Reads the table's columns and rows; the reader's errors pass on.
    frmGetDbf(ImportHost& host, tables::TableFile& source, const QString& table, QWidget* parent = nullptr);

    QTableView* DBGrid1 = nullptr;
    SourceRowsModel* Data1 = nullptr;  // the source's rows
    QString RecordSource;              // the table's name

    void Form_Load() { MatchWindow::Form_Load(); showCodePrefix(); }
    // The set-up once the window shows; false when it closed (no rows).
    bool Form_Resize();
    void Data1_Reposition();
    void AddGrid(int column, int field);
    void cmdGet_Click(int index);

    // Loads, sets up and shows the window modally.
    static void run(ImportHost& host, tables::TableFile& source, const QString& table, const QString& title);

private:
    void showCodePrefix();
};
