/*
 * Shows a landscape page of four badges on screen and prints the same page on paper or into a PDF.
 * msDataLoad puts up to four members into the labels and photos of the page picture; printLoaded
 * reads them back from there, so a page must be loaded before it is printed. Form_Load runs at the
 * end of the constructor and takes font and margins from the badge settings, and done has them
 * saved. preview_ and paper_ decide whether the E routines draw on the page picture or on the
 * paper.
 */
#include "print/lists/frmPrintName.h"
#include "platform/ui/Pictures.h"

#include "platform/printing/PreviewSurface.h"
#include "platform/printing/PrinterSurface.h"
#include "platform/printing/Printers.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ScreenLook.h"
#include "platform/ui/Ui.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PrintHost.h"
#include "shared/PrintFailure.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/GmSys.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/PdfFolder.h"
#include "shared/Twips.h"
#include "shell/MainForm.h"
#include "platform/ui/PictureFile.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

namespace {

// 1440 twips per inch over 25.4 mm gives about 56.69. The page is A4 on its side: 16839 / 56.7 =
// 296.98 mm.
constexpr double kTwipsPerMm = 56.7;
constexpr double kPageW = 16839, kPageH = 11906;  // twips
constexpr double kPhotoW = 2490, kPhotoH = 3120;

// The place of every label (left, top in twips of the page picture).
struct Place {
    double left, top;
};
// For badge k (0 to 3), entries 2k and 2k + 1 take 직책 and 성명, and 8 + k the group; badge 2 uses 4,
// 5 and 10. printLoaded uses the same places, so a change here moves the text on screen and on
// paper.
constexpr Place kLabels[12] = {{4110, 3150},  {4890, 4080},  {12210, 3150}, {13020, 4080},
                               {4110, 8850},  {4890, 9750},  {12210, 8850}, {13050, 9750},
                               {4080, 2370},  {12180, 2370}, {4080, 8070},  {12180, 8070}};
// Left to right, top row first, in the order msDataLoad fills the badges.
constexpr Place kPhotos[4] = {{1305, 975}, {9390, 975}, {1305, 6645}, {9390, 6645}};

// VB rounded halves to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

QFont labelFont(const QString& family, double points) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// The page picture: white, showing what the drawing routines left on it.
class PagePicture : public QWidget {
public:
    PagePicture(QWidget* parent, std::function<const QImage*()> picture) : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The image is fetched again at each paint and stretched over the widget; a null pointer
        // leaves the page white.
        if (const QImage* img = picture_()) p.drawImage(rect(), *img);
    }

private:
    std::function<const QImage*()> picture_;
};

}  // namespace

