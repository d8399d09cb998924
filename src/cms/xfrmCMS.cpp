#include "cms/xfrmCMS.h"

#include "cms/CmsHost.h"
#include "cms/ShowOnce.h"
#include "cms/TransferGrid.h"
#include "platform/sys/Sys.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

namespace {

QPointer<xfrmCMS> gLoaded;

const QString kFolder = QStringLiteral("금융결제원자동이체");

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
    const char* lines[][2] = {
        {"", ""},           {"구분", "코드"},        {"일련", "번호"},       {"신청", "일자"},
        {"신청", "구분"},   {"납부자번호", "(변경전)"}, {"납부자번호", "(변경후)"}, {"납부", "희망일"},
        {"요금", "종류"},   {"계좌", "개설점"},      {"납부자", "출금계좌"}, {"주민(사업)", "등록번호"},
        {"납부자", "전화번호"}, {"신청서", "접수점"}, {"신청결", "과코드"},   {"최초개시", "월일"},
        {"예금주명", ""},   {"처리", ""},
    };
    QStringList captions;
    for (const auto& l : lines) {
        if (!*l[0]) captions << QString();
        else captions << QString::fromUtf8(l[0]) + QStringLiteral("\r\n") + QString::fromUtf8(l[1]);
    }
    return captions;
}

template <class W>
W* place(W* w, const char* name, double left, double top, double width, double height, bool shown = true) {
    w->setObjectName(QString::fromLatin1(name));
    setTwips(w, left, top, width, height);
    if (!shown) w->hide();
    return w;
}

}  // namespace

xfrmCMS::xfrmCMS() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("xfrmCMS"));
    setWindowTitle(QStringLiteral("금융결제원 CMS 자동이체 내역"));
    resize(twipsSize(14385, 9510));
    QStyle* st = style();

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
    xChkLoad = place(new QCheckBox(QStringLiteral("신규신청 이어서 저장"), this), "xChkLoad", 8460, 150, 2325, 255, false);
    xCmdExit = place(new QPushButton(this), "xCmdExit", 12390, 0, 1020, 420);
    xCmdExit->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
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
    xCboFail->addItem(QStringLiteral("Combo1"));
    const char* jong[] = {"발행내역", "입금내역"};
    for (int i = 0; i < 2; ++i) {
        xOptJong[i] = place(new QRadioButton(QString::fromUtf8(jong[i]), this), "xOptJong", 13500 + 1290 * i, 90,
                            1275, 345, false);
        xOptJong[i]->setFont(namedFont("굴림", 9.75));
        connect(xOptJong[i], &QRadioButton::clicked, this, [this, i] { xOptJong_Click(i); });
    }
    xOptJong[0]->setChecked(true);

    xGrdHeader = place(new QTableWidget(this), "xGrdHeader", 120, 900, 14175, 525);
    xGrdHeader->verticalHeader()->hide();
    xGrdSMS2 = place(new QTableWidget(this), "xGrdSMS2", 120, 1470, 3015, 3225);

    xCmdExcel = place(new QPushButton(this), "xCmdExcel", 90, 8670, 1170, 330);
    xCmdExcel->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    xCmdExcel->setToolTip(QStringLiteral("엑셀로 선택된 데이타를 보냅니다."));
    xCmdExcel->setCursor(Qt::PointingHandCursor);
    // The bottom frame lies under the find button and box, which stay in front.
    Frame1 = place(new QFrame(this), "Frame1", 1410, 8610, 11415, 1065);
    xCmdFind = place(new QPushButton(this), "xCmdFind", 1440, 8700, 795, 315);
    xCmdFind->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    xCmdFind->setToolTip(QStringLiteral("내용 입력후 누르면 찾아줍니다."));
    xTxtFind = place(new QLineEdit(this), "xTxtFind", 2310, 8670, 2085, 375);
    xTxtFind->setFont(namedFont("굴림체", 11.25));
    xTxtFind->installEventFilter(this);
    for (QPushButton* b : {xCmdExcel, xCmdFind}) b->setFont(namedFont("굴림체", 9.75));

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

    grid = new TransferGrid(*this, *xGrdSMS2, *xTxtFind, {"xfrmCMS", {2, 3, 4, 8}, {}});

    connect(xCboGW, &QComboBox::activated, this, [this](int) { xCboGW_Click(); });
    connect(xCboKun, &QComboBox::activated, this, [this](int) { xCboKun_Click(); });
    connect(xCmdFind, &QPushButton::clicked, this, [this] { xCmdFind_Click(); });
    connect(xCmdExcel, &QPushButton::clicked, this, [this] { xCmdExcel_Click(); });
    connect(xCmdExit, &QPushButton::clicked, this, [this] { xCmdExit_Click(); });
}

void xfrmCMS::Form_Load(CmsHost& host) {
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
    step([&] { xtxtNapH->setText(sys::now().toString(QStringLiteral("MM")) + QStringLiteral("25")); });
    step([&] {
        grid->reset(2, listCaptions());
        xGrdSMS2->setColumnWidth(0, twipsToPx(300));
        xGrdSMS2->setColumnWidth(1, twipsToPx(800));
        xGrdSMS2->setColumnWidth(10, twipsToPx(2000));
        xGrdSMS2->setColumnWidth(11, twipsToPx(2000));
    });
    step([&] { xCboKun->setProperty("Tag", QStringLiteral("Started")); });
}

xfrmCMS* xfrmCMS::Show(CmsHost& host) {
    return showOnce(gLoaded, [&host](xfrmCMS& w) {
        w.Form_Load(host);
        Gm::CenterForm(w);
    });
}

xfrmCMS* xfrmCMS::loaded() { return gLoaded; }

void xfrmCMS::xCboGW_Click() {
    trap("xfrmCMS", "xCboGW_Click", [&] {
        if (xCboGW->currentIndex() != 0) return;
        xCboFile->clear();
        const QDir folder(QDir(gAppPath).filePath(kFolder));
        if (!folder.exists()) return;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Unsorted))
            if (name.startsWith(QStringLiteral("GW81"), Qt::CaseInsensitive)) xCboFile->addItem(name);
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
    const double w = pxToTwips(width()), h = pxToTwips(height());
    if (w - 100 > 50) {
        xGrdHeader->resize(twipsToPx(w - 300), xGrdHeader->height());
        xGrdSMS2->resize(twipsToPx(w - 300), xGrdSMS2->height());
    }
    if (h - 1000 > 100) {
        const double listHeight = h - topTwips(xGrdSMS2) - heightTwips(xCmdExcel) - 1000;
        if (listHeight <= 0) return;  // a step that cannot be made is passed over
        xGrdSMS2->resize(xGrdSMS2->width(), twipsToPx(listHeight));
        const double excelTop = topTwips(xGrdSMS2) + heightTwips(xGrdSMS2) + 60;
        moveTwips(xCmdExcel, leftTwips(xCmdExcel), excelTop);
        moveTwips(glblCount, leftTwips(glblCount), excelTop + 90);
        moveTwips(Frame1, leftTwips(Frame1), excelTop - 60);
    }
}

void xfrmCMS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

bool xfrmCMS::eventFilter(QObject* watched, QEvent* event) {
    if (watched == xTxtFind && event->type() == QEvent::KeyPress)
        return grid->xTxtFind_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void xfrmCMS::xCmdFind_Click() { grid->xCmdFind_Click(); }
void xfrmCMS::xCmdExcel_Click() { grid->xCmdExcel_Click(); }
void xfrmCMS::xCmdExit_Click() { grid->xCmdExit_Click(); }
void xfrmCMS::xOptJong_Click(int) { grid->xOptJong_Click(); }
