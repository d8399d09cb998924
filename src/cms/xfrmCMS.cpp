/*
 * Runs the window for bank direct debits, built around one list that different jobs fill in turn:
 * withdrawals from the member database, GW81 application files, a request file read back, and the
 * virtual-account register. Each fill records a ListKind on the TransferGrid, and the actions that
 * write files test it, so a request is built only from withdrawals and an answer file only from
 * applications. Withdrawals flow from database to list to request file; applications flow from
 * file to list to member updates and answer records. Application files can be chained, with
 * mStartRow, mAnswerText, mUnmatched and mBadFile carrying the state from one load to the next
 * until a fresh load starts over. Form_Load must run before the buttons are used, because the
 * handlers reach the database and the work year through host_.
 */
#include "cms/xfrmCMS.h"
#include "platform/ui/Pictures.h"

#include "cms/Bankno.h"
#include "cms/CmsHost.h"
#include "cms/CmsScreen.h"
#include "cms/CmsInstitution.h"
#include "cms/UnpaidMarking.h"
#include "cms/WithdrawalList.h"
#include "cms/CmsMonth.h"
#include "shared/BusyNote.h"
#include "shared/PayerMatch.h"
#include "shared/InstallSettings.h"
#include "platform/xl/SheetReader.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "shared/Account.h"
#include "shared/AppTitle.h"
#include "shared/WaitCursor.h"
#include "cms/ShowOnce.h"
#include "cms/TransferGrid.h"
#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>

