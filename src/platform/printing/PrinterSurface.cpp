#include "platform/printing/PrinterSurface.h"

#include "platform/printing/PdfJoin.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace printing {

namespace {

// The corner of the area a printer can print on, in millimetres from the
// paper's top-left corner.
QPointF printableCorner(QPageLayout layout) {
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF m = layout.minimumMargins();
    return {m.left(), m.top()};
}

// The chosen printer, when one is installed.
QPrinterInfo chosenPrinter() {
    const QString name = currentPrinter();
    return installedPrinters().contains(name) ? QPrinterInfo::printerInfo(name) : QPrinterInfo();
}

// The paper of a printer's own settings; A4 for none.
QPageSize ownPaper(const QPrinterInfo& printer) {
    const QPageSize size = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

}  // namespace

PrinterSurface::PrinterSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setFullPage(true);
}

PrinterSurface::~PrinterSurface() {
    if (painter_) painter_->end();
    pages_.reset();
    pdfOut_.reset();
    // A document never ended is no PDF of the user's.
    dropPdfPart();
}

const QPageLayout& PrinterSurface::layout() const {
    if (!layout_) layout_ = printer_->pageLayout();
    return *layout_;
}

void PrinterSurface::setPrinterName(const QString& name) {
    layout_.reset();
    origin_.reset();
    pageHeight_ = -1;
    pdfTarget_.clear();
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    printer_->setFullPage(true);
    // Until a kind sets its paper, the printer's own, as its settings have it.
    if (!paperSet_) printer_->setPageSize(ownPaper(QPrinterInfo::printerInfo(name)));
}

void PrinterSurface::setPdfFile(const QString& path) {
    layout_.reset();
    origin_.reset();
    pageHeight_ = -1;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    dropPdfPart();
    pdfTarget_ = path;
    pdfFault_ = sys::FileFault::None;
    // Never opened by the printer: the pages go into a part file of our own.
    printer_->setOutputFileName(path);
    printer_->setFullPage(true);
    // A PDF has no paper of its own settings to keep: where a kind leaves the
    // printer its own, the PDF takes the chosen printer's (A4 with none), so
    // that it holds and drops at the foot what that printer would.
    if (!paperSet_) printer_->setPageSize(ownPaper(chosenPrinter()));
}

QString PrinterSurface::pdfFile() const {
    return printer_->outputFormat() == QPrinter::PdfFormat ? pdfTarget_ : QString();
}

void PrinterSurface::setDocumentName(const QString& name) { printer_->setDocName(name); }

void PrinterSurface::applyPageSetup(const PageSetup& setup) {
    layout_.reset();
    origin_.reset();
    pageHeight_ = -1;
    bool custom = false;
    if (setup.a4) {
        printer_->setPageSize(QPageSize(QPageSize::A4));
        paperSet_ = true;
    } else if (setup.customWidth > 0 && setup.customHeight > 0) {
        // Exactly the size asked: no nearby standard paper may stand in.
        printer_->setPageSize(QPageSize(QSizeF(setup.customWidth / 1440.0, setup.customHeight / 1440.0),
                                        QPageSize::Inch, QString(), QPageSize::ExactMatch));
        paperSet_ = true;
        custom = true;
    }
    // A custom paper is the form itself, its width across and its height
    // down, on the printer and in a PDF alike: its orientation only says how
    // the sheet goes through the feed. Turned, a 380 mm form would stand on
    // its side, 380 mm down a page as narrow as one slip.
    const bool turned = !custom && setup.orientation == Orientation::Landscape;
    printer_->setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PrinterSurface::drawText(double x, double y, const QString& text) {
    if (pdfTarget_.isEmpty()) return PainterSurface::drawText(x, y, text);
    if (PdfPages* pages = pdfPages()) pages->add({PdfPages::Call::Text, QRectF(x, y, 0, 0), text, {}, state_});
}

void PrinterSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (pdfTarget_.isEmpty()) return PainterSurface::drawLine(x1, y1, x2, y2);
    if (PdfPages* pages = pdfPages())
        pages->add({PdfPages::Call::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, {}, state_});
}

void PrinterSurface::fillRect(const QRectF& r) {
    if (pdfTarget_.isEmpty()) return PainterSurface::fillRect(r);
    if (PdfPages* pages = pdfPages()) pages->add({PdfPages::Call::Rect, r, {}, {}, state_});
}

void PrinterSurface::drawPicture(const QRectF& r, const QImage& picture) {
    if (pdfTarget_.isEmpty()) return PainterSurface::drawPicture(r, picture);
    if (PdfPages* pages = pdfPages()) pages->add({PdfPages::Call::Picture, r, {}, picture, state_});
}

void PrinterSurface::newPage() {
    if (!pdfTarget_.isEmpty()) {
        if (PdfPages* pages = pdfPages()) pages->newPage(layout());
        return;
    }
    if (QPainter* p = painter()) {
        if (!printer_->newPage()) failed_ = true;
        (void)p;
    }
}

