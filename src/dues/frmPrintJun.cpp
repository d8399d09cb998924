/*
 * Keeps one certificate's worth of text in texts_ and draws it through CertificatePage::draw,
 * either onto an off-screen preview surface or onto a print job. msDataLoad fills texts_ for a
 * page number, and render turns it into the picture that PagePicture paints. Paging, the seal box
 * and printing all go through these same steps, so a print run over all pages borrows texts_ and
 * must load the shown page again afterwards. The constructor needs its order: settings, then the
 * page count, then the first load. Font, signer and seal choice are read from the input fields at
 * each use and saved when the dialog closes.
 */
#include "dues/frmPrintJun.h"

#include "dues/PayCertificate.h"
#include "platform/printing/PreviewSurface.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Printers.h"
#include "shared/ErrLog.h"
#include "shared/InstallSettings.h"
#include "platform/AppError.h"
#include "platform/ui/Ui.h"
#include "shared/AppTitle.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/WaitCursor.h"
#include "shared/Twips.h"
#include "shell/MainForm.h"
#include "platform/ui/PictureFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace {

const char* const kSource = "frmPrintJun.frm";
const QColor kWindowColour(0xCF, 0xD8, 0xE0);
const QColor kLabelColour(0xFF, 0xFF, 0xC0);
// Page measures are in twips: dividing by this gives millimetres, multiplying gives twips again.
constexpr double kMm = printing::kTwipsPerMm;

// The page picture: what the last drawing left on the preview surface.
class PagePicture : public QWidget {
public:
    PagePicture(QWidget* parent, const frmPrintJun& w) : QWidget(parent), w_(w) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Stretches the picture to the widget's size, so the surface's resolution need not match
        // the screen's.
        p.drawImage(rect(), w_.pagePicture());
    }

private:
    const frmPrintJun& w_;
};

}  // namespace