namespace {

using cmsScreen::place;
using cmsScreen::say;

// A QPointer turns null by itself when the window is destroyed, so loaded() cannot hand out a
// dangling pointer.
QPointer<xfrmCMS> gLoaded;

// Folder under gAppPath shared by the GW81 files read, the request files written and read back,
// and the answer files. It is part of the on-disk layout, so changing it hides existing files from
// the window.
const QString kFolder = QStringLiteral("금융결제원자동이체");

// The family is listed first and a Nanum face second, so Qt falls back in that order. A name
// ending in 체 gets the coding face: "굴림체" falls back to NanumGothicCoding, "굴림" to NanumGothic.
QFont namedFont(const char* family, double points, bool bold = false) {
    QFont f;
    const QString name = QString::fromUtf8(family);
    // The Nanum faces stand in where the Windows faces are not installed.
    f.setFamilies({name, name.endsWith(u'체') ? QStringLiteral("NanumGothicCoding") : QStringLiteral("NanumGothic")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The list's captions, two lines each.
QStringList listCaptions() {
    // The position in this table is the grid column: entry 6 is the payer number after the change,
    // 16 the holder and 17 the last column. The rest of the code addresses cells by these numbers,
    // so inserting or moving an entry means changing those numbers too.
    const char* lines[][2] = {
        {"", ""},           {"구분", "코드"},        {"일련", "번호"},       {"신청", "일자"},
        {"신청", "구분"},   {"납부자번호", "(변경전)"}, {"납부자번호", "(변경후)"}, {"납부", "희망일"},
        {"요금", "종류"},   {"계좌", "개설점"},      {"납부자", "출금계좌"}, {"주민(사업)", "등록번호"},
        {"납부자", "전화번호"}, {"신청서", "접수점"}, {"신청결", "과코드"},   {"최초개시", "월일"},
        {"예금주명", ""},   {"처리", ""},
    };
    QStringList captions;
    for (const auto& l : lines) {
        // An entry whose first line is empty gives an empty caption. One with only its second line
        // empty still gets the line break, so its text stays on the upper line.
        if (!*l[0]) captions << QString();
        else captions << QString::fromUtf8(l[0]) + QStringLiteral("\r\n") + QString::fromUtf8(l[1]);
    }
    return captions;
}

const QString kGiroMissing = QStringLiteral("지로번호를 정확히 입력해주세요-지로출력 셋팅 화면");
const QString kCheckDate = QStringLiteral("납부희망월일을 확인 바랍니다.");

// "##,###,###,###": thousands separated, nothing for 0.
QString thousands(qint64 n) {
    // Commas go in from the right so that earlier insertions do not shift the positions still to
    // come: 1234567 becomes 1234,567 at index 4 and then 1,234,567 at index 1. The sign is taken
    // off first and put back last, so it is not counted as a digit.
    if (n == 0) return {};
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return (n < 0 ? QStringLiteral("-") : QString()) + digits;
}

// The length is tested as well as the date, so a short month and day joined to the year cannot
// pass. "20250925" is accepted, "20250230" and "2025925" are not.
bool isDate(const QString& yyyyMMdd) {
    return yyyyMMdd.size() == 8 && QDate::fromString(yyyyMMdd, QStringLiteral("yyyyMMdd")).isValid();
}

}  // namespace

// Widgets are created first, then the TransferGrid that wraps two of them, then the connections.
// Positions are given in twips, and no host is needed yet; that arrives in Form_Load.
xfrmCMS::xfrmCMS() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("xfrmCMS"));
    setWindowTitle(QStringLiteral("금융결제원 CMS 자동이체 내역"));
    resize(twipsSize(14385, 9510));

    lblViriNo2 = place(new QLabel(QStringLiteral("파일명"), this), "lblViriNo2", 2460, 150, 735, 315);
    xCboFile = place(new QComboBox(this), "xCboFile", 3090, 90, 2595, 315);
    xCboFile->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 255, 192); }"));
    xCboFile->setFont(namedFont("굴림체", 9.75));
    cmdFirst = place(new QPushButton(QStringLiteral("신규신청Load"), this), "cmdFirst", 5700, 60, 1260, 360);
    xCmdSave = place(new QPushButton(QStringLiteral("신규저장"), this), "xCmdSave", 6990, 60, 1260, 360);
    for (QPushButton* b : {cmdFirst, xCmdSave}) {
        b->setToolTip(QStringLiteral("검색하기 이전상태로 만듬"));
        b->setFont(namedFont("굴림체", 9));
    }
    // cmdFirst_Click shows this box after a fresh load and xCmdSave_Click hides it again. While it
    // is ticked, the load button saves the listed rows and appends the next file instead of
    // starting over.
    xChkLoad = place(new QCheckBox(QStringLiteral("신규신청 이어서 저장"), this), "xChkLoad", 8460, 150, 2325, 255, false);
    xCmdExit = place(new QPushButton(this), "xCmdExit", 12390, 0, 1020, 420);
    xCmdExit->setIcon(ui::picture("system-log-out"));
    xCmdExit->setToolTip(QStringLiteral("End"));
    xCboGW = place(new QComboBox(this), "xCboGW", 1200, 90, 1095, 300, false);
    Label1 = place(new QLabel(QStringLiteral("파일 Load"), this), "Label1", 150, 150, 1065, 345, false);
    Label1->setFont(namedFont("굴림", 9.75));
    // The divider runs to the window's edge (the design drew it a little past).
    Line1 = place(new QFrame(this), "Line1", 0, 450, 14385, 15);
    Line1->setStyleSheet(QStringLiteral("QFrame { background: rgb(0, 0, 255); border: none; }"));

    xCmdAll = place(new QPushButton(QStringLiteral("전체조회"), this), "xCmdAll", 120, 510, 1365, 315);
    Label2 = place(new QLabel(QStringLiteral("납부희망월일"), this), "Label2", 2010, 570, 1080, 180, false);
    xtxtNapH = place(new QLineEdit(QStringLiteral("0925"), this), "xtxtNapH", 3120, 480, 615, 315);
    xTxtNae = place(new QLineEdit(QStringLiteral("통신료"), this), "xTxtNae", 3780, 480, 1095, 315);
    // Four characters fit a month and day such as "0925"; the length tests in the handlers count
    // on exactly that form.
    for (QLineEdit* e : {xtxtNapH, xTxtNae}) {
        e->setMaxLength(4);
        e->setFont(namedFont("굴림체", 11.25, true));
        e->setTextMargins(0, 0, 0, 0);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: white; padding: 0px; }"));
    }
    xCmdEDI = place(new QPushButton(QStringLiteral("GW83파일생성"), this), "xCmdEDI", 4920, 480, 1575, 315);
    xCmd83Get = place(new QPushButton(QStringLiteral("GW83파일가져오기"), this), "xCmd83Get", 6540, 480, 1875, 315, false);
    xCmd83Save = place(new QPushButton(QStringLiteral("GW83저장"), this), "xCmd83Save", 8460, 480, 1875, 315, false);
    xCboFail = place(new QComboBox(this), "xCboFail", 11190, 120, 1095, 300, false);
    xCmdInst = place(new QPushButton(QStringLiteral("기관정보"), this), "xCmdInst", 10440, 480, 1200, 315);
    xCboFail->addItem(QStringLiteral("Combo1"));
    const char* jong[] = {"발행내역", "입금내역"};
    for (int i = 0; i < 2; ++i) {
        xOptJong[i] = place(new QRadioButton(QString::fromUtf8(jong[i]), this), "xOptJong", 13500 + 1290 * i, 90,
                            1275, 345, false);
        xOptJong[i]->setFont(namedFont("굴림", 9.75));
        connect(xOptJong[i], &QRadioButton::clicked, this, [this, i] { xOptJong_Click(i); });
    }
    // setChecked does not emit clicked, so choosing the default here does not run xOptJong_Click,
    // which would use grid before it exists.
    xOptJong[0]->setChecked(true);

    xGrdHeader = place(new QTableWidget(this), "xGrdHeader", 120, 900, 14175, 525);
    xGrdHeader->verticalHeader()->hide();
    // One caption row and one value row share the grid's low height; the
    // columns past the date are empty, so no scroll bar takes the value row's place.
    xGrdHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    xGrdHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        // The height inside the frame is split between caption and value row, and an odd pixel
        // goes to the value row: 35 gives 17 and 18. Fixed sizing keeps the two from drifting out
        // of the visible area.
        const int inside = xGrdHeader->height() - 2 * xGrdHeader->frameWidth();
        xGrdHeader->horizontalHeader()->setFixedHeight(inside / 2);
        xGrdHeader->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        xGrdHeader->verticalHeader()->setDefaultSectionSize(inside - inside / 2);
    }
    xGrdSMS2 = place(new QTableWidget(this), "xGrdSMS2", 120, 1470, 3015, 3225);

    xCmdExcel = place(new QPushButton(this), "xCmdExcel", 90, 8670, 1170, 330);
    xCmdExcel->setIcon(ui::picture("x-office-spreadsheet"));
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    xCmdExcel->setCursor(Qt::PointingHandCursor);
    // The bottom frame lies under the find button and box, which stay in front.
    Frame1 = place(new QFrame(this), "Frame1", 1410, 8610, 11415, 1065);
    xCmdFind = place(new QPushButton(this), "xCmdFind", 1440, 8700, 795, 315);
    xCmdFind->setIcon(ui::picture("edit-find"));
    xCmdFind->setToolTip(QStringLiteral("내용 입력후 누르면 찾아줍니다."));
    xTxtFind = place(new QLineEdit(this), "xTxtFind", 2310, 8670, 2085, 375);
    xTxtFind->setFont(namedFont("굴림체", 11.25));
    for (QPushButton* b : {xCmdExcel, xCmdFind}) b->setFont(namedFont("굴림체", 9.75));

    // Children of Frame1 are placed relative to it and move along with it. The find button and box
    // belong to the window instead, which is why Form_Resize shifts them separately.
    xCmdIPCheck = place(new QPushButton(QStringLiteral("미입금처리"), Frame1), "xCmdIPCheck", 2580, 510, 1695, 345, false);
    xCmdIPCheck->setFont(namedFont("굴림", 9.75));
    gLblHap = place(new QLabel(Frame1), "gLblHap", 8490, 480, 690, 180);
    glblCount = place(new QLabel(QStringLiteral("Label1"), Frame1), "glblCount", 8490, 180, 555, 180, false);
    lblSelCount = place(new QLabel(QStringLiteral("선 택 : 1"), Frame1), "lblSelCount", 9900, 180, 945, 195);
    lblSelCount->setToolTip(QStringLiteral("선택된 인원수"));
    lblSelCount->setFont(namedFont("굴림체", 9.75));
    gLblCodeman = place(new QLabel(Frame1), "gLblCodeman", 9870, 0, 1095, 225, false);
    xCboKun = place(new QComboBox(this), "xCboKun", 13590, 8700, 1035, 300, false);
    for (QLabel* l : {gLblHap, glblCount, lblSelCount}) l->adjustSize();
    xCmdFind->raise();
    xTxtFind->raise();

    // Takes references to the table and the find box, so both must exist by now. The click
    // handlers below go through grid, so it has to be set before the window is used.
    grid = new TransferGrid(*this, *xGrdSMS2, *xTxtFind, {"xfrmCMS", {2, 3, 4, 8}, {}});

    // activated fires on a user's choice and not on setCurrentIndex, so Form_Load calls
    // xCboGW_Click itself after selecting the first entry.
    connect(xCboGW, &QComboBox::activated, this, [this](int) { xCboGW_Click(); });
    connect(xCboKun, &QComboBox::activated, this, [this](int) { xCboKun_Click(); });
    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    connect(xCmdExit, &QPushButton::clicked, this, [this] { xCmdExit_Click(); });
    connect(xCmdAll, &QPushButton::clicked, this, [this] { xCmdAll_Click(); });
    connect(xCmdEDI, &QPushButton::clicked, this, [this] { xCmdEDI_Click(); });
    connect(xCmdInst, &QPushButton::clicked, this, [this] { xCmdInst_Click(); });
    connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
    connect(xCmdIPCheck, &QPushButton::clicked, this, [this] { xCmdIPCheck_Click(); });
    connect(xCmd83Get, &QPushButton::clicked, this, [this] { xCmd83Get_Click(); });
    connect(xCmdSave, &QPushButton::clicked, this, [this] { xCmdSave_Click(); });
}

