/*
 * Runs the print preview, from its controls to the finished print job. Building and loading come
 * first; the first showing then reads the settings, sizes and paginates the document and draws
 * page 1. From there the controls' values are copied into the page model before it draws on the
 * recording surface shown in the window. Printing sends the same page drawing to a printer or PDF
 * surface by switching the shared drawing object's target and mode. Closing writes the settings
 * back, but only if they were read.
 */
#include "print/engine/frmBomPrn.h"

#include "platform/AppError.h"
#include "platform/dao/Dao.h"
#include "platform/printing/Fonts.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/RecordingSurface.h"
#include "platform/sys/Sys.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "postal/DeliveryCode.h"
#include "postal/ZipDb.h"
#include "print/engine/AddressBlock.h"
#include "print/engine/DocKinds.h"
#include "print/engine/GiroOnPaper.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "shared/PrintFailure.h"
#include "shared/Account.h"
#include "shared/AccountLists.h"
#include "shared/AppTitle.h"
#include "shared/Backup.h"
#include "shared/ErrLog.h"
#include "shared/FileDialogs.h"
#include "shared/GiroCarryOver.h"
#include "shared/Gm.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/PdfFolder.h"
#include "shared/PrintEnv.h"
#include "shared/SettingsFile.h"
#include "shared/Twips.h"
#include "shared/UserInfo.h"
#include "shared/WaitCursor.h"
#include "platform/ui/PictureFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrl>
#include <cmath>

using text::Val;

namespace {

const QString kRangeShort = QStringLiteral("일부분");
// The eight blanks before "부터" and the nine after it are the room for the two page boxes.
// placeRangeBoxes measures the same blanks, so both must change together.
const QString kRangeLong = QStringLiteral("        부터         까지");
const QString kFallbackFont = QStringLiteral("바탕체");

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
long roundEven(double v) { return static_cast<long>(std::nearbyint(v)); }

// Callers pass the kind through settingsKind first, so kind 19 is tested as 7 and shares its logo.
bool hasLogo(int kind) { return kind == 7 || kind == 8 || kind == 9 || kind == 10 || kind == 18; }

// Kind 19 has no entries of its own: it shows and keeps kind 7's.
int settingsKind(int kind) { return kind == dkWindowEnvelope ? dkEnvelopeTwoUp : kind; }

QString photoFile(const QString& name) { return QDir(gAppPath).filePath(QStringLiteral("사진/") + name); }

// Scroll offsets are held in millimetres and the logo's place in twips; this factor brings the
// first to the pixels of the screen.
double pxPerMm() { return printing::kTwipsPerMm / kTwipsPerPixel; }

// The logo box's picture until a logo file is loaded.
QPixmap placeholderLogo() {
    QPixmap pic(120, 48);
    pic.fill(QColor(230, 230, 230));
    QPainter p(&pic);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(0, 0, 119, 47);
    p.drawText(pic.rect(), Qt::AlignCenter, QStringLiteral("LOGO"));
    return pic;
}

// Only logs and tells. The caller has to switch the font itself, as printRun does with chooseFont.
void fontMissing(const QString& name, const char* procedure) {
    ErrLog(QStringLiteral("Bomprn"), QString::fromUtf8(procedure), AppError(380, QStringLiteral("Invalid property value")));
    ui::message(name + QStringLiteral(" 폰트가 없습니다. 바탕체로 재조정 합니다"), ui::Buttons::Ok, ui::Icon::None,
                gAppTitle);
}

}  // namespace

// Borrows the surface, which must live as long as the view paints. The automatic background is off
// because paintEvent fills the whole area itself.
PageView::PageView(printing::PreviewSurface& page, QWidget* parent) : QWidget(parent), page_(page) {
    setAutoFillBackground(false);
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    // pageAt is zero or negative: scrolling moves the page up and left under the view, and the
    // dark fill shows wherever the page does not reach.
    p.drawImage(QPointF(pageAt.x() * pxPerMm(), pageAt.y() * pxPerMm()), page_.image());
}

// The links between model, drawing object and window are set before anything can draw. drawingFont
// looks at the font box on each call, so it follows the user's choice but may be called only after
// build has made the box.
frmBomPrn::frmBomPrn(PrintHost* host, QWidget* parent) : QDialog(parent) {
    page.host = host;
    page.preview = this;
    draw.PicWorker = &picture;
    draw.drawingFont = [this] { return cboFontName->currentText(); };
    build();
    Form_Load();
}

// Covers a window destroyed without going through done; unloaded_ keeps the settings from being
// saved twice.
frmBomPrn::~frmBomPrn() {
    if (!unloaded_) Form_Unload();
}

