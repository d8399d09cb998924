#include "print/giro/frmViri.h"
#include "platform/ui/Pictures.h"

#include "platform/ui/Ui.h"
#include "print/engine/GiroLayoutDb.h"
#include "print/giro/GiroCarryBuilder.h"
#include "print/giro/GiroCatalogue.h"
#include "print/giro/GiroPrintCommand.h"
#include "print/giro/TaxInvoice.h"
#include "cms/CmsMonth.h"
#include "platform/sys/Sys.h"
#include "print/giro/GiroWorkbooks.h"
#include "dues/GiroDues.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Printers.h"
#include "platform/xl/XlWriter.h"
#include "print/engine/PrintHost.h"
#include "print/engine/frmBomPrn.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/AppTitle.h"
#include "shared/DbPath.h"
#include "shared/ErrLog.h"
#include "shared/GiroCarryOver.h"
#include "shared/ScratchDb.h"
#include "platform/text/Val.h"
#include "shared/FileDialogs.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/OpenWorkbook.h"
#include "shared/GmSys.h"
#include "shared/PassOver.h"
#include "print/engine/LayoutRowGrid.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shell/MainForm.h"
#include "shared/WaitCursor.h"
#include "shared/frmMsg.h"
#include "platform/sys/FileFault.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QUrl>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

namespace {

const QString kNoTarget = QStringLiteral("해달월에 대상자가 없습니다. 금액이 입력되었는지 또는\r\n"
                                         "우측상단의 지로출력월이 맞는지 확인해 주시기 바랍니다");

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h = 300) {
    auto* lb = new QLabel(text, parent);
    setTwips(lb, l, t, w, h);
    return lb;
}
QLineEdit* box(QWidget* parent, const char* name, double l, double t, double w, double h = 330) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    setTwips(e, l, t, w, h);
    return e;
}
QStringList oneToTwenty() {
    QStringList l;
    for (int i = 1; i <= 20; ++i) l << QString::number(i);
    return l;
}

}  // namespace

frmViri::frmViri(const ViriScreen& screen, int style, PrintHost* host, QWidget* parent)
    : QDialog(parent), screen_(screen), style_(style), host_(host) {
    setWindowTitle(QStringLiteral("지로인쇄"));
    buildControls();
    buildEditor();
    buildTaxControls();
    setFixedSize(twipsSize(12150, 8250));
    gPrintWindows.frmViri = this;
    showPreview = [](PrintHost* h, QWidget* parent) {
        frmBomPrn preview(h, parent);
        preview.exec();
    };
    Form_Load();
}

frmViri::~frmViri() {
    if (gPrintWindows.frmViri == this) gPrintWindows.frmViri = nullptr;
}