void xfrmCMS::Form_Load(CmsHost& host) {
    // Set before the steps below, because the handlers dereference host_ without testing it.
    host_ = &host;
    gLblHap->clear();
    // From here on a failing step is passed over: the window always opens.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    step([&] {
        xCboGW->clear();
        xCboGW->addItems({QStringLiteral("GW81"), QStringLiteral("GW82"), QStringLiteral("GW83")});
        xCboGW->setCurrentIndex(0);
        xCboGW_Click();
    });
    // Proposes the 25th of the current month: in September the box reads "0925". The year is not
    // in the box; it comes from host_->workYear() wherever a full date is needed.
    step([&] { xtxtNapH->setText(sys::now().toString(QStringLiteral("MM")) + QStringLiteral("25")); });
    step([&] {
        // Row 0 holds the captions, so 2 means one blank data row. xCmdSave_Click tests for this
        // shape, two rows with an empty payer number, when it decides that nothing has been
        // loaded.
        grid->reset(2, listCaptions());
        resetList();
    });
    step([&] {
        // The read-back and its neighbour show only where the installation asks for them.
        const bool readBack = installSetting(QStringLiteral("cms/readBack"), QStringLiteral("0")) == u"1";
        xCmd83Get->setVisible(readBack);
        xCmd83Save->setVisible(readBack);
    });
    // xCboKun_Click does nothing until this mark is set.
    step([&] { xCboKun->setProperty("Tag", QStringLiteral("Started")); });
}

xfrmCMS* xfrmCMS::Show(CmsHost& host) {
    // The constructor takes no host, so the set-up passed to showOnce brings it in through
    // Form_Load before the window is centred.
    return showOnce(gLoaded, [&host](xfrmCMS& w) {
        w.Form_Load(host);
        Gm::CenterForm(w);
    });
}

xfrmCMS* xfrmCMS::loaded() { return gLoaded; }

void xfrmCMS::xCboGW_Click() {
    trap("xfrmCMS", "xCboGW_Click", [&] {
        // Only the first entry, GW81, rebuilds the file list; choosing another leaves the names as
        // they are, and cmdFirst_Click then refuses to load.
        if (xCboGW->currentIndex() != 0) return;
        xCboFile->clear();
        const QDir folder(QDir(gAppPath).filePath(kFolder));
        if (!folder.exists()) return;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Unsorted))
            if (name.startsWith(QStringLiteral("GW81"), Qt::CaseInsensitive)) xCboFile->addItem(name);
        // Adding the first item to an empty combo box selects it, so the selection is taken away
        // again. The user must pick a file, and cmdFirst_Click ignores a click while the index is
        // below 0.
        xCboFile->setCurrentIndex(-1);
    });
}

void xfrmCMS::xCboKun_Click() {
    trap("xfrmCMS", "xCboKun_Click", [&] {
        if (xCboKun->property("Tag").toString() == u"Started") QCoreApplication::processEvents();
    });
}

void xfrmCMS::Form_Resize() {
    if (isMinimized()) return;
    const double w = pxToTwips(width());
    // The header grid stays 300 twips narrower than the window. The test skips widths at which the
    // result would be negative or too small to use.
    if (w - 100 > 50) xGrdHeader->resize(twipsToPx(w - 300), xGrdHeader->height());
    // Read before listFollowsWindow moves the frame, since the difference is needed further down.
    const double frameTop = topTwips(Frame1);
    const double excelTop = cmsScreen::listFollowsWindow(*this, xGrdSMS2, xCmdExcel, Frame1);
    // A negative result means no position to work from, so the remaining controls stay where they
    // are.
    if (excelTop < 0) return;
    moveTwips(glblCount, leftTwips(glblCount), excelTop + 90);
    // The find button and box sit on the bottom frame and go where it goes.
    const double moved = topTwips(Frame1) - frameTop;
    for (QWidget* w : {static_cast<QWidget*>(xCmdFind), static_cast<QWidget*>(xTxtFind)})
        moveTwips(w, leftTwips(w), topTwips(w) + moved);
}