void frmBomPrn::build() {
    setWindowTitle(QStringLiteral("인쇄 화면"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(13410, 9420));

    const auto button = [this](const QString& text, int x, int y, int w) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, y, w, 24);
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    const auto edit = [this](int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setGeometry(x, y, w, 22);
        return e;
    };

    // The drawing settings.
    Command1 = button(QStringLiteral("글꼴"), 6, 5, 44);
    Command1->setObjectName(QStringLiteral("Command1"));
    cboFontName = new QComboBox(this);
    cboFontName->setGeometry(54, 5, 100, 24);
    lblSize = label(QStringLiteral("크 기"), 160, 6, 30);
    const char* sizeCaptions[] = {"주소", "회사", "성명", "우편", "집배"};
    for (int i = 0; i < 5; ++i) {
        lblFontSize[i] = label(QString::fromUtf8(sizeCaptions[i]), 194 + i * 80, 6, 30);
        cboFontSize[i] = new QComboBox(this);
        cboFontSize[i]->setGeometry(226 + i * 80, 5, 46, 24);
    }
    lblTitle = label(QStringLiteral("제 목"), 596, 6, 32);
    txtTitle = edit(630, 6, 180);
    xChkLock = new QCheckBox(QStringLiteral("크기고정"), this);
    xChkLock->setGeometry(814, 6, 76, 22);
    xChkLock->hide();

    // Printer, range and pages.
    Label2_1 = label(QStringLiteral("프린터"), 6, 35, 42);
    xCboPrinter = new QComboBox(this);
    xCboPrinter->setGeometry(50, 34, 146, 24);
    const char* ranges[] = {"문서 전체", "현재면", ""};
    const int rangeX[] = {202, 288, 360}, rangeW[] = {84, 70, 192};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(ranges[i]), this);
        Option1[i]->setGeometry(rangeX[i], 35, rangeW[i], 22);
    }
    Option1[0]->setChecked(true);
    // The range boxes stand over the blanks of the third caption: a face of
    // wide, even blanks leaves them room.
    for (QRadioButton* o : Option1) o->setFont(printing::makeFont(QStringLiteral("굴림체"), 9, false));
    // These boxes get no place here: placeRangeBoxes puts them over the caption when the range
    // option is chosen.
    for (int i = 0; i < 2; ++i) {
        txtPg[i] = new QLineEdit(QStringLiteral("1"), this);
        txtPg[i]->setAlignment(Qt::AlignRight);
    }
    Label1 = label(QStringLiteral("Page"), 556, 35, 32);
    txtPage = edit(590, 35, 34);
    const char* pageCaptions[] = {"처음(&H)", "이전(&B)", "다음(&N)", "끝(&E)"};
    for (int i = 0; i < 4; ++i) cmdPage[i] = button(QString::fromUtf8(pageCaptions[i]), 630 + i * 65, 34, 62);

    CmdPrint = button(QStringLiteral("인쇄"), 6, 62, 70);
    CmdPdf = button(QStringLiteral("PDF 저장"), 80, 62, 84);
    cmdexit = button(QStringLiteral("닫기"), 168, 62, 60);
    gLbl2Dan = label(QStringLiteral("장수내려인쇄"), 236, 63, 84);
    xTxt2Dan = edit(322, 63, 40);
    xTxt2Dan->setText(QStringLiteral("0"));
    gLbl2Dan->hide();
    xTxt2Dan->hide();
    txtHa = edit(370, 63, 330);
    txtHa->hide();
    xCmdPicFind = button(QStringLiteral("그림"), 706, 62, 50);
    xCmdPicFind->setObjectName(QStringLiteral("xCmdPicFind"));
    xCmdPicFind->setToolTip(QStringLiteral("클릭하면 그림을 선택할 수 있습니다"));
    xCmdPicRemove = button(QStringLiteral("그림 제거"), 760, 62, 80);
    xCmdPicRemove->hide();
    Text1 = edit(796, 63, 40);
    Text1->hide();

    PicFloorOrg = new QWidget(this);
    PicFloorOrg->setGeometry(QRect(QPoint(6, 90), twipsSize(13005, 7635)));
    PicWorker = new PageView(picture, PicFloorOrg);
    PicWorker->setGeometry(PicFloorOrg->rect());
    // As a child of the page view the logo is clipped to it, and its position counts from the
    // view's corner.
    xPicLogo = new QLabel(PicWorker);
    xPicLogo->setToolTip(QStringLiteral("마우스로 위치조정이 가능합니다."));
    xPicLogo->setPixmap(placeholderLogo());
    xPicLogo->resize(xPicLogo->pixmap().size());
    xPicLogo->hide();
    xPicLogo->installEventFilter(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(PicFloorOrg->geometry().right() + 2, 90, 16, PicFloorOrg->height());
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(6, PicFloorOrg->geometry().bottom() + 2, PicFloorOrg->width(), 16);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdPdf, &QPushButton::clicked, this, [this] { CmdPdf_Click(); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { close(); });
    for (int i = 0; i < 4; ++i) connect(cmdPage[i], &QPushButton::clicked, this, [this, i] { cmdPage_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        // textChanged also fires when the program sets the text, so values written by the window
        // itself are limited too.
        connect(txtPg[i], &QLineEdit::textChanged, this, [this, i] { txtPg_Change(i); });
        connect(txtPg[i], &QLineEdit::returnPressed, this, [this] { passOver([&] { drawPage(); }); });
    }
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    // activated fires for the user's choice only, so the code can set the font and size boxes
    // without starting a redraw.
    connect(cboFontName, &QComboBox::activated, this, [this] { cboFontName_Click(); });
    for (int i = 0; i < 5; ++i)
        connect(cboFontSize[i], &QComboBox::activated, this, [this, i] { cboFontSize_Click(i); });
    connect(txtTitle, &QLineEdit::returnPressed, this, [this] { drawPage(); });
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { txtPage_Enter(); });
    connect(xCmdPicFind, &QPushButton::clicked, this, [this] { xCmdPicFind_Click(); });
    connect(xCmdPicRemove, &QPushButton::clicked, this, [this] { xCmdPicRemove_Click(); });
    // The filters let the window see keys, focus changes and double-clicks that these controls
    // would otherwise handle alone.
    VScroll1->installEventFilter(this);
    HScroll1->installEventFilter(this);
    txtHa->installEventFilter(this);
    txtPage->installEventFilter(this);
}

void frmBomPrn::placeRangeBoxes() {
    // The two boxes stand over the blanks of the range option's caption.
    QRadioButton* o = Option1[2];
    const QFontMetrics fm(o->font());
    // The long caption may need more width than build gave the button, so it grows first; it never
    // shrinks.
    o->resize(qMax(o->width(), o->sizeHint().width()), o->height());
    QStyleOptionButton opt;
    opt.initFrom(o);
    opt.text = o->text();
    // The style is asked where the caption begins, since the width of the radio mark differs
    // between styles.
    const QRect text = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
    const int x0 = o->x() + text.x();
    // The second box starts after the first eight blanks and "부터", measured in the button's own
    // font.
    const int x1 = x0 + fm.horizontalAdvance(QStringLiteral("        부터"));
    txtPg[0]->setGeometry(x0, o->y(), fm.horizontalAdvance(QString(8, u' ')), o->height());
    txtPg[1]->setGeometry(x1, o->y(), fm.horizontalAdvance(QString(9, u' ')), o->height());
}