void frmViri::buildControls() {
    auto* frame = new QGroupBox(QStringLiteral("기초사항"), this);
    setTwips(frame, 6720, 60, 5310, 4200);
    label(frame, QStringLiteral("지로출력월"), 120, 330, 1000);
    cboMonth = new QComboBox(frame);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    setTwips(cboMonth, 1140, 300, 1200, 330);
    chkComma = new QCheckBox(QStringLiteral("금액에 콤마(,) 찍기"), frame);
    setTwips(chkComma, 2520, 300, 2640, 330);
    chkComma->setChecked(true);

    label(frame, QStringLiteral("지로번호"), 120, 750, 1000);
    txtOcr[0] = box(frame, "txtOcr", 1140, 720, 1200);
    txtOcr[0]->setMaxLength(7);

    label(frame, QStringLiteral("코드간의 간격"), 120, 1170, 1300);
    txtCodeGap = box(frame, "txtCodeGap", 1440, 1140, 600);
    label(frame, QStringLiteral("mm"), 2070, 1170, 330);
    label(frame, QStringLiteral("금액간의 간격"), 2520, 1170, 1300);
    txtAmtGap = box(frame, "txtAmtGap", 3840, 1140, 600);
    label(frame, QStringLiteral("mm"), 4470, 1170, 330);

    // The boxes sit in the blanks of their labels, before the "%".
    const auto inBlanks = [](QLabel* lb, QLineEdit* e, const QString& words) {
        const QFontMetrics fm(lb->font());
        const int x = lb->x() + fm.horizontalAdvance(words + u' ');
        const int end = lb->x() + fm.horizontalAdvance(lb->text().chopped(1)) - 1;
        e->setGeometry(x, lb->y() - 3, std::max(24, end - x), lb->height() + 6);
    };
    auto* overLabel = label(frame, QStringLiteral("납기후 금액        %"), 120, 1590, 2300);
    xTxtOver = box(frame, "xTxtOver", 0, 0, 0);
    inBlanks(overLabel, xTxtOver, QStringLiteral("납기후 금액"));
    auto* rateLabel = label(frame, QStringLiteral("연체지로 연체료율        %"), 2520, 1590, 2700);
    txtPersent = box(frame, "txtPersent", 0, 0, 0);
    inBlanks(rateLabel, txtPersent, QStringLiteral("연체지로 연체료율"));

    auto* kind = new QGroupBox(QStringLiteral("지로종류"), frame);
    setTwips(kind, 120, 1980, 5070, 720);
    const char* kinds[] = {"MICR", "OCR", "정액"};
    for (int i = 0; i < 3; ++i) {
        xOptOcr_[i] = new QRadioButton(QString::fromUtf8(kinds[i]), kind);
        setTwips(xOptOcr_[i], 120 + i * 900, 300, 840, 330);
        connect(xOptOcr_[i], &QRadioButton::clicked, this, [this, i] { xOptOcr_Click(i); });
    }
    auto* kinds_ = new QButtonGroup(this);
    for (auto* b : xOptOcr_) kinds_->addButton(b);
    xOptOcr_[0]->setChecked(true);
    lblOcrPos = label(kind, QStringLiteral("가로 세로"), 2880, 330, 900);
    txtLeftOcr = box(kind, "txtLeftOcr", 3780, 300, 600);
    txtTopOcr = box(kind, "txtTopOcr", 4410, 300, 600);
    txtLeftOcr->setText(QStringLiteral("230"));
    txtTopOcr->setText(QStringLiteral("20"));

    const char* papers[] = {"연속용지orA4", "낱장3단", "낱장1단", "A4 가로2단", "A4 세로2단", "세로3단", "낱장2단", "가로3단"};
    for (int i = 0; i < 8; ++i) {
        optPaper_[i] = new QRadioButton(QString::fromUtf8(papers[i]), frame);
        setTwips(optPaper_[i], 120 + (i % 3) * 1710, 2820 + (i / 3) * 420, 1680, 330);
    }
    auto* papers_ = new QButtonGroup(this);
    for (auto* b : optPaper_) papers_->addButton(b);
    optPaper_[0]->setChecked(true);

    SSTab1 = new QTabWidget(this);
    setTwips(SSTab1, 6720, 4320, 5310, 3000);
    auto* jun = new QWidget;
    for (int i = 0; i < 12; ++i)
        xTxtJun[i] = box(jun, "xTxtJun", 90 + (i / 6) * 2580, 90 + (i % 6) * 390, 2490);
    auto* memo = new QWidget;
    label(memo, QStringLiteral("납부항목"), 90, 120, 1000);
    for (int i = 0; i < 4; ++i) xTxtOn[i] = box(memo, "xTxtOn", 1140, 90 + i * 390, 3900);
    xChkOld_ = new QCheckBox(QStringLiteral("현재월이후 지로 포함 출력"), memo);
    setTwips(xChkOld_, 90, 1740, 3000, 330);
    lblCha = label(memo, QStringLiteral("회차"), 3240, 1770, 500);
    xTxtCha = box(memo, "xTxtCha", 3780, 1740, 800);
    xTxtCha->setText(QStringLiteral("1"));
    auto* general = new QWidget;
    label(general, QStringLiteral("납입내역"), 90, 120, 1000);
    xTxtOn[4] = box(general, "xTxtOn", 1140, 90, 3900);
    label(general, QStringLiteral("납입기한"), 90, 510, 1000);
    xTxtOn[5] = box(general, "xTxtOn", 1140, 480, 3900);
    xTxtOn[5]->setToolTip(QStringLiteral("날짜만 적으면 년월 자동으로 적힘"));
    label(general, QStringLiteral("작성일자"), 90, 900, 1000);
    xTxtOn[6] = box(general, "xTxtOn", 1140, 870, 3900);
    auto* hang = new QWidget;
    const char* hangs[] = {"항목1", "항목2", "항목3", "항목4", "항목5", "항목6", "항목7",
                           "항목8", "상호",  "전화",  "주소",  "기타",  "기타2"};
    for (int i = 0; i < 13; ++i) {
        const double l = 90 + (i / 7) * 2580, t = 90 + (i % 7) * 345;
        lblHang[i] = label(hang, QString::fromUtf8(hangs[i]), l, t + 30, 700);
        xTxtHang[i] = box(hang, "xTxtHang", l + 720, t, 1770, 315);
    }
    lblHang[12]->hide();
    xTxtHang[12]->hide();
    SSTab1->addTab(jun, QStringLiteral("전체알림"));
    SSTab1->addTab(memo, QStringLiteral("메모"));
    SSTab1->addTab(general, QStringLiteral("일반"));
    SSTab1->addTab(hang, QStringLiteral("항목정의"));
    SSTab1->setCurrentIndex(2);
    for (auto* e : xTxtOn) e->installEventFilter(this);
    for (auto* e : xTxtJun) e->installEventFilter(this);

    xCmdCd = new QPushButton(QStringLiteral("전자납부 파일생성"), this);
    xCmdCd->setObjectName(QStringLiteral("xCmdCd"));
    setTwips(xCmdCd, 120, 7650, 1800, 420);
    connect(xCmdCd, &QPushButton::clicked, this, [this] { xCmdCd_Click(); });
    xFrameCd = new QGroupBox(this);
    xFrameCd->setObjectName(QStringLiteral("xFrameCd"));
    setTwips(xFrameCd, 2040, 7620, 4650, 480);
    xFrameCd->hide();
    label(xFrameCd, QStringLiteral("기관명"), 90, 105, 600);
    xTxtCompany = box(xFrameCd, "xTxtCompany", 720, 75, 1680);
    xTxtCompany->setMaxLength(16);
    xTxtCompany->setText(QStringLiteral("1234567890123456"));
    label(xFrameCd, QStringLiteral("발행일"), 2490, 105, 600);
    xDtBalH = new QDateEdit(xFrameCd);
    xDtBalH->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setTwips(xDtBalH, 3120, 75, 1440, 330);

    // Kept for the giro settings, not shown.
    FrameHidden = new QGroupBox(this);
    FrameHidden->hide();
    cboItemOcr = new QComboBox(FrameHidden);
    cboFontOcr = new QComboBox(FrameHidden);

    xCmdMa = new QPushButton(QStringLiteral("청구서 인쇄"), this);
    setTwips(xCmdMa, 6720, 7380, 1400, 390);
    connect(xCmdMa, &QPushButton::clicked, this, [this] { xCmdMa_Click(); });
    xChkChungKu = new QCheckBox(QStringLiteral("바로인쇄"), this);
    setTwips(xChkChungKu, 8180, 7410, 1200, 330);
    xCmdOil = new QPushButton(QStringLiteral("가온협회엑셀"), this);
    setTwips(xCmdOil, 6720, 7800, 1400, 390);
    connect(xCmdOil, &QPushButton::clicked, this, [this] { xCmdOil_Click(); });
    xCmdMa->hide();
    xChkChungKu->hide();
    xCmdOil->hide();

    const char* icons[] = {"system-log-out", "document-print"};
    const char* tips[] = {"닫기", "인쇄"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setIcon(ui::picture(icons[i]));
        Command1[i]->setIconSize(QSize(28, 28));
        Command1[i]->setToolTip(QString::fromUtf8(tips[i]));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    setTwips(Command1[1], 10320, 7410, 780, 660);
    setTwips(Command1[0], 11190, 7410, 780, 660);
}

void frmViri::buildTaxControls() {
    xCmdTax = new QPushButton(QStringLiteral("세금계산서 자료생성"), this);
    xCmdTax->setObjectName(QStringLiteral("xCmdTax"));
    setTwips(xCmdTax, 4620, 7200, 1860, 390);
    connect(xCmdTax, &QPushButton::clicked, this, [this] { xCmdTax_Click(); });

    xFrameTax = new QGroupBox(this);
    xFrameTax->setObjectName(QStringLiteral("xFrameTax"));
    setTwips(xFrameTax, 2040, 7590, 4620, 540);  // the strip of xFrameCd: one of the two shows
    label(xFrameTax, QStringLiteral("작성일자"), 60, 150, 700);
    xDtTax = new QDateEdit(xFrameTax);
    xDtTax->setObjectName(QStringLiteral("xDtTax"));
    xDtTax->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setTwips(xDtTax, 780, 105, 1380, 330);
    xCmdTaxBal = new QPushButton(xFrameTax);
    xCmdTaxBal->setObjectName(QStringLiteral("xCmdTaxBal"));
    setTwips(xCmdTaxBal, 2220, 75, 2340, 390);
    connect(xCmdTaxBal, &QPushButton::clicked, this, [this] { xCmdTaxBal_Click(); });
    xFrameTax->hide();
    // A month chosen while the frame is shown moves the issue date and the file name with it.
    connect(cboMonth, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!xFrameTax->isHidden()) passOver([&] { setTaxMonth(); });
    });

    xCmdKaSang = new QPushButton(QStringLiteral("가상계좌번호 발급"), this);
    xCmdKaSang->hide();
    connect(xCmdKaSang, &QPushButton::clicked, this, [this] { xCmdKasang_Click(); });
    xFrameKaSang = new QGroupBox(this);
    xFrameKaSang->hide();
    label(xFrameKaSang, QStringLiteral("시작일"), 0, 0, 600);
    xDtStart = new QDateEdit(xFrameKaSang);
    xCmdBalK = new QPushButton(QStringLiteral("발급받기"), xFrameKaSang);
    connect(xCmdBalK, &QPushButton::clicked, this, [this] { xCmdBalK_Click(); });
    xCmdKaSangResult = new QPushButton(QStringLiteral("발급결과보기"), xFrameKaSang);
    connect(xCmdKaSangResult, &QPushButton::clicked, this, [this] { xCmdKaSangResult_Click(); });
}