void xfrmCMS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void xfrmCMS::xCmdFind_Click() { grid->xCmdFind_Click(); }
void xfrmCMS::xCmdExcel_Click() { grid->xCmdExcel_Click(); }
void xfrmCMS::xCmdExit_Click() { grid->xCmdExit_Click(); }
void xfrmCMS::xOptJong_Click(int) { grid->xOptJong_Click(); }

// The list's column widths after a reset.
void xfrmCMS::resetList() {
    // A reset of the standard list is followed by this call. psGetBankNo leaves it out, because
    // its columns come from the register and not from listCaptions.
    xGrdSMS2->setColumnWidth(0, twipsToPx(300));
    xGrdSMS2->setColumnWidth(1, twipsToPx(800));
    xGrdSMS2->setColumnWidth(10, twipsToPx(2000));
    xGrdSMS2->setColumnWidth(11, twipsToPx(2000));
}

// Rebuilds the one-row header from scratch. Column 1 must hold the giro number, since
// xCmdEDI_Click reads it back from there.
void xfrmCMS::resetHeaderGrid(const QStringList& row) {
    xGrdHeader->clear();
    xGrdHeader->setColumnCount(6);
    xGrdHeader->setRowCount(1);
    xGrdHeader->setHorizontalHeaderLabels(
        {QStringLiteral("코드"), QStringLiteral("지로번호"), QStringLiteral("이용기관명"), QStringLiteral("처리일자"),
         QString(), QString()});
    const int widths[] = {500, 1500, 3000, 1500, 9000};
    for (int c = 0; c < 5; ++c) xGrdHeader->setColumnWidth(c, twipsToPx(widths[c]));
    for (int c = 0; c < 6; ++c) {
        // value() yields an empty string past the end of the list, so callers may pass four or
        // five entries for the six columns. The table takes ownership of each item.
        auto* item = new QTableWidgetItem(row.value(c));
        item->setTextAlignment(Qt::AlignCenter);
        xGrdHeader->setItem(0, c, item);
    }
}

// Gives an empty string when there is no row or no item, so before the first listing the giro
// check in xCmdEDI_Click fails with its message instead of reading a null item.
QString xfrmCMS::headerCell(int col) const {
    const QTableWidgetItem* item = xGrdHeader->rowCount() > 0 ? xGrdHeader->item(0, col) : nullptr;
    return item ? item->text() : QString();
}

namespace {

// The members the list leaves out, the first ten by name.
QString tooLargeText(const QStringList& members) {
    constexpr int kNamed = 10;
    QString text = QStringLiteral("출금금액이 너무 커서 목록에 넣지 않은 회원이 있습니다.");
    for (const QString& m : members.mid(0, kNamed)) text += QStringLiteral("\r\n") + m;
    // With 13 members, ten are named and the last line says "외 3명", which keeps the message box to
    // a bounded height.
    if (members.size() > kNamed) text += QStringLiteral("\r\n외 %1명").arg(members.size() - kNamed);
    return text;
}

}  // namespace

void xfrmCMS::xCmdAll_Click() {
    trap("xfrmCMS", "xCmdAll_Click", [&] {
        // An impossible date ends here without a message and before anything is cleared, so the
        // present list survives a mistyped month and day.
        if (!isDate(host_->workYear() + xtxtNapH->text())) return;
        sCount83();
    });
}

// Common start of sCount83 and sCount83Get: checks the input, clears the old list and collects
// year, rate and giro number. An empty result means the user has already been told why, so callers
// just return.
std::optional<xfrmCMS::Listing> xfrmCMS::startListing() {
    // Held by pointer so that the wait cursor can be dropped before a message box asks for a
    // click.
    auto wait = std::make_unique<WaitCursor>();
    const QString napH = xtxtNapH->text();
    if (napH.size() != 4) {
        wait.reset();
        say(kCheckDate);
        return std::nullopt;
    }
    // The month is kept as one less than the calendar month: "0925" gives 8 and "0125" gives 0.
    // withdrawalRows and pfMisu are given this value, so do not add the one back on the way.
    Listing l{host_->workYear(), napH, napH.left(2).toInt() - 1, cms::lateFeeRate(gAppPath), {}};
    // Nothing of an earlier list or a loaded file stays, whatever follows.
    grid->setFilledBy(ListKind::None, {});
    grid->reset(1, listCaptions());
    resetList();
    wait.reset();
    // Looked up after the clearing, so a missing giro number leaves an empty list of kind None
    // that no file can be built from.
    l.giro = cms::giroNumber(host_->memberDb());
    if (l.giro.isEmpty()) {
        say(kGiroMissing);
        return std::nullopt;
    }
    QDir(gAppPath).mkpath(kFolder);
    return l;
}

