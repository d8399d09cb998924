#pragma once
// The editor of a table of layout rows (세로, 가로, 내용, 크기) that the giro
// and the free-form settings windows share: the grid over the rows, the
// refresh, the reposition into the window's boxes and add, change and
// delete. The window keeps its own boxes, item list and content rules.
#include "platform/dao/Dao.h"
#include "print/engine/LayoutContent.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QTableView;
class RecordsetModel;

// A layout position as typed: a number of millimetres ("12", "12.5", "-3"),
// blanks around it allowed; "" stands for 0 as before.
bool isMillimetreText(const QString& text);

class LayoutRowGrid : public QObject {
    Q_OBJECT
public:
    // source: the window's name in the error log.
    LayoutRowGrid(QTableView* grid, const char* source, QObject* parent);
    ~LayoutRowGrid() override;

    // Data1's rows; null before the first refresh.
    dao::Recordset* rows() { return data_.get(); }
    long count() const;

    // The rows of sql on db, the first one current and shown.
    void refresh(dao::Database& db, const QString& sql);
    // The four grid columns, bound to fields 0..3 (twips widths).
    void setColumns(const std::array<const char*, 4>& captions, const std::array<int, 4>& widths);

    // The current row into the window's boxes, once the set-up has run and
    // no write is under way; a null field is written back as "".
    std::function<void(dao::Recordset&)> showRow;
    void reposition();

    // Adds the values as a new last row and shows it; a row the database
    // refuses is dropped and the error passed on. A position (values 0 and
    // 1) that is no number is refused with a message, by change too.
    void add(const std::array<QString, 4>& values);
    // Writes the values into the current row; nothing without one.
    void change(const std::array<QString, 4>& values);
    // Deletes the current row; the one now at its place, else the last, shows.
    void remove();

    bool ready = false;     // the set-up has run
    bool updating = false;  // rows are being written

private:
    void write(bool add, const std::array<QString, 4>& values);
    void select(int row);
    QTableView* grid_;
    const char* source_;
    RecordsetModel* model_;
    std::unique_ptr<dao::Recordset> data_;
};