void frmViri::setTaxMonth() {
    const int month = cboMonth->currentIndex();
    xDtTax->setDate(TaxInvoice::issueDate(screen_.workYear(), month));
    xCmdTaxBal->setText(TaxInvoice::buttonCaption(screen_.workYear(), month));
}

void frmViri::xCmdTax_Click() {
    trap("Viri", "xCmdTax_Click", [&] {
        gCmsMonth = TaxInvoice::cmsMonth(screen_.workYear(), cboMonth->currentIndex());
        if (!xFrameTax->isHidden()) {
            xFrameTax->hide();
            return;
        }
        xDtStart->setDate(sys::today());
        setTaxMonth();
        xFrameCd->hide();
        xFrameTax->show();
    });
}

void frmViri::xCmdTaxBal_Click() {
    trap("Viri.frm", "xCmdTaxBal_Click", [&] {
        {
            WaitCursor hourglass;
            TaxInvoice::write(host_, screen_.workYear(), cboMonth->currentIndex(), xDtTax->date(),
                              xCmdTaxBal->text().left(13));
        }
        if (ui::askYesNo(QStringLiteral("엑셀자료가 생성 되었습니다.파일을 확인하시겠습니까?"),
                         QStringLiteral("세금계산서 확인")))
            sys::openUrl(QUrl::fromLocalFile(QDir(sys::programFolder()).filePath(QStringLiteral("세금계산서"))));
    });
}