void xfrmCMS::sCount83() {
    xGrdSMS2->hide();
    // The list is hidden while it fills, and the guard shows it again on every way out, early
    // returns and exceptions included.
    const auto shown = qScopeGuard([&] { xGrdSMS2->show(); });
    const std::optional<Listing> l = startListing();
    if (!l) return;
    dao::Database& db = host_->memberDb();
    const QString &year = l->year, &napH = l->napH, &giro = l->giro;
    const int month = l->month;
    const double rate = l->rate;
    resetHeaderGrid({QStringLiteral("92"), giro, gCompany, year + napH});

    const bool flat = cms::flatLateFee();
    QStringList tooLarge;
    // Members whose amount is too large are returned in tooLarge and not in rows; they are named
    // to the user once the list stands.
    const QList<cms::WithdrawalRow> rows = cms::withdrawalRows(db, year.toInt(), month, rate, flat, &tooLarge);
    grid->reset(int(rows.size()) + 1, listCaptions());
    resetList();
    int r = 0;
    for (const cms::WithdrawalRow& w : rows) {
        // Counting starts at 1 because row 0 holds the captions, and the same number is shown as
        // the serial number in column 2.
        ++r;
        const QString cells[18] = {QString(),    QStringLiteral("62"), QString::number(r), w.appDate,
                                   QStringLiteral("01"), QString(), w.payer, QStringLiteral("0"),
                                   QStringLiteral("0"), w.bank, w.account, w.regNo,
                                   w.tel,        w.recvBranch, QStringLiteral("00"), QStringLiteral("0"),
                                   w.holder,     QString::number(w.amount)};
        // Column 0 is left out of the fill. Column 17 receives the amount, which xCmdEDI_Click
        // tests and psaddtext puts in the request.
        for (int c = 1; c < 18; ++c) grid->setText(r, c, cells[c]);
    }
    // The full date goes in with the kind, so that xCmdEDI_Click can tell whether the date box has
    // been changed since the list was built.
    grid->setFilledBy(ListKind::Withdrawals, year + napH);
    grid->finishFill();
    if (!tooLarge.isEmpty()) say(tooLargeText(tooLarge));
}

cms::Gw83Built xfrmCMS::psaddtext(const QString& giro, const cms::Gw83Institution& inst, const QDate& processing) {
    return logAndRethrow("xfrmCMS", "psaddtext", [&] {
        // The items are read from the grid and not from the database, so the request matches what
        // is on screen. The cell order follows the fields of Gw83Item: payer, bank, account,
        // registration number, amount, telephone.
        QList<cms::Gw83Item> items;
        items.reserve(grid->rows() - 1);
        for (int r = 1; r < grid->rows(); ++r)
            items << cms::Gw83Item{grid->text(r, 6), grid->text(r, 9),  grid->text(r, 10),
                                   grid->text(r, 11), grid->text(r, 17), grid->text(r, 12)};
        cms::Gw83Built built = cms::buildGw83(giro, inst, processing, xTxtNae->text(), items);
        // Shows the total of the built request, for instance "총합계 : 1,234,567"; the label is then
        // resized because its text length changes.
        gLblHap->setText(QStringLiteral("총합계 : ") + thousands(built.total));
        gLblHap->adjustSize();
        return built;
    });
}

