#include "sms/frmServer.h"

#include "platform/AppError.h"
#include "platform/odbc/Odbc.h"
#include "platform/text/Format.h"
#include "platform/ui/Ui.h"
#include "platform/xl/SheetReader.h"
#include "platform/xl/XlWriter.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/AmountText.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/GridRows.h"
#include "shared/InstallSettings.h"
#include "shared/OpenWorkbook.h"
#include "shared/OperatorDb.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "sms/AccountConsole.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

const char* const kSource = "frmServer";
constexpr int kColumns = 10;
constexpr int kIdx = 9;
const char* const kHeadings[kColumns] = {"", "No", "날짜", "id", "성명", "금액", "휴대폰", "회사명", "회사", "idx"};
const int kDefaultWidths[kColumns] = {250, 700, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1};
const QString kNoConnection = QStringLiteral("연결에 실패하였습니다. 인터넷연결을 확인하여 주십시요");

QString widthsFile() { return gAppPath + QStringLiteral("옵션/DefColWidth2.opt"); }

QPushButton* button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmServer::frmServer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmServer"));
    setWindowTitle(QStringLiteral("0"));
    resize(twipsSize(15345, 10335));
    imgChecked = checkPicture(true);
    imgUnchecked = checkPicture(false);

    hGrid = new QTableWidget(this);
    hGrid->setObjectName(QStringLiteral("hGrid"));
    hGrid->verticalHeader()->hide();
    hGrid->setSelectionMode(QAbstractItemView::NoSelection);
    hGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hGrid->horizontalHeader()->setSectionsClickable(true);
    hGrid->horizontalHeader()->setMinimumSectionSize(1);
    setTwips(hGrid, 120, 120, 15000, 8400);

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    xTxtFind = new QLineEdit(this);
    xCmdFind = button(QStringLiteral("찾기"), this);
    Command4 = button(QStringLiteral("삭제"), this);
    xCmdExcel = button(QStringLiteral("엑셀"), this);
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    Command2 = button(QStringLiteral("080가져오기"), this);
    Command3 = button(QStringLiteral("black리스트"), this);
    Command3->hide();
    xTxtMoney3 = new QLineEdit(this);
    xCmdMoney3 = button(QStringLiteral("sms요금"), this);
    gLblID = new QLabel(QStringLiteral("id"), this);
    xtxtID = new QLineEdit(this);
    glblTel = new QLabel(QStringLiteral("tel"), this);
    xtxtTel = new QLineEdit(this);
    Command5 = button(QStringLiteral("발신자등록"), this);
    const std::pair<QWidget*, std::array<int, 4>> places[] = {
        {Combo1, {120, 8640, 1800, 360}},    {xTxtFind, {1980, 8640, 2400, 360}}, {xCmdFind, {4440, 8640, 900, 360}},
        {Command4, {5400, 8640, 900, 360}},  {xCmdExcel, {6360, 8640, 900, 360}}, {Command2, {7320, 8640, 1500, 360}},
        {Command3, {8880, 8640, 1500, 360}}, {xTxtMoney3, {120, 9120, 1800, 360}}, {xCmdMoney3, {1980, 9120, 1200, 360}},
        {gLblID, {3420, 9150, 300, 300}},    {xtxtID, {3780, 9120, 1800, 360}},  {glblTel, {5700, 9150, 360, 300}},
        {xtxtTel, {6120, 9120, 1800, 360}},  {Command5, {7980, 9120, 1500, 360}}};
    for (const auto& [w, r] : places) setTwips(w, r[0], r[1], r[2], r[3]);
    const std::pair<QWidget*, const char*> names[] = {
        {Combo1, "Combo1"},     {xTxtFind, "xTxtFind"}, {xCmdFind, "xCmdFind"},     {Command4, "Command4"},
        {xCmdExcel, "xCmdExcel"}, {Command2, "Command2"}, {Command3, "Command3"},   {xTxtMoney3, "xTxtMoney3"},
        {xCmdMoney3, "xCmdMoney3"}, {gLblID, "gLblID"},   {xtxtID, "xtxtID"},       {glblTel, "glblTel"},
        {xtxtTel, "xtxtTel"},   {Command5, "Command5"}};
    for (const auto& [w, n] : names) w->setObjectName(QString::fromLatin1(n));

    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });
    connect(xTxtFind, &QLineEdit::returnPressed, this, [this] {
        trap(kSource, "xtxtFind_KeyDown", [&] { xCmdFind_Click(); });
    });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(xCmdMoney3, &QPushButton::clicked, this, [this] { xCmdMoney3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(hGrid, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 0) hGrid_MouseUp(row, col);
        hGrid_Click(row, col);
    });
    connect(hGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col == 0) hGrid_MouseUp(0, 0);
        hGrid_Click(0, col);
    });
    Form_Load();
}