void frmViri::buildEditor() {
    label(this, QStringLiteral("세로"), 120, 120, 700);
    label(this, QStringLiteral("가로"), 900, 120, 700);
    label(this, QStringLiteral("항목"), 1680, 120, 1000);
    label(this, QStringLiteral("크기"), 5280, 120, 700);
    txtTop = box(this, "txtTop", 120, 420, 720);
    txtTop->setText(QStringLiteral("30"));
    txtLeft = box(this, "txtLeft", 900, 420, 720);
    txtLeft->setText(QStringLiteral("50"));
    cboItem = new QComboBox(this);
    cboItem->setObjectName(QStringLiteral("cboItem"));
    setTwips(cboItem, 1680, 420, 3540, 330);
    // The direct input lies over the list's text, leaving its arrow free.
    txtInput = box(this, "txtInput", 1680, 420, 3180);
    txtInput->setText(QStringLiteral("입력하세요"));
    txtInput->hide();
    cboFont = new QComboBox(this);
    cboFont->setObjectName(QStringLiteral("cboFont"));
    setTwips(cboFont, 5280, 420, 900, 330);
    cboFont->setEditable(true);
    cboFont->setEditText(QStringLiteral("10"));
    connect(cboItem, qOverload<int>(&QComboBox::activated), this, [this] { cboItem_Click(); });

    DBGrid1 = new QTableView(this);
    setTwips(DBGrid1, 120, 870, 5220, 5700);
    rows_ = new LayoutRowGrid(DBGrid1, "Viri", this);
    rows_->showRow = [this](dao::Recordset& rs) { showRow(rs); };

    FrameEdit = new QGroupBox(QStringLiteral("항목 편집"), this);
    setTwips(FrameEdit, 5430, 870, 1200, 2340);
    const char* captions[] = {"추  가", "수  정", "삭  제", "초기값"};
    for (int i = 0; i < 4; ++i) {
        cmdButton[i] = new QPushButton(QString::fromUtf8(captions[i]), FrameEdit);
        setTwips(cmdButton[i], 90, 330 + i * 480, 1020, 420);
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { CmdButton_Click(i); });
    }
    cmdButton[3]->hide();

    cmdFirst = new QPushButton(QStringLiteral("새로고침(&F)"), this);
    setTwips(cmdFirst, 120, 6690, 1500, 420);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { trap("Viri", "cmdFirst_Click", [&] { cmdFirst_Click(); }); });
    txtHeight_ = box(this, "txtHeight", 1740, 6735, 900);
    txtHeight_->setText(QStringLiteral("89"));
    label(this, QStringLiteral("mm 용지세로길이(소숫점가능)"), 2700, 6765, 2900);
    label(this, QStringLiteral("※ 가로,세로 길이의 단위는 미리미터(mm)입니다."), 120, 7260, 4380);
}

void frmViri::Form_Load() {
    passOver([&] {
        const bool ma = AccountLists::on(AccountLists::Switch::GiroBill, gUserId, {});
        xCmdMa->setVisible(ma);
        xChkChungKu->setVisible(ma);
        xCmdOil->setVisible(AccountLists::on(AccountLists::Switch::GiroAssociation, gUserId, {}));
    });
    passOver([&] { xDtBalH->setDate(QDate::currentDate()); });
    rows_->ready = false;
    rows_->updating = false;
    passOver([&] { DefNorDbName(); });
    passOver([&] { db_ = dao::Database::Open(GiroSettingsFiles::layoutDbPath(style_)); });
    passOver([&] {
        cboMonth->clear();
        for (int m = 1; m <= 12; ++m) cboMonth->addItem(QStringLiteral("%1 월분").arg(m));
    });
    GiroSettings s = settings();
    passOver([&] { GiroSettingsFiles::ViriEnv(s, style_, gUserInfo[0]); });
    passOver([&] { GiroSettingsFiles::loadMonthAndCarryOver(s, style_, screen_.workYear()); });
    apply(s);
    lblCha->setVisible(s.xChkOld);
    xTxtCha->setVisible(s.xChkOld);
}

void frmViri::DefNorDbName() {
    try {
        const QString path = GiroSettingsFiles::layoutDbPath(style_);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !GiroLayoutDb::copyTemplateTo(path))
            throw vbError(75, QDir::toNativeSeparators(path));
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri"), QStringLiteral("DefNorDbName"), e);
        ui::info(errInfoOf(e).description, gAppTitle);
        throw;
    }
}

void frmViri::apply(const GiroSettings& s) {
    cboMonth->setCurrentIndex(s.cboMonth);
    txtOcr[0]->setText(s.txtOcr0);
    xOptOcr_[int(s.kind)]->setChecked(true);
    xOptOcr_Click(int(s.kind));
    txtLeftOcr->setText(s.txtLeftOcr);
    txtTopOcr->setText(s.txtTopOcr);
    txtCodeGap->setText(s.txtCodeGap);
    txtAmtGap->setText(s.txtAmtGap);
    chkComma->setChecked(s.chkComma);
    xTxtOver->setText(s.xTxtOver);
    txtPersent->setText(s.txtPersent);
    optPaper_[std::clamp(s.paper, 0, 7)]->setChecked(true);
    txtHeight_->setText(s.txtHeight);
    xChkOld_->setChecked(s.xChkOld);
    for (int i = 0; i < 12; ++i) xTxtJun[i]->setText(s.xTxtJun[i]);
    for (int i = 0; i < 7; ++i) xTxtOn[i]->setText(s.xTxtOn[i]);
    for (int i = 0; i < 13; ++i) xTxtHang[i]->setText(s.xTxtHang[i]);
    xTxtCompany->setText(s.xTxtCompany);
    if (s.xDtTax.isValid()) xDtTax->setDate(s.xDtTax);
    cboItemOcr->setCurrentIndex(s.cboItemOcr);
    cboFontOcr->setCurrentIndex(s.cboFontOcr);
}

GiroSettings frmViri::settings() const {
    GiroSettings s;
    s.cboMonth = cboMonth->currentIndex();
    s.txtOcr0 = txtOcr[0]->text();
    s.kind = xOptOcr_[1]->isChecked() ? GiroKind::Ocr : xOptOcr_[2]->isChecked() ? GiroKind::Fixed : GiroKind::Micr;
    s.txtLeftOcr = txtLeftOcr->text();
    s.txtTopOcr = txtTopOcr->text();
    s.txtCodeGap = txtCodeGap->text();
    s.txtAmtGap = txtAmtGap->text();
    s.chkComma = chkComma->isChecked();
    s.xTxtOver = xTxtOver->text();
    s.txtPersent = txtPersent->text();
    s.paper = 0;
    for (int i = 0; i < 8; ++i)
        if (optPaper_[i]->isChecked()) s.paper = i;
    s.txtHeight = txtHeight_->text();
    s.xChkOld = xChkOld_->isChecked();
    s.xTxtCha = xTxtCha->text();
    for (int i = 0; i < 12; ++i) s.xTxtJun[i] = xTxtJun[i]->text();
    for (int i = 0; i < 7; ++i) s.xTxtOn[i] = xTxtOn[i]->text();
    for (int i = 0; i < 13; ++i) s.xTxtHang[i] = xTxtHang[i]->text();
    s.xTxtCompany = xTxtCompany->text();
    s.xDtBalH = xDtBalH->date();
    s.xDtTax = xDtTax->date();
    s.cboItemOcr = cboItemOcr->currentIndex();
    s.cboFontOcr = cboFontOcr->currentIndex();
    if (dao::Recordset* data = rows_->rows()) {
        for (int r = 0; r < data->RecordCount(); ++r) {
            const QVariantList v = data->ValuesAt(r);
            if (v.size() < 4) continue;
            s.layout.push_back({v[0].toString(), v[1].toString(), v[2].toString(), v[3].toString()});
        }
    }
    return s;
}

