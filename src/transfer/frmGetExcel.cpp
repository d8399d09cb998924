/*
 * Shows the first sheet of a workbook in a grid and merges its rows into the member file.
 * psGridSet copies the chosen file to a working path, opens the copy, measures it with SheetScan
 * and fills the grid. The grid is only a preview: the open reader stays in sheet_, and
 * cmdGet_Click reads the cells from there again. Form_Resize therefore has to succeed before a
 * merge can run, since it sets up the reader, the extent and the column targets together.
 */
#include "transfer/frmGetExcel.h"

#include "platform/sys/FileFault.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "transfer/MergeRun.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "shell/frmMyFile.h"
#include "transfer/ImportHost.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace {
const MatchWindow::Design kDesign{"frmGetExcel", "데이타 결합(Excel)", 14415, 14325, 30, 630,
                                  "주소배달장    소", "집"};
}  // namespace

frmGetExcel::frmGetExcel(ImportHost& host, QWidget* parent) : MatchWindow(host, kDesign, parent) {
    xGrdKyoY = new QTableWidget(PicWorker);
    xGrdKyoY->setObjectName(QStringLiteral("xGrdKyoY"));
    xGrdKyoY->verticalHeader()->hide();
    xGrdKyoY->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    xGrdKyoY->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTwips(xGrdKyoY, kDesign.gridLeft, kDesign.gridTop, 14000, 5985);
    xtxtChin->setAlignment(Qt::AlignCenter);
    gLblCount->setText(QStringLiteral("전체건수"));
    for (int i = 0; i < 2; ++i) connect(cmdGet[i], &QPushButton::clicked, this, [this, i] { cmdGet_Click(i); });
    Form_Load();
}

void frmGetExcel::Form_Load() {
    MatchWindow::Form_Load();
    xtxtChin->hide();
}

// One fixed path for every workbook, so each load replaces the copy left by the one before.
QString frmGetExcel::workingCopy() { return QDir(gAppPath).filePath(QStringLiteral("Excel/Imsi.xls")); }