frmServer::~frmServer() { Form_Unload(); }

// --- the grid ----------------------------------------------------------------------

QString frmServer::cell(int row, int col) const {
    const QTableWidgetItem* item = hGrid->item(row, col);
    return item ? item->text() : QString();
}

void frmServer::setCell(int row, int col, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    hGrid->setItem(row, col, item);
}

bool frmServer::isChecked(int row) const {
    const QTableWidgetItem* item = hGrid->item(row, 0);
    return item && item->icon().cacheKey() == imgChecked.cacheKey();
}

void frmServer::setMark(int row, bool checked) {
    QTableWidgetItem* item = hGrid->item(row, 0);
    if (!item) {
        item = new QTableWidgetItem;
        hGrid->setItem(row, 0, item);
    }
    item->setIcon(checked ? imgChecked : imgUnchecked);
    if (row == 0) syncHeading();
}

// Row 0 is the heading row, shown in the grid's own heading.
void frmServer::syncHeading() {
    for (int c = 0; c < hGrid->columnCount(); ++c) {
        auto* h = new QTableWidgetItem(cell(0, c));
        if (c == 0 && hGrid->item(0, 0)) h->setIcon(hGrid->item(0, 0)->icon());
        hGrid->setHorizontalHeaderItem(c, h);
    }
}

// --- loading -------------------------------------------------------------------------

void frmServer::Form_Load() {
    trap(kSource, "Form_Load", [&] {
        Combo1->clear();
        acct_ = std::make_unique<odbc::Connection>(OperatorDb::accountDb());
    });
}

void frmServer::Form_Resize() {
    trap(kSource, "Form_Resize", [&] {
        DefColWidth();
        sCount(false);
    });
}

void frmServer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmServer::DefColWidth() {
    passOver([&] {
        const QString file = widthsFile();
        if (!SettingsFile::exists(file)) {
            QStringList lines;
            for (int w : kDefaultWidths) lines << QString::number(w);
            SettingsFile::writeLines(file, lines);
        }
        const QStringList lines = SettingsFile::readLines(file);
        if (hGrid->columnCount() < kColumns) hGrid->setColumnCount(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            // A line the file lacks takes its default.
            const int w = c == 0 ? 250 : c == 1 ? 700 : c < lines.size() ? text::whole<int>(std::trunc(SettingsFile::number(lines[c]))) : kDefaultWidths[c];
            hGrid->setColumnWidth(c, std::max(1, twipsToPx(w)));
        }
    });
}