GiroOcrLine::Context frmViri::ocrContext() const {
    return {txtOcr[0]->text(), cboMonth->currentIndex(), screen_.workYear(), gUserInfo[0], gUserId};
}

void frmViri::xCmdCd_Click() {
    using namespace GiroPrintCommand;
    if (xFrameCd->isHidden()) {
        trap("Viri.frm", "xCmdCd_Click", [&] {
            xFrameTax->hide();  // the two frames share one strip
            xFrameCd->show();
        });
        return;
    }
    const GiroSettings s = settings();
    if (const auto stop = GiroPayFile::checks(s, rows_->count(), xDtBalH->date()))
        return stopWith(*stop);
    QVector<dao::Bookmark> kept;
    if (!narrowToOwing(s, kept)) return;
    psOutput(s, kept);
}

bool frmViri::narrowToOwing(const GiroSettings& s, QVector<dao::Bookmark>& kept) {
    using namespace GiroPrintCommand;
    passOver([&] {
        if (host_) host_->showListViews(false);
    });
    gBusy = true;
    // Every kind is narrowed by its dues here, whatever the account.
    Target t;
    t.kind = GiroKind::Micr;
    t.workYear = screen_.workYear().toInt();
    t.month = s.cboMonth;
    t.arrearsItem = hasArrearsItem(s.layout);
    QVector<dao::Bookmark> before;
    passOver([&] {
        if (!host_) return;
        before = host_->selection();
        kept = targetFilter(host_->listRecordset(), before, gDbMember, t);
        host_->setSelection(kept);
    });
    gBusy = false;
    passOver([&] {
        if (host_) host_->showListViews(true);
    });
    if (!kept.isEmpty()) return true;
    noTarget(before);
    return false;
}

// Nobody owes for the month: the selection stays as the clerk made it and the
// window stays open on the month, the likeliest thing to change.
void frmViri::noTarget(const QVector<dao::Bookmark>& selection) {
    giveBackSelection(selection);
    stopWith({kNoTarget, GiroPrintCommand::Focus::cboMonth});
}

// A print stopped after the narrowing printed nothing: the clerk's own
// selection comes back for the next try.
void frmViri::giveBackSelection(const QVector<dao::Bookmark>& selection) {
    passOver([&] {
        if (!host_) return;
        host_->setSelection(selection);
        if (host_->listRecordset().RecordCount() > 0) host_->moveList(host_->printTag().toInt());
    });
}

void frmViri::xCmdMa_Click() {
    if (!AccountLists::on(AccountLists::Switch::GiroBill, gUserId, {})) return;
    QVector<dao::Bookmark> kept;
    GiroSettings s;
    bool owing = false;
    trap("Viri.frm", "xCmdMa_Click", [&] {
        s = settings();
        owing = narrowToOwing(s, kept);
    });
    if (owing) psPringChungKu(s, kept);
}

