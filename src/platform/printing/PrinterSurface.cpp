#include "platform/printing/PrinterSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

namespace {

// The corner of the area a printer can print on, in millimetres from the
// paper's top-left corner.
QPointF printableCorner(QPageLayout layout) {
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF m = layout.minimumMargins();
    return {m.left(), m.top()};
}

}  // namespace

PrinterSurface::PrinterSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setFullPage(true);
}

PrinterSurface::~PrinterSurface() {
    if (painter_) painter_->end();
}

void PrinterSurface::setPrinterName(const QString& name) {
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    printer_->setFullPage(true);
}

void PrinterSurface::setPdfFile(const QString& path) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(path);
    printer_->setFullPage(true);
    // A PDF has no paper of its own settings to keep.
    if (!paperSet_) printer_->setPageSize(QPageSize(QPageSize::A4));
}

QString PrinterSurface::pdfFile() const {
    return printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
}

void PrinterSurface::setDocumentName(const QString& name) { printer_->setDocName(name); }

void PrinterSurface::applyPageSetup(const PageSetup& setup) {
    if (setup.a4) {
        printer_->setPageSize(QPageSize(QPageSize::A4));
        paperSet_ = true;
    } else if (setup.customWidth > 0 && setup.customHeight > 0) {
        // Exactly the size asked: no nearby standard paper may stand in.
        printer_->setPageSize(QPageSize(QSizeF(setup.customWidth / 1440.0, setup.customHeight / 1440.0),
                                        QPageSize::Inch, QString(), QPageSize::ExactMatch));
        paperSet_ = true;
    }
    printer_->setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PrinterSurface::newPage() {
    if (QPainter* p = painter()) {
        if (!printer_->newPage()) failed_ = true;
        (void)p;
    }
}

int PrinterSurface::pageHeight() const {
    // From the paper's own definition: the layout's rectangles are rounded.
    const QPageLayout layout = printer_->pageLayout();
    const QPageSize size = layout.pageSize();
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
    const double h = layout.orientation() == QPageLayout::Landscape ? def.width() : def.height();
    return qRound(h * perUnit);
}

bool PrinterSurface::end() {
    if (!painter_) return !failed_;
    const bool ok = painter_->end();
    painter_.reset();
    return ok && !failed_;
}

void PrinterSurface::abort() {
    printer_->abort();
    if (painter_) painter_->end();
    painter_.reset();
}

QPointF PrinterSurface::origin() const {
    if (printer_->outputFormat() == QPrinter::NativeFormat) return printableCorner(printer_->pageLayout());
    const QString name = currentPrinter();
    const QPrinterInfo info = installedPrinters().contains(name) ? QPrinterInfo::printerInfo(name) : QPrinterInfo();
    if (info.isNull()) return {kNoPrinterOriginMm, kNoPrinterOriginMm};
    // That printer's corner on this paper.
    QPrinter probe(info, QPrinter::HighResolution);
    const QPageLayout layout = printer_->pageLayout();
    probe.setPageSize(layout.pageSize());
    probe.setPageOrientation(layout.orientation());
    return printableCorner(probe.pageLayout());
}

QPainter* PrinterSurface::painter() {
    if (failed_) return nullptr;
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