void frmBomPrn::Form_Load() {
    passOver([&] {
        // Carry-over rows matter only for a giro print whose window has that choice ticked;
        // otherwise the model's two callbacks stay unset.
        const ViriWindow* viri = gPrintWindows.frmViri;
        if (gDocKind == dkGiro && viri && viri->xChkOld()) {
            carryDb_ = std::make_unique<dao::Database>(dao::Database::Open(giroCarryOverDbPath()));
            carryRs_ = std::make_unique<dao::Recordset>(
                carryDb_->OpenRecordset(QStringLiteral("임시"), dao::RecordsetType::Dynaset));
            // Going to the last row is the DAO way to a complete RecordCount.
            if (carryRs_->RecordCount() > 0) carryRs_->MoveLast();
            // Both callbacks reach the record set through this window, so Form_Unload must clear
            // them when it drops the record set.
            page.carryOverRows = [this] { return static_cast<long>(carryRs_->RecordCount()); };
            page.carryOverTable = [this] { return carryRs_.get(); };
        }
    });
    firstActivation_ = true;
    passOver([&] { xCboPrinter->addItems(printing::installedPrinters()); });
    passOver([&] { Gm::CenterForm(*this); });
    passOver([&] {
        Option1[2]->setText(kRangeShort);
        txtPg[0]->hide();
        txtPg[1]->hide();
    });
    // Stays set for as long as the preview is loaded; Form_Unload clears it.
    gBusy = true;
    draw.PreviewMode = true;
}

void frmBomPrn::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Show events come again each time a hidden window returns, but settings and paging must be
    // set up once only. The flag is set before the call so that a nested show event cannot repeat
    // it.
    if (!laidOut_) {
        laidOut_ = true;
        Form_Resize();
    }
}

bool frmBomPrn::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

// The order matters: the settings fill the font and size boxes, the model copies them, the page
// size is worked out, and only then is the document divided into pages. Each step stands alone, so
// a failing one does not keep the window from opening.
void frmBomPrn::Form_Resize() {
    passOver([&] { xCboPrinter->setCurrentIndex(xCboPrinter->findText(printing::currentPrinter())); });
    passOver([&] { psLoadPrnSettings(); });
    passOver([&] {
        syncModel();
        page.SizeChange();
        applyPageSize();
    });
    passOver([&] {
        syncModel();
        page.psPaginate();
    });
    // Must come before the jump to page 1: lastPage reads this box, and its starting value "1"
    // would disable the page buttons of a longer document.
    passOver([&] { txtPg[1]->setText(QString::number(page.TotalPages)); });
    passOver([&] { cmdPage_Click(0); });
}

// Tells whether the giro paper lets the user skip places on the sheet; papers 0 and 2 do not. With
// no giro window and no stored file the paper counts as 0, so the answer is no.
bool frmBomPrn::giroPaperAllowsSkip() const {
    int paper = 0;
    if (const ViriWindow* viri = gPrintWindows.frmViri) {
        // With the window loaded, -1 stands for no paper ticked, and that allows the skip.
        paper = -1;
        for (int i = 0; i < 8; ++i)
            if (viri->optPaper(i)) paper = i;
    } else {
        // The paper stored for the current giro style; the file is only read.
        const int style = gPrintWindows.frmPrint ? gPrintWindows.frmPrint->xCboViriStyle : 0;
        const QString path = PreviewSettings::giroPaperFile(style);
        if (SettingsFile::exists(path)) {
            const QStringList lines = SettingsFile::readLines(path);
            if (!lines.isEmpty()) paper = text::whole<int>(std::trunc(SettingsFile::number(lines[0])));
        }
    }
    return paper != 0 && paper != 2;
}

void frmBomPrn::Form_Activate() {
    passOver([&] {
        // The skip box is offered only when exactly one member is selected.
        if (giroPaperAllowsSkip() && page.host && page.host->selectedCount() == 1) {
            gLbl2Dan->show();
            xTxt2Dan->show();
        }
    });
    // OsFamily: this platform reports itself as Windows 95/98 (PageModel).
    if (firstActivation_) {
        firstActivation_ = false;
        QApplication::processEvents();
    }
}

// The end of the print range limits browsing too: with "5" in the box and 12 pages in all, the
// last page is 5. A box without a number counts as 0, so callers must cope with a last page below
// 1.
long frmBomPrn::lastPage() const { return qMin<long>(roundEven(Val(txtPg[1]->text())), page.TotalPages); }

// All four are enabled first, so the branches only switch off what leads nowhere. A single page,
// or none, disables them all.
void frmBomPrn::setPageButtons(long last) {
    for (QPushButton* b : cmdPage) b->setEnabled(true);
    if (last <= 1) {
        for (QPushButton* b : cmdPage) b->setEnabled(false);
    } else if (page.CurPage <= 1) {
        cmdPage[0]->setEnabled(false);
        cmdPage[1]->setEnabled(false);
    } else if (page.CurPage >= last) {
        cmdPage[2]->setEnabled(false);
        cmdPage[3]->setEnabled(false);
    }
}

void frmBomPrn::cmdPage_Click(int index) {
    // Pages outside 1..TotalPages hold no items: the navigation stays inside.
    const long last = lastPage();
    passOver([&] {
        switch (index) {
        case 0: page.CurPage = 1; break;
        case 1: if (page.CurPage > 1) --page.CurPage; break;
        case 2: if (page.CurPage < last) ++page.CurPage; break;
        // An empty document has last page 0; qMax keeps the current page at 1 even then.
        case 3: page.CurPage = qMax(1L, last); break;
        }
    });
    txtPage->setText(QString::number(page.CurPage));
    setPageButtons(last);
    // The focus leaves the page button so that the arrow keys scroll the page straight away.
    VScroll1->setFocus();
    passOver([&] { drawPage(); });
}

// Takes the controls' values into the model, then draws the current page. In a document without
// pages no page number is in range, so the picture is cleared and no old page stays on view.
void frmBomPrn::drawPage() {
    syncModel();
    if (page.CurPage < 1 || page.CurPage > page.TotalPages) {
        picture.clear();
    } else {
        page.DrawScreen(draw);
        // A font that is not installed has become 바탕체 there.
        if (cboFontName->currentText() != page.cboFontName) chooseFont(page.cboFontName);
    }
    PicWorker->update();
}

// A font missing from the list is appended, so the box can always show the font in use. Setting
// the index does not fire activated, so drawPage can call this without starting itself again.
void frmBomPrn::chooseFont(const QString& name) {
    int at = cboFontName->findText(name);
    if (at < 0) {
        cboFontName->addItem(name);
        at = cboFontName->count() - 1;
    }
    cboFontName->setCurrentIndex(at);
}