void frmViri::psPringChungKu(const GiroSettings& s, const QVector<dao::Bookmark>& members) {
    QString path;
    try {
        WaitCursor wait;
        path = xl::newWorkbookPath();
        const GiroWorkbooks::Issuer issuer = GiroWorkbooks::loadIssuer();
        const int year = screen_.workYear().toInt();
        dao::Recordset& list = host_->listRecordset();
        const auto cellsOf = [&](const dao::Bookmark& b) {
            list.setBookmark(b);
            const qint64 codeman = list.Value(QStringLiteral("codeman")).toLongLong();
            return GiroWorkbooks::billCells(list.Value(QStringLiteral("성명")).toString(),
                                            list.Value(QStringLiteral("전화4")).toString(),
                                            GiroDues::row(gDbMember, codeman, year, s.cboMonth, true), year,
                                            s.cboMonth);
        };
        DBGrid1->hide();
        if (!xChkChungKu->isChecked()) {
            GiroWorkbooks::writeBill(path, issuer, cellsOf(members.first()));
            DBGrid1->show();
            openWorkbook(path);
            return;
        }
        printing::PrinterSurface printer;
        printer.setPrinterName(printing::currentPrinter());
        if (preparePrinter) preparePrinter(printer);
        bool first = true;
        for (const dao::Bookmark& b : members) {
            if (!first) printer.newPage();
            first = false;
            GiroWorkbooks::drawBill(printer, issuer, cellsOf(b));
        }
        DBGrid1->show();
        if (!printer.end()) throw AppError(482, QStringLiteral("Printer error"));
    } catch (const std::exception& e) {
        DBGrid1->show();
        ErrLog(QStringLiteral("Viri.frm"), QStringLiteral("psPringChungKu"), e);
        const ErrInfo info = errInfoOf(e);
        if (info.number == 70)
            ui::message(QDir::toNativeSeparators(path) +
                            QStringLiteral("화일이 이미 열려 있습니다\r\n화일을 닫고 다시 실행하여 주십시요"),
                        ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        else
            ui::info(info.description, gAppTitle);
    }
}

void frmViri::xCmdOil_Click() {
    if (!AccountLists::on(AccountLists::Switch::GiroAssociation, gUserId, {})) return;
    // Every OCR line carries the month: without one it would read "00".
    if (cboMonth->currentIndex() < 0)
        return stopWith({QStringLiteral("출력월을 선택해 주세요"), GiroPrintCommand::Focus::cboMonth});
    const QString folder = GiroWorkbooks::associationFolder();
    const QString path = GiroWorkbooks::associationPath(sys::now());
    try {
        if (!QDir().mkpath(folder)) throw AppError(76, QStringLiteral("Path not found: %1").arg(folder));
        if (!host_) throw AppError(91, QStringLiteral("Object variable or With block variable not set"));
        host_->showListViews(false);
        gBusy = true;
        const auto restore = qScopeGuard([&] {
            gBusy = false;
            host_->showListViews(true);
        });
        GiroWorkbooks::writeAssociation(path, host_->listRecordset(), ocrContext());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri.frm"), QStringLiteral("xCmdOil_Click"), e);
        ui::info(errInfoOf(e).description, gAppTitle);
        return;
    }
    ui::info(QDir::toNativeSeparators(folder) + QStringLiteral(" 폴더에 엑셀 파일 출력이 완료되었습니다.\r\n") +
                 QDir::toNativeSeparators(path),
             QStringLiteral("완료"));
}

void frmViri::psOutput(const GiroSettings& s, const QVector<dao::Bookmark>& members) {
    using GiroPrintCommand::Focus;
    if (s.txtOcr0.size() != 7) return stopWith({QStringLiteral("지로 번호를 정확히 입력해 주십시요"), Focus::txtOcr});
    if (Gm::Trim(s.xTxtCompany).isEmpty()) {
        ui::message(QStringLiteral("이용기관명을 입력해 주세요"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        xTxtCompany->setFocus();
        return;
    }
    const QString folder = QDir(gAppPath).filePath(QStringLiteral("CD_ATM"));
    QString path;
    try {
        QDir().mkpath(folder);
        clsFileShowSavePrivate dialog;
        dialog.hwndParent(this);
        dialog.DialogTitle(QStringLiteral("화일 저장"));
        dialog.filter(QStringLiteral("(GR65*)|GR65*"));
        dialog.InitialDir(folder);
        dialog.FileName(QStringLiteral("GR65") + s.xDtBalH.toString(QStringLiteral("MMdd")));
        if (!dialog.FileShowSave(false)) return;
        path = dialog.FileName();
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri.frm"), QStringLiteral("psOutput"), e);
        return;
    }
    if (path.isEmpty()) return;
    if (!path.toUpper().contains(QStringLiteral("GR65"))) {
        ui::message(QStringLiteral("파일명은 GR65로 시작해야 합니다"), ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        return;
    }
    WaitCursor wait;
    QString due = xTxtOn[5]->text();
    GiroPayFile::Context ctx;
    ctx.dueDigits = Gm::Su(due);
    xTxtOn[5]->setText(due);
    ctx.giroNo = s.txtOcr0;
    ctx.institution = s.xTxtCompany;
    ctx.issueDate = s.xDtBalH;
    ctx.workYear = screen_.workYear().toInt();
    ctx.month = s.cboMonth;
    ctx.rate = s.txtPersent;
    ctx.overRate = s.xTxtOver;
    for (const GiroLayoutRow& r : s.layout) ctx.contents << r.content;
    ctx.userId = gUserId;
    ctx.dbName = gDbName;
    QByteArray text;
    try {
        text = GiroPayFile::header(ctx);
        psaddtext(text, ctx, members);
    } catch (const std::exception& e) {
        passOver([&] {
            if (host_) host_->showListViews(true);
        });
        ui::info(errInfoOf(e).description, gAppTitle);
        return;
    }
    // The old file goes only when the new one is whole.
    sys::SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        const AppError e(75, QStringLiteral("Path/File access error: %1").arg(file.errorString()));
        ErrLog(QStringLiteral("Viri.frm"), QStringLiteral("psOutput"), e);
        ui::info(e.description, gAppTitle);
        return;
    }
    ui::message(QStringLiteral("%1년 %2월분 파일이 생성되었습니다\r\n파일경로 : %3")
                    .arg(ctx.workYear)
                    .arg(ctx.month + 1, 2, 10, QLatin1Char('0'))
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                ui::Buttons::Ok, ui::Icon::None, gAppTitle);
}

void frmViri::psaddtext(QByteArray& text, const GiroPayFile::Context& ctx, const QVector<dao::Bookmark>& members) {
    try {
        if (!host_) throw AppError(91, QStringLiteral("Object variable or With block variable not set"));
        host_->showListViews(false);
        text += GiroPayFile::records(host_->listRecordset(), members, gDbMember, ctx);
        host_->showListViews(true);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri.frm"), QStringLiteral("psaddtext"), e);
        throw;
    }
}

QString pfOCR(const QString& code, const QString& amount) {
    const auto* window = dynamic_cast<const frmViri*>(&loaded(gPrintWindows.frmViri, "frmViri"));
    if (!window) throw AppError(364, QStringLiteral("frmViri is not loaded"));
    return GiroOcrLine::pfOCR(code, amount, window->ocrContext());
}

bool frmViri::optPaper(int index) const { return index >= 0 && index < 8 && optPaper_[index]->isChecked(); }
QString frmViri::txtHeight() const { return txtHeight_->text(); }
bool frmViri::xChkOld() const { return xChkOld_->isChecked(); }
bool frmViri::xOptOcr(int index) const { return index >= 0 && index < 3 && xOptOcr_[index]->isChecked(); }

void frmViri::xOptOcr_Click(int index) {
    trap("Viri", "xOptOcr_Click", [&] {
        const bool ocr = index == 1;
        txtLeftOcr->setVisible(ocr);
        txtTopOcr->setVisible(ocr);
        lblOcrPos->setVisible(ocr);
    });
}

bool frmViri::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool first = watched == xTxtOn[0] || watched == xTxtJun[0];
    const char* procedure = std::find(xTxtOn.begin(), xTxtOn.end(), watched) != xTxtOn.end() ? "xTxtOn_KeyDown"
                                                                                           : "xTxtJun_KeyDown";
    bool handled = false;
    trap("Viri", procedure, [&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
            handled = true;
        } else if (key == Qt::Key_Up) {
            if (!first) Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
            handled = true;
        }
    });
    return handled || QDialog::eventFilter(watched, e);
}

// --- layout editor ------------------------------------------------------

void frmViri::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!setUp_) {
        setUp_ = true;
        Form_Resize();
    }
}