frmPrintJun::frmPrintJun(PayCertificateHost& host, QWidget* parent)
    : QDialog(parent), host_(host), picture_(std::make_unique<printing::PreviewSurface>()) {
    setObjectName(QStringLiteral("frmPrintJun"));
    setWindowTitle(QStringLiteral("납입증명서"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(12435, 9300));
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, kWindowColour);
    setPalette(back);

    PicFloorOrg = new QWidget(this);
    PicFloorOrg->setObjectName(QStringLiteral("PicFloorOrg"));
    // The page's window is narrowed by the 255 twips of the scroll bar, which starts where it ends
    // (90 + 12000 = 12090).
    setTwips(PicFloorOrg, 90, 90, 12255 - 255, 8415);
    // A child of PicFloorOrg, so the full-size page is clipped to that frame and scrolling just
    // moves it.
    PicWorker = new PagePicture(PicFloorOrg, *this);
    PicWorker->setObjectName(QStringLiteral("PicWorker"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    setTwips(VScroll1, 90 + 12255 - 255, 90, 255, 8415);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    gLblPage = new QLabel(QStringLiteral("Page"), this);
    gLblPage->setObjectName(QStringLiteral("gLblPage"));
    setTwips(gLblPage, 120, 8820, 1200, 240);
    const char* captions[] = {"처음(&H)", "이전(&B)", "다음(&N)", "끝(&E)"};
    for (int i = 0; i < 4; ++i) {
        cmdPage[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdPage[i]->setObjectName(QStringLiteral("cmdPage%1").arg(i));
        // Without this, Enter in one of the text fields would press a button, as a dialog does
        // with auto-default ones.
        cmdPage[i]->setAutoDefault(false);
        setTwips(cmdPage[i], 1410 + 960 * i, 8760, 975 - 15, 315);
        connect(cmdPage[i], &QPushButton::clicked, this, [this, i] { cmdPage_Click(i); });
    }
    zlblFont = new QLabel(QStringLiteral("글꼴"), this);
    setTwips(zlblFont, 5520, 8610, 450, 240);
    xTxtFont = new QLineEdit(this);
    xTxtFont->setObjectName(QStringLiteral("xTxtFont"));
    setTwips(xTxtFont, 6000, 8550, 1275, 315);
    Label1 = new QLabel(QStringLiteral("이사장"), this);
    setTwips(Label1, 5370, 8970, 600, 240);
    xTxtName = new QLineEdit(this);
    xTxtName->setObjectName(QStringLiteral("xTxtName"));
    setTwips(xTxtName, 6000, 8910, 1275, 285);
    xChkIn = new QCheckBox(QStringLiteral("직인"), this);
    xChkIn->setObjectName(QStringLiteral("xChkIn"));
    setTwips(xChkIn, 7350, 8940, 900, 255);
    // clicked is not emitted by setChecked, which is why EnvFont calls the handler itself.
    connect(xChkIn, &QCheckBox::clicked, this, [this] { xChkIn_Click(); });
    xChkCurrent = new QCheckBox(QStringLiteral("현재면"), this);
    xChkCurrent->setObjectName(QStringLiteral("xChkCurrent"));
    setTwips(xChkCurrent, 8400, 8790, 1245, 285);
    CmdPrint = new QPushButton(QStringLiteral("인  쇄"), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setAutoDefault(false);
    setTwips(CmdPrint, 9750, 8670, 1215, 405);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    cmdexit = new QPushButton(QStringLiteral("닫  기"), this);
    cmdexit->setObjectName(QStringLiteral("cmdexit"));
    cmdexit->setAutoDefault(false);
    setTwips(cmdexit, 11040, 8670, 1215, 405);
    connect(cmdexit, &QPushButton::clicked, this, [this] { trap(kSource, "cmdexit_Click", [&] { close(); }); });

    // Read before the loading steps below, because EnvFont already draws the page. With no path
    // set, seal_ stays a null image.
    if (const QString seal = installSetting(QStringLiteral("certificate/seal")); !seal.isEmpty()) {
        ui::PictureFault fault = ui::PictureFault::None;
        seal_ = ui::readPicture(seal, fault);
    }
    // Set once for the dialog's life: txtClear empties the labels and leaves these two alone.
    texts_.issuerAddress = installSetting(QStringLiteral("certificate/address"));
    texts_.issuerNumber = installSetting(QStringLiteral("certificate/number"));

    // Loading: each step's error is passed over.
    passOver([&] { gSql.clear(); });
    passOver([&] {
        if (MainForm* frame = MainForm::instance()) frame->Tag = QStringLiteral("frmPrintJun");
    });
    passOver([&] { EnvFont(); });
    // Must come before the first load: pageCount_ is 0 until here, and msDataLoad would treat page
    // 1 as out of range.
    passOver([&] { msScreenSet(); });
    passOver([&] {
        page_ = 1;
        msDataLoad(1);
    });
    passOver([&] { SizeChange(); });
    passOver([&] { gBusy = false; });
}

// Defined here because the header merely forward-declares PreviewSurface, and unique_ptr needs the
// complete type to delete it.
frmPrintJun::~frmPrintJun() = default;

const QImage& frmPrintJun::pagePicture() const { return picture_->image(); }

void frmPrintJun::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Half the dialog's size taken from the middle of the usable screen area gives the top left
    // corner that centres it.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmPrintJun::EnvFont() {
    const PayCertificate::Settings s = PayCertificate::load();
    xTxtFont->setText(s.font);
    xTxtName->setText(s.signer);
    xChkIn->setChecked(s.seal);
    xChkIn_Click();
}

void frmPrintJun::msScreenSet() {
    gLblPage->setText(QStringLiteral("Page : 1"));
    pageCount_ = host_.selectedCount();
    // With no member or a single one there is nothing to page through.
    for (QPushButton* b : cmdPage) b->setEnabled(pageCount_ > 1);
    txtClear();
}

void frmPrintJun::txtClear() {
    for (QString& l : texts_.labels) l.clear();
}

// Label layout: 0 to 3 member, 4 to 27 the paid rows, 28 the total, 29 to 31 year, month and day,
// 32 to 34 the signer. A page outside 1 to pageCount_ leaves them all blank, but the as-of caption
// is still set.
void frmPrintJun::msDataLoad(int page) {
    trap(kSource, "msDataLoad", [&] {
        txtClear();
        const QDate work = host_.workingDate();
        std::optional<CertificateMember> m;
        // Also moves the host to that member, so loading a page is not a mere read.
        if (page >= 1 && page <= pageCount_) m = host_.moveToSelected(page);
        if (m) {
            texts_.labels[0] = m->code;
            texts_.labels[1] = m->name;
            texts_.labels[2] = m->title;
            texts_.labels[3] = PayCertificate::address(m->place, m->addr11, m->addr12, m->addr21, m->addr22);
            const PayCertificateRows rows =
                PayCertificate::paidRows(host_.memberDb(), m->codeman, host_.periodFrom(), host_.periodTo());
            for (int i = 0; i < 24; ++i) texts_.labels[4 + i] = rows.labels[i];
            texts_.labels[28] = rows.total;
            texts_.labels[29] = work.toString(QStringLiteral("yyyy"));
            texts_.labels[30] = work.toString(QStringLiteral("MM"));
            texts_.labels[31] = work.toString(QStringLiteral("dd"));
            // The signer is taken from the field at load time, so a newly typed name appears with
            // the next load.
            const std::array<QString, 3> signer = PayCertificate::signerLabels(xTxtName->text());
            for (int i = 0; i < 3; ++i) texts_.labels[32 + i] = signer[i];
        }
        texts_.asOf = PayCertificate::asOfCaption(work);
    });
    // Outside the trapped step, so the picture follows texts_ even when the load failed part way
    // and left some labels empty.
    render();
}

// Order matters: page colour, then the label backgrounds, then the text over both. The two colours
// are laid down here and not in CertificatePage::draw, so they do not come from the drawing call
// shared with the paper.
void frmPrintJun::render() {
    printing::PreviewSurface& s = *picture_;
    s.setPageSize(CertificatePage::kWidth / kMm, CertificatePage::kHeight / kMm);
    s.setForeColor(kWindowColour);
    s.fillRect(QRectF(0, 0, CertificatePage::kWidth, CertificatePage::kHeight));
    // The value labels' own background, as high as their font's line.
    s.setForeColor(kLabelColour);
    for (int i = 0; i < 35; ++i) {
        if (texts_.labels[i].isEmpty()) continue;
        const CertificateLabel& l = CertificatePage::kLabels[i];
        // Font and size must be set before textHeight() is asked, since the background's height
        // comes from them.
        s.setFontName(QString::fromUtf16(l.font));
        s.setFontSize(l.size);
        s.fillRect(QRectF(l.left, l.top, l.width, s.textHeight()));
    }
    // A null seal pointer stands for the box being unticked.
    CertificatePage::draw(s, texts_, CertificatePage::Target::Screen, xTxtFont->text(),
                          xChkIn->isChecked() ? &seal_ : nullptr);
    PicWorker->update();
}

void frmPrintJun::SizeChange() {
    PicWorker->resize(twipsSize(CertificatePage::kWidth, CertificatePage::kHeight));
    const double heightMm = 297;
    // 297 / 20 / 10 + 0.5 = 1.985, which rounds to 2 scroll units; one unit is 10 mm of page.
    const int step = static_cast<int>(std::lround(heightMm / 20 / 10 + 0.5));
    VScroll1->setSingleStep(step);
    VScroll1->setPageStep(step);
    VScroll1_Change();
}

// Works on a copy of page_ and stores it after the limits are applied. With no pages, "last" gives
// 0 and is raised to 1, which loads as a blank page.
void frmPrintJun::cmdPage_Click(int index) {
    trap(kSource, "cmdPage_Click", [&] {
        int p = page_;
        switch (index) {
        case 0: p = 1; break;
        case 1: if (p > 1) --p; break;
        case 2: if (p < pageCount_) ++p; break;
        default: p = pageCount_; break;
        }
        if (p < 1) p = 1;
        page_ = p;
        gLblPage->setText(QStringLiteral("Page : %1").arg(page_));
        msDataLoad(page_);
    });
}

void frmPrintJun::VScroll1_Change() {
    try {
        // Lowering the maximum can clamp the value and emit valueChanged, which would call this
        // handler again from within itself.
        const QSignalBlocker block(VScroll1);
        VScroll1->setMaximum(static_cast<int>(std::lround(297.0 / 10)));
        // Value 3 puts the page's top 30 mm above the frame's; the horizontal position is kept.
        PicWorker->move(PicWorker->x(), twipsToPx(-10 * VScroll1->value() * kMm));
    } catch (const std::exception& e) {
        ErrLog(QString::fromUtf8(kSource), QStringLiteral("VScroll1_Change"), errInfoOf(e));
    }
}

void frmPrintJun::xChkIn_Click() {
    // The seal is no part of texts_, so a redraw is enough and the member is not read again.
    trap(kSource, "xChkIn_Click", [&] { render(); });
}

void frmPrintJun::CmdPrint_Click() {
    // Without a printer the print job cannot start: say so rather than nothing.
    if (printing::installedPrinters().isEmpty()) {
        ui::message(QStringLiteral("설치된 프린터가 없습니다"), ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
        return;
    }
    printing::PrinterSurface paper;
    paper.setPrinterName(printing::currentPrinter());
    paper.setDocumentName(windowTitle());
    printTo(paper);
}

void frmPrintJun::printTo(printing::PrinterSurface& paper) {
    const bool ok = trap(kSource, "CmdPrint_Click", [&] {
        const WaitCursor wait;  // restored before any message
        paper.applyPageSetup({.a4 = true, .orientation = printing::Orientation::Portrait});
        paper.setFontName(QStringLiteral("굴림체"));
        // Prints what texts_ holds from the last load, without reading the member again.
        if (xChkCurrent->isChecked()) {
            PrintRoutine(paper);
        } else {
            // The loop overwrites texts_ and the preview but not page_, so this number brings the
            // shown page back at the end.
            const int shown = page_;
            for (int p = 1; p <= pageCount_; ++p) {
                // Asked for before each page except the first, so three members give two breaks
                // and no empty last sheet.
                if (p > 1) paper.newPage();
                msDataLoad(p);
                PrintRoutine(paper);
            }
            msDataLoad(shown);
        }
        // A job that never started, as with no pages to print, is not ended and raises nothing.
        // Otherwise end() must succeed, or the error leads to the abort below.
        if (paper.failed() || (paper.started() && !paper.end())) throw AppError(482, QStringLiteral("Printer error"));
    });
    if (!ok) paper.abort();
}

void frmPrintJun::PrintRoutine(printing::PageSurface& paper) {
    trap(kSource, "PrintRoutine", [&] {
        // Draws the same texts, font and seal as the preview, with the paper as target; the caller
        // handles page breaks and the job's end.
        CertificatePage::draw(paper, texts_, CertificatePage::Target::Paper, xTxtFont->text(),
                              xChkIn->isChecked() ? &seal_ : nullptr);
    });
}

void frmPrintJun::Form_Unload() {
    // Set before saving, so a save that fails is not tried a second time by done().
    unloaded_ = true;
    trap(kSource, "Form_Unload",
         [&] { PayCertificate::save({xTxtFont->text(), xTxtName->text(), xChkIn->isChecked()}); });
}

void frmPrintJun::done(int result) {
    // Closing the window also arrives here by way of reject(), and the flag keeps the settings
    // from being saved twice.
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}