int PrinterSurface::pageHeight() const {
    if (pageHeight_ >= 0) return pageHeight_;
    // From the paper's own definition: the layout's rectangles are rounded.
    const QPageSize size = layout().pageSize();
    const QSizeF def = size.definitionSize();
    double perUnit = 1;  // twips
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter: perUnit = 1440 / 25.4; break;
    case QPageSize::Point: perUnit = 20; break;
    case QPageSize::Inch: perUnit = 1440; break;
    case QPageSize::Pica: perUnit = 240; break;
    case QPageSize::Didot: perUnit = 1440 / 25.4 * 0.376; break;
    case QPageSize::Cicero: perUnit = 1440 / 25.4 * 4.512; break;
    }
    const double h = layout().orientation() == QPageLayout::Landscape ? def.width() : def.height();
    return pageHeight_ = qRound(h * perUnit);
}

bool PrinterSurface::end() {
    if (pages_) {
        const bool drawn = pages_->end();
        pages_.reset();
        const bool written = pdfOut_->flush() && pdfOut_->error() == QFileDevice::NoError;
        pdfOut_.reset();
        return finishPdf(drawn && written && !failed_);
    }
    if (!painter_) {
        // Never begun: nothing to save, or a PDF file that could not be made.
        if (failed_ && !pdfTarget_.isEmpty()) return finishPdf(false);
        return !failed_;
    }
    const bool ok = painter_->end();
    painter_.reset();
    if (!pdfTarget_.isEmpty()) return finishPdf(ok && !failed_);
    return ok && !failed_;
}

bool PrinterSurface::finishPdf(bool drawn) {
    // The PDF engine checks none of its writes: the file itself tells.
    const std::unique_ptr<sys::PartFile> part = std::move(pdfPart_);
    if (!part || part->path().isEmpty()) {
        if (pdfFault_ == sys::FileFault::None) pdfFault_ = sys::FileFault::Other;
        return false;
    }
    if (!drawn || !isWholePdf(part->path())) {
        pdfFault_ = sys::probeWrite(part->path());
        if (pdfFault_ == sys::FileFault::None) pdfFault_ = sys::FileFault::Other;
        return false;
    }
    pdfFault_ = part->commit();
    return pdfFault_ == sys::FileFault::None;
}

void PrinterSurface::abort() {
    printer_->abort();
    if (painter_) painter_->end();
    painter_.reset();
    if (pages_) pages_->abort();
    pages_.reset();
    pdfOut_.reset();
    dropPdfPart();
}

void PrinterSurface::dropPdfPart() {
    pdfPart_.reset();
}

QPointF PrinterSurface::origin() const {
    if (printer_->outputFormat() == QPrinter::NativeFormat) return printableCorner(printer_->pageLayout());
    const QPrinterInfo info = chosenPrinter();
    if (info.isNull()) return {kNoPrinterOriginMm, kNoPrinterOriginMm};
    // That printer's corner on this paper.
    QPrinter probe(info, QPrinter::HighResolution);
    const QPageLayout layout = printer_->pageLayout();
    probe.setPageSize(layout.pageSize());
    probe.setPageOrientation(layout.orientation());
    return printableCorner(probe.pageLayout());
}

QSizeF PrinterSurface::paperSize() const { return layout().fullRect(QPageLayout::Millimeter).size(); }

std::optional<QPointF> PrinterSurface::paperOrigin() const {
    if (!origin_) origin_ = origin();
    return origin_;
}

PdfPages* PrinterSurface::pdfPages() {
    if (failed_) return nullptr;
    if (!pages_) {
        pdfPart_ = std::make_unique<sys::PartFile>(pdfTarget_);
        auto out = std::make_unique<QFile>(pdfPart_->path());
        if (pdfPart_->path().isEmpty() || !out->open(QIODevice::WriteOnly)) {
            pdfFault_ = pdfPart_->fault() == sys::FileFault::None ? sys::FileFault::Other : pdfPart_->fault();
            pdfPart_.reset();
            failed_ = true;
            return nullptr;
        }
        const PdfPages::Paper paper{printer_->resolution(), origin() * (printer_->resolution() / 25.4),
                                    printer_->docName(), printer_->creator()};
        pdfOut_ = std::move(out);
        pages_ = std::make_unique<PdfPages>(*pdfOut_, paper, layout());
    }
    return pages_.get();
}

QPainter* PrinterSurface::painter() {
    // A PDF is drawn by its pages (pdfPages), never on this thread's painter.
    if (failed_ || !pdfTarget_.isEmpty()) return nullptr;
    if (!painter_) {
        const QPointF at = origin() * (printer_->resolution() / 25.4);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            failed_ = true;
            return nullptr;
        }
        painter_->translate(at);
    }
    return painter_.get();
}

double PrinterSurface::dotsPerTwip() const { return printer_->resolution() / 1440.0; }

double PrinterSurface::penDots(int lineWidth) const { return lineWidth * printer_->resolution() / 600.0; }

}  // namespace printing
