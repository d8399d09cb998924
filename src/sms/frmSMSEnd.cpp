#include "sms/frmSMSEnd.h"

#include "platform/AppError.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"
#include "platform/xl/XlWriter.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/Api.h"
#include "shared/AppTitle.h"
#include "shared/BulkResult.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/GridRows.h"
#include "shared/OpenWorkbook.h"
#include "shared/PassOver.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"
#include "sms/ApiSms.h"
#include "sms/Money.h"
#include "sms/SmsHost.h"
#include "sms/SmsResults.h"
#include "sms/frmSms.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <map>

namespace {

const char* const kSource = "frmSMSEnd";
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kColumns = 11;
constexpr int kKeyColumn = 10;
const char* const kHeadings[kColumns] = {"",         "순번",     "예약",     "의뢰시간", "성명", "휴대폰",
                                         "발송시간", "발송결과", "실패사유", "발송내용", "Key"};
const int kWidths[kColumns] = {300, 700, 700, 1750, 1000, 1400, 1750, 1100, 1000, 7500, 1000};

int wholeNumber(const QVariant& tag) { return static_cast<int>(std::nearbyint(tag.toString().trimmed().toDouble())); }

QTableWidgetItem* itemAt(QTableWidget& grid, int row, int col) {
    QTableWidgetItem* item = grid.item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, col, item);
    }
    return item;
}

}  // namespace

frmSMSEnd::frmSMSEnd(frmSms& sms, SmsHost& host, QWidget* parent) : QDialog(parent), sms_(sms), host_(host) {
    setObjectName(QStringLiteral("frmSMSEnd"));
    setWindowTitle(QStringLiteral("전송결과보기 전송결과를 가져오는중...."));
    imgChecked = checkPicture(true);
    imgUnchecked = checkPicture(false);

    const char* kinds[] = {"단문완료", "단문(전송/예약중)", "장문완료", "장문(전송/예약중)"};
    for (int i = 0; i < 4; ++i) {
        xOptSmSKubun[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        setTwips(xOptSmSKubun[i], 120 + i * 1950, 150, 1900, 300);
        connect(xOptSmSKubun[i], &QRadioButton::clicked, this, [this, i] { xOptSmSKubun_Click(i); });
    }
    xOptSmSKubun[0]->setChecked(true);
    xCboKun = new QComboBox(this);
    setTwips(xCboKun, 8100, 120, 1200, 330);
    xCboFail = new QComboBox(this);
    setTwips(xCboFail, 9360, 120, 1200, 330);
    xCboFail->hide();
    xCmdDeleteYae = new QPushButton(QStringLiteral("완료된자료 삭제"), this);
    xCmdDeleteYae->setAutoDefault(false);
    setTwips(xCmdDeleteYae, 9420, 90, 1800, 390);

    xGrdSMS = new QTableWidget(this);
    xGrdSMS->verticalHeader()->hide();
    xGrdSMS->setSelectionMode(QAbstractItemView::NoSelection);
    xGrdSMS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    xGrdSMS->horizontalHeader()->setSectionsClickable(true);
    xGrdSMS->horizontalHeader()->setHighlightSections(false);
    xGrdSMS->horizontalHeader()->setMinimumSectionSize(1);
    setTwips(xGrdSMS, 120, 600, 14000, 6000);

    xCmdExcel = new QPushButton(QStringLiteral("엑셀"), this);
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    xCmdExcel->setAutoDefault(false);
    xCmdError = new QPushButton(this);
    xCmdError->setAutoDefault(false);
    xCmdError->hide();
    xCmdExit = new QPushButton(QStringLiteral("닫기"), this);
    xCmdExit->setToolTip(QStringLiteral("End"));
    xCmdExit->setAutoDefault(false);
    Label1 = new QLabel(QStringLiteral("3개월 이내의 자료만 조회 가능합니다. 필요하시면 엑셀로 미리 저장해 놓으세요."), this);
    setTwips(xCmdExcel, 120, 6660, 1200, 450);
    setTwips(xCmdError, 1380, 6660, 600, 450);
    setTwips(Label1, 2160, 6750, 8000, 300);
    setTwips(xCmdExit, 12900, 6660, 1200, 450);

    connect(xCmdDeleteYae, &QPushButton::clicked, this, [this] { xCmdDeleteYae_Click(); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    connect(xCmdError, &QPushButton::clicked, this, [this] { xCmdError_Click(); });
    connect(xCmdExit, &QPushButton::clicked, this, [this] { xCmdExit_Click(); });
    connect(xGrdSMS, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 0) xGrdSMS_MouseUp(row);
        xGrdSMS_Click(row, col);
    });
    connect(xGrdSMS->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (col == 0) xGrdSMS_MouseUp(0);
        else xGrdSMS_Click(0, col);
    });
    connect(xCboKun, &QComboBox::activated, this, [this] {
        if (!armed_) return;
        QApplication::processEvents();
        sCount();
    });
    connect(xCboFail, &QComboBox::activated, this, [this] {
        if (armed_) sCount();
    });

    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

// --- the grid ----------------------------------------------------------------------

int frmSMSEnd::dataRows() const { return std::max(0, xGrdSMS->rowCount() - 1); }

QString frmSMSEnd::cell(int row, int col) const {
    const QTableWidgetItem* item = xGrdSMS->item(row, col);
    return item ? item->text() : QString();
}

bool frmSMSEnd::isTicked(int row) const {
    const QTableWidgetItem* item = xGrdSMS->item(row, 0);
    return item && item->icon().cacheKey() == imgChecked.cacheKey();
}

void frmSMSEnd::setTick(int row, bool ticked) {
    itemAt(*xGrdSMS, row, 0)->setIcon(ticked ? imgChecked : imgUnchecked);
    if (row == 0) syncHeading();
}

// Row 0 holds the headings and stays hidden: the grid's own heading shows it
// and stays in place when the rows scroll.
void frmSMSEnd::syncHeading() {
    for (int c = 0; c < kColumns; ++c) {
        auto* h = new QTableWidgetItem(cell(0, c));
        if (c == 0) h->setIcon(xGrdSMS->item(0, 0) ? xGrdSMS->item(0, 0)->icon() : imgUnchecked);
        xGrdSMS->setHorizontalHeaderItem(c, h);
    }
}

// --- opening and the query ---------------------------------------------------------

void frmSMSEnd::Form_Load() {
    trap(kSource, "Form_Load", [&] {
        flagged_ = AccountLists::on(AccountLists::Switch::SmsFailedNumbers, gUserId, {});
        if (flagged_) xCmdError->show();
    });
    passOver([&] {
        xGrdSMS->clear();
        xGrdSMS->setColumnCount(kColumns);
        xGrdSMS->setRowCount(2);
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem* h = itemAt(*xGrdSMS, 0, c);
            h->setText(QString::fromUtf8(kHeadings[c]));
            h->setTextAlignment(Qt::AlignCenter);
            xGrdSMS->setColumnWidth(c, twipsToPx(kWidths[c]));
        }
        xGrdSMS->setRowHidden(0, true);
        setTick(0, false);
    });
    passOver([&] {
        xCboKun->addItems({"100", "1000", "2000", "10000", "25000", "전체"});
        xCboKun->setCurrentIndex(0);
        xCboFail->addItems({"전체", "성공", "실패"});
        xCboFail->setCurrentIndex(0);
    });
    passOver([&] { sCount(); });
    armed_ = true;
}

