/*
 * Shows one table of a database file in a grid and merges its rows into the member file. The
 * constructor reads the whole table into SourceRowsModel, and both the grid and the merge work
 * from that copy. Form_Resize then reveals the columns one by one, each with its target, and must
 * run before the window is shown, since it also finds out whether there is anything to merge.
 * cmdGet_Click hands the rows to merge() and remembers the column choices when that succeeds.
 */
#include "transfer/frmGetDbf.h"

#include "platform/ui/Ui.h"
#include "shared/AccountLists.h"
#include "shared/AppTitle.h"
#include "transfer/MergeRun.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/Twips.h"
#include "transfer/ColumnMapping.h"
#include "transfer/ImportHost.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
const MatchWindow::Design kDesign{"frmGetDbf", "데이타 결합(Dbf,FoxPro등)", 14370, 14265, 60, 600,
                                  "우편배달장    소", "자택"};
constexpr int kColumnPx = 147;  // the combo pitch of 2200 twips keeps each combo over its column
}  // namespace

QVariant SourceRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const tables::Row& r = rows_[index.row()];
    // A row may hold fewer values than there are columns; the cells it lacks show as empty text.
    return index.column() < r.size() ? r[index.column()].toString() : QString();
}

QVariant SourceRowsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return section + 1;
    return section < columns_.size() ? columns_[section].name : QString();
}

void SourceRowsModel::showColumns(int n) {
    // The count only grows. Going from 3 to 5 announces columns 3 to 4 as inserted; the begin and
    // end calls around the change are what make the view pick the new columns up.
    if (n <= shown_) return;
    beginInsertColumns({}, shown_, n - 1);
    shown_ = n;
    endInsertColumns();
}

frmGetDbf::frmGetDbf(ImportHost& host, tables::TableFile& source, const QString& table, QWidget* parent)
    : MatchWindow(host, kDesign, parent), RecordSource(table) {
    // The model belongs to the window, which deletes it. source is not kept, so it is needed only
    // while the constructor runs.
    Data1 = new SourceRowsModel(source.columns(table), source.allRows(table), this);
    DBGrid1 = new QTableView(PicWorker);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(Data1);
    DBGrid1->verticalHeader()->hide();
    // The strip under the scroll bar moves the columns, not the grid itself.
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(kColumnPx);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwips(DBGrid1, kDesign.gridLeft, kDesign.gridTop, 14000, 6000);
    DBGrid1->hide();
    // This must follow setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Data1_Reposition(); });
    for (int i = 0; i < 2; ++i) connect(cmdGet[i], &QPushButton::clicked, this, [this, i] { cmdGet_Click(i); });
    Form_Load();
}

void frmGetDbf::showCodePrefix() {
    // The text is set even when the box stays hidden, so reading the box gives the same start
    // value in both cases.
    xtxtChin->setText(QStringLiteral("16"));
    xtxtChin->setVisible(AccountLists::customerDataFile(gDbName));
}

void frmGetDbf::AddGrid(int column, int field) {
    // Grid column n shows source field n.
    Q_UNUSED(field);
    // column is an index from 0 while showColumns takes a count, hence the one added.
    Data1->showColumns(column + 1);
    DBGrid1->setColumnHidden(column, false);
}

bool frmGetDbf::Form_Resize() {
    // A return inside the lambda leaves only the lambda, so the result travels out through this
    // variable. It turns false only for a table without rows.
    bool open = true;
    trap("frmGetDbf", "Form_Resize", [&] {
        if (Data1->rowCount() == 0) {
            ui::message(QStringLiteral("데이타가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
            open = false;
            return;
        }
        addTarget(0, false);
        AddGrid(0, 0);
        const int fields = static_cast<int>(Data1->columns().size());
        // lastColumn is an index from 0: 5 fields give 4, and a table with more fields than
        // kMaxColumns is cut to the first kMaxColumns.
        setLastColumn(fields < ColumnMapping::kMaxColumns ? fields - 1 : ColumnMapping::kMaxColumns - 1);
        for (int i = 1; i <= lastColumn(); ++i) {
            AddGrid(i, i);
            addTarget(i, true);
        }
        DBGrid1->show();
        DBGrid1->setCurrentIndex(Data1->index(0, 0));
        Data1_Reposition();
        loadMappingList();
        setWidths(DBGrid1);
    });
    return open;
}

void frmGetDbf::Data1_Reposition() {
    // Without a current row the first one is counted. Index 4 of 120 rows reads "5/120".
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    gLblCount->setText(QStringLiteral("%1/%2").arg(row + 1).arg(Data1->rowCount()));
}

void frmGetDbf::cmdGet_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    trap("frmGetDbf", "cmdGet_Click", [&] {
        const int columns = lastColumn() + 1;
        const bool done = merge(
            MergeRules::Window::Table, "결합하려는 항목을 한개이상 선택해 주세요",
            [&](const MergeRun::RowSink& sink) {
                // Every row is sent, empty ones too, and in table order: MergeRun numbers source
                // rows by counting the calls of its sink, and its log names them by that number.
                // The error list is empty because these values carry no error flags.
                for (const tables::Row& r : Data1->rows()) sink(r.mid(0, columns), {});
            },
            [](int stored) { return QStringLiteral("%1건의 데이타가 성공적으로 결합되었습니다").arg(stored); });
        // An unfinished merge leaves the window open and the saved choices as they were.
        if (!done) return;
        ColumnMapping::save(mappingPath(), choices());
        ColumnMapping::rememberName(mappingFolder(), xCboPosition->currentText());
        close();
    });
}

void frmGetDbf::run(ImportHost& host, tables::TableFile& source, const QString& table, const QString& title) {
    frmGetDbf window(host, source, table, host.window());
    window.sourceTitle = title;
    // A table without rows has already had its message, and the window goes away without being
    // shown.
    if (window.Form_Resize()) ui::showModal(window);
}