void frmViri::Form_Resize() {
    WaitCursor wait;
    QStringList captions;
    passOver([&] {
        for (int i = 0; i < 34; ++i) captions << screen_.fieldCaption(i);
        cboItem->clear();
        cboItem->addItems(GiroCatalogue::build(captions, gUserId));
    });
    passOver([&] { cboItem->setCurrentIndex(1); });
    passOver([&] {
        cboFont->clear();
        cboFont->addItems(oneToTwenty());
        cboFont->setEditText(QStringLiteral("10"));
    });
    passOver([&] {
        cboItemOcr->clear();
        cboItemOcr->addItems({QStringLiteral("고유번호"), captions.value(33)});
        cboFontOcr->clear();
        cboFontOcr->addItems(oneToTwenty());
    });
    passOver([&] { LoadGiroOcrSettings(); });
    passOver([&] { Command1[1]->setFocus(); });
    rows_->ready = true;
    passOver([&] { cmdFirst_Click(); });
    passOver([&] { GridSetting(); });
    passOver([&] {
        if (rows_->rows() && rows_->count() == 0) {
            CmdButton_Click(3);
            cmdFirst_Click();
        }
    });
}

void frmViri::LoadGiroOcrSettings() {
    GiroSettings s = settings();
    GiroSettingsFiles::LoadGiroOcrSettings(s, style_);
    xOptOcr_[int(s.kind)]->setChecked(true);
    xOptOcr_Click(int(s.kind));
    txtLeftOcr->setText(s.txtLeftOcr);
    txtTopOcr->setText(s.txtTopOcr);
    txtOcr[0]->setText(s.txtOcr0);
    txtHeight_->setText(s.txtHeight);
    cboItemOcr->setCurrentIndex(s.cboItemOcr);
    cboFontOcr->setCurrentIndex(s.cboFontOcr);
    optPaper_[s.paper]->setChecked(true);
}

void frmViri::GridSetting() {
    try {
        const char* captions[] = {"세로위치(mm)", "가로위치(mm)", "내용", "크기"};
        const int widths[] = {600, 600, 2800, 800};
        rows_->setColumns({captions[0], captions[1], captions[2], captions[3]}, {widths[0], widths[1], widths[2], widths[3]});
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri"), QStringLiteral("GridSetting"), e);
        throw;
    }
}

dao::Recordset* frmViri::Data1() { return rows_->rows(); }

void frmViri::cmdFirst_Click() {
    rows_->refresh(db_, QStringLiteral("Select * from 지로 order by val(세로), val(가로)"));
}

void frmViri::Data1_Reposition() { rows_->reposition(); }

void frmViri::showRow(dao::Recordset& rs) {
    txtTop->setText(rs.Value(0).toString());
    txtLeft->setText(rs.Value(1).toString());
    const QString content = rs.Value(2).toString();
    if (isColumnReference(content)) {
        const int n = columnNumber(content);
        if (n >= cboItem->count())
            throw AppError(380, QStringLiteral("Invalid property value"));
        cboItem->setCurrentIndex(n);
        txtInput->hide();
    } else {
        for (int i = 33; i < cboItem->count() - 1; ++i) {
            if (cboItem->itemText(i) == content) {
                cboItem->setCurrentIndex(i);
                break;
            }
        }
        txtInput->setText(content.trimmed());
        txtInput->show();
    }
    cboFont->setEditText(rs.Value(3).toString());
}

void frmViri::cboItem_Click() {
    trap("Viri", "cboItem_Click", [&] {
        if (cboItem->currentIndex() == cboItem->count() - 1) {
            txtInput->setText(QStringLiteral("직접입력"));
            txtInput->show();
            txtInput->selectAll();
            txtInput->setFocus();
        } else {
            txtInput->hide();
        }
    });
}

QString frmViri::rowContent() const {
    QStringList catalogue;
    for (int i = 0; i < cboItem->count(); ++i) catalogue << cboItem->itemText(i);
    return GiroCatalogue::content(catalogue, cboItem->currentIndex(), txtInput->isVisible(), txtInput->text());
}

std::array<QString, 4> frmViri::rowValues() const {
    return {txtTop->text(), txtLeft->text(), rowContent(), cboFont->currentText()};
}

void frmViri::CmdButton_Click(int index) {
    if (index == 3) {
        // The reset shows its error after the updating flag is cleared.
        rows_->updating = true;
        struct Clear {
            bool& f;
            ~Clear() { f = false; }
        } clear{rows_->updating};
        QStringList catalogue;
        for (int i = 0; i < cboItem->count(); ++i) catalogue << cboItem->itemText(i);
        trap("Viri", "CmdButton_Click", [&] { GiroCatalogue::UpDateData(db_, catalogue); });
        rows_->updating = false;
        trap("Viri", "CmdButton_Click", [&] { cmdFirst_Click(); });
        return;
    }
    trap("Viri", "CmdButton_Click", [&] {
        if (index == 0) rows_->add(rowValues());
        else if (index == 1) rows_->change(rowValues());
        else if (index == 2) rows_->remove();
    });
}