void xfrmCMS::xCmdEDI_Click() {
    trap("xfrmCMS", "xCmdEDI_Click", [&] {
        // Only a list that "전체조회" built becomes a request.
        if (grid->filledBy() != ListKind::Withdrawals || grid->rows() < 2 || text::Val(grid->text(1, 17)) <= 0) {
            say(QStringLiteral("금액이 없는 자료입니다."));
            return;
        }
        const QString year = host_->workYear(), napH = xtxtNapH->text();
        // A list built for "0925" has the period "20250925". If the box now says "1025", the two
        // differ and the request is refused, so amounts of one month cannot go out under the date
        // of another.
        if (napH.size() != 4 || !isDate(year + napH) || year + napH != grid->period()) {
            say(kCheckDate);
            return;
        }
        const QString giro = headerCell(1);
        // Compares with '0' to '9' directly, since QChar::isDigit would also accept digits of
        // other scripts, which do not belong in the file.
        if (giro.size() != 7 || !std::all_of(giro.begin(), giro.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            say(kGiroMissing);
            return;
        }
        const cms::Gw83Institution inst = CmsInstitution::read();
        // A non-empty text is the reason the institution data cannot be used. It is checked before
        // anything is built or written.
        if (const QString why = CmsInstitution::problem(inst, false); !why.isEmpty()) {
            say(why);
            return;
        }
        WaitCursor wait;
        const QDate processing = cms::processingDate(year, napH);
        const cms::Gw83Built built = psaddtext(giro, inst, processing);
        QDir folder(QDir(gAppPath).filePath(kFolder));
        folder.mkpath(QStringLiteral("."));
        // The name depends on the giro number and processing date alone. sCount83Get computes it
        // the same way to find the file again, so the two must change together.
        const QString path = folder.filePath(cms::requestFileName(giro, processing));
        cms::writeWhole(path, built.bytes);
        say(QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + QStringLiteral("파일이 생성되었습니다."));
    });
}

void xfrmCMS::xCmdInst_Click() {
    trap("xfrmCMS", "xCmdInst_Click", [&] {
        frmCmsInstitution dialog(this);
        ui::showModal(dialog);
    });
}

// --- application files --------------------------------------------------------

namespace {
const QString kLoadFirst = QStringLiteral("신규신청Load를 먼저 눌러주세요");
const QString kBadFile =
    QStringLiteral("형식이 올바르지 않은 레코드가 있는 파일이 목록에 있어 저장하지 않습니다.");
}  // namespace

bool xfrmCMS::isMonthDay(const QString& napH) const {
    // The digits are tested first because toInt accepts signs and spaces: "+9" would pass as month
    // 9. After that the work year decides, so "0229" holds for 2024 and not for 2025.
    if (napH.size() != 4 || !std::all_of(napH.begin(), napH.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return QDate(host_->workYear().toInt(), napH.left(2).toInt(), napH.right(2).toInt()).isValid();
}

void xfrmCMS::cmdFirst_Click() {
    trap("xfrmCMS", "cmdFirst_Click", [&] {
        if (xCboFile->currentIndex() < 0 || xCboGW->currentIndex() != 0) return;
        // With the box ticked, the rows already listed are stored first and the chosen file is
        // appended after them. The checks come before both, so a refusal changes neither members
        // nor list.
        if (xChkLoad->isChecked()) {
            if (grid->filledBy() != ListKind::Applications) {
                say(kLoadFirst);
                return;
            }
            if (!isMonthDay(xtxtNapH->text())) {
                say(kCheckDate);
                return;
            }
            // Must run before sCount82: it moves mStartRow to the end of the present rows, and the
            // appended ones then begin exactly there. The other way round, the new rows would be
            // stored at once and skipped by the later save.
            psSaveYesterday();
            sCount82();
        } else {
            sCount81();
            // Remembers which file the list came from, because the user may pick another name in
            // the box before saving. xCmdSave_Click derives the answer file's name from this.
            xCboFile->setProperty("Tag", xCboFile->currentText());
            xChkLoad->setChecked(false);
            xChkLoad->show();
            // A fresh load starts a new chain: storing begins at the first data row, and the
            // answers and unmatched count of the previous chain are dropped.
            mStartRow = 1;
            mAnswerText.clear();
            mUnmatched = 0;
        }
    });
}

void xfrmCMS::sCount81() { loadApplications(false); }
void xfrmCMS::sCount82() { loadApplications(true); }

void xfrmCMS::loadApplications(bool append) {
    if (xCboFile->currentIndex() < 0) {
        say(QStringLiteral("파일을 선택해 주세요"));
        return;
    }
    xGrdSMS2->hide();
    // Only a fresh load clears the list and mBadFile. When appending, a bad file earlier in the
    // chain must stay remembered.
    if (!append) {
        WaitCursor wait;
        grid->setFilledBy(ListKind::None, {});
        grid->reset(2, listCaptions());
        resetList();
        mBadFile = false;
    }
    if (cms::giroNumber(host_->memberDb()).isEmpty()) {
        say(kGiroMissing);
        return;
    }
    const QDir folder(QDir(gAppPath).filePath(kFolder));
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(xCboFile->currentText());
    if (!QFileInfo::exists(path)) {
        say(QStringLiteral("파일이 없습니다."));
        return;
    }
    const cms::Gw81File file = cms::readGw81(cms::readFile(path));
    // When appending, the first new row is the old row count. With three applications listed,
    // rows() is 4 and the next file starts at row 4.
    int row = append ? grid->rows() : 1;
    if (!append) {
        resetHeaderGrid({file.code, file.giro, file.institution, file.date, QString()});
        grid->reset(int(file.rows.size()) + 1, listCaptions());
        resetList();
    } else {
        grid->addRows(int(file.rows.size()));
    }
    for (const cms::Gw81Row& r : file.rows) {
        grid->setUnchecked(row);
        // Record columns are shifted by one, because grid column 0 is the check column.
        for (int c = 0; c < cms::kGw81Cols; ++c) grid->setText(row, c + 1, r.cols[c]);
        grid->setText(row, 17, QString());
        grid->setRowData(row, r.raw);  // the record answers for its own row, wherever a sort puts it
        ++row;
    }
    grid->setUnchecked(0);
    // The answer file is made from the header and trailer of the file loaded last, so in a chain
    // these replace the earlier ones.
    mLastHeader = file.header;
    mLastTrailer = file.trailer;
    // Sticky on purpose of the chain: one file with errors blocks storing for the whole list until
    // a fresh load.
    mBadFile = mBadFile || !file.errors.isEmpty();
    grid->setFilledBy(ListKind::Applications, {});
    grid->finishFill();
    if (!file.errors.isEmpty()) say(cms::errorSummary(file.errors));
}

// Writes the rows from the given one onward to the members and returns their answer records. Payer
// numbers are checked in a first pass, then updates run in one transaction, then beforeCommit is
// called, then the commit. An exception at any point leaves before the commit.
QList<QByteArray> xfrmCMS::storeRows(int from, int& unmatched,
                                     const std::function<void(const QList<QByteArray>&)>& beforeCommit) {
    if (mBadFile) throw AppError(5, kBadFile);
    const QString napH = xtxtNapH->text(), year = host_->workYear();
    // Every payer number is looked at before any member changes.
    for (int r = from; r < grid->rows(); ++r) {
        const QString payer = grid->text(r, 6);
        // The empty case needs its own test, because all_of is true for an empty string.
        if (payer.isEmpty() || !std::all_of(payer.begin(), payer.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            throw AppError(5, QStringLiteral("%1번째 줄의 납부자번호(변경후)가 비어 있거나 숫자가 아닙니다: \"%2\"")
                                  .arg(r).arg(payer));
    }
    dao::Database& db = host_->memberDb();
    const PayerMatch members = PayerMatch::load(db);
    QList<QByteArray> answers;
    dao::Transaction t(db);
    for (int r = from; r < grid->rows(); ++r) {
        grid->setUnchecked(r);
        const std::optional<PayerMember> member = members.find(grid->text(r, 6));
        if (!member) {
            // A row without a member is counted and skipped: it changes nothing and gets no answer
            // record, so the record count can be lower than the row count.
            ++unmatched;
            continue;
        }
        // The order matches the placeholders in both statements below: 참고1, 참고2, 참고3, 참고4, 참고8,
        // 참고11. Change the list and the two SQL texts together.
        const QVariantList bank = {grid->text(r, 9), grid->text(r, 10), grid->text(r, 11),
                                   grid->text(r, 16), grid->text(r, 12), grid->text(r, 13)};
        // Code "03" puts the member in the group 지로 and leaves 참고9 alone. Other codes put it in
        // 자동이체 and store the application date from column 3 in 참고9.
        if (grid->text(r, 4) == u"03") {
            db.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = ?, 참고1 = ?, 참고2 = ?, 참고3 = ?, 참고4 = ?, "
                                      "참고8 = ?, 참고11 = ? WHERE rowid = ?"),
                       QVariantList{QStringLiteral("지로")} + bank + QVariantList{member->rowId});
        } else {
            db.Execute(QStringLiteral("UPDATE 회원명부 SET 그룹 = ?, 참고9 = ?, 참고1 = ?, 참고2 = ?, 참고3 = ?, "
                                      "참고4 = ?, 참고8 = ?, 참고11 = ? WHERE rowid = ?"),
                       QVariantList{QStringLiteral("자동이체"), grid->text(r, 3)} + bank + QVariantList{member->rowId});
        }
        // Built from the raw record attached to the row and not from the visible cells, so the
        // answer stays with its application after a sort.
        answers << cms::answerRecord(grid->rowData(r).toByteArray(), napH, year);
    }
    // Runs while the transaction is still open. xCmdSave_Click writes the answer file here, so if
    // that throws, the member updates are not committed either.
    if (beforeCommit) beforeCommit(answers);
    t.commit();
    return answers;
}

void xfrmCMS::psSaveYesterday() {
    logAndRethrow("xfrmCMS", "psSaveYesterday", [&] {
        // The count works on a copy, and the members are assigned only after storeRows returns. If
        // it throws, the chain's state is unchanged and the same rows can be tried again.
        int unmatched = mUnmatched;
        const QList<QByteArray> answers = storeRows(mStartRow, unmatched);
        mAnswerText += answers;
        mUnmatched = unmatched;
        // At this point the box already names the file about to be appended, so the answer file
        // ends up named after the last file of the chain.
        xCboFile->setProperty("Tag", xCboFile->currentText());
        // Everything listed so far is stored, so the next storing starts after it.
        mStartRow = grid->rows();
    });
}

void xfrmCMS::xCmdSave_Click() {
    trap("xfrmCMS", "xCmdSave_Click", [&] {
        if (grid->filledBy() != ListKind::Applications || (grid->rows() == 2 && grid->text(1, 6).isEmpty())) {
            say(kLoadFirst);
            return;
        }
        if (mBadFile) {
            say(kBadFile);
            return;
        }
        if (!isMonthDay(xtxtNapH->text())) {
            say(kCheckDate);
            return;
        }
        const QDate today = sys::now().date();
        const QDir folder(QDir(gAppPath).filePath(kFolder));
        // Uses the remembered name and not the current choice in the box, which may have changed
        // since the load.
        const QString path = folder.filePath(cms::answerFileName(xCboFile->property("Tag").toString(), today));
        // The save leaves mUnmatched, mAnswerText and mStartRow as they are. Pressing the button
        // again therefore handles the same rows and yields the same set of answers instead of
        // doubling them.
        int unmatched = mUnmatched;
        storeRows(mStartRow, unmatched, [&](const QList<QByteArray>& answers) {
            // Answers from files stored earlier in the chain come first, then those just made.
            // With 5 earlier and 3 new ones, header and trailer both receive the count 8.
            const QList<QByteArray> all = mAnswerText + answers;
            const int count = int(all.size());
            cms::writeWhole(path, cms::answerFile(cms::answerHeader(mLastHeader, count, today), all,
                                                  cms::answerTrailer(mLastTrailer, count)));
        });
        // Hiding the box ends the chain; appending becomes possible again after the next fresh
        // load.
        xChkLoad->setChecked(false);
        xChkLoad->hide();
        QString text = QDir::toNativeSeparators(path) + QStringLiteral(" 파일이 생성되었습니다");
        if (unmatched > 0) text += QStringLiteral("\r\n회원을 찾지 못한 신청 %1건").arg(unmatched);
        say(text);
    });
}

// The twin of the result screen's marking, behind a button nothing shows:
// the month of gCmsMonth as another screen last set it, paid on the 25th.
void xfrmCMS::xCmdIPCheck_Click() {
    trap("xfrmCMS", "xCmdIPCheck_Click", [&] {
        QList<cms::MarkRow> rows;
        for (int r = 1; r < grid->rows(); ++r) rows << cms::MarkRow{grid->text(r, 5), grid->text(r, 2), grid->text(r, 4)};
        BusyNote note;
        xGrdSMS2->hide();
        const auto shown = qScopeGuard([&] { xGrdSMS2->show(); });
        const cms::MarkOutcome out =
            cms::markUnpaid(host_->memberDb(), gCmsMonth,
                            gCmsMonth.left(4) + u'.' + gCmsMonth.right(2) + QStringLiteral(".25"), rows,
                            cms::MarkScreen::Transfer, cms::lateFeeRate(gAppPath), cms::flatLateFee(),
                            "xfrmCMS", "xCmdIPCheck_Click");
        // Shown here so that the list is visible behind the message; the guard above covers the
        // case of an exception.
        xGrdSMS2->show();
        note.arrow();
        say(cms::markedText(out));
    });
}

// --- reading a request file back ---------------------------------------------

void xfrmCMS::xCmd83Get_Click() {
    trap("xfrmCMS", "xCmd83Get_Click", [&] {
        // As in xCmdAll_Click, an impossible date stops silently and the list on screen is kept.
        if (!isDate(host_->workYear() + xtxtNapH->text())) return;
        sCount83Get();
    });
}

void xfrmCMS::sCount83Get() {
    xGrdSMS2->hide();
    const auto shown = qScopeGuard([&] { xGrdSMS2->show(); });
    const std::optional<Listing> l = startListing();
    if (!l) return;
    dao::Database& db = host_->memberDb();
    const QString &year = l->year, &napH = l->napH, &giro = l->giro;
    const int month = l->month;
    const double rate = l->rate;
    const QDir folder(QDir(gAppPath).filePath(kFolder));
    folder.mkpath(QStringLiteral("."));
    // The file is found by the name xCmdEDI_Click would give it, so giro number and date must be
    // those the request was built with.
    const QString path = folder.filePath(cms::requestFileName(giro, cms::processingDate(year, napH)));
    if (!QFileInfo::exists(path)) {
        say(QStringLiteral("파일이 없습니다."));
        return;
    }
    const cms::Gw83File file = cms::readGw83(cms::readFile(path));
    // Only a file of whole records restores account data.
    const bool write = file.errors.isEmpty();
    const bool flat = cms::flatLateFee();
    const PayerMatch members = PayerMatch::load(db);
    grid->reset(int(file.rows.size()) + 1, listCaptions());
    resetList();
    dao::Transaction t(db);
    int k = 0;
    for (const cms::Gw83Record& rec : file.rows) {
        ++k;
        grid->setUnchecked(k);
        grid->setText(k, 1, QStringLiteral("62"));
        grid->setText(k, 2, QString::number(k));
        grid->setText(k, 6, rec.payer);
        // The amount from the file goes in column 8, next to the one computed from the database in
        // column 7. Column 17 stays empty in this kind of list.
        grid->setText(k, 8, QString::number(rec.amountValue));
        grid->setText(k, 9, rec.bank);
        grid->setText(k, 10, rec.account);
        grid->setText(k, 11, rec.regNo);
        const std::optional<PayerMember> m = members.find(rec.payer);
        // A payer with no matching member keeps the cells read from the file, but gets no computed
        // amount and no update.
        if (!m) continue;
        try {
            grid->setText(k, 7, QString::number(cms::pfMisu(db, m->codeman, year.toInt(), month, rate, flat)));
        } catch (const std::exception& e) {
            // A failed calculation is logged and leaves column 7 empty; the account data of this
            // member is still restored below.
            ErrLog(QStringLiteral("xfrmCMS"), QStringLiteral("pfMisu"), e);
        }
        if (!write) continue;
        try {
            // An inner transaction for each member keeps a failed update apart from the rest; the
            // one around the loop is committed after the last record.
            dao::Transaction one(db);
            // A seven-character bank and branch code is kept; a Null stays Null.
            db.Execute(QStringLiteral("UPDATE 회원명부 SET 참고1 = CASE WHEN 참고1 IS NULL OR length(trim(참고1)) = 7 "
                                      "THEN 참고1 ELSE ? END, 참고2 = ?, 참고3 = ? WHERE rowid = ?"),
                       {rec.bank, rec.account, Gm::Trim(rec.regNo), m->rowId});
            one.commit();
        } catch (const std::exception&) {
            // This member keeps what it held; the others go on.
        }
    }
    t.commit();
    // The kind ReadBack keeps xCmdEDI_Click from turning this list into a new request.
    grid->setFilledBy(ListKind::ReadBack, year + napH);
    grid->finishFill();
    // A file with errors is still listed for inspection; only the updates were held back.
    if (!write) say(cms::errorSummary(file.errors));
}

// --- the virtual-account register ---------------------------------------------

void xfrmCMS::setBanknoRegister(std::unique_ptr<BanknoRegister> r) { bankno_ = std::move(r); }

void xfrmCMS::psGetBankNo(const QString& path) {
    trap("xfrmCMS", "psGetBankNo", [&] {
        QDir(gAppPath).mkpath(QStringLiteral("Excel"));
        if (path.isEmpty()) {
            say(QStringLiteral("파일을 선택후 작업해 주세요"));
            return;
        }
        if (!QFileInfo::exists(path)) {
            say(QStringLiteral("파일이 존재하지 않습니다."));
            return;
        }
        auto wait = std::make_unique<WaitCursor>();
        const xl::SheetReader sheet = xl::SheetReader::openFirstSheet(path);
        // A register handed over through setBanknoRegister is used as it is. Otherwise one is
        // opened on the first import and kept for later ones.
        if (!bankno_) bankno_ = openBankno();
        bool cancelled = false;
        int empty = 0;
        // Reading starts at row 2, so the first row of the sheet is not imported, and the upper
        // bound ends the loop on a sheet that never runs empty.
        for (int row = 2; row <= 50000; ++row) {
            const QString a = Gm::Trim(sheet.text(row, 1));
            // Counts rows with an empty first column over the whole sheet and does not start again
            // after a filled one, so the eleventh ends the import. The first ten are still looked
            // up but not inserted.
            if (a.isEmpty() && ++empty > 10) break;
            const QString bank = sheet.text(row, 3), account = sheet.text(row, 5);
            int found = 0;
            try {
                found = bankno_->count(bank, account);
            } catch (const std::exception&) {
                continue;  // not known: not inserted
            }
            if (found == 0) {
                // A foreign service code stops the import at this row. Accounts inserted from
                // earlier rows stay in the register.
                if (!a.isEmpty() && a != gServiceId) {
                    wait.reset();
                    say(QStringLiteral("가맹점코드가 일치하지 않습니다"));
                    cancelled = true;
                    break;
                }
                if (!a.isEmpty()) bankno_->insert(gServiceId, bank, account);
            } else {
                wait.reset();
                // An account already present is not inserted again. Yes goes on with the next row,
                // No ends the import; the wait cursor is taken away for the question and put back
                // afterwards.
                const bool goOn = ui::message(QString::number(row) + QStringLiteral("번라인") + account +
                                                  QStringLiteral("가상계좌가 이미 있습니다.가져오기를 계속할까요?"),
                                              ui::Buttons::YesNo, ui::Icon::Question,
                                              QStringLiteral("가상계좌존재")) == ui::Answer::Yes;
                if (!goOn) {
                    cancelled = true;
                    break;
                }
                wait = std::make_unique<WaitCursor>();
            }
        }
        wait.reset();
        if (!cancelled) {
            QStringList columns;
            // Lists what the register holds for this service, so accounts from earlier imports
            // appear beside the new ones.
            const QList<QVariantList> rows = bankno_->list(gServiceId, &columns);
            // With the kind None, neither the request nor the application save accepts these rows.
            grid->setFilledBy(ListKind::None, {});
            // The blank caption in front is for the check column, so the register's values are
            // written one column further right.
            grid->reset(int(rows.size()) + 1, QStringList{QString()} + columns);
            int r = 0;
            for (const QVariantList& values : rows) {
                ++r;
                grid->setUnchecked(r);
                for (int c = 0; c < values.size(); ++c) grid->setText(r, c + 1, values[c].toString());
            }
            grid->finishFill();
        }
        setWindowTitle(QStringLiteral("완료"));
    });
}
