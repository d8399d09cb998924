#pragma once
// A print job: a named printer (CUPS) or a PDF file. The layouts count from
// a printer's printable-area corner, so that corner is the drawing origin:
// the printer's own, and for a PDF the chosen (or default) printer's, so that
// a PDF prints where the paper would. The document starts at the first
// drawing and ends with end(). A PDF's pages are drawn on worker threads
// (PdfPages); a printer's here, in order.
#include "platform/printing/PainterSurface.h"
#include "platform/printing/PdfPages.h"
#include "platform/printing/Printers.h"
#include "platform/sys/FileFault.h"

#include <QPageLayout>

#include <memory>
#include <optional>

class QFile;
class QPrinter;

namespace printing {

// The printable-area corner, in millimetres from each edge, where no printer
// can report one (1/6 inch).
inline constexpr double kNoPrinterOriginMm = 25.4 / 6;

class PrinterSurface : public PainterSurface {
public:
    PrinterSurface();
    ~PrinterSurface() override;

    // Prints on the named printer, or into a PDF file.
    void setPrinterName(const QString& name);
    void setPdfFile(const QString& path);
    // The PDF file printed into; empty for a printer. It is written beside
    // under a part name and takes its place only when whole.
    QString pdfFile() const;
    // Why the PDF file could not be saved; None when it was, or for a printer.
    sys::FileFault pdfFault() const { return pdfFault_; }
    void setDocumentName(const QString& name);
    // Paper and orientation; applies to pages not yet started.
    void applyPageSetup(const PageSetup& setup);

    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(const QRectF& r) override;
    void drawPicture(const QRectF& r, const QImage& picture) override;
    void clear() override {}
    void newPage() override;
    int pageHeight() const override;
    bool pdf() const override { return !pdfFile().isEmpty(); }
    std::optional<QPointF> paperOrigin() const override;
    // The whole sheet in millimetres, for the paper set so far.
    QSizeF paperSize() const;

    // Ends the document; false when it could not be printed.
    bool end();
    // Discards the document.
    void abort();
    // The printer could not be drawn on.
    bool failed() const { return failed_; }
    bool started() const { return painter_ != nullptr || pages_ != nullptr; }
    // The drawing origin in millimetres from the paper's top-left corner,
    // for the printer and paper set so far.
    QPointF origin() const;

protected:
    QPainter* painter() override;
    double dotsPerTwip() const override;
    double penDots(int lineWidth) const override;

private:
    bool finishPdf(bool drawn);
    void dropPdfPart();
    // The PDF's pages, begun at the first drawing; null for a printer or
    // when the file cannot be made.
    PdfPages* pdfPages();

    // The printer's page layout, read once for each setting of the paper:
    // the drawing asks for the page height at every call.
    const QPageLayout& layout() const;

    std::unique_ptr<QPrinter> printer_;
    mutable std::optional<QPageLayout> layout_;
    mutable std::optional<QPointF> origin_;  // of the paper set, asked for at every page
    mutable int pageHeight_ = -1;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QFile> pdfOut_;
    std::unique_ptr<PdfPages> pages_;
    bool failed_ = false;
    bool paperSet_ = false;
    QString pdfTarget_;
    std::unique_ptr<sys::PartFile> pdfPart_;  // the unfinished PDF, once begun
    sys::FileFault pdfFault_ = sys::FileFault::None;
};

}  // namespace printing
