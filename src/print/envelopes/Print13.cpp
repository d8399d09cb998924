#include "print/envelopes/Print13.h"

#include "platform/printing/Fonts.h"
#include "platform/printing/PageSurface.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintHost.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/FittedLine.h"
#include "print/envelopes/LowerLines.h"
#include "print/envelopes/SpacedZip.h"
#include "platform/text/Val.h"
#include "shared/Gm.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr float kTw = printing::kTwipsPerMm;

struct Sheet {
    const A4LabelLayout& L;
    const LabelServices& S;
    RenderContext& ctx;
    int columns;
    // The label itself: its width (the sheet's, or the pitch where the user
    // set a narrower one) and how far right of and below the cell origin its
    // corner lies on this target. The layouts take 4 mm off the left margin for the
    // printer's corner; a printer whose corner lies elsewhere moves the
    // drawing, not the label.
    float width;
    float edge, edgeY;

    float X(int c) const { return (L.C - 4) + L.D * (c - 1); }
    float Y(long r) const { return (L.A - 2) + L.B * r; }

    void sizeFromList(int list) {
        short size = listFontSize(ctx.page.cboFontSize[list]);
        ctx.draw.psFontSize(size);
    }

    // A line's height in mm in a font, kept for the fonts the page uses by turns.
    struct Height {
        QString font;
        double size = 0;
        bool bold = false;
        float mm = 0;
    };
    std::array<Height, 4> heights{};
    float lineHeight(const printing::DrawState& st) {
        for (const Height& h : heights)
            if (h.size == st.fontSize && h.bold == st.bold && h.font == st.fontName) return h.mm;
        std::rotate(heights.rbegin(), heights.rbegin() + 1, heights.rend());
        heights[0] = {st.fontName, st.fontSize, st.bold,
                      static_cast<float>(printing::textHeightTwips(st.fontName, st.fontSize, st.bold) / kTw)};
        return heights[0].mm;
    }

    void label(long r, int c, const RecipientBlock& lines, bool lastRow) {
        DrawPrimitives& d = ctx.draw;
        const float x0 = X(c), y0 = Y(r);
        const float left = x0 + edge, right = left + width, bottom = y0 + edgeY + L.B;
        // A text never reaches below its label: it moves up as far as it would.
        auto above = [&](float at) {
            const printing::PageSurface* surface = d.surface();
            return surface ? std::min(at, bottom - lineHeight(surface->state())) : at;
        };
        // A line never starts left of its label, and the spaced-out postal
        // code is moved left as far as it would run past the label's edge.
        auto x = [&](int i) {
            float at = x0 + static_cast<float>(L.boxLeft[i] / kTw);
            if (i == 5) at = std::min(at, right - spacedZipWidth(d, lines[5]));
            return std::max(at, left);
        };
        float s = 0;
        auto y = [&](int i) {
            const float at = y0 + static_cast<float>(L.boxTop[i] / kTw) + (i == 0 ? 0 : s);
            return i == 5 ? above(at) : at;
        };
        // Every line ends inside its label: its room is the label's width less
        // the line's offset inside it.
        auto put = [&](float at, int i, const QString& text) {
            psPrintShrunk(d, S, above(at), x(i), text, right - x(i));
        };

        sizeFromList(0);
        const QString& line0 = lines[0];
        if (!lastRow) {
            put(y(0), 0, line0);
        } else {
            const double own = S.width ? S.width(S.ownFont, S.ownSize, line0) : 0;
            if (own < (L.D - 2) * kTw) {
                put(y(0), 0, line0);
            } else {
                s = static_cast<float>(printing::textHeightTwips(S.ownFont, S.ownSize, false) / kTw);
                const int p = Gm::WhatByte(line0, 25) == 0 ? 26 : 25;
                put(y(0), 0, Gm::LeftH(line0, 25));
                // The whole rest of the line, fitted as full rows fit theirs:
                // a label must carry its house number and building.
                put(y(0) + s, 0, Gm::MidH(line0, p, Gm::LenH(line0) - p + 1));
            }
        }
        put(y(1), 1, lines[1]);
        sizeFromList(1);
        const float y2 = lines[1].isEmpty()
                             ? y0 + s + static_cast<float>((L.boxTop[1] + (L.boxTop[2] - L.boxTop[1]) / 3) / kTw)
                             : y(2);
        printLowerLines(d, S, lines, x, y, y2, [this](int list) { sizeFromList(list); }, put);
        const QString zip = Gm::Trim(lines[5]);
        if (S.barcode && zip.size() == 7 && zip.at(3) == u'-') {
            QString digits = lines[5];
            d.psZipBarcode(x(6), y(6), Gm::Su(digits));
        }
        if (L.phrase) {
            short size = listFontSize(QString::number(L.phraseSize, 'g', 15));
            d.psFontSize(size);
            d.psPrintColor(y0 + s + L.phraseTop, x0 + L.phraseLeft, L.phraseText, L.phraseColor);
            d.setForeColor(Qt::black);
        }
        d.psFontBold(false);
    }
};

}  // namespace

void drawA4Labels(RenderContext& ctx, const A4LabelLayout& layout, const LabelServices& services) {
    DrawPrimitives& d = ctx.draw;
    if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
    const A4SheetKind* kind = a4SheetKind(layout.kind);
    if (!kind) return;
    const long n = gItemsPerPage;
    const long k = layout.first;
    const long count =
        layout.onePerson ? onePersonPlaces(layout.sheets, n) : (ctx.page.host ? ctx.page.host->selectedCount() : 0) + k;
    const int columns = kind->columns;
    const long page = ctx.page.CurPage;
    const long r0 = page == 1 ? k / columns : 0;
    const int c0 = page == 1 ? static_cast<int>(k % columns) + 1 : 1;
    if (services.setVScroll) services.setVScroll(static_cast<int>(4 * r0));

    const std::optional<QPointF> corner = d.surface() ? d.surface()->paperOrigin() : std::nullopt;
    const float edge = corner ? static_cast<float>(4 - corner->x()) : 0;
    const float edgeY = corner ? static_cast<float>(2 - corner->y()) : 0;
    Sheet sheet{layout, services, ctx, columns, std::min(static_cast<float>(kind->label), layout.D), edge, edgeY};
    std::vector<RecipientBlock> row(columns);
    long r = r0;
    int c = c0;
    auto drawRow = [&](int upTo, bool lastRow) {
        for (int col = 1; col <= upTo; ++col) {
            if (page == 1 && r == r0 && col < c0) continue;
            sheet.label(r, col, row[col - 1], lastRow);
        }
    };
    const PageWalk::Places places = PageWalk::placesOf(page, n, k, count);
    for (long q = places.first; q <= places.last; ++q) {
        if (c == 1) row.assign(columns, RecipientBlock{});
        row[c - 1] = services.recipient ? services.recipient(q - k) : RecipientBlock{};
        if (++c == columns + 1) {
            drawRow(columns, false);
            ++r;
            c = 1;
        }
    }
    if (c != 1) drawRow(c - 1, true);
}

void Print13(RenderContext& ctx) {
    if (!gA4LabelLayout) return;
    const A4LabelLayout layout = gA4LabelLayout();
    LabelWalk walk(ctx.page.host, ctx.preview, layout.onePerson);
    const LabelServices services = previewServices(ctx, walk);
    drawA4Labels(ctx, layout, services);
}

void registerPrint13() { Renderers::add(QStringLiteral("Print13"), Print13); }