bool frmGetExcel::psGridSet() {
    QDir().mkpath(QDir(gAppPath).filePath(QStringLiteral("Excel")));
    const QString copy = workingCopy();
    QFile::remove(copy);
    // A full disk gets its own message, naming the copy that could not be written. Any other fault
    // is reported to the user as a file that is already open.
    if (const sys::FileFault fault = sys::copyFile(gFileName, copy); fault == sys::FileFault::DiskFull) {
        const QString text = sys::causeText(fault) + QStringLiteral("파일을 복사하지 못했습니다.\r\n") +
                             QDir::toNativeSeparators(copy);
        ErrLog(QStringLiteral("frmGetExcel"), QStringLiteral("psGridSet"), ErrInfo{61, text, {}});
        ui::message(text, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return false;
    } else if (fault != sys::FileFault::None) {
        ErrLog(QStringLiteral("frmGetExcel"), QStringLiteral("psGridSet"),
               ErrInfo{70, QStringLiteral("사용 권한이 없습니다"), {}});
        ui::message(QStringLiteral("화일이 이미 열려 있습니다\r\n화일을 닫고 다시 실행하여 주십시요"), ui::Buttons::Ok,
                    ui::Icon::None, gAppTitle);
        return false;
    }
    WaitCursor wait;
    // A reference to the member, not a local reader: the merge reads from it long after this
    // method has returned.
    xl::SheetReader& sheet = sheet_;
    try {
        sheet = xl::SheetReader::openFirstSheet(copy);
    } catch (const AppError& e) {
        // One failure is enough: a workbook that cannot be read shows nothing.
        ErrLog(QStringLiteral("frmGetExcel"), QStringLiteral("psGridSet"), e);
        // A formula whose result the file lacks is named with its cell.
        const bool cell = dynamic_cast<const xl::CellRefusal*>(&e) != nullptr;
        ui::message(cell ? e.description : QStringLiteral("파일을 읽을 수 없습니다: ") + QFileInfo(gFileName).fileName(),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return false;
    }
    extent = SheetScan::scan(sheet);
    // An index from 0, while extent.columns is a count: 9 columns give 8. An empty sheet still
    // counts one column, so this is never negative.
    setLastColumn(extent.columns - 1);
    xGrdKyoY->clear();
    xGrdKyoY->setColumnCount(extent.columns);
    QStringList headers;
    for (int j = 1; j <= extent.columns; ++j) headers << SheetScan::columnLetters(j);
    // The labels create the header items. They must be set before the loop below, because clear()
    // removed the old ones and horizontalHeaderItem would return null.
    xGrdKyoY->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < extent.columns; ++i) {
        xGrdKyoY->setColumnWidth(i, twipsToPx(2200));
        xGrdKyoY->horizontalHeaderItem(i)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // With 250 as the last row, 100 rows are shown, yet the merge still takes all 250.
    const int shown = std::min(extent.lastRow, SheetScan::kPreviewRows);
    xGrdKyoY->setRowCount(shown);
    // Painting is held back while the cells are filled, so the grid is drawn once and not per
    // cell.
    xGrdKyoY->setUpdatesEnabled(false);
    for (int r = 1; r <= shown; ++r)
        for (int i = 0; i < extent.columns; ++i) {
            // The sheet counts rows and columns from 1, the grid from 0: the sheet's cell (1, 1)
            // becomes item (0, 0). Empty cells get no item and stay blank.
            const QString t = SheetScan::gridText(sheet.text(r, i + 1));
            if (!t.isEmpty()) xGrdKyoY->setItem(r - 1, i, new QTableWidgetItem(t));
        }
    xGrdKyoY->setUpdatesEnabled(true);
    gLblCount->setText(QStringLiteral("%1건").arg(extent.rowCount));
    return true;
}

bool frmGetExcel::Form_Resize() {
    // False only when the workbook could not be copied or read, which psGridSet has already
    // reported.
    if (!psGridSet()) return false;
    addTarget(0, true);
    for (int i = 1; i <= lastColumn(); ++i) addTarget(i, true);
    // Unlike the table window, a sheet without rows still opens after the message, with its single
    // column but without the mapping list and the widths.
    if (extent.rowCount == 0) {
        ui::message(QStringLiteral("데이타가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return true;
    }
    loadMappingList();
    setWidths(xGrdKyoY);
    return true;
}

void frmGetExcel::cmdGet_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    trap("frmGetExcel", "cmdGet_Click", [&] {
        const int columns = lastColumn() + 1;
        const bool done = merge(
            MergeRules::Window::Sheet, "해당 필드의 좌측 체크박스에 체크해 주세요",
            [&](const MergeRun::RowSink& sink) {
                // Both lists are reused for every row. That works because every place is written
                // again before each call, so nothing of the previous row is left, and because the
                // merge's sink builds its own row from them.
                QVector<QVariant> values(columns);
                QVector<bool> errors(columns);
                // Up to the last filled row the reader met, gaps included.
                for (int r = 1; r <= extent.lastRow; ++r) {
                    for (int i = 0; i < columns; ++i) {
                        // The cell's own text, not gridText's version, so line breaks inside a
                        // cell reach the merge.
                        values[i] = sheet_.text(r, i + 1);
                        errors[i] = sheet_.isError(r, i + 1);
                    }
                    // Empty rows are sent as well, which keeps the merge's row count equal to the
                    // sheet's row number: with rows 4 and 5 empty, a failure in row 6 is still
                    // logged as row 6.
                    sink(values, errors);
                }
            },
            [](int stored) { return QStringLiteral("%1건의 엑셀자료가 성공적으로 결합되었습니다").arg(stored); });
        // After a merge that did not go through, the window stays open with the choices made.
        if (done) close();
    });
}

void frmGetExcel::run(ImportHost& host, const QString& title) {
    frmGetExcel window(host, host.window());
    window.sourceTitle = title;
    if (window.Form_Resize()) ui::showModal(window);
}
