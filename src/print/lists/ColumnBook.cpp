/*
 * Prints one page of the address book whose columns the user ticked in the choice window. Print4
 * first lays out one or two heading lines and keeps the rows that fit the page width; the member
 * loop then walks those same kept rows, so values follow the headings' selection. Most drawing
 * steps are wrapped on their own, so a failure costs that piece and not the page. Without a loaded
 * choice window nothing is drawn.
 */
#include "print/lists/ColumnBook.h"

#include "platform/sys/Sys.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintKindOptions.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/lists/ItemText.h"
#include "print/lists/ListText.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/SettingsFile.h"

#include <QLineEdit>
#include <cmath>
#include <vector>

namespace {

constexpr float kTop = 14;
const QString kRule = QString(456, u'-');

// One line's rows as the page keeps them, after the page-width test.
struct Line {
    std::vector<ColumnRow> rows;
    int ticked = 0;
};

// The fraction is cut before the conversion, so "10.9" gives size 10.
short sizeOf(const QString& box) { return text::whole<short>(std::trunc(text::Val(box))); }

// The advance of a row: ticked widths 1..9 widen to the compared text.
float advance(const ColumnRow& r, const QString& compared, float cell) {
    const double w = text::Val(r.width);
    if (r.printed && w < 10 && w != 0) return static_cast<float>(std::max<double>(w, Gm::LenH(compared)) * cell);
    return static_cast<float>(w * cell);
}

}  // namespace

void Print4(RenderContext& c) {
    DrawPrimitives& draw = c.draw;
    PageModel& page = c.page;
    const ColumnChoiceWindow* choice = gColumnChoice;
    if (!choice) return;
    const float p = page.LineUnit;
    float cell = 2.1f;
    // The cell width follows the body font: size 10 gives 0.2 * 2 + 1.7 = 2.1, size 12 gives 2.5.
    // The starting 2.1 stays when the size cannot be read.
    passOver([&] { cell = (sizeOf(page.cboFontSize[1]) - 8) / 10.0f * 2 + 1.7f; });
    const float origin = 3 + 5 * cell;
    const float width = static_cast<float>(page.PicWorkerWidth);
    bool portraitA4 = true;
    passOver([&] {
        const PrintKindOptions* o = gPrintWindows.frmPrint;
        portraitA4 = o && o->OptPaper == 0 && o->OptOrient == 0;
    });
    const auto at = [&](float y, float x, const QString& t) {
        if (!t.isEmpty()) passOver([&] { draw.psPrintAt(y, x, t); });
    };
    const auto size = [&](int box) {
        passOver([&] {
            short s = sizeOf(page.cboFontSize[box]);
            draw.psFontSize(s);
        });
    };

    passOver([&] {
        if (draw.PreviewMode && draw.PicWorker) draw.PicWorker->clear();
    });
    size(0);
    if (c.preview && c.preview->txtTitle) at(kTop + 1, portraitA4 ? 36 : 56, c.preview->txtTitle->text());
    size(1);
    at(kTop + 2 * p, 3, sys::today().toString(QStringLiteral("yyyy.MM.dd")));
    at(kTop + 2 * p, portraitA4 ? 175 : 178, QStringLiteral("Page : %1").arg(page.CurPage));
    at(kTop + 3 * p, 3, kRule);
    at(kTop + 4 * p, 3, QStringLiteral("  No"));

    bool lower = false;
    // A single tick in the lower line makes every member two lines high.
    for (int i = 0; i < 20; ++i) lower = lower || choice->row(1, i).printed;
    Line lines[2];
    const CaptionOf caption = [&](int k) { return page.host ? page.host->fieldCaption(k) : QString(); };
    for (int l = 0; l < (lower ? 2 : 1); ++l) {
        Line& line = lines[l];
        int total = 0;
        for (int i = 0; i < 20; ++i) total += choice->row(l, i).printed ? 1 : 0;
        const float y = kTop + (4 + l) * p;
        float a = 0;
        // Ends once the last ticked row is taken, so unticked rows behind it are not kept.
        for (int i = 0; i < 20 && line.ticked < total; ++i) {
            const ColumnRow r = choice->row(l, i);
            const QString h = gfItemHeading(r.itemText, caption);
            // A row needs 15 free cells whatever its own width is. The first that lacks them ends
            // the line, and later rows are dropped even if they are narrow.
            if (origin + a + 15 * cell >= width) break;
            line.rows.push_back(r);
            if (r.printed) {
                at(y, origin + a, h);
                ++line.ticked;
            }
            a += advance(r, h, cell);
        }
    }
    at(kTop + 6 * p, 3, kRule);

    MemberWalk walk(page.host);
    const long n = gItemsPerPage;
    float y = 7 * p;
    // With 20 a page, page 2 covers 21 to 40, cut at the selection's end. The walk counts from 0,
    // hence k - 1.
    for (long k = n * (page.CurPage - 1) + 1; k <= n * page.CurPage && k <= walk.count(); ++k) {
        // A failure leaves the rest of this member blank, but y advances outside the wrapper, so
        // the next member keeps its place.
        passOver([&] {
            walk.moveTo(k - 1);
            at(kTop + y, 3, runningNumber(k));
            for (int l = 0; l < (lower ? 2 : 1); ++l) {
                float a = 0;
                for (const ColumnRow& r : lines[l].rows) {
                    if (r.printed) {
                        const int w = text::whole<int>(text::Val(r.width));
                        // The value is cut to the typed width even where the column was widened:
                        // width 5 under a 12-byte heading still shows at most 5 bytes.
                        at(kTop + y + l * p, origin + a, Gm::LeftH(gfItemText(r.item), w));
                    }
                    a += advance(r, r.itemText, cell);
                }
            }
        });
        y += lower ? 2 * p : p;
        if (choice->chkLine()) {
            at(kTop + y, 3, kRule);
            y += p;
        }
    }
    size(2);
    if (c.preview && c.preview->txtHa) at(kTop + y, 3, c.preview->txtHa->text());
}