void frmServer::sCount(bool find) {
    if (loading_) return;
    loading_ = true;
    try {
        if (!acct_) throw AppError(odbc::kFailed, QStringLiteral("No connection"));
        QStringList allowed;
        for (int i = 0; i < Combo1->count(); ++i) allowed << Combo1->itemText(i);
        const AccountConsole::List list = find ? AccountConsole::load(*acct_, Combo1->currentText(), xTxtFind->text(), allowed)
                                               : AccountConsole::load(*acct_);
        if (list.rows.isEmpty()) {
            setWindowTitle(QStringLiteral("0"));
            loading_ = false;
            return;
        }
        hGrid->clear();
        hGrid->setColumnCount(kColumns);
        hGrid->setRowCount(int(list.rows.size()) + 1);
        for (int c = 0; c < kColumns; ++c) setCell(0, c, QString::fromUtf8(kHeadings[c]));
        hGrid->setRowHidden(0, true);
        DefColWidth();
        if (Combo1->count() == 0) {
            Combo1->addItems(list.columns);
            if (list.columns.size() >= 7) Combo1->setCurrentIndex(6);
        }
        // Column names compare without regard to case, as the server's do.
        const auto at = [&](const QVariantList& row, const char* name) {
            for (int k = 0; k < list.columns.size() && k < row.size(); ++k)
                if (list.columns[k].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return row[k].isNull() ? QString() : row[k].toString();
            return QString();
        };
        for (int n = 1; n <= int(list.rows.size()); ++n) {
            if (n == 1 || n % 100 == 1) QApplication::processEvents();
            const QVariantList& r = list.rows[n - 1];
            const QString values[kColumns] = {QString(),         QString::number(n), at(r, "setDate"),
                                              at(r, "ID"),       at(r, "name"),      at(r, "payment"),
                                              u'^' + at(r, "mphone"), at(r, "company"), at(r, "company"),
                                              at(r, "idx")};
            for (int c = 1; c < kColumns; ++c) setCell(n, c, values[c]);
            setMark(n, false);
        }
        setMark(0, false);
        hGrid->setCurrentCell(0, 0);
        hGrid->setProperty("Tag", QString());
        accounts_ = true;
        Command3->hide();
        setWindowTitle(QString::number(list.rows.size()));
    } catch (const std::exception& e) {
        ErrLog(QString::fromLatin1(kSource), QStringLiteral("sCount"), e);
        ui::info(kNoConnection, gAppTitle);
    }
    loading_ = false;
}

void frmServer::xCmdFind_Click() {
    trap(kSource, "xCmdFind_Click", [&] { sCount(true); });
}

// --- marks and clicks ------------------------------------------------------------------

void frmServer::hGrid_MouseUp(int row, int col) {
    trap(kSource, "HGrid_MouseUp", [&] {
        if (col != 0) return;
        if (row > 0) {
            setMark(row, !isChecked(row));
            hGrid->setCurrentCell(row, 7);
            return;
        }
        const WaitCursor hourglass;
        headerMarked_ = true;
        const bool on = !isChecked(0);
        hGrid->setUpdatesEnabled(false);
        for (int r = 0; r < hGrid->rowCount(); ++r) setMark(r, on);
        hGrid->setUpdatesEnabled(true);
    });
}

void frmServer::hGrid_Click(int row, int col) {
    trap(kSource, "HGrid_Click", [&] {
        if (row == 0 && col >= 1) {
            sortGridRows(*hGrid, col, nextDescending_);
            nextDescending_ = !nextDescending_;
            hGrid->setCurrentCell(0, col);
        } else if (row > 0 && !headerMarked_) {
            hGrid->setCurrentCell(row, std::max(1, col));
            Gm::GridToggleCheck(imgChecked, imgUnchecked, *hGrid);
        }
        headerMarked_ = false;
    });
}

// --- account actions ---------------------------------------------------------------------

void frmServer::Command4_Click() {
    trap(kSource, "Command4_Click", [&] {
        const int row = hGrid->currentRow();
        // Only an account row of the list: the heading row and an imported sheet delete nothing.
        if (loading_ || !accounts_ || row < 1) return;
        if (ui::message(cell(row, 3) + u' ' + cell(row, 4) + QStringLiteral("를 영구히 삭제 하시겠습니까?(복구안됨)"),
                        ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("삭   제")) != ui::Answer::Yes)
            return;
        AccountConsole::remove(*acct_, cell(row, kIdx).toLongLong());
        hGrid->removeRow(row);
    });
}

void frmServer::xCmdMoney3_Click() {
    trap(kSource, "xCmdMoney3_Click", [&] {
        if (loading_ || !accounts_) return;
        if (!ui::askYesNo(QStringLiteral("sms요금을 바꾸시겠습니까?"), QStringLiteral("sms요금 일괄변경"))) return;
        const QString typed = xTxtMoney3->text();
        std::vector<AccountConsole::TopUp> checked;
        for (int r = hGrid->rowCount() - 1; r >= 1; --r)
            if (isChecked(r)) checked.push_back({cell(r, kIdx).toLongLong(), cell(r, 3)});
        if (!checked.empty()) {
            // The fee by the money rule: "1O,000" is refused, never a top-up of 1,000.
            const qlonglong won = readAmount(typed);
            if (!acct_) throw AppError(odbc::kFailed, QStringLiteral("No connection"));
            AccountConsole::topUp(*acct_, checked, won);
        }
        xCmdFind_Click();
    });
}

void frmServer::xCmdExcel_Click() {
    trap(kSource, "xCmdExcel_Click", [&] {
        const QString path = xl::newWorkbookPath();
        {
            const WaitCursor hourglass;
            xl::XlWriter book(path);
            for (int c = 1; c <= 8; ++c) book.text(1, c, cell(0, c));
            for (int r = 1; r < hGrid->rowCount(); ++r)
                for (int c = 1; c <= 8; ++c) book.text(r + 1, c, cell(r, c));
            book.close();
        }
        openWorkbook(path);
    });
}

// --- opt-out list and senders --------------------------------------------------------------

void frmServer::Command2_Click() {
    trap(kSource, "Command2_Click", [&] {
        if (loading_) return;
        const WaitCursor hourglass;
        const QString file =
            installSetting(QStringLiteral("operatorDb/optOutFile"), QDir::home().filePath(QStringLiteral("수신거부리스트.xls")));
        const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(file);
        const int n = sheet.lastRow();
        int m = 0;
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= 256; ++c)
                if (!sheet.text(r, c).isEmpty()) m = std::max(m, c);
        hGrid->clear();
        hGrid->setColumnCount(m + 1);
        hGrid->setRowCount(std::max(1, n));
        hGrid->setUpdatesEnabled(false);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= m; ++c)
                setCell(r - 1, c, sheet.text(r, c).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' '));
        hGrid->setRowHidden(0, true);
        syncHeading();
        hGrid->setUpdatesEnabled(true);
        hGrid->setColumnWidth(0, twipsToPx(500));
        for (int c = 1; c < m; ++c) hGrid->setColumnWidth(c, twipsToPx(2200));
        accounts_ = false;
        setWindowTitle(QString::number(n) + QStringLiteral("건"));
        Command3->show();
    });
}

void frmServer::Command3_Click() {
    trap(kSource, "Command3_Click", [&] {
        if (loading_ || accounts_) return;
        QStringList numbers;
        for (int r = 1; r < hGrid->rowCount(); ++r) numbers << cell(r, 3);
        odbc::Connection sms(OperatorDb::smsDb());
        const int failed = AccountConsole::blacklist(sms, numbers);
        if (failed > 0) ui::info(withFailureLine(QString(), failed).trimmed(), gAppTitle);
    });
}

void frmServer::Command5_Click() {
    trap(kSource, "Command5_Click", [&] {
        odbc::Connection sms(OperatorDb::smsDb());
        AccountConsole::registerSender(sms, xtxtTel->text(), xtxtID->text());
    });
}

// --- closing -------------------------------------------------------------------------------

void frmServer::Form_Unload() {
    passOver([&] { acct_.reset(); });
    passOver([&] {
        if (!accounts_) return;
        QStringList lines;
        for (int c = 0; c < kColumns; ++c) lines << QString::number(qRound(pxToTwips(hGrid->columnWidth(c))));
        SettingsFile::writeLines(widthsFile(), lines);
    });
}

void frmServer::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QDialog::closeEvent(event);
}