frmPrintName::frmPrintName(PrintHost* host, std::function<QString(qint64)> photoFile, QWidget* parent)
    : QDialog(parent), host_(host), photoFile_(std::move(photoFile)) {
    setWindowTitle(QStringLiteral("☎ Telephone"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(12000, 8355));
    auto* preview = new printing::PreviewSurface;
    preview->setPageSize(kPageW / kTwipsPerMm, kPageH / kTwipsPerMm);
    // picture_ owns the surface, while the page picture below keeps the bare pointer; putting
    // another surface into picture_ would leave that pointer dangling.
    picture_.reset(preview);

    PicFloorOrg = new QWidget(this);
    PicFloorOrg->setAutoFillBackground(true);
    QPalette floor = PicFloorOrg->palette();
    floor.setColor(QPalette::Window, QColor(230, 234, 216));
    PicFloorOrg->setPalette(floor);
    // The viewport and the two bars meet edge to edge (the twips overlapped
    // by one pixel).
    setTwips(PicFloorOrg, 30, 60, 11580, 7290);
    // The labels, photos and middle line are children of PicWorker, so the scroll handlers move
    // the whole page by moving it, and PicFloorOrg clips what lies outside.
    PicWorker = new PagePicture(PicFloorOrg, [preview] { return &preview->image(); });
    PicWorker->resize(twipsSize(kPageW, kPageH));
    Line1 = new QFrame(PicWorker);
    Line1->setStyleSheet(QStringLiteral("background: rgb(128, 128, 128);"));
    setTwips(Line1, 8419, 0, 15, kPageH);
    for (int k = 0; k < 12; ++k) {
        QLabel* l = new QLabel(PicWorker);
        const bool name = k < 8 && k % 2 == 1;
        // printLoaded takes size and bold from these label fonts, but not the family or the box
        // frame, which stay on the screen.
        l->setFont(name ? labelFont(QStringLiteral("굴림"), 20.25) : labelFont(QStringLiteral("굴림체"), 24));
        l->setFrameShape(QFrame::Box);
        l->setAttribute(Qt::WA_TranslucentBackground);
        setTwips(l, kLabels[k].left, kLabels[k].top, name ? 1860 : 2640, name ? 510 : 600);
        gLblSu[k] = l;
    }
    for (int k = 0; k < 4; ++k) {
        xImgSaJ[k] = new QLabel(PicWorker);
        xImgSaJ[k]->setScaledContents(true);
        setTwips(xImgSaJ[k], kPhotos[k].left, kPhotos[k].top, kPhotoW, kPhotoH);
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    setTwips(VScroll1, 11610, 60, 285, 7290);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    setTwips(HScroll1, 30, 7350, 11580, 285);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    gLblPage = new QLabel(QStringLiteral("Page"), this);
    QFont bold = gLblPage->font();
    bold.setBold(true);
    gLblPage->setFont(bold);
    gLblPage->setStyleSheet(QStringLiteral("color: rgb(255, 255, 192); background: rgb(208, 164, 177);"));
    gLblPage->move(twipsToPx(60), twipsToPx(7800));
    gLblPage->adjustSize();
    gLblPage->installEventFilter(this);
    const char* const captions[4] = {"처음(&H)", "이전(&B)", "다음(&N)", "끝(&E)"};
    for (int k = 0; k < 4; ++k) {
        cmdPage[k] = new QPushButton(QString::fromUtf8(captions[k]), this);
        setTwips(cmdPage[k], 1350 + 960 * k, 7740, 945, 315);
        connect(cmdPage[k], &QPushButton::clicked, this, [this, k] { cmdPage_Click(k); });
    }
    zlblFont = new QLabel(QStringLiteral("글꼴"), this);
    setTwips(zlblFont, 5670, 7830, 450, 240);
    xTxtFont = new QLineEdit(this);
    setTwips(xTxtFont, 6150, 7770, 1275, 315);
    // The check box stands a little further left, to make room for the PDF button.
    xChkCurrent = new QCheckBox(QStringLiteral("현재면"), this);
    setTwips(xChkCurrent, 7500, 7800, 900, 300);
    xCmdPdf = new QPushButton(QStringLiteral("PDF 저장"), this);
    setTwips(xCmdPdf, 8430, 7770, 900, 405);
    xCmdPrint = new QPushButton(this);
    xCmdPrint->setIcon(ui::picture("document-print"));
    xCmdPrint->setAccessibleName(QStringLiteral("인쇄"));
    xCmdPrint->setToolTip(QStringLiteral("인쇄"));
    setTwips(xCmdPrint, 9360, 7770, 1215, 405);
    xcmdexit = new QPushButton(this);
    xcmdexit->setIcon(ui::picture("system-log-out"));
    xcmdexit->setAccessibleName(QStringLiteral("닫기"));
    xcmdexit->setToolTip(QStringLiteral("닫기"));
    setTwips(xcmdexit, 10650, 7770, 1215, 405);
    connect(xCmdPrint, &QPushButton::clicked, this, [this] { xCmdPrint_Click(); });
    connect(xCmdPdf, &QPushButton::clicked, this, [this] { xCmdPdf_Click(); });
    connect(xcmdexit, &QPushButton::clicked, this, [this] { xcmdExit_Click(); });
    Form_Load();
}

frmPrintName::~frmPrintName() = default;

// Each step has its own passOver, so a failing one does not keep the rest from running. The order
// counts: the margins are "0" before the settings are read, and the font box is filled before
// msDataLoad reads it.
void frmPrintName::Form_Load() {
    passOver([&] { Gm::CenterForm(*this); });
    preview_ = true;
    left_ = top_ = QStringLiteral("0");
    passOver([&] {
        const BadgeSettings s = loadBadgeSettings();
        left_ = s.left;
        top_ = s.top;
    });
    passOver([&] {
        if (MainForm* frame = MainForm::instance()) frame->Tag = QStringLiteral("frmPrintName");
    });
    passOver([&] { EnvFont(); });
    passOver([&] { msScreenSet(); });
    passOver([&] {
        current_ = 1;
        msDataLoad(1);
    });
    passOver([&] { SizeChange(); });
    // Value 1 shifts the page 10 mm to the left, through the valueChanged connection.
    passOver([&] { HScroll1->setValue(1); });
    passOver([&] { HScroll1_Change(); });
}

void frmPrintName::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmPrintName::Form_Activate() {
    trap("frmPrintName", "Form_Activate", [&] { activated_ = true; });
}

// Logs and rethrows, as msScreenSet, msDataLoad and SizeChange do: the log names the routine, and
// a passOver or trap further up decides how to go on.
void frmPrintName::EnvFont() {
    try {
        xTxtFont->setText(loadBadgeSettings().font);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmPrintName"), QStringLiteral("EnvFont"), e);
        throw;
    }
}

void frmPrintName::msScreenSet() {
    try {
        gLblPage->setText(QStringLiteral("Page : 1"));
        gLblPage->adjustSize();
        // Without a host nothing is selected. The count is taken here and fixes pages_ for the
        // page buttons and for printing all pages.
        selected_ = host_ ? host_->selectedCount() : 0;
        pages_ = badgeSheetCount(selected_);
        for (QPushButton* b : cmdPage) b->setEnabled(pages_ > 1);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmPrintName"), QStringLiteral("msScreenSet"), e);
        throw;
    }
}

// Loads a page into the screen controls, also while printing, when just the page picture is left
// alone. It does not touch current_, so callers keep that themselves.
void frmPrintName::msDataLoad(long page) {
    struct Busy {
        Busy() { gBusy = true; }
        ~Busy() { gBusy = false; }
    };
    try {
        if (preview_) {
            picture_->clear();
            PicWorker->setFont(QFont(xTxtFont->text()));
            PicWorker->update();
        }
        Busy busy;
        MemberWalk walk(host_);
        int k = 0;
        // Page 2 covers members 5 to 8, counted from 1, while moveTo counts from 0. With 6
        // members, 5 and 6 fill badges 0 and 1, and i = 7 clears badges 2 and 3, which would
        // otherwise keep the members shown before.
        for (long i = 4 * page - 3; i <= 4 * page; ++i) {
            if (i > walk.count()) {
                for (; k < 4; ++k) {
                    for (const int l : {8 + k, 2 * k, 2 * k + 1}) gLblSu[l]->clear();
                    xImgSaJ[k]->clear();
                }
                break;
            }
            walk.moveTo(i - 1);
            gLblSu[2 * k]->setText(MemberWalk::text(QStringLiteral("직책")));
            gLblSu[2 * k + 1]->setText(MemberWalk::text(QStringLiteral("성명")));
            gLblSu[8 + k]->setText(badgeGroupText(MemberWalk::text(QStringLiteral("그룹"))));
            const QString file =
                photoFile_ ? photoFile_(MemberWalk::text(QStringLiteral("codeman")).toLongLong()) : QString();
            if (file.isEmpty()) {
                xImgSaJ[k]->clear();
            } else {
                ui::PictureFault fault = ui::PictureFault::None;
                const QImage img = ui::readPicture(file, fault);
                ui::refuseTooLarge(file, fault);
                // An unreadable picture ends the load; during printing the throw reaches
                // printSheets, which aborts the output.
                if (img.isNull()) throw AppError(481, QStringLiteral("Invalid picture"));
                xImgSaJ[k]->setPixmap(QPixmap::fromImage(img));
            }
            ++k;
        }
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmPrintName"), QStringLiteral("msDataLoad"), e);
        throw;
    }
}

void frmPrintName::SizeChange() {
    try {
        const double w = kPageW / kTwipsPerMm, h = kPageH / kTwipsPerMm;
        // Height 209.98 / 200 + 0.5 = 1.55 and width 296.98 / 200 + 0.5 = 1.98 both round to 2, a
        // step of 20 mm in the change handlers.
        VScroll1->setSingleStep(roundEven(h / 200 + 0.5));
        VScroll1->setPageStep(roundEven(h / 200 + 0.5));
        HScroll1->setSingleStep(roundEven(w / 200 + 0.5));
        HScroll1->setPageStep(roundEven(w / 200 + 0.5));
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("frmPrintName"), QStringLiteral("SizeChange"), e);
        throw;
    }
}

void frmPrintName::VScroll1_Change() {
    trap("frmPrintName", "VScroll1_Change", [&] {
        // setMaximum can pull the value down and emit valueChanged, which would call this handler
        // again. The value is read after it, so the move uses the clamped one: at most 21, or 210
        // mm.
        const QSignalBlocker block(VScroll1);
        VScroll1->setMaximum(roundEven(kPageH / kTwipsPerMm / 10));
        PicWorker->move(PicWorker->x(), twipsToPx(-10 * VScroll1->value() * kTwipsPerMm));
    });
}

void frmPrintName::HScroll1_Change() {
    trap("frmPrintName", "HScroll1_Change", [&] {
        const QSignalBlocker block(HScroll1);
        HScroll1->setMaximum(roundEven(kPageW / kTwipsPerMm / 20));
        PicWorker->move(twipsToPx(-10 * HScroll1->value() * kTwipsPerMm), PicWorker->y());
    });
}

void frmPrintName::cmdPage_Click(int index) {
    trap("frmPrintName", "cmdPage_Click", [&] {
        current_ = badgePageAfter(index, current_, pages_);
        gLblPage->setText(QStringLiteral("Page : ") + QString::number(current_));
        gLblPage->adjustSize();
        msDataLoad(current_);
    });
}

// Both answers are collected first: a null one, at either question, leaves both margins as they
// were. New values count from the next printout on and reach the settings in Form_Unload.
void frmPrintName::gLblPage_DblClick() {
    trap("frmPrintName", "gLblPage_DblClick", [&] {
        const QString left = badgeMarginAnswer(ui::inputBox(QStringLiteral("좌측여백을 적어주세요"), QStringLiteral("좌측여백"), left_));
        if (left.isNull()) return;
        const QString top = badgeMarginAnswer(ui::inputBox(QStringLiteral("상단여백을 적어주세요"), QStringLiteral("상단여백"), top_));
        if (top.isNull()) return;
        left_ = left;
        top_ = top;
    });
}

void frmPrintName::printLoaded(printing::PageSurface& paper) {
    // The margins shift texts and photos alike: 5 mm adds 283.5 twips, so label 0 goes from 4110
    // to 4393.5.
    const double dx = badgeMarginMm(left_) * kTwipsPerMm, dy = badgeMarginMm(top_) * kTwipsPerMm;
    for (int k = 0; k < 12; ++k) {
        const QLabel* l = gLblSu[k];
        if (l->text().isEmpty()) continue;
        paper.setFontSize(l->font().pointSizeF());
        paper.setBold(l->font().bold());
        const double x = dx + kLabels[k].left, y = dy + kLabels[k].top;
        // Texts that would start at or past these limits are left out. With a left margin of 46 mm
        // (2608.2 twips) the names at 13020 and 13050 pass 15620 and are dropped. Photos have no
        // such test.
        if (x < 15620 && y < 11340) paper.drawText(x, y, l->text());
    }
    for (int k = 0; k < 4; ++k) {
        const QPixmap pm = xImgSaJ[k]->pixmap();
        if (pm.isNull()) continue;
        paper.drawPicture(QRectF(dx + kPhotos[k].left, dy + kPhotos[k].top, kPhotoW, kPhotoH), pm.toImage());
    }
}

// Prints the loaded page or all pages and returns true once the output has been ended; false means
// toldNoPdfPages returned true. Failures are thrown on after the output is aborted.
bool frmPrintName::printSheets(printing::PrinterSurface& paper) {
    preview_ = false;
    paper_ = &paper;
    try {
        paper.applyPageSetup({true, printing::Orientation::Landscape, 0, 0});
        paper.setFontName(QStringLiteral("굴림체"));
        paper.setFontName(xTxtFont->text());
        if (xChkCurrent->isChecked()) {
            printLoaded(paper);
        } else {
            const long keep = current_;
            for (long d = 1; d <= pages_; ++d) {
                // The paper starts on its first page, so a new one is asked for from the second
                // page on.
                if (d > 1) paper.newPage();
                msDataLoad(d);
                printLoaded(paper);
            }
            current_ = keep;
        }
        // Back to the preview first, so that the reload below repaints the page picture. paper_
        // must not outlast the call, since the surface belongs to the click handler; the catch
        // block resets both for the same reason.
        preview_ = true;
        paper_ = nullptr;
        if (toldNoPdfPages(paper)) return false;
        if (!paper.end()) throw printFailure(paper);
        // The loop left the last page in the labels; this brings back the page the user was on.
        if (!xChkCurrent->isChecked()) msDataLoad(current_);
        return true;
    } catch (...) {
        preview_ = true;
        paper_ = nullptr;
        paper.abort();
        throw;
    }
}

void frmPrintName::xCmdPrint_Click() {
    trap("frmPrintName", "xCmdPrint_Click", [&] {
        if (printing::installedPrinters().isEmpty()) {
            ui::message(QStringLiteral("설치된 프린터가 없습니다. PDF 저장을 이용해 주세요"), ui::Buttons::Ok,
                        ui::Icon::Information, gAppTitle);
            return;
        }
        printing::PrinterSurface paper;
        paper.setPrinterName(printing::defaultPrinter());
        paper.setDocumentName(windowTitle());
        printSheets(paper);
    });
}

void frmPrintName::xCmdPdf_Click() {
    trap("frmPrintName", "xCmdPrint_Click", [&] {
        ui::FileDialogRequest r;
        r.kind = ui::FileDialogRequest::Kind::Save;
        r.title = QStringLiteral("PDF 저장");
        r.filters = {{QStringLiteral("PDF 파일"), {QStringLiteral("*.pdf")}}};
        r.defaultExt = QStringLiteral("pdf");
        r.confirmOverwrite = true;
        r.parent = this;
        r.initialDir = PdfFolder::last();
        const std::optional<QString> path = ui::fileDialog(r);
        if (!path || path->isEmpty()) return;
        printing::PrinterSurface paper;
        paper.setPdfFile(*path);
        // The folder is remembered and the message shown only after the output has ended; a
        // failure throws past both lines.
        if (!printSheets(paper)) return;
        PdfFolder::remember(*path);
        PdfFolder::tellSaved(*path);
    });
}

void frmPrintName::xcmdExit_Click() {
    trap("frmPrintName", "xcmdExit_Click", [&] { close(); });
}

void frmPrintName::Form_Unload() {
    // Set before the save, so that done does not try again after a failed one.
    unloaded_ = true;
    trap("frmPrintName", "Form_Unload", [&] { saveBadgeSettings({left_, top_, xTxtFont->text()}); });
}

// QDialog sends accept, reject and the closing of a visible dialog through done, so the settings
// are saved on these ways out, and once.
void frmPrintName::done(int result) {
    if (!unloaded_) Form_Unload();
    QDialog::done(result);
}

bool frmPrintName::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gLblPage && event->type() == QEvent::MouseButtonDblClick) {
        gLblPage_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

printing::PageSurface* frmPrintName::target() { return preview_ ? picture_.get() : paper_; }

void frmPrintName::ELine(float x1, float y1, float x2, float y2, float width) {
    trap("frmPrintName", "ELine", [&] {
        printing::PageSurface* s = target();
        if (!s) return;
        s->setLineWidth(roundEven(width));
        s->drawLine(x1 * kTwipsPerMm, y1 * kTwipsPerMm, x2 * kTwipsPerMm, y2 * kTwipsPerMm);
        PicWorker->update();
    });
}

void frmPrintName::EZipBarLine(float x1, float y1, float x2, float y2, float width) {
    trap("frmPrintName", "EZipBarLine", [&] {
        printing::PageSurface* s = target();
        if (!s) return;
        s->setLineWidth(roundEven(width));
        // The corners may come in any order; normalized() keeps width and height from being
        // negative.
        s->fillRect(QRectF(QPointF(x1 * kTwipsPerMm, y1 * kTwipsPerMm), QPointF(x2 * kTwipsPerMm, y2 * kTwipsPerMm)).normalized());
        PicWorker->update();
    });
}

void frmPrintName::ESize(short& size) {
    trap("frmPrintName", "ESize", [&] {
        // size is a reference: 0 or less becomes 10 in the caller's variable too.
        if (size <= 0) size = 10;
        if (printing::PageSurface* s = target()) s->setFontSize(size);
    });
}

void frmPrintName::EBold(bool bold) {
    trap("frmPrintName", "EBold", [&] {
        if (printing::PageSurface* s = target()) s->setBold(bold);
    });
}

void frmPrintName::ENormal(const QString& value) {
    trap("frmPrintName", "ENormal", [&] {
        printing::PageSurface* s = target();
        if (!s) return;
        s->drawText(curX_, curY_, value);
        // As Print did: the next value goes to the start of the next line.
        curX_ = 0;
        curY_ += s->textHeight();
        PicWorker->update();
    });
}

// Key codes 38, 40 and 13 are up, down and Enter. Up goes back with Shift+Tab; down and Enter go
// on with Tab, except from index 4, which goes to the print button.
void frmPrintName::glblsu_KeyDown(int index, int keyCode, int) {
    trap("frmPrintName", "glblsu_KeyDown", [&] {
        if (keyCode == 38) {
            Gm::ShellSendKeys(QStringLiteral("+{tab}"), false);
        } else if (keyCode == 40 || keyCode == 13) {
            if (index == 4) ui::focusByKey(xCmdPrint);
            else Gm::ShellSendKeys(QStringLiteral("{tab}"), false);
        }
    });
}