// The model holds copies of these texts, not the controls. Call this before sizing, paginating or
// drawing, or the model works with old choices.
void frmBomPrn::syncModel() {
    for (int i = 0; i < 5; ++i) page.cboFontSize[i] = cboFontSize[i]->currentText();
    page.cboFontName = cboFontName->currentText();
    page.xCboPrinter = xCboPrinter->currentText();
}

void frmBomPrn::applyPageSize() {
    picture.setPageSize(page.PicWorkerWidth, page.PicWorkerHeight);
    HScroll1->setSingleStep(page.HScroll1.SmallChange);
    HScroll1->setPageStep(page.HScroll1.LargeChange);
    VScroll1->setSingleStep(page.VScroll1.SmallChange);
    VScroll1->setPageStep(page.VScroll1.LargeChange);
    // Called directly because a new page size need not change a scroll bar's value, and without a
    // change no signal would set the new maximum.
    VScroll1_Change();
    HScroll1_Change();
}

void frmBomPrn::Option1_Click(int index) {
    passOver([&] {
        const bool range = index == 2;
        // The long caption must be in place before the boxes are, since their places are measured
        // from it.
        Option1[2]->setText(range ? kRangeLong : kRangeShort);
        if (range) placeRangeBoxes();
        txtPg[0]->setVisible(range);
        txtPg[1]->setVisible(range);
    });
}

void frmBomPrn::txtPg_Change(int) {
    passOver([&] {
        // Setting a text here fires this handler again. For "-3" the nested call finds "0", goes
        // on to check the upper box, and the outer call can return.
        if (Val(txtPg[0]->text()) < 0) {
            txtPg[0]->setText(QStringLiteral("0"));
            return;
        }
        if (Val(txtPg[1]->text()) > page.TotalPages) txtPg[1]->setText(QString::number(page.TotalPages));
    });
}

void frmBomPrn::Command1_Click() {
    passOver([&] {
        const QString fontList = PreviewSettings::optionFile(QStringLiteral("프린터폰트.opt"));
        // The button's caption is its state: "글꼴" opens the font list for editing, "적용" reads it
        // back in.
        if (Command1->text() == QStringLiteral("글꼴")) {
            Command1->setText(QStringLiteral("적용"));
            // The desktop's editor for the list, without waiting for it.
            sys::openUrl(QUrl::fromLocalFile(fontList));
            return;
        }
        Command1->setText(QStringLiteral("글꼴"));
        const int chosen = cboFontName->currentIndex();
        cboFontName->clear();
        cboFontName->addItems(PreviewSettings::loadFontList());
        // The choice is kept by position, not by name; if the edited list has become too short,
        // the first font is taken.
        cboFontName->setCurrentIndex(chosen >= 0 && chosen < cboFontName->count() ? chosen : 0);
        cboFontName_Click();
    });
}

void frmBomPrn::CmdPrint_Click() {
    if (printing::installedPrinters().isEmpty()) {
        ui::message(QStringLiteral("설치된 프린터가 없습니다. PDF 저장을 이용해 주세요"), ui::Buttons::Ok,
                    ui::Icon::Information, gAppTitle);
        return;
    }
    // The printer is looked up inside the callback, which printRun calls only after making the
    // chosen printer the current one.
    printRun([](printing::PrinterSurface& p) { p.setPrinterName(printing::currentPrinter()); });
}

void frmBomPrn::CmdPdf_Click() {
    clsFileShowSavePrivate dialog;
    dialog.DialogTitle(QStringLiteral("PDF 저장"));
    dialog.filter(QStringLiteral("PDF 파일|*.pdf"));
    dialog.FilterIndex(1);
    dialog.DefaultExt(QStringLiteral("pdf"));
    dialog.Flags(clsFileShowSavePrivate::OFN_OVERWRITEPROMPT);
    dialog.hwndParent(this);
    dialog.InitialDir(PdfFolder::last());
    if (!dialog.FileShowSave(false)) return;
    const QString path = dialog.FileName();
    // The folder is remembered and the saved message shown only after a run that succeeded.
    if (!printRun([path](printing::PrinterSurface& p) { p.setPdfFile(path); })) return;
    PdfFolder::remember(path);
    PdfFolder::tellSaved(path);
}

// Prints the chosen pages to the target that prepare sets up, a printer or a PDF file. True means
// the job was ended without failure; a refusal, a cancelled warning, a PDF without pages and an
// error all give false. Every way out after the switch to printing puts PreviewMode back, or later
// screen drawing would go wrong.
bool frmBomPrn::printRun(const std::function<void(printing::PrinterSurface&)>& prepare) {
    // OCR giro slips need their own font, so a missing one stops the run before any print job
    // exists.
    if (gDocKind == dkGiro && gPrintWindows.frmViri && gPrintWindows.frmViri->xOptOcr(1)) {
        if (!printing::installed(QStringLiteral("OCR-B-1"))) {
            ui::message(QStringLiteral("OCR 폰트가 없습니다. OCR폰트를 설치하신 후 프린트 하세요."), ui::Buttons::Ok,
                        ui::Icon::None, gAppTitle);
            return false;
        }
        if (!printing::installed(cboFontName->currentText())) {
            fontMissing(cboFontName->currentText(), "CmdPrint_Click");
            chooseFont(kFallbackFont);
        }
        picture.setFontName(cboFontName->currentText());
    }
    printing::PrinterSurface printer;
    try {
        draw.PreviewMode = false;
        const QString chosen = xCboPrinter->currentText();
        // A printer no longer installed is ignored and the current one stays in use.
        if (printing::installedPrinters().contains(chosen)) printing::setCurrentPrinter(chosen);
        {
            // The block ends the hourglass before any of the messages below can open.
            WaitCursor hourglass;
            // Has to run before the page setup: whether a PDF path was set decides which of the
            // two setups is used.
            prepare(printer);
            printing::PageSetup setup;
            syncModel();
            if (printer.pdfFile().isEmpty()) page.psPageSetup(setup);
            else page.pdfPageSetup(setup);
            printer.applyPageSetup(setup);
            printer.setDocumentName(windowTitle());
        }
        // Checked for every kind, since the test above covers OCR giro slips only. The font box
        // changes too, so the pages are drawn with the font the user then sees.
        if (!printing::installed(cboFontName->currentText())) {
            fontMissing(cboFontName->currentText(), "CmdPrint_Click");
            chooseFont(kFallbackFont);
        }
        printer.setFontName(cboFontName->currentText());
        printer.setFontSize(10);
        // Comes before the first page is sent, so refusing here prints nothing. PreviewMode must
        // be restored by hand because no exception is involved.
        if (!giroOnPaper(printer)) {
            draw.PreviewMode = true;
            return false;
        }
        // The drawing object borrows a printer that lives only in this call, so the pointer is
        // cleared again on success and on error.
        draw.Printer = &printer;
        psPrintPages();
        draw.PreviewMode = true;
        draw.Printer = nullptr;
        if (toldNoPdfPages(printer)) return false;
        // end is tried only when nothing has failed yet; either failure is thrown so that the
        // handler below logs it, tells the user and aborts the job.
        if (printer.failed() || !printer.end()) throw printFailure(printer);
        return true;
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("CmdPrint_Click"), info);
        draw.PreviewMode = true;
        draw.Printer = nullptr;
        ui::message(info.description, ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
        printer.abort();
    }
    return false;
}

