#pragma once
// The page model of the preview: from the document kind and the windows
// loaded under the preview, the preview page size, the printer's page
// setup, the items a page with the page count, and the drawing of a page by
// the kind's renderer.
#include "platform/printing/Printers.h"

#include <QHash>
#include <QString>
#include <any>
#include <array>
#include <functional>
#include <map>

class DrawPrimitives;
namespace dao {
class Recordset;
}
class PrintHost;
class frmBomPrn;

// Items (list rows, labels, envelopes, slips) on one page, set by the
// paging and read by every renderer; kept between previews.
inline short gItemsPerPage = 0;

// The places one member's sheets fill: the typed number of sheets ("1.5"
// among them) times the places of a sheet, whole as the page count takes it,
// so that the pages counted and the labels drawn agree.
long onePersonPlaces(double sheets, long perSheet);

class PageModel {
public:
    // --- the preview's fields and controls the model reads and writes
    double PicWorkerWidth = 210;   // mm
    double PicWorkerHeight = 297;  // mm
    struct ScrollSteps {
        int SmallChange = 1;
        int LargeChange = 1;
    };
    ScrollSteps HScroll1, VScroll1;
    std::array<QString, 5> cboFontSize;  // the five size lists' texts
    QString cboFontName = QStringLiteral("바탕체");
    QString xCboPrinter;
    // Our platform reports itself as Windows 95/98: custom page sizes are
    // always set.
    QString OsFamily = QStringLiteral("Window 95/98");
    // Rows of the giro carry-over table the preview opened; unset when none is.
    std::function<long()> carryOverRows;
    // The carry-over table itself, for the renderer that draws from it.
    std::function<dao::Recordset*()> carryOverTable;
    PrintHost* host = nullptr;
    // The preview window whose controls the renderers read; null in tests
    // that draw without one.
    frmBomPrn* preview = nullptr;

    // What a renderer works out once for the whole preview: the selection
    // and its members cannot change while the modal preview is open.
    QHash<QString, QString> perPreview;
    // The same for values of any other kind, default made on first ask; the
    // reference stays good until the preview closes.
    template <class T>
    T& kept(const QString& key) {
        auto it = kept_.find(key);
        if (it == kept_.end()) it = kept_.emplace(key, std::any(T{})).first;
        return std::any_cast<T&>(it->second);
    }

    long TotalPages = 0;
    long CurPage = 1;
    float LineUnit = 0;

    // Preview page size and scroll steps.
    void SizeChange();
    // The printer's paper, orientation and custom size into setup.
    void psPageSetup(printing::PageSetup& setup) const;
    // The same for a PDF: the printer's page, so that the file drops at the
    // foot what the print drops; only the letter card is the card itself.
    void pdfPageSetup(printing::PageSetup& setup) const;
    // LineUnit, gItemsPerPage and TotalPages.
    void psPaginate();
    // Draws page CurPage on the primitives' current surface.
    void DrawScreen(DrawPrimitives& draw);

private:
    std::map<QString, std::any> kept_;
};
