/*
 * Edits a table of four-field layout rows through a grid, and holds the text rules for positions
 * and column references. The recordset is the source of the rows: refresh opens it, the model
 * shows it, and a row chosen in the grid moves it and passes the row on to the window through
 * showRow. Adding and changing go through one write step, after which the model is reloaded. The
 * updating flag keeps grid signals from moving the recordset during a write, and ready holds
 * showRow back until the window's set-up has run.
 */
#include "print/engine/LayoutRowGrid.h"

#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/PassOver.h"
#include "shared/RecordsetModel.h"
#include "shared/Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

// "012 x" refers to column 12, but "12 x" is plain text because its third character is a blank.
// The limit of 127 is needed since isDigit also accepts the digits of other scripts.
bool isColumnReference(const QString& content) {
    if (content.size() < 4) return false;
    for (int i = 0; i < 3; ++i)
        if (!content.at(i).isDigit() || content.at(i).unicode() > 127) return false;
    return content.at(3) == u' ';
}

int columnNumber(const QString& content) { return content.left(3).toInt(); }

// Allows one leading minus and one point, with at least one digit unless the text is blank: ".5"
// and "5." pass, while "-", ".", "+5" and "1,5" do not.
bool isMillimetreText(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') digit = true;
        else if (c == u'.' && !point) point = true;
        else return false;
    }
    return digit || t.isEmpty();
}

namespace {

// A position the printer would read as 0 mm is refused before it is stored.
bool positionsRefused(const std::array<QString, 4>& values) {
    // Only the two positions are checked; content and size go through as typed. The first bad
    // position ends the check, so the user sees one message at a time.
    for (int i = 0; i < 2; ++i) {
        if (isMillimetreText(values[size_t(i)])) continue;
        ui::warn(QStringLiteral("'%1'은(는) 위치가 아닙니다.\r\n세로, 가로 위치는 밀리미터(mm) 숫자로 입력하세요.")
                     .arg(values[size_t(i)].trimmed()),
                 gAppTitle);
        return true;
    }
    return false;
}

}  // namespace

LayoutRowGrid::LayoutRowGrid(QTableView* grid, const char* source, QObject* parent)
    : QObject(parent), grid_(grid), source_(source), model_(new RecordsetModel(this)) {
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(twipsToPx(285));
    grid_->setModel(model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // During a write the recordset must stay on the row being edited, so a selection change is
        // ignored then.
        if (!data_ || !current.isValid() || updating) return;
        trap(source_, "Data1_Reposition", [&] {
            // A move made by the code itself has already placed the recordset, so it is not
            // positioned a second time.
            if (data_->AbsolutePosition() != current.row()) data_->setAbsolutePosition(current.row());
        });
        reposition();
    });
}

// The recordset is a member and is destroyed before the model, which goes later as a child object;
// the model must let go of it first.
LayoutRowGrid::~LayoutRowGrid() { model_->setRecordset(nullptr); }

long LayoutRowGrid::count() const { return data_ ? data_->RecordCount() : 0; }

void LayoutRowGrid::refresh(dao::Database& db, const QString& sql) {
    if (!db.isOpen()) return;
    auto rs = std::make_unique<dao::Recordset>(db.OpenRecordset(sql, dao::RecordsetType::Dynaset));
    // The model takes the new recordset before the old one is destroyed by the assignment below,
    // so it never points at a dead one.
    model_->setRecordset(rs.get());
    data_ = std::move(rs);
    model_->reload();
    if (data_->RecordCount() > 0) {
        data_->MoveFirst();
        select(0);
    }
}

void LayoutRowGrid::setColumns(const std::array<const char*, 4>& captions, const std::array<int, 4>& widths) {
    // The columns are inserted once; a later call only adjusts the widths and ignores its
    // captions.
    if (model_->gridColumns().isEmpty())
        for (int i = 0; i < 4; ++i) model_->insertGridColumn(i, i, QString::fromUtf8(captions[i]));
    // The given widths cut headings such as "세로위치(mm)" in our fonts: a column
    // is at least as wide as its heading needs.
    const QHeaderView* header = grid_->horizontalHeader();
    for (int i = 0; i < 4; ++i) grid_->setColumnWidth(i, std::max(twipsToPx(widths[i]), header->sectionSizeHint(i)));
}

// If the grid already stands on this row no signal comes, so the explicit reposition is what shows
// it. When the signal does come, showRow may run twice and has to bear that.
void LayoutRowGrid::select(int row) {
    grid_->setCurrentIndex(model_->index(row, 0));
    reposition();
}

void LayoutRowGrid::reposition() {
    if (!ready || updating || !data_ || data_->AbsolutePosition() < 0) return;
    trap(source_, "Data1_Reposition", [&] {
        dao::Recordset& rs = *data_;
        for (int i = 0; i < 4; ++i) {
            // Merely showing a row can therefore write to the database. Each null field is stored
            // by its own edit, and the grid row is reloaded after it.
            if (rs.Value(i).isNull()) {
                rs.Edit();
                rs.setValue(i, QString());
                rs.Update();
                model_->reloadRow(rs.AbsolutePosition());
            }
        }
        if (showRow) showRow(rs);
    });
}

// Callers must have checked that there is a recordset and, for a change, a current row.
void LayoutRowGrid::write(bool add, const std::array<QString, 4>& values) {
    dao::Recordset& rs = *data_;
    updating = true;
    try {
        if (add) rs.AddNew();
        else rs.Edit();
        for (int i = 0; i < 4; ++i) rs.setValue(i, values[i]);
        rs.Update();
    } catch (...) {
        // A row the database refused is dropped, not left half-written.
        passOver([&] { rs.CancelUpdate(); });
        // The flag has to be cleared before the error is passed on; left set, it would make the
        // grid ignore every later selection.
        updating = false;
        throw;
    }
    updating = false;
}

void LayoutRowGrid::add(const std::array<QString, 4>& values) {
    if (!data_ || positionsRefused(values)) return;
    write(true, values);
    // The number of rows has changed, so the whole model is reloaded before the new row is
    // selected; a change reloads its own row only.
    model_->reload();
    data_->MoveLast();
    select(data_->AbsolutePosition());
}

void LayoutRowGrid::change(const std::array<QString, 4>& values) {
    if (!data_ || data_->AbsolutePosition() < 0 || positionsRefused(values)) return;
    write(false, values);
    model_->reloadRow(data_->AbsolutePosition());
}

void LayoutRowGrid::remove() {
    if (!data_) return;
    dao::Recordset& rs = *data_;
    const int at = rs.AbsolutePosition();
    if (at < 0) return;
    rs.Delete();
    model_->reload();
    const int n = rs.RecordCount();
    if (n > 0) {
        // Deleting row 4 of rows 0 to 4 leaves four rows, so min(4, 3) selects row 3; deleting row
        // 1 selects the row that moved up to 1.
        rs.setAbsolutePosition(std::min(at, n - 1));
        select(rs.AbsolutePosition());
    }
}
