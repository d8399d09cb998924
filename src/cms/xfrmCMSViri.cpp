/*
 * Lists the payers of one month's GW84 result file and books that list as unpaid. The shared text
 * gCmsMonth, year and month as yyyyMM, ties the steps together: the year picker and month box
 * write it, sCount builds the file names from it and stamps the filled list with it, and
 * xCmdIPCheck_Click books only while stamp and gCmsMonth still agree. Choosing a month therefore
 * does not relist by itself; sCount has to run again, for instance through cmdFirst. TransferGrid
 * holds the rows and their origin, and cms::markUnpaid does the booking from the texts shown in
 * them.
 */
#include "cms/xfrmCMSViri.h"
#include "platform/ui/Pictures.h"

#include "cms/CmsHost.h"
#include "cms/CmsScreen.h"
#include "cms/CmsMonth.h"
#include "cms/CmsRecords.h"
#include "cms/ShowOnce.h"
#include "cms/TransferGrid.h"
#include "cms/UnpaidMarking.h"
#include "cms/WithdrawalList.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/BusyNote.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/InstallSettings.h"
#include "shared/PayerMatch.h"
#include "shared/Twips.h"
#include "shared/WaitCursor.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>

namespace {

using cmsScreen::place;
using cmsScreen::say;

// A QPointer turns null by itself when the window is destroyed, so loaded() cannot hand out a
// dangling pointer.
QPointer<xfrmCMSViri> gLoaded;

const QString kFolder = QStringLiteral("금융결제원자동이체");

// "###,###,##0".
QString amountText(qint64 n) {
    QString digits = QString::number(n < 0 ? -n : n);
    // Commas go in from the right on the bare digits: 1234567 has seven, so they land at 4 and
    // then 1, giving 1,234,567. The sign is added last; counted as a digit it would turn -123456
    // into -,123,456.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return (n < 0 ? QStringLiteral("-") : QString()) + digits;
}

}  // namespace