// Checks whether giro slips fit the paper by drawing page 1 on a probe instead of the printer.
// Other kinds and empty documents pass unchecked. A refusal stops the print, while a warning
// leaves the decision to the user.
bool frmBomPrn::giroOnPaper(const printing::PrinterSurface& printer) {
    if (gDocKind != dkGiro || page.TotalPages < 1) return true;
    // Page 1 drawn aside stands for every page: each lays its slips out alike.
    // The page drawn aside keeps what the printer leaves out at its foot.
    GiroProbe probe(10 * printer.pageHeight(), draw);
    probe.setFontName(printer.state().fontName);
    probe.setFontSize(printer.state().fontSize);
    // The probe borrows the shared model and drawing object, so page, target and mode are noted
    // here and put back right after the drawing.
    const long shown = page.CurPage;
    printing::PageSurface* const target = draw.Printer;
    const bool mode = draw.PreviewMode;
    draw.Printer = &probe;
    draw.PreviewMode = false;
    page.CurPage = 1;
    // Passed over so that a failed drawing cannot skip the restoring lines below.
    passOver([&] { page.DrawScreen(draw); });
    draw.item = {};
    page.CurPage = shown;
    draw.Printer = target;
    draw.PreviewMode = mode;
    // The leading colons call the free function; without them the name would mean this method. An
    // unknown paper origin counts as 0,0.
    const GiroPaperCheck check = ::giroOnPaper(probe, printer.paperSize(), printer.paperOrigin().value_or(QPointF()),
                                             DrawPrimitives::lastTopMm(printer));
    if (check.refusal) {
        ui::message(*check.refusal, ui::Buttons::Ok, ui::Icon::Exclamation, gAppTitle);
        return false;
    }
    return !check.warning ||
           ui::message(*check.warning, ui::Buttons::YesNo, ui::Icon::Question, gAppTitle) == ui::Answer::Yes;
}

// Sends the pages of the chosen range to draw.Printer, which the caller must have set. It works
// through page.CurPage, since the model draws the page that number names.
void frmBomPrn::psPrintPages() {
    syncModel();
    const auto printPage = [&](long p, bool first) {
        passOver([&] {
            // A new sheet is asked for before each page but the first, so no blank sheet comes out
            // at the end. It is a step of its own: if it fails, the page is still drawn.
            if (!first) draw.Printer->newPage();
        });
        page.CurPage = p;
        passOver([&] { page.DrawScreen(draw); });
    };
    if (Option1[0]->isChecked()) {
        for (long p = 1; p <= page.TotalPages; ++p) printPage(p, p == 1);
    } else if (Option1[1]->isChecked()) {
        if (page.CurPage >= 1 && page.CurPage <= page.TotalPages) printPage(page.CurPage, true);
    } else {
        QString toText = txtPg[1]->text(), fromText = txtPg[0]->text();
        const long to = static_cast<long>(Val(Gm::Su(toText)));
        const long from = static_cast<long>(Val(Gm::Su(fromText)));
        // A reversed range prints nothing. Otherwise it is cut to the document: with 10 pages, 0
        // to 15 prints 1 to 10, and 12 to 15 prints none because the loop starts past its end.
        if (to < from) return;
        // A range reaching outside the document prints the pages it holds.
        const long first = qMax(1L, from), last = qMin(to, page.TotalPages);
        for (long p = first; p <= last; ++p) printPage(p, p == first);
    }
}

void frmBomPrn::VScroll1_Change() {
    trap("Bomprn", "VScroll1_Change", [&] {
        // One step is 10 mm. A height of 297 gives 29.7, so a maximum of 30, and value 3 shifts
        // the page by -30 mm. Lowering the maximum may change the value and call this handler
        // again, which ends with the same result.
        VScroll1->setMaximum(static_cast<int>(roundEven(page.PicWorkerHeight / 10)));
        PicWorker->pageAt.setY(-10.0 * VScroll1->value());
        placeLogo();
        PicWorker->update();
    });
}

void frmBomPrn::HScroll1_Change() {
    trap("Bomprn", "HScroll1_Change", [&] {
        // Divided by 20, so scrolling sideways covers about half the width: 210 gives 10.5,
        // rounded to the even 10, which is 100 mm at most.
        HScroll1->setMaximum(static_cast<int>(roundEven(page.PicWorkerWidth / 20)));
        PicWorker->pageAt.setX(-10.0 * HScroll1->value());
        placeLogo();
        PicWorker->update();
    });
}

// Adds the page's scroll offset to the logo's place on the page. It has to run after either
// changes, or the logo comes loose from the page.
void frmBomPrn::placeLogo() {
    xPicLogo->move(qRound(PicWorker->pageAt.x() * pxPerMm() + logoAt.x() / kTwipsPerPixel),
                   qRound(PicWorker->pageAt.y() * pxPerMm() + logoAt.y() / kTwipsPerPixel));
}

// An arrow key that reaches the window only moves the focus to the matching scroll bar; the next
// press does the scrolling.
void frmBomPrn::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left: case Qt::Key_Right: HScroll1->setFocus(); return;
    case Qt::Key_Up: case Qt::Key_Down: VScroll1->setFocus(); return;
    }
    QDialog::keyPressEvent(e);
}

