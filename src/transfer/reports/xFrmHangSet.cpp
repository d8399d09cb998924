/*
 * Builds the window that sets the column order of the list export, and runs that export as a
 * workbook or as CSV. The constructor lays out the fixed controls and ends in Form_Resize, which
 * fills a strip with combos from the host's entries and picks their first choices. From then on
 * the combos hold the order, and chosenColumns reads them back at the moment of an export. Both
 * buttons pass through startExport and show a message panel while they work. The free
 * xCmdExcel_Click prepares the host's list, opens the window modally and puts the list position
 * back afterwards.
 */
#include "transfer/reports/xFrmHangSet.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "print/engine/PrintSelection.h"
#include "shared/Workspace.h"
#include "transfer/reports/ListColumnOrder.h"
#include "transfer/reports/ListExport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
QString optionFile(const char* name) { return QDir(sys::programFolder()).filePath(u("옵션/") + u(name)); }

const char* kFolderInUse = "파일이 이미 열려 있습니다\r\n파일을 닫고 다시 실행하여 주십시요";

}  // namespace

xFrmHangSet::xFrmHangSet(ListExportHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("xFrmHangSet"));
    setWindowTitle(u("목록순서"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(15120, 2145));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xE6, 0xEA, 0xD8));
    setPalette(back);
    QFont font(u("굴림체"));
    font.setPointSizeF(11.25);
    setFont(font);

    xOptExcel[0] = new QRadioButton(u("기본 스타일"), this);
    xOptExcel[1] = new QRadioButton(u("사용자 정의"), this);
    for (int i = 0; i < 2; ++i) {
        xOptExcel[i]->setObjectName(QStringLiteral("xOptExcel_%1").arg(i));
        setTwips(xOptExcel[i], 180, i == 0 ? 90 : 510, 2200, 330);
    }
    // The user-defined style is preselected, so an export with the radio buttons untouched goes by
    // the combos.
    xOptExcel[1]->setChecked(true);

    // The frame shows a part of the strip; HScroll1 moves the strip inside it.
    auto* floor = new QScrollArea(this);
    floor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    floor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    floor->setFrameShape(QFrame::NoFrame);
    PicFloorOrg = floor;
    PicFloorOrg->setObjectName(QStringLiteral("PicFloorOrg"));
    setTwips(PicFloorOrg, 30, 840, 15045, 405);
    // Created without a parent because setWidget below hands the strip to the scroll area, which
    // then owns it.
    PicWorker = new QWidget;
    PicWorker->setObjectName(QStringLiteral("PicWorker"));
    setTwips(PicWorker, 0, 0, 15045, 375);
    floor->setWidget(PicWorker);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    setTwips(HScroll1, 30, 1260, 15045, 255);
    // Set before the connect, so it does not call the handler. HScroll1_Change lowers this wide
    // maximum at the first movement.
    HScroll1->setRange(0, 32767);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });

    xCmdExcel = new QPushButton(u("엑셀"), this);
    xCmdExcel->setObjectName(QStringLiteral("xCmdExcel"));
    xCmdExcel->setToolTip(u("엑셀로 선택된 데이타를 보냅니다."));
    setTwips(xCmdExcel, 6810, 1710, 1170, 330);
    xCmdCSV = new QPushButton(u("CSV"), this);
    xCmdCSV->setObjectName(QStringLiteral("xCmdCSV"));
    xCmdCSV->setToolTip(u("엑셀 출력에 문제가 있을때 사용하세요"));
    setTwips(xCmdCSV, 8070, 1710, 1170, 330);
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    connect(xCmdCSV, &QPushButton::clicked, this, [this] { xCmdCSV_Click(); });

    xPicMsg = new QWidget(this);
    xPicMsg->setObjectName(QStringLiteral("xPicMsg"));
    // A plain child widget paints no background of its own; without this the combos behind the
    // panel would show through its text.
    xPicMsg->setAutoFillBackground(true);
    setTwips(xPicMsg, 5430, 600, 4605, 1035);
    lblMessage = new QLabel(u("엑셀파일 작성중..."), xPicMsg);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    QFont bold(u("굴림체"));
    bold.setPointSizeF(14.25);
    bold.setBold(true);
    lblMessage->setFont(bold);
    setTwips(lblMessage, 0, 360, 4605, 435);
    xPicMsg->hide();

    Form_Resize();
}

void xFrmHangSet::Form_Resize() {
    // The constructor already calls this once. A second pass would create another set of combos on
    // the strip and overwrite the pointers to the first.
    if (built_) return;
    built_ = true;
    using namespace ListColumnOrder;
    const QStringList entries = host_.listColumnEntries();
    QFont small(u("굴림체"));
    small.setPointSizeF(9.75);
    for (int k = 0; k < kColumns; ++k) {
        auto* c = new QComboBox(PicWorker);
        c->setObjectName(QStringLiteral("xCboItem_%1").arg(k));
        c->setToolTip(u("선택된 항목으로 정렬"));
        c->setFont(small);
        QPalette p = c->palette();
        p.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        c->setPalette(p);
        c->addItems(entries);
        setTwips(c, comboLeft(k), 30, kComboWidth, 315);
        xCboItem[k] = c;
    }
    setTwips(PicWorker, 0, 0, stripWidth(), 375);
    // Each step passes over what it cannot do: the combo keeps no choice.
    const auto choose = [&](int k, int index) { xCboItem[k]->setCurrentIndex(index < entries.size() ? index : -1); };
    const int a = host_.listColumnChoice(0), b = host_.listColumnChoice(1);
    choose(0, a);
    choose(1, b);
    // Entry i of rest belongs to combo i + 2, because the host decides the first two columns.
    // defaultOrder gets a and b, and a saved order, when there is one, replaces its result.
    QVector<int> rest = defaultOrder(a, b);
    const QString saved = optionFile("항목순서5.opt");
    if (SettingsFile::exists(saved)) {
        try {
            rest = savedOrder(SettingsFile::readLines(saved));
        } catch (const AppError&) {
            // A saved order that cannot be read does not fall back to the default. fill keeps the
            // length and changes the values only, so the loop below still reads one entry per
            // combo.
            rest.fill(-1);
        }
    }
    for (int k = 2; k < kColumns; ++k) choose(k, rest[k - 2]);
    HScroll1->setSingleStep(scrollStep());
    HScroll1->setPageStep(scrollStep());
}