xfrmCMSViri::xfrmCMSViri() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("xfrmCMSViri"));
    setWindowTitle(QStringLiteral("금융결제원 CMS 자동이체 내역"));
    resize(twipsSize(14385, 9285));

    xCmdFind = place(new QPushButton(this), "xCmdFind", 120, 90, 795, 315);
    xCmdFind->setIcon(ui::picture("edit-find"));
    xCmdFind->setToolTip(QStringLiteral("내용 입력후 누르면 찾아줍니다."));
    xTxtFind = place(new QLineEdit(this), "xTxtFind", 990, 60, 1035, 375);
    lblViriNo2 = place(new QLabel(QStringLiteral("년월선택"), this), "lblViriNo2", 2460, 150, 735, 315);
    xDtJobYear = place(new QDateEdit(this), "xDtJobYear", 3240, 75, 900, 360);
    xDtJobYear->setDisplayFormat(QStringLiteral("yyyy"));
    cboMonth = place(new QComboBox(this), "cboMonth", 4200, 75, 1300, 360);
    cboMonth->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 192); }"));
    for (int m = 1; m <= 12; ++m) cboMonth->addItem(QString::number(m) + QStringLiteral(" 월내역"));
    cmdFirst = place(new QPushButton(this), "cmdFirst", 5640, 60, 795, 360);
    cmdFirst->setIcon(ui::picture("view-refresh"));
    cmdFirst->setToolTip(QStringLiteral("검색하기 이전상태로 만듬"));
    xCmdExit = place(new QPushButton(this), "xCmdExit", 12390, 0, 1020, 420);
    xCmdExit->setIcon(ui::picture("system-log-out"));
    xCmdExit->setToolTip(QStringLiteral("End"));
    const char* jong[] = {"발행내역", "입금내역"};
    for (int i = 0; i < 2; ++i) {
        xOptJong[i] = place(new QRadioButton(QString::fromUtf8(jong[i]), this), "xOptJong", 7000 + 1290 * i, 90, 1275,
                            345, false);
        // The handler looks grid up only when clicked, so it can be connected before the grid
        // exists. The setChecked below emits toggled, not clicked, and so does not reach it.
        connect(xOptJong[i], &QRadioButton::clicked, this, [this] { grid->xOptJong_Click(); });
    }
    xOptJong[0]->setChecked(true);
    xCboFail = place(new QComboBox(this), "xCboFail", 9700, 90, 1095, 300, false);
    xCboFail->addItems({QStringLiteral("전체"), QStringLiteral("전송전"), QStringLiteral("전송중"),
                        QStringLiteral("전송완료"), QStringLiteral("입금완료")});
    xCboKun = place(new QComboBox(this), "xCboKun", 10900, 90, 1035, 300, false);
    xCboKun->addItems({QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("2000"),
                       QStringLiteral("10000"), QStringLiteral("25000"), QStringLiteral("전체")});

    xGrdSMS2 = place(new QTableWidget(this), "xGrdSMS2", 120, 540, 14085, 7415);
    xCmdExcel = place(new QPushButton(this), "xCmdExcel", 90, 8015, 1170, 330);
    xCmdExcel->setIcon(ui::picture("x-office-spreadsheet"));
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    Frame1 = place(new QFrame(this), "Frame1", 1410, 7955, 11415, 1065);
    xCmdIPCheck = place(new QPushButton(QStringLiteral("미입금처리"), Frame1), "xCmdIPCheck", 2580, 510, 1695, 345);
    xTxtNal = place(new QLineEdit(QStringLiteral("25"), Frame1), "xTxtNal", 4350, 510, 500, 345);
    Label1 = place(new QLabel(QStringLiteral("일"), Frame1), "Label1", 4900, 540, 300, 315);
    lblSelCount = place(new QLabel(QStringLiteral("선 택 : 1"), Frame1), "lblSelCount", 9900, 180, 945, 195);
    lblSelCount->setToolTip(QStringLiteral("선택된 인원수"));
    lblSelCount->adjustSize();

    grid = new TransferGrid(*this, *xGrdSMS2, *xTxtFind, {"xfrmCMSViri", {2, 3, 4}, [this] { sCount(); }});

    // Connected only after cboMonth is filled: the first addItem already moves the index to 0, and
    // a connected handler would overwrite gCmsMonth with month 01 before Form_Load reads it.
    connect(cboMonth, &QComboBox::currentIndexChanged, this, [this](int) { cboMonth_Click(); });
    connect(xDtJobYear, &QDateEdit::dateChanged, this, [this](QDate) { xDtJobYear_Change(); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(xCmdIPCheck, &QPushButton::clicked, this, [this] { xCmdIPCheck_Click(); });
    connect(xCmdFind, &QPushButton::clicked, this, [this] { grid->xCmdFind_Click(); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { grid->xCmdExcel_Click(); });
    connect(xCmdExit, &QPushButton::clicked, this, [this] { grid->xCmdExit_Click(); });
    for (QComboBox* box : {xCboFail, xCboKun})
        connect(box, &QComboBox::currentIndexChanged, this, [this](int) {
            // Form_Load does its own listing; while it runs, changes of these boxes start no
            // second one.
            if (!loading_) sCount();
        });
}

// The year picker and the month list as gCmsMonth says, leaving it as it is.
void xfrmCMSViri::showMonth() {
    // Without the blockers setDate would run cboMonth_Click while the month box still shows its
    // old entry: with gCmsMonth at 202403 and the box on January, a change of year would write
    // 202401, and the month read below would be wrong.
    const QSignalBlocker a(xDtJobYear), b(cboMonth);
    const QDate first(gCmsMonth.left(4).toInt(), 1, 1);
    if (first.isValid()) {
        xDtJobYear->setDate(first);
        xDtJobYear->setProperty("Tag", first.toString(QStringLiteral("yyyy")));
    }
    // cboMonth_Click writes month 00 when nothing is selected; such a value leaves the box where
    // it stands.
    const int month = gCmsMonth.right(2).toInt();
    if (month >= 1 && month <= 12) cboMonth->setCurrentIndex(month - 1);
}

// Prepares the window: month, empty list, first listing, then the decision whether booking is
// offered. That depends on opener's tag alone, so a null opener hides the button.
void xfrmCMSViri::Form_Load(CmsHost& host, QObject* opener) {
    host_ = &host;
    loading_ = true;
    try {
        showMonth();
        resetList(2);
        grid->setUnchecked(0);
        sCount();
    } catch (...) {
        // The window opens whatever a step of its loading met.
    }
    const bool fromDuesTab = opener && opener->property("Tag").toString() == u"1";
    if (fromDuesTab) {
        showMonth();
        // The tag counts for one opening. Left at 1, it would bring the booking button back at the
        // next load without having been set again.
        opener->setProperty("Tag", QString());
    }
    xCmdIPCheck->setVisible(fromDuesTab);
    loading_ = false;
    Gm::CenterForm(*this);
}

xfrmCMSViri* xfrmCMSViri::Show(CmsHost& host, QObject* opener) {
    return showOnce(gLoaded, [&host, opener](xfrmCMSViri& w) { w.Form_Load(host, opener); });
}

xfrmCMSViri* xfrmCMSViri::loaded() { return gLoaded; }

// Joins the picker's year and the box's index plus one: 2024 and index 2 give 202403. The list
// keeps its old period until sCount runs.
void xfrmCMSViri::cboMonth_Click() {
    trap("xfrmCMSViri", "cboMonth_Click", [&] {
        const int i = cboMonth->currentIndex();
        gCmsMonth = xDtJobYear->date().toString(QStringLiteral("yyyy")) +
                    (i < 0 ? QStringLiteral("00") : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
}

void xfrmCMSViri::xDtJobYear_Change() {
    trap("xfrmCMSViri", "xDtJobYear_Change", [&] { cboMonth_Click(); });
}

void xfrmCMSViri::cmdFirst_Click() {
    trap("xfrmCMSViri", "cmdFirst_Click", [&] { sCount(); });
}

// rows includes the heading as row 0, so 2 leaves one empty line and a file of 40 records needs
// 41.
void xfrmCMSViri::resetList(int rows) {
    grid->reset(rows, {QString(), QStringLiteral("순번"), QStringLiteral("코드"), QStringLiteral("성명"),
                       QStringLiteral("금액"), QStringLiteral("입금여부"), QStringLiteral("청구일"),
                       QStringLiteral("Key")});
    const int widths[] = {300, 800, 1300, 1350, 1350, 1300, 1300, 1300};
    for (int c = 0; c < 8; ++c) xGrdSMS2->setColumnWidth(c, twipsToPx(widths[c]));
}

// Empties the list, then refills it in one pass over the result file. The early returns leave the
// list's origin at None, which xCmdIPCheck_Click refuses to book.
void xfrmCMSViri::sCount() {
    auto wait = std::make_unique<WaitCursor>();
    xGrdSMS2->hide();
    // A failed load leaves no list to book from.
    grid->setFilledBy(ListKind::None, {});
    resetList(2);
    // The wait cursor ends here, ahead of the messages that may follow.
    wait.reset();

    dao::Database& db = host_->memberDb();
    const QString giro = cms::giroNumber(db);
    if (giro.isEmpty()) {
        say(QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면"));
        return;
    }
    const QDir folder(QDir(gAppPath).filePath(kFolder));
    // Creates the folder that the message below asks the user to copy the files into.
    folder.mkpath(QStringLiteral("."));
    const QString month = gCmsMonth.right(2), day = xTxtNal->text();
    const QString result = cms::resultFileName(giro, month, day), second = cms::secondResultFileName(giro, month, day);
    // Both files have to be present, although the rows are read from the first alone.
    if (!QFileInfo::exists(folder.filePath(result)) || !QFileInfo::exists(folder.filePath(second))) {
        say(QStringList{QStringLiteral("파일이 없습니다. ") +
                            installSetting(QStringLiteral("cms/giroSite"), QStringLiteral("www.giro.or.kr")) +
                            QStringLiteral(" - 자료수신 - 자동이체 에서 "),
                        result + QStringLiteral(", ") + second + QStringLiteral("로 파일을 다운받아서"),
                        QDir::toNativeSeparators(QDir(gAppPath).absolutePath() + QStringLiteral("/")) +
                            QStringLiteral("금융결제원자동이체 폴더에 복사해주세요")}
                .join(QStringLiteral("\r\n")));
        return;
    }
    const cms::Gw84File file = cms::readGw84(cms::readFile(folder.filePath(result)));
    const PayerMatch match = PayerMatch::load(db);
    // Names by rowid, read once up front instead of by a query per record; the rowId of a match
    // looks them up.
    QHash<qint64, QString> names;
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT rowid, 성명 FROM 회원명부"),
                                             dao::RecordsetType::Snapshot);
        for (; !rs.isEOF(); rs.MoveNext()) names.insert(rs.Value(0).toLongLong(), rs.Value(1).toString());
    }
    resetList(int(file.rows.size()) + 1);
    int r = 0;
    for (const cms::Gw84Record& rec : file.rows) {
        ++r;
        grid->setUnchecked(r);
        grid->setText(r, 1, QString::number(r));
        grid->setText(r, 2, rec.payer);
        // A payer who matches no member stays in the list, with 자료없음 as the name and an empty Key,
        // and goes to markUnpaid with the other rows.
        const std::optional<PayerMember> m = match.find(rec.payer);
        grid->setText(r, 3, m ? names.value(m->rowId) : QStringLiteral("자료없음"));
        grid->setText(r, 4, amountText(rec.amount), Qt::AlignRight);
        grid->setText(r, 5, QStringLiteral("미입금"));
        grid->setText(r, 6, rec.billingDay);
        grid->setText(r, 7, m ? QString::number(m->codeman) : QString());
    }
    grid->setUnchecked(0);
    // The records that could be read stay listed even when the file has errors, but the flag then
    // blocks booking.
    badFile_ = !file.errors.isEmpty();
    // Set only once the rows are in: an exception on the way leaves the origin at None. The month
    // stored here is the one booking compares.
    grid->setFilledBy(ListKind::Results, gCmsMonth);
    grid->finishFill();
    if (badFile_) say(cms::errorSummary(file.errors));
}

// Checks in turn that the list belongs to the chosen month, that its file had no errors and that
// the day exists in that month, and only then hands the rows to markUnpaid.
void xfrmCMSViri::xCmdIPCheck_Click() {
    trap("xfrmCMSViri", "xCmdIPCheck_Click", [&] {
        // A list filled for 202403 is refused once the box moves to April and gCmsMonth reads
        // 202404, so March's failures cannot be booked to April.
        if (grid->filledBy() != ListKind::Results || grid->period() != gCmsMonth) {
            say(QStringLiteral("조회한 월과 선택한 월이 다릅니다. 다시 조회해 주세요"));
            return;
        }
        if (badFile_) {
            say(QStringLiteral("형식이 올바르지 않은 레코드가 있는 결과 파일로는 미입금처리를 하지 않습니다."));
            return;
        }
        const QString day = xTxtNal->text();
        const QDate date(gCmsMonth.left(4).toInt(), gCmsMonth.right(2).toInt(), day.toInt());
        // toInt alone would also take a sign or surrounding blanks, such as "+5". The date check
        // catches the rest, for example 31 in April.
        const bool digits = !day.isEmpty() && day.size() <= 2 &&
                            std::all_of(day.begin(), day.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits || !date.isValid()) {
            say(QStringLiteral("입금일(일)을 확인해 주세요. %1년 %2월의 날짜를 숫자로 입력합니다.")
                    .arg(gCmsMonth.left(4), gCmsMonth.right(2)));
            return;
        }
        QList<cms::MarkRow> rows;
        // Row 0 is the heading. The texts go over as shown, the state, the payer and the amount
        // with its commas, so a change in how sCount writes columns 5, 2 and 4 reaches the booking
        // too.
        for (int r = 1; r < grid->rows(); ++r) rows << cms::MarkRow{grid->text(r, 5), grid->text(r, 2), grid->text(r, 4)};
        cms::MarkOutcome out;
        {
            BusyNote note;
            xGrdSMS2->hide();
            // Brings the table back when the block ends, also when markUnpaid throws.
            const auto shown = qScopeGuard([&] { xGrdSMS2->show(); });
            out = cms::markUnpaid(host_->memberDb(), gCmsMonth, date.toString(QStringLiteral("yyyy.MM.dd")), rows,
                                  cms::MarkScreen::Results, cms::lateFeeRate(gAppPath), cms::flatLateFee(),
                                  "xfrmCMSViri", "xCmdIPCheck_Click");
            note.arrow();
            say(cms::markedText(out));
        }
    });
}

void xfrmCMSViri::Form_Resize() { cmsScreen::listFollowsWindow(*this, xGrdSMS2, xCmdExcel, Frame1); }

// A widget not yet shown gets its resize event on showing, so the resize in the constructor does
// not reach Form_Resize before the table, button and frame exist.
void xfrmCMSViri::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}