// True means the event is used up here. Keys on the scroll bars go on to the base class, so a bar
// still handles the key after the focus check.
bool frmBomPrn::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtHa) {
        if (e->type() == QEvent::KeyPress) {
            gFooter = txtHa->text();  // as it reads before the key is typed
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                drawPage();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            gFooter = txtHa->text();
            drawPage();
        }
    } else if (watched == txtPage && e->type() == QEvent::MouseButtonDblClick) {
        txtPage_DblClick();
        return true;
    } else if (watched == VScroll1 && e->type() == QEvent::KeyPress) {
        VScroll1_KeyDown(static_cast<QKeyEvent*>(e)->key());
    } else if (watched == HScroll1 && e->type() == QEvent::KeyPress) {
        HScroll1_KeyDown(static_cast<QKeyEvent*>(e)->key());
    } else if (watched == xPicLogo) {
        // Only the mouse cases below may read the event as a mouse event.
        const auto mouse = [e] { return static_cast<QMouseEvent*>(e); };
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            trap("Bomprn", "xPicLogo_DblClick", [&] { xPicLogo_DblClick(); });
            return true;
        case QEvent::MouseButtonPress:
            // Comparing all held buttons with the left one means that a second button held down
            // prevents a drag.
            dragging_ = mouse()->buttons() == Qt::LeftButton;
            dragFrom_ = mouse()->position().toPoint();
            return true;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return true;
        case QEvent::MouseMove:
            // The left button alone drags the logo over the page picture.
            trap("Bomprn", "xPicLogo_MouseMove", [&] {
                if (!dragging_ || mouse()->buttons() != Qt::LeftButton) return;
                // The mouse position counts from the logo's corner: with the logo at 100, gripped
                // at 10 and the pointer now at 15, it moves to 105.
                const QPoint to = xPicLogo->pos() + mouse()->position().toPoint() - dragFrom_;
                const QPoint page(qRound(PicWorker->pageAt.x() * pxPerMm()), qRound(PicWorker->pageAt.y() * pxPerMm()));
                // The page's scroll offset is taken off before storing, so the logo's place
                // belongs to the page and stays right when the view scrolls.
                logoAt = QPointF((to.x() - page.x()) * kTwipsPerPixel, (to.y() - page.y()) * kTwipsPerPixel);
                placeLogo();
            });
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmBomPrn::cboFontName_Click() {
    // While the settings are being loaded the controls are only half filled, so nothing is drawn
    // from them.
    if (!SettingsReady) return;
    drawPage();
}

void frmBomPrn::cboFontSize_Click(int index) {
    if (!SettingsReady) return;
    // The caption set by arrangeForKind decides here: the member list's size calls for new paging
    // before the redraw, so changing that caption would stop the repaging.
    if (lblFontSize[index]->text() == QStringLiteral("명단")) {
        syncModel();
        page.psPaginate();
    }
    drawPage();
}

void frmBomPrn::txtPage_Enter() {
    // A fraction is cut down, so "3.7" goes to page 3. The limit is lastPage, which the range box
    // can set below the document's total.
    const long n = static_cast<long>(std::floor(Val(txtPage->text())));
    const long last = lastPage();
    if (n < 1 || n > last) {
        ui::message(QStringLiteral("페이지의 최대/최소 범위가 넘었습니다\r\n총 페이지는 %1Page 입니다.").arg(page.TotalPages),
                    ui::Buttons::Ok, ui::Icon::None, gAppTitle);
        txtPage->setText(QString::number(page.CurPage));
        return;
    }
    page.CurPage = n;
    drawPage();
    setPageButtons(last);
}

void frmBomPrn::txtPage_DblClick() {
    if (gDocKind != dkGiro) return;
    trap("Bomprn", "txtPage_DblClick", [&] {
        // Both margins change together or not at all: an empty or cancelled answer to either
        // question leaves the old pair.
        QString left = ui::inputBox(QStringLiteral("좌측여백을 적어주세요"), QStringLiteral("좌측여백"), GiroLeftMargin);
        if (Gm::Su(left).isEmpty()) return;
        QString top = ui::inputBox(QStringLiteral("상단여백을 적어주세요"), QStringLiteral("상단여백"), GiroTopMargin);
        if (Gm::Su(top).isEmpty()) return;
        // Su left each answer trimmed: 12.5 stays 12.5.
        GiroLeftMargin = left;
        GiroTopMargin = top;
        drawPage();
    });
}

// Shows the size boxes that the kind uses and names them. A null caption hides its label and box
// but keeps the index, because sizes are stored by box number.
void frmBomPrn::arrangeForKind(int kind) {
    const auto lists = [&](std::initializer_list<const char*> captions) {
        int i = 0;
        for (const char* c : captions) {
            const bool shown = c != nullptr;
            if (shown) lblFontSize[i]->setText(QString::fromUtf8(c));
            lblFontSize[i]->setVisible(shown);
            cboFontSize[i]->setVisible(shown);
            ++i;
        }
    };
    bool title = false, sizeCaption = true;
    switch (kind) {
    case 0: case 1: case 2: case 6: title = true; lists({"제목", "명단", nullptr, nullptr}); break;
    case 3: case 5: lists({"명단", nullptr, nullptr, nullptr}); break;
    case 4: title = true; lists({"제목", "명단", "하단", nullptr}); break;
    case 15: case 16: case 17: sizeCaption = false; lists({nullptr, nullptr, nullptr, nullptr}); break;
    default: lists({"주소", "회사", "성명", "우편"}); break;
    }
    lblFontSize[4]->setText(QStringLiteral("집배"));
    txtTitle->setVisible(title);
    lblTitle->setVisible(title);
    lblSize->setVisible(sizeCaption);
}

// Fills the controls from the stored settings of the current kind. The font list has to be loaded
// first, since fonts are stored as positions in it.
void frmBomPrn::psLoadPrnSettings() {
    cboFontName->clear();
    const int kind = settingsKind(gDocKind);
    passOver([&] { cboFontName->addItems(PreviewSettings::loadFontList()); });
    for (QComboBox* c : cboFontSize) {
        c->clear();
        // The sizes 5 to 25 take the positions 0 to 20, and it is the position that gets stored: 4
        // means size 9.
        for (int s = 5; s <= 25; ++s) c->addItem(QString::number(s));
    }
    passOver([&] { PreviewSettings::loadKinds(kinds); });
    const int fonts = cboFontName->count();
    const int gulim = cboFontName->findText(QStringLiteral("굴림체"));
    for (short& f : kinds.font)
        if (f > fonts && gulim >= 0) f = static_cast<short>(gulim);
    // Off while the boxes are filled and on again further down; it also tells Form_Unload whether
    // there is anything worth saving.
    SettingsReady = false;
    const bool known = kind >= 0 && kind < kSettingsKinds;
    if (known) {
        txtTitle->setText(kinds.titles[kind]);
        const short f = kinds.font[kind];
        // A stored position outside the list falls back to the first font; a size out of range
        // leaves its box without a choice.
        cboFontName->setCurrentIndex(f >= 0 && f < fonts ? f : 0);
        for (int j = 0; j < 5; ++j) {
            const short s = kinds.size[kind][j];
            cboFontSize[j]->setCurrentIndex(s >= 0 && s <= 20 ? s : -1);
        }
    }
    xChkLock->hide();
    xChkLock->setChecked(false);
    if (kind == dkLabelA4) {
        passOver([&] {
            xChkLock->show();
            xChkLock->setChecked(
                PreviewSettings::loadOne(PreviewSettings::optionFile(QStringLiteral("폰트고정.opt")), "0") ==
                QStringLiteral("1"));
        });
        passOver([&] {
            if (xChkLock->isChecked()) return;
            const LabelA4Window& a4 = loaded(gPrintWindows.frmPLabelA4, "frmPLabelA4");
            // These are the sample label's boxes for the four size lists. A sample size of 12
            // selects position 7. If the label window is not loaded, the step fails and the stored
            // sizes remain.
            const int boxes[] = {0, 2, 4, 5};
            for (int j = 0; j < 4; ++j)
                cboFontSize[j]->setCurrentIndex(static_cast<int>(roundEven(a4.PicJulFontSize(boxes[j]) - 5)));
        });
    }
    passOver([&] { Text1->setText(PreviewSettings::loadOne(PreviewSettings::optionFile(QStringLiteral("GP2800.opt")), "0")); });
    xPicLogo->hide();
    xCmdPicRemove->hide();
    if (hasLogo(kind)) {
        passOver([&] {
            const QString logo = photoFile(QStringLiteral("Logo%1").arg(kind));
            // Without a logo file the picture already in the box stays, at first the placeholder.
            if (QFile::exists(logo)) {
                ui::PictureFault fault = ui::PictureFault::None;
                const QPixmap pic = QPixmap::fromImage(ui::readPicture(logo, fault));
                xPicLogo->setPixmap(pic);
                xPicLogo->resize(pic.size());
            }
        });
        passOver([&] {
            const QStringList place =
                PreviewSettings::loadLines(photoFile(QStringLiteral("LogoPic%1.opt").arg(kind)), {"0", "0", "0"});
            // The lines are the logo's left and top in twips and "1" when it is shown. With no
            // file the defaults put it at the corner, hidden.
            logoAt = QPointF(Val(place.value(0)), Val(place.value(1)));
            placeLogo();
            const bool shown = place.value(2) == QStringLiteral("1");
            xPicLogo->setVisible(shown);
            xCmdPicRemove->setVisible(shown);
        });
    }
    SettingsReady = true;
    arrangeForKind(kind);
    txtHa->setVisible(kind == dkAddrColumns);
    if (kind == dkAddrColumns) txtHa->setText(gFooter);
    // Zero comes first so that a failed reading cannot leave margins from elsewhere; each giro
    // style has a margin file of its own.
    GiroLeftMargin = GiroTopMargin = QStringLiteral("0");
    passOver([&] {
        const int style = gPrintWindows.frmPrint ? gPrintWindows.frmPrint->xCboViriStyle : 0;
        const QStringList m = PreviewSettings::loadLines(PreviewSettings::marginFile(style), {"0", "0"});
        GiroLeftMargin = m.value(0);
        GiroTopMargin = m.value(1);
    });
}

void frmBomPrn::Form_Unload() {
    // Set at once, so neither done nor the destructor starts a second unloading, even if a later
    // step fails.
    unloaded_ = true;
    // A preview closed before it was shown never read its settings: writing
    // its empty boxes back would spoil the next one.
    if (SettingsReady) saveSettings();
    gBusy = false;
    passOver([&] {
        // The record set is closed before the database it was opened from.
        if (carryRs_) carryRs_->Close();
        if (carryDb_) carryDb_->Close();
    });
    carryRs_.reset();
    carryDb_.reset();
    // The callbacks dereference the record set just released, so they must not outlive it.
    page.carryOverRows = {};
    page.carryOverTable = {};
}

// Writes back what psLoadPrnSettings reads, each file as its own step so that one failure does not
// lose the others.
void frmBomPrn::saveSettings() {
    const int kind = settingsKind(gDocKind);
    passOver([&] {
        // Starting from a copy of all kinds keeps the other kinds' entries as they were read. The
        // window envelope shows the two-up envelope's entries but does not change them.
        KindSettings out = kinds;
        if (gDocKind != dkWindowEnvelope && kind >= 0 && kind < kSettingsKinds) {
            out.titles[kind] = txtTitle->text();
            // Stored as positions in the lists, matching how they are read back.
            out.font[kind] = static_cast<short>(cboFontName->currentIndex());
            for (int j = 0; j < 5; ++j) out.size[kind][j] = static_cast<short>(cboFontSize[j]->currentIndex());
        }
        PreviewSettings::saveKinds(out);
    });
    if (kind == dkLabelA4)
        passOver([&] {
            PreviewSettings::saveOne(PreviewSettings::optionFile(QStringLiteral("폰트고정.opt")),
                                     xChkLock->isChecked() ? "1" : "0");
        });
    passOver([&] { PreviewSettings::saveOne(PreviewSettings::optionFile(QStringLiteral("GP2800.opt")), Text1->text()); });
    if (hasLogo(kind))
        passOver([&] {
            PreviewSettings::saveLines(photoFile(QStringLiteral("LogoPic%1.opt").arg(kind)),
                                       {QString::number(logoAt.x()), QString::number(logoAt.y()),
                                        xPicLogo->isVisible() ? "1" : "0"});
        });
    passOver([&] {
        // The giro style picks the margin file, and 0 is used when the print-kind dialog is not
        // loaded.
        const int style = gPrintWindows.frmPrint ? gPrintWindows.frmPrint->xCboViriStyle : 0;
        PreviewSettings::saveLines(PreviewSettings::marginFile(style), {GiroLeftMargin, GiroTopMargin});
    });
}

void frmBomPrn::done(int result) {
    // The close button, the close box and Esc all end here.
    if (!unloaded_) trap("Bomprn", "cmdexit_Click", [&] { Form_Unload(); });
    // Must follow the unloading: this call hides the window, and the logo would then be stored as
    // not visible.
    QDialog::done(result);
}

// Composes the address lines from the current row of the work record set. Without a record set the
// lines are emptied, so an earlier recipient's address cannot be printed.
void frmBomPrn::psAddressBlock() {
    if (!gRsWork) {
        RecipientLines = {};
        return;
    }
    RecipientLines = composeAddressBlock(*gRsWork, [this](int box) { return page.host && page.host->isTelField(box); });
}

// Looks the postal code up among the answers of the last fill: "135-010" is searched as "Z135010".
// An answer such as "A|12 3" gives "12 3", one without a bar is used whole, and an unknown code
// gives an empty text.
QString frmBomPrn::pfJBCode(const QString& zip) const {
    const PrintKindOptions* options = gPrintWindows.frmPrint;
    if (!options) return {};
    const auto it = options->JBApi.constFind(QStringLiteral("Z") + QString(zip).remove(u'-'));
    if (it == options->JBApi.constEnd()) return {};
    QString text = *it;
    const qsizetype bar = text.indexOf(u'|');
    if (bar >= 0) text = text.mid(bar + 1);
    return text.trimmed();
}

void frmBomPrn::psJBCodePrint(float x, float y, short dy, const QString& zip) {
    const PrintKindOptions* options = gPrintWindows.frmPrint;
    // Nothing is printed unless the delivery-code fill ran on the dialog's last OK.
    if (!options || options->xChkJBCodeTag != QStringLiteral("OK")) return;
    try {
        const QString key = zip.trimmed().remove(u'-');
        // The table is asked first; the answers of the last fill step in only when it has no such
        // postal code.
        gRsJbCode.Seek(QStringLiteral("="), {key});
        // The display text is what the record keeps in 참고12 after the office and "|".
        QString text = gRsJbCode.NoMatch() ? pfJBCode(zip.trimmed()) : DeliveryCode::text(gRsJbCode).section(u'|', 1);
        if (text.isEmpty()) return;
        draw.psFontBold(!AccountLists::on(AccountLists::Switch::RegularDeliveryCode, gUserId, gUserInfo[0]));
        // Giro slips keep the font size already in force; other kinds take the fifth size box.
        if (gDocKind != dkGiro) {
            short size = static_cast<short>(Val(cboFontSize[4]->currentText()));
            draw.psFontSize(size);
        }
        // The vertical position comes first in this call, unlike in this method's own parameters.
        draw.psPrintAt(y + dy, x, text);
        draw.psFontBold(false);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("psJBCodePrint"), e);
    }
}