void frmViri::stopWith(const GiroPrintCommand::Stop& stop) {
    using GiroPrintCommand::Focus;
    ui::message(stop.message, ui::Buttons::Ok, ui::Icon::None, gAppTitle);
    QWidget* focus = stop.focus == Focus::txtOcr       ? static_cast<QWidget*>(txtOcr[0])
                     : stop.focus == Focus::txtPersent ? static_cast<QWidget*>(txtPersent)
                     : stop.focus == Focus::cboMonth   ? static_cast<QWidget*>(cboMonth)
                     : stop.focus == Focus::xTxtOn5    ? static_cast<QWidget*>(xTxtOn[5])
                                                       : nullptr;
    if (focus) focus->setFocus();
}

void frmViri::Command1_Click(int index) {
    using namespace GiroPrintCommand;
    const GiroSettings s = settings();
    if (const auto stop = giroNumberPresent(s)) return stopWith(*stop);
    try {
        storeViriNo(gDbMember, txtOcr[0]->text());
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Viri"), QStringLiteral("Command1_Click"), e);
    }
    if (index == 0) {
        close();
        return;
    }
    if (const auto stop = printChecks(s, rows_->count())) return stopWith(*stop);

    gBusy = true;
    Target t;
    t.kind = s.kind;
    t.workYear = screen_.workYear().toInt();
    t.month = s.cboMonth;
    passOver([&] {
        const QString account = AccountLists::renumberingAccount();
        t.noDuesCheck = !account.isEmpty() && gUserId == account;
    });
    if (s.kind != GiroKind::Fixed) {
        // The scan leaves the editor on the arrears item it found.
        const int at = arrearsItemRow(s.layout);
        t.arrearsItem = at >= 0;
        if (rows_->rows() && s.layout.size() > 0)
            passOver([&] { rows_->rows()->setAbsolutePosition(at >= 0 ? at : int(s.layout.size()) - 1); });
    }
    QVector<dao::Bookmark> kept, before;
    if (host_) {
        passOver([&] {
            before = host_->selection();
            kept = targetFilter(host_->listRecordset(), before, gDbMember, t);
            host_->setSelection(kept);
        });
    }
    gBusy = false;
    if (kept.isEmpty()) return noTarget(before);
    if (host_) {
        std::optional<Stop> stop;
        if (!trap("Viri", "Command1_Click", [&] {
                stop = slipAmountCheck(host_->listRecordset(), kept, gDbMember, s, ocrContext());
            }))
            return giveBackSelection(before);
        if (stop) {
            giveBackSelection(before);
            return stopWith(*stop);
        }
    }
    if (s.xChkOld && !buildCarryOver(s)) return giveBackSelection(before);
    if (showPreview) showPreview(host_, this);
}

bool frmViri::buildCarryOver(const GiroSettings& s) {
    // A work table that cannot be filled stops the print: the preview would show an earlier print's slips.
    return trap("Viri", "Command1_Click", [&] {
        struct NoteGone {
            ~NoteGone() { frmMsg::Unload(); }
        } noteGone;
        const int rows = int(s.layout.size());
        Gm::CreateScratchDb(QFileInfo(giroCarryOverDbPath()).fileName(), rows + 1);
        dao::Database work = Gm::openScratchDb(giroCarryOverDbPath());
        GiroCarryBuilder::addRecordColumn(work);
        GiroCarryBuilder::TableWriter writer(work, rows);
        GiroCarryValues::Settings c;
        c.workYear = screen_.workYear().toInt();
        c.month = s.cboMonth;
        c.rate = text::Val(s.txtPersent);
        c.surchargeRate = text::Val(s.xTxtOver);
        c.comma = s.chkComma;
        c.fixedKind = s.kind == GiroKind::Fixed;
        c.startNumber = text::Val(s.xTxtCha);
        c.itemCount = cboItem->count();
        c.organisation = gUserInfo[0];
        c.userId = gUserId;
        c.dueText = s.xTxtOn[5];
        c.giroNumber = s.txtOcr0;
        c.paymentItem = s.xTxtOn[4];
        c.writtenDate = s.xTxtOn[6];
        c.placeholders = QStringList(s.xTxtHang.begin(), s.xTxtHang.end());
        c.workingDate = QDate::currentDate();
        if (MainForm* frame = MainForm::instance(); frame && frame->DTPicker1) c.workingDate = frame->DTPicker1->date();
        QStringList contents;
        for (const GiroLayoutRow& r : s.layout) contents << r.content;
        const QVector<dao::Bookmark> selected = host_ ? host_->selection() : QVector<dao::Bookmark>();
        GiroCarryBuilder::BuildMultiMonthGiroRecords(
            gDbMember, int(selected.size()),
            [&](int k) -> std::optional<GiroMember> {
                dao::Recordset& list = host_->listRecordset();
                list.setBookmark(selected[k]);
                return GiroMember::current(list);
            },
            contents, c, [&](const GiroCarryBuilder::Row& row) { writer(row); },
            [](int done, int total) {
                frmMsg::DisplayWithDoEvents(QStringLiteral("지로 자료를 만드는 중입니다... (%1/%2)").arg(done).arg(total));
            });
        writer.commit();
    });
}

void frmViri::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmViri::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmViri::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    const QString failure = GiroSettingsFiles::save(settings(), style_);
    if (!failure.isEmpty()) ui::info(failure, gAppTitle);
}