void xFrmHangSet::HScroll1_Change() {
    trap("xFrmSetSun", "HScroll1_Change", [&] {
        // Lowering the maximum also pulls a larger value back to it, so the move below uses the
        // limited value. One step of the bar is 10 twips: value 120 puts the strip's left edge at
        // -1200.
        HScroll1->setMaximum(ListColumnOrder::scrollMaximum());
        moveTwips(PicWorker, -10.0 * HScroll1->value(), 0);
    });
}

QVector<int> xFrmHangSet::chosenColumns() const {
    QVector<int> out;
    for (const QComboBox* c : xCboItem) out << c->currentIndex();
    return out;
}

void xFrmHangSet::showMessage(bool shown) {
    xPicMsg->setVisible(shown);
    if (shown) xPicMsg->raise();
}

// The flag goes up before the folder is tried. On success it is still up on return; on failure it
// is lowered again before the message box opens.
bool xFrmHangSet::startExport(const char* procedure) {
    host_.setBusy(true);
    // mkpath also returns true when the folder already exists, so a second export passes here too.
    if (QDir(sys::programFolder()).mkpath(u("Excel"))) return true;
    host_.setBusy(false);
    // mkpath tells only yes or no, so the number and text of the log entry are supplied here.
    ErrLog(u("xFrmSetSun"), QString::fromUtf8(procedure), ErrInfo{70, u("Permission denied"), {}});
    ui::message(u(kFolderInUse), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    return false;
}

void xFrmHangSet::xCmdExcel_Click() {
    if (!startExport("xCmdExcel_Click")) return;
    WaitCursor hourglass;
    showMessage(true);
    const QString copy = ListExport::workCopyPath();
    // The work copy is ours: a link in its place in the shared folder is not,
    // and would send the export's writes into the file it names.
    if (QFileInfo(copy).isSymLink()) QFile::remove(copy);
    // A work copy that cannot be made shows when the export opens it.
    if (!QFileInfo::exists(copy)) passOver([&] { host_.copyMemberTemplate(copy); });
    if (xOptExcel[1]->isChecked()) ListExport::DBToExcel2(host_, copy, chosenColumns());
    else ListExport::DBToExcel(host_, copy);
    showMessage(false);
}

void xFrmHangSet::xCmdCSV_Click() {
    // The order of the two tests matters: a closed recordset is not asked for its count. Past this
    // point there is at least one record for MoveFirst.
    if (!gRsSelect.isOpen() || gRsSelect.RecordCount() == 0) {
        ui::message(u("출력할 자료가 없습니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    gRsSelect.MoveFirst();
    if (!startExport("xCmdCSV_Click")) return;
    WaitCursor hourglass;
    showMessage(true);
    if (!xOptExcel[1]->isChecked()) {
        ListExport::DBToCSV(host_, gWorkTable, [](const QString& why) {
            ui::message(why, ui::Buttons::Ok, ui::Icon::Critical, gAppTitle);
        });
    } else {
        // In this branch the reason for a failure goes into the window title, while the default
        // style above shows it in a message box.
        ListExport::DBToCSV2(host_, gWorkTable, chosenColumns(), [this](const QString& why) { setWindowTitle(why); });
        // Only the choices from the third combo on are written, as the first two come from the
        // host each time the window opens.
        passOver([&] {
            SettingsFile::writeLines(optionFile("항목순서8.opt"),
                                     ListColumnOrder::orderLines(chosenColumns().mid(2)));
        });
    }
    showMessage(false);
}

void xCmdExcel_Click(ListExportHost& host) {
    trap("Top", "xCmdExcel_Click", [&] {
        host.buildPrintSelection();
        dao::Recordset& list = host.listRecordset();
        const int position = list.AbsolutePosition();
        gRsWork = &list;
        host.setBusy(true);
        // Runs on every way out of the block, a throw included. As done is declared before window,
        // the window is destroyed first and the list is put back after it.
        struct Done {
            ListExportHost& host;
            dao::Recordset& list;
            int position;
            ~Done() {
                host.setBusy(false);
                // The list may have been closed or have shrunk by now. Position 4 is restored with
                // 5 records but not with 4, and a negative position, meaning no current record, is
                // not restored. passOver is needed because an error leaving a destructor would end
                // the program.
                if (list.isOpen() && list.RecordCount() > 0 && position >= 0 && position < list.RecordCount())
                    passOver([&] { list.setAbsolutePosition(position); });
            }
        } done{host, list, position};
        host.setHangSetTag(u("Excel"));
        xFrmHangSet window(host);
        ui::showModal(window);
    });
}