void frmBomPrn::xCmdPicFind_Click() {
    // With the logo hidden, the first click only brings it back; choosing a file takes another
    // click.
    if (xPicLogo->isHidden()) {
        xPicLogo->show();
        xCmdPicRemove->show();
        CmdPrint->setFocus();
        return;
    }
    passOver([&] { QDir(gAppPath).mkpath(QStringLiteral("사진")); });
    QString start = QDir::homePath();
    passOver([&] {
        const QString last = photoFile(QStringLiteral("Logo.opt"));
        // The chooser starts from the file taken last time, or from the home folder when none is
        // noted.
        if (SettingsFile::exists(last)) start = SettingsFile::readLines(last).value(0);
    });
    QString chosen;
    passOver([&] {
        chosen = publicClass().FileOpenDlgRet(QStringLiteral("파일 열기"), 0, 1,
                                              QStringLiteral("(*.jpg)|*.jpg|(*.gif)|*.gif|(*.bmp)|*.bmp"), start);
    });
    if (chosen.isEmpty()) return;
    if (!QFile::exists(chosen)) {
        CmdPrint->setFocus();
        return;
    }
    // A logo that could never be shown or printed is not taken.
    ui::PictureFault fault = ui::PictureFault::None;
    // Read before the copy is made, so a picture that is too large leaves the stored logo
    // untouched.
    const QImage picture = ui::readPicture(chosen, fault);
    if (fault == ui::PictureFault::TooLarge) {
        ui::message(ui::tooLargeText(chosen), ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
        CmdPrint->setFocus();
        return;
    }
    const QString logo = photoFile(QStringLiteral("Logo%1").arg(settingsKind(gDocKind)));
    // Choosing the kind's own copy leaves it as it is; a copy that fails keeps the older logo.
    passOver([&] { replaceByCopy(chosen, logo); });
    passOver([&] {
        const QPixmap pic = QPixmap::fromImage(picture);
        // A file that gave no image leaves the picture in the box as it was.
        if (pic.isNull()) return;
        xPicLogo->setPixmap(pic);
        xPicLogo->resize(pic.size());
    });
    passOver([&] { SettingsFile::writeLines(photoFile(QStringLiteral("Logo.opt")), {chosen}); });
    CmdPrint->setFocus();
}

// A logo that can be double-clicked is visible, so this goes straight to the file chooser.
void frmBomPrn::xPicLogo_DblClick() { xCmdPicFind_Click(); }

// Only hides the logo: its file stays, and the hidden state is stored when the window closes.
void frmBomPrn::xCmdPicRemove_Click() {
    trap("Bomprn", "xCmdPicRemove_Click", [&] {
        xPicLogo->hide();
        xCmdPicRemove->hide();
        CmdPrint->setFocus();
    });
}

void frmBomPrn::VScroll1_KeyDown(int key) {
    // Keys across a bar's direction hand the focus to the other bar, so all four arrows scroll the
    // page whichever bar has the focus.
    if (key == Qt::Key_Left || key == Qt::Key_Right) HScroll1->setFocus();
}

void frmBomPrn::HScroll1_KeyDown(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down) VScroll1->setFocus();
}
