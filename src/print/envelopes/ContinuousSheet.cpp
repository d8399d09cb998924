/*
 * Draws one page of two-column cards or labels from a layout in mm and line boxes in twips.
 * Print11 and Print14 differ only in the window that supplies the layout; both build the label
 * services and call drawContinuous. It walks the page's cells, asks for a recipient for each and
 * draws a row once both of its columns are known. Rows skipped at the start of page 1 count as
 * cells, so member numbers are shifted back by them.
 */
#include "print/envelopes/ContinuousSheet.h"

#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintHost.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/FittedLine.h"
#include "print/envelopes/LowerLines.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"

#include <algorithm>

namespace {

constexpr double kTw = 56.7;
constexpr double kOriginLeft = 120, kOriginTop = 240;

struct Sheet {
    const ContinuousLayout& L;
    const LabelServices& S;
    RenderContext& ctx;

    void sizeFromList(int list) {
        passOver([&] {
            short size = listFontSize(ctx.page.cboFontSize.at(list));
            ctx.draw.psFontSize(size);
        });
    }

    void card(long r, int c, const RecipientBlock& lines) {
        DrawPrimitives& d = ctx.draw;
        // Rows count from 1: with top 12 and pitch 40, row 3 starts at 12 + 80 = 92 mm.
        const double T = L.top + L.pitch * double(r - 1);
        const double X = c == 1 ? L.left : L.left + L.offset;
        auto x = [&](int k) { return float(X + (L.boxLeft[k] - kOriginLeft) / kTw); };
        auto y = [&](int k) { return float(T + (L.boxTop[k] - kOriginTop) / kTw); };
        // A line ends where the next column begins, as the sheet's labels do;
        // the second column's card is as wide and ends at the sheet's edge.
        const double right = std::min(X + L.offset, sheetRight(ctx.page));
        auto put = [&](float at, int k, const QString& text) { psPrintShrunk(d, S, at, x(k), text, right - x(k)); };
        sizeFromList(0);
        put(y(0), 0, lines[0]);
        put(y(1), 1, lines[1]);
        sizeFromList(1);
        // An empty second line pulls the third up a third of the way to it.
        const float y2 = lines[1].isEmpty()
                             ? float(T + (L.boxTop[1] + (L.boxTop[2] - L.boxTop[1]) / 3 - kOriginTop) / kTw)
                             : y(2);
        printLowerLines(d, S, lines, x, y, y2, [this](int list) { sizeFromList(list); }, put);
    }
};

}  // namespace

void drawContinuous(RenderContext& ctx, const ContinuousLayout& layout, const LabelServices& services, long itemCount) {
    DrawPrimitives& d = ctx.draw;
    if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
    const long n = gItemsPerPage;
    const long page = ctx.page.CurPage;
    // Two cells are skipped for each row before startRow. Starting at row 3 gives k = 4, so cell 5
    // asks for recipient 1.
    const long k = 2 * (layout.startRow - 1);
    const long places = layout.onePerson ? onePersonPlaces(layout.sheets, n) : itemCount + k;
    Sheet sheet{layout, services, ctx};
    // The value 2 means that no row is open, so the first recipient starts a new one and an empty
    // range draws nothing.
    int column = 2;
    // row is the last finished row. Page 1 begins just before startRow, and later pages begin at
    // the top.
    long row = page == 1 ? layout.startRow - 1 : 0;
    RecipientBlock first;
    const PageWalk::Places range = PageWalk::placesOf(page, n, k, places);
    for (long q = range.first; q <= range.last; ++q) {
        const RecipientBlock lines = services.recipient ? services.recipient(q - k) : RecipientBlock{};
        if (column == 2) {
            column = 1;
            first = lines;
        } else {
            column = 2;
            ++row;
            sheet.card(row, 1, first);
            sheet.card(row, 2, lines);
        }
    }
    // An odd number of recipients leaves one waiting in first. With five, two full rows are drawn
    // and the fifth stands alone in column 1 of the next.
    if (column == 1) sheet.card(row + 1, 1, first);
}

namespace {

void printWith(RenderContext& ctx, const std::function<ContinuousLayout()>& source) {
    // The source is empty while its settings window is not loaded, and then nothing is drawn.
    if (!source) return;
    const ContinuousLayout layout = source();
    LabelWalk walk(ctx.page.host, ctx.preview, layout.onePerson);
    const LabelServices services = previewServices(ctx, walk);
    drawContinuous(ctx, layout, services, ctx.page.host ? ctx.page.host->selectedCount() : 0);
}

}  // namespace

void Print11(RenderContext& ctx) { printWith(ctx, gPostcardLayout); }
void Print14(RenderContext& ctx) { printWith(ctx, gContLabelLayout); }
void registerPrint11() { Renderers::add(QStringLiteral("Print11"), Print11); }
void registerPrint14() { Renderers::add(QStringLiteral("Print14"), Print14); }