int frmSMSEnd::kubun() const {
    for (int i = 0; i < 4; ++i)
        if (xOptSmSKubun[i]->isChecked()) return i;
    return 0;
}

void frmSMSEnd::sCount() {
    trap(kSource, "sCountApi", [&] { sCountApi(); });
}

void frmSMSEnd::sCountApi() {
    const int kind = kubun();
    const int top = xCboKun->currentText() == QStringLiteral("전체") ? 0 : xCboKun->currentText().toInt();
    const QString reply = Api::HttpGet(SmsResults::queryUrl(sms_.xTxtId->text(), sms_.DTPicker1->date(),
                                                            sms_.DTPicker2->date(), kind, xCboFail->currentIndex(), top));
    const std::vector<QStringList> lines = SmsResults::lines(reply);
    xGrdSMS->setRowCount(1);
    lastWasHeading_ = false;
    xGrdSMS->setProperty("Tag", QString());
    if (lines.empty()) {
        setWindowTitle(QStringLiteral("전송결과보기 (검색결과 : 0)"));
        return;
    }
    const QDateTime now = sys::now();
    xGrdSMS->setUpdatesEnabled(false);
    xGrdSMS->setRowCount(int(lines.size()) + 1);
    for (int i = 0; i < int(lines.size()); ++i) {
        const QStringList row = SmsResults::gridRow(lines[i], i + 1, kind, now);
        for (int c = 1; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(row[c]);
            item->setTextAlignment((c == 8 || c == 9 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
            xGrdSMS->setItem(i + 1, c, item);
        }
        auto* tick = new QTableWidgetItem(imgUnchecked, QString());
        tick->setData(kCodeRole, Api::ArrItemOrEmpty(lines[i], 7));
        xGrdSMS->setItem(i + 1, 0, tick);
    }
    xGrdSMS->setUpdatesEnabled(true);
    setWindowTitle(QStringLiteral("전송결과보기 (검색결과 : ") + QString::number(lines.size()) + u')');
}

void frmSMSEnd::xOptSmSKubun_Click(int index) {
    passOver([&] { xCmdError->hide(); });
    passOver([&] {
        const bool waiting = index == 1 || index == 3;
        xCmdDeleteYae->setText(waiting ? QStringLiteral("전송/예약취소") : QStringLiteral("완료된자료 삭제"));
        if (!waiting && flagged_) xCmdError->show();
    });
    passOver([&] { sCount(); });
}

// --- ticks, sorting and marking ------------------------------------------------------

void frmSMSEnd::xGrdSMS_MouseUp(int row) {
    trap(kSource, "xGrdSMS_MouseUp", [&] {
        if (row > 0) {
            setTick(row, !isTicked(row));
            return;
        }
        const bool on = !isTicked(0);
        setTick(0, on);
        const WaitCursor hourglass;
        xGrdSMS->setUpdatesEnabled(false);
        for (int r = 1; r < xGrdSMS->rowCount(); ++r) setTick(r, on);
        xGrdSMS->setUpdatesEnabled(true);
    });
}

void frmSMSEnd::xGrdSMS_Click(int row, int col) {
    trap(kSource, "xGrdSMS_Click", [&] {
        if (dataRows() == 1) return;
        if (row == 0) {
            if (col < 1 || col >= kColumns) return;
            const bool descending = lastWasHeading_ && !lastDescending_;
            sortGridRows(*xGrdSMS, col, descending);
            lastWasHeading_ = true;
            lastDescending_ = descending;
            return;
        }
        lastWasHeading_ = false;
        // Off the tick column first, so that the shared routine only marks the row.
        xGrdSMS->setCurrentCell(row, 1);
        Gm::GridToggleCheck(imgChecked, imgUnchecked, *xGrdSMS);
    });
}

// --- cancel and delete -----------------------------------------------------------------

void frmSMSEnd::xCmdDeleteYae_Click() {
    trap(kSource, "xCmdDeleteYae_Click", [&] {
        if (ui::message(QStringLiteral("선택된 자료를 삭제하시겠습니까?"), ui::Buttons::YesNo, ui::Icon::Question,
                        QStringLiteral("자료취소")) != ui::Answer::Yes)
            return;
        const int kind = kubun();
        const int price = wholeNumber(kind == 3 ? sms_.xPicLogin->property("Tag") : sms_.xPicLogout->property("Tag"));
        QStringList keys;
        for (int r = xGrdSMS->rowCount() - 1; r >= 1; --r)
            if (isTicked(r)) keys << u'"' + Api::JsonEsc(cell(r, kKeyColumn)) + u'"';
        if (keys.isEmpty()) {
            ui::info(QStringLiteral("좌측을 클릭하여 체크된 자료만 삭제됩니다."), gAppTitle);
            return;
        }
        int done = 0, left = 0;
        if (!Api::SmsCancel(sms_.xTxtId->text(), sms_.xTxtPass->text(), kind, price, u'[' + keys.join(u',') + u']', done,
                            left))
            return;
        sms_.gLblOut[2]->setText(wonText(left));
        ui::info((kind == 1 || kind == 3 ? QStringLiteral("취소/재충전 완료") : QStringLiteral("삭제 완료")) +
                     QStringLiteral("\r\n건수 : ") + QString::number(done),
                 gAppTitle);
        sCount();
    });
}

// --- the workbook ----------------------------------------------------------------------

void frmSMSEnd::xCmdExcel_Click() {
    trap(kSource, "xCmdExcel_Click", [&] {
        Gm::GetDir();
        const QString path = xl::newWorkbookPath();
        {
            const WaitCursor hourglass;
            xl::XlWriter book(path);
            const xl::CellStyle asText{QStringLiteral("@")};
            passOver([&] {
                book.columns(5, 5, -1, asText);
                book.columns(10, 10, -1, asText);
            });
            passOver([&] { book.text(1, 2, QStringLiteral(" SMS 리스트 ")); });
            passOver([&] {
                for (int c = 1; c < kColumns; ++c) book.text(2, c, QString::fromUtf8(kHeadings[c]));
            });
            passOver([&] {
                for (int r = 1; r < xGrdSMS->rowCount(); ++r)
                    for (int c = 1; c < kColumns; ++c)
                        book.text(r + 2, c, cell(r, c), c == 5 || c == kKeyColumn ? asText : xl::CellStyle{});
            });
            book.close();
        }
        openWorkbook(path);
    });
}

// --- failed mobile numbers ----------------------------------------------------------------

void frmSMSEnd::xCmdError_Click() {
    trap(kSource, "xCmdError_Click", [&] {
        dao::Database& db = host_.memberDb();
        // No reply field names the member: the members of a failed row are those
        // whose 전화5 holds the row's mobile digits.
        struct Member {
            qlonglong row;
            QString phone4, phone5;
            bool done = false;
        };
        std::vector<Member> members;
        std::multimap<QString, size_t> byDigits;
        {
            dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT rowid, 전화4, 전화5 FROM 회원명부"),
                                                 dao::RecordsetType::Snapshot);
            for (; !rs.isEOF(); rs.MoveNext()) {
                QString phone5 = rs.Value(2).toString();
                if (Gm::Trim(phone5).isEmpty()) continue;
                members.push_back({rs.Value(0).toLongLong(), rs.Value(1).toString(), phone5});
                byDigits.emplace(Gm::Su(phone5), members.size() - 1);
            }
        }
        int limit = 0;
        if (const auto def = db.GetTableDef(QStringLiteral("회원명부"))) {
            const int at = def->fieldIndex(QStringLiteral("전화4"));
            if (at >= 0) limit = def->fields[at].size;
        }

        int moved = 0, refused = 0;
        dao::Transaction all(db);
        for (int r = 1; r < xGrdSMS->rowCount(); ++r) {
            const QString code = xGrdSMS->item(r, 0) ? xGrdSMS->item(r, 0)->data(kCodeRole).toString() : QString();
            if (!SmsResults::movesFailedNumber(code)) continue;
            QString phone = cell(r, 5);
            const QString digits = Gm::Su(phone);
            if (digits.isEmpty()) continue;
            const auto [from, to] = byDigits.equal_range(digits);
            for (auto it = from; it != to; ++it) {
                Member& m = members[it->second];
                if (m.done) continue;
                m.done = true;
                const QString phone4 = m.phone5 + QString(m.phone4).remove(m.phone5);
                try {
                    // The column's size refuses a longer text; it is never cut.
                    if (limit > 0 && phone4.size() > limit)
                        throw AppError(3163, QStringLiteral("The field is too small to accept the amount of data you attempted to add."));
                    dao::Transaction one(db);
                    db.Execute(QStringLiteral("UPDATE 회원명부 SET 전화4 = ?, 전화5 = ? WHERE rowid = ?"),
                               {phone4, QString(), m.row});
                    one.commit();
                    ++moved;
                } catch (const std::exception& e) {
                    ErrLog(QString::fromLatin1(kSource), QStringLiteral("xCmdError_Click"), e);
                    ++refused;
                }
            }
        }
        all.commit();
        if (moved > 0 || refused > 0)
            ui::info(withFailureLine(QString::number(moved) + QStringLiteral("건의 실패된 자료 휴대폰번호를 전화(기타)란으로 옮겼습니다."),
                                     refused),
                     gAppTitle);
    });
}

// --- size and closing ------------------------------------------------------------------------

void frmSMSEnd::Form_Resize() {
    passOver([&] {
        if (isMinimized()) return;
        const double w = widthTwips(this), h = heightTwips(this);
        if (w - 100 > 50) xGrdSMS->resize(twipsToPx(w - 300), xGrdSMS->height());
        if (h - 1000 > 100) {
            const double gridHeight = h - topTwips(xGrdSMS) - heightTwips(xCmdExcel) - 1000;
            if (gridHeight > 0) xGrdSMS->resize(xGrdSMS->width(), twipsToPx(gridHeight));
            const double below = topTwips(xGrdSMS) + heightTwips(xGrdSMS) + 60;
            moveTwips(xCmdExcel, leftTwips(xCmdExcel), below);
            moveTwips(xCmdError, leftTwips(xCmdError), below);
            moveTwips(Label1, leftTwips(Label1), below + 90);
            moveTwips(xCmdExit, w - 1500, below);
        }
    });
}

void frmSMSEnd::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmSMSEnd::xCmdExit_Click() {
    trap(kSource, "xCmdExit_Click", [&] { close(); });
}
