/*
 * Turns gDocKind and the options of the print windows into the preview size, the printer's page,
 * the items a page and the page count, then draws the current page. previewSize, printerPage and
 * itemsTable each switch on the kind, so a change to one kind's layout usually touches all three.
 * Sizes are in millimetres. SizeChange has to run before psPaginate, since the row fitting
 * measures against PicWorkerHeight, and before pdfPageSetup, which may take the preview size.
 * Results are assigned only after a table has returned, so a lookup that throws or finds nothing
 * leaves the former value standing.
 */
#include "print/engine/PageModel.h"

#include "platform/AppError.h"
#include "platform/printing/Fonts.h"
#include "platform/text/Val.h"
#include "platform/ui/Ui.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "shared/AppTitle.h"
#include "shared/ErrLog.h"
#include "shared/PassOver.h"
#include "shared/WaitCursor.h"

#include <QRegularExpression>
#include <QSizeF>
#include <cmath>
#include <optional>

using printing::Orientation;
using text::Val;

namespace {

// DrawScreen's message names this font in its own text, so the two change together.
const QString kFallbackFont = QStringLiteral("바탕체");

// Whole numbers as VB assigned them: halves to the even neighbour.
long roundEven(double v) { return static_cast<long>(std::nearbyint(v)); }

// Rounds halves to even before the range check: 2.5 gives 2, and 32767.5 becomes 32768 and throws
// instead of wrapping to a negative count.
short toShort(double v) {
    const double r = std::nearbyint(v);
    if (r < -32768 || r > 32767) throw AppError(6, QStringLiteral("Overflow"));
    return static_cast<short>(r);
}

// The values of the tables: the print-kind options and the windows.
const PrintKindOptions& options() { return loaded(gPrintWindows.frmPrint, "frmPrint"); }
// True for the 380 × 280 sheet, false for A4.
bool P() { return options().OptPaper == 1; }
// V and L are not strict opposites: an OptOrient other than 0 or 1 makes both false. Kind 4 then
// counts as landscape, because it tests V, while the kinds that test L count as portrait.
bool V() { return options().OptOrient == 0; }
bool L() { return options().OptOrient == 1; }
bool X() { return options().xChkTwo; }

double T(EnvelopeWindow* w, const char* name) { return Val(loaded(w, name).Text1(8)); }
double newsT() { return Val(loaded(gPrintWindows.frmNews, "frmNews").Text1(8)); }
// Decides three things that must stay in step: the preview width, the columns counted in
// itemsTable and the renderer chosen in DrawScreen.
bool newsTwo() { return loaded(gPrintWindows.frmNews, "frmNews").optDan(0); }

// The chosen giro paper 0..7, -1 when none is.
int giroPaper() {
    const ViriWindow& v = loaded(gPrintWindows.frmViri, "frmViri");
    for (int i = 0; i < 8; ++i)
        if (v.optPaper(i)) return i;
    // No case in the giro switches matches -1, so the tables return nothing and the caller keeps
    // what it had.
    return -1;
}
double giroH() { return Val(loaded(gPrintWindows.frmViri, "frmViri").txtHeight()); }

// Kind 8's height, on the preview and the printer alike.
double smallContHeight() {
    // Above 100 mm a page holds one envelope, or two with xChkTwo; up to 100 mm it holds two
    // whatever the tick says. So 120 gives 120 or 240, and 90 gives 180. itemsTable applies the
    // same limit to the count for kind 8.
    const double t = T(gPrintWindows.frmPutSend, "frmPutSend");
    if (t > 100) return X() ? 2 * t : t;
    return 2 * t;
}

// "*5500*" as it stands and "*canon*" lower-cased.
bool canon5500(const QString& printer) {
    return printer.contains(QStringLiteral("5500")) && printer.toLower().contains(QStringLiteral("canon"));
}

// Width and height of the preview page; nothing for a kind outside 0..19 or for giro without a
// chosen paper.
std::optional<QSizeF> previewSize(int kind) {
    switch (kind) {
    case 0: case 1: case 2: case 3: case 6:
        return P() ? QSizeF(380, 280) : QSizeF(210, 297);
    case 4:
        if (P()) return V() ? QSizeF(380, 280) : QSizeF(280, 380);
        return V() ? QSizeF(210, 297) : QSizeF(297, 210);
    case 5: return QSizeF(297, 210);
    case 7: case 19: case 13: return QSizeF(210, 297);
    case 8: return QSizeF(380, smallContHeight());
    case 9: return QSizeF(380, T(gPrintWindows.frmCard, "frmCard"));
    case 10: return QSizeF(380, T(gPrintWindows.frmBig, "frmBig"));
    case 11: return QSizeF(380, Val(loaded(gPrintWindows.frmPCard4, "frmPCard4").txtHeight()));
    case 12: {
        // Both widths come to 150 mm a column: 300 for two columns, 450 for three.
        const double w = newsTwo() ? 300 : 450;
        const double t = newsT();
        if (t > 100) return QSizeF(w, X() ? 2 * t : t);
        if (t > 93.1) return QSizeF(w, 3 * t);
        return QSizeF(w, 2 * t);
    }
    case 14: return QSizeF(217, Val(loaded(gPrintWindows.frmPLabel80, "frmPLabel80").txtHeight()));
    case 15: {
        // The height of one slip. Papers 0, 1, 2, 6 and 7 multiply it by the slips on the page,
        // while 3, 4 and 5 are fixed A4 sheets that ignore it.
        const double h = giroH();
        switch (giroPaper()) {
        case 0: return QSizeF(380, h > 100 ? h : 2 * h);
        case 2: return QSizeF(380, h);
        case 1: case 7: return QSizeF(380, 3 * h);
        case 6: return QSizeF(380, 2 * h);
        case 3: return QSizeF(297, 210);
        case 4: case 5: return QSizeF(210, 297);
        }
        return std::nullopt;
    }
    case 16: case 17: {
        // Up to 100 mm two forms share the page, so 95 gives a height of 190; itemsTable counts 2
        // by the same limit.
        const double h = Val(loaded(gPrintWindows.frmTak, "frmTak").txtHeight());
        return QSizeF(380, h > 100 ? h : 2 * h);
    }
    case 18: {
        const double t = T(gPrintWindows.frmJung, "frmJung");
        return QSizeF(380, X() ? 2 * t : t);
    }
    }
    return std::nullopt;
}

// With a4 set, psPageSetup takes only the flag and the orientation, so w and h may stay 0.
struct PrinterPage {
    bool a4 = false;
    double w = 0, h = 0;
    Orientation orientation = Orientation::Portrait;
};

Orientation landscapeWhen(bool landscape) { return landscape ? Orientation::Landscape : Orientation::Portrait; }

// The printer's counterpart of previewSize, with the same kinds left without a result. The two
// sizes differ on purpose of the tables for some kinds: kind 9 is always 297 high here, and kinds
// 16 and 17 are 250 wide against 380 on the preview.
std::optional<PrinterPage> printerPage(int kind, const QString& printer) {
    switch (kind) {
    case 0: case 1: case 2: case 3: case 6:
        return P() ? PrinterPage{false, 380, 280, Orientation::Portrait} : PrinterPage{true, 0, 0, Orientation::Portrait};
    case 4:
        if (!P()) return PrinterPage{true, 0, 0, landscapeWhen(!V())};
        return V() ? PrinterPage{false, 380, 280, Orientation::Portrait} : PrinterPage{false, 280, 380, Orientation::Landscape};
    case 5: return PrinterPage{true, 0, 0, Orientation::Landscape};
    case 7: case 13: case 19: return PrinterPage{true, 0, 0, Orientation::Portrait};
    case 8: return PrinterPage{false, 380, smallContHeight(), landscapeWhen(L())};
    case 9:
        // Portrait only while OptPos(3) is chosen; the other positions print landscape.
        return PrinterPage{false, 380, 297, landscapeWhen(!loaded(gPrintWindows.frmCard, "frmCard").OptPos(3))};
    case 10: return PrinterPage{false, 380, T(gPrintWindows.frmBig, "frmBig"), landscapeWhen(L())};
    case 11:
        return PrinterPage{false, 380, Val(loaded(gPrintWindows.frmPCard4, "frmPCard4").txtHeight()), landscapeWhen(L())};
    case 12: {
        const double t = newsT();
        double h = 2 * t;
        // Two rows of tall wrappers need a page of both rows, as the
        // preview shows them: one row's page cut the second off the paper.
        if (t > 100) h = X() ? 2 * t : t;
        else if (t > 93.1) h = X() ? 2 * t : 3 * t;
        return PrinterPage{false, 380, h, landscapeWhen(L())};
    }
    case 14:
        return PrinterPage{false, 217, Val(loaded(gPrintWindows.frmPLabel80, "frmPLabel80").txtHeight()),
                           Orientation::Portrait};
    case 15: {
        const double h = giroH();
        const int g = giroPaper();
        // On this printer paper 0 carries three slips and is never reported as A4: a slip of 90
        // gives 270, where other printers get 180. itemsTable makes the same test, so height and
        // count agree.
        const bool c = canon5500(printer);
        PrinterPage page;
        page.orientation = (g == 0 || g == 4 || g == 5) ? Orientation::Portrait : Orientation::Landscape;
        switch (g) {
        case 0:
            page.a4 = !c && h == 297;
            page.w = 349;
            page.h = c ? 3 * h : (h > 100 ? h : 2 * h);
            break;
        case 2: page.w = 380; page.h = h; break;
        case 1: case 7: page.w = 380; page.h = 3 * h; break;
        case 6: page.w = 380; page.h = 2 * h; break;
        case 3: page.w = 297; page.h = 210; break;
        case 4: page.w = 210; page.h = 297; break;
        // 세로3단 is the A4 sheet the preview shows: a custom B4 page, which a
        // sheet printer left for the A4 it holds, would move the printer's
        // foot and the paper check off the sheet that is printed.
        case 5: page.a4 = true; break;
        // Without a chosen paper psPageSetup returns early and leaves the caller's setup
        // untouched.
        default: return std::nullopt;
        }
        return page;
    }
    case 16: case 17: {
        const double h = Val(loaded(gPrintWindows.frmTak, "frmTak").txtHeight());
        return PrinterPage{false, 250, h > 100 ? h : 2 * h, Orientation::Portrait};
    }
    case 18: {
        const double t = T(gPrintWindows.frmJung, "frmJung");
        return PrinterPage{false, 380, X() ? 2 * t : t, landscapeWhen(L())};
    }
    }
    return std::nullopt;
}

// Label sheets of kind 13 by list position: rows × columns.
constexpr std::array<std::pair<int, int>, 12> kLabelSheets = {{
    {0, 0}, {4, 2}, {5, 2}, {4, 3}, {7, 2}, {8, 2}, {6, 3}, {7, 3}, {8, 3}, {9, 2}, {9, 3}, {10, 4},
}};

// The fixed counts. Kinds 0, 1, 3 and 4 are absent because psPaginate fits their rows to the page
// height; an empty result leaves gItemsPerPage as it was until then.
std::optional<short> itemsTable(int kind, const QString& printer) {
    switch (kind) {
    case 2: return options().OptPaper == 0 ? 18 : 16;
    case 5: return 18;
    case 6: return 1;
    case 7: return 2;
    case 8: return T(gPrintWindows.frmPutSend, "frmPutSend") > 100 ? (X() ? 2 : 1) : 2;
    case 9: return 1;
    // One envelope a page: the dialog hides "2단" for this kind but keeps its
    // tick, which put the second member over the first.
    case 10: return 1;
    // Two items for each unit of txtHeight3, so 7 gives 14. From 16384 on the product no longer
    // fits a short and toShort throws.
    case 11: return toShort(2 * Val(loaded(gPrintWindows.frmPCard4, "frmPCard4").txtHeight3()));
    case 12: {
        const int columns = newsTwo() ? 2 : 3;
        const double t = newsT();
        // Rows multiply the columns: at a height of 95 without xChkTwo, three columns by three
        // rows make 9 items, matching the printer height of 3 × 95.
        int rows = 2;
        if (t > 100) rows = X() ? 2 : 1;
        else if (t > 93.1) rows = X() ? 2 : 3;
        return toShort(columns * rows);
    }
    case 13: {
        // Position 4 is 7 × 2, so 14 labels. Position 0 yields 0, which psPaginate later raises to
        // 1; a position outside the table yields nothing.
        const int pos = loaded(gPrintWindows.frmPLabelA4, "frmPLabelA4").xCboKindLabel();
        if (pos < 0 || pos >= int(kLabelSheets.size())) return std::nullopt;
        return toShort(kLabelSheets[pos].first * kLabelSheets[pos].second);
    }
    case 14: return toShort(2 * Val(loaded(gPrintWindows.frmPLabel80, "frmPLabel80").txtHeight3()));
    case 15: {
        switch (giroPaper()) {
        // The counts follow the slip heights in printerPage: 3h goes with 3 items and 2h with 2.
        case 0: return canon5500(printer) ? 3 : (giroH() > 100 ? 1 : 2);
        case 2: return 1;
        case 1: case 5: case 7: return 3;
        case 3: case 4: case 6: return 2;
        }
        return std::nullopt;
    }
    case 16: case 17: return Val(loaded(gPrintWindows.frmTak, "frmTak").txtHeight()) > 100 ? 1 : 2;
    case 18: return 1;
    case 19: return 3;
    }
    return std::nullopt;
}

// How list rows fill a page: y begins at start, grows by step with each row, and gets extra after
// each group of rows.
struct Fitting {
    float start, step, extra;
    int every;  // the extra after every so many rows; 0 for none
    // A row whose y reaches this value no longer fits.
    float limit;
};

}  // namespace

// With 21 places a sheet, 1.5 sheets give 31.5 and so 32 places, while 0.5 gives 10.5 and so 10:
// halves go to the even number.
long onePersonPlaces(double sheets, long perSheet) { return roundEven(sheets * double(perSheet)); }

namespace {

// count ÷ n rounded up, the count's whole part deciding.
long pagesFor(double count, long n) {
    // Guards the division and the remainder below. Otherwise 20 items at 10 a page make 2 pages,
    // 21 make 3, and 0 make none.
    if (n == 0) return 0;
    const long whole = static_cast<long>(std::floor(count / n));
    return roundEven(count) % n == 0 ? whole : whole + 1;
}

}  // namespace

void PageModel::SizeChange() {
    passOver([&] {
        if (const auto size = previewSize(gDocKind)) {
            PicWorkerWidth = size->width();
            PicWorkerHeight = size->height();
        }
    });
    // Adding a half before rounding works nearly as rounding up to whole 200 mm: 210 gives 1.55
    // and so 2, 450 gives 2.75 and so 3. The small and the large step are the same.
    const int h = static_cast<int>(roundEven(PicWorkerWidth / 200 + 0.5));
    const int v = static_cast<int>(roundEven(PicWorkerHeight / 200 + 0.5));
    HScroll1 = {h, h};
    VScroll1 = {v, v};
}

void PageModel::psPageSetup(printing::PageSetup& setup) const {
    WaitCursor hourglass;
    std::optional<PrinterPage> page;
    passOver([&] { page = printerPage(gDocKind, xCboPrinter); });
    if (!page) return;
    setup.a4 = page->a4;
    setup.orientation = page->orientation;
    // A custom size is set only for sheets that are not A4, and only under this OsFamily text;
    // otherwise the size fields keep what the caller put there.
    if (page->a4 || OsFamily != QStringLiteral("Window 95/98")) return;
    setup.customWidth = setup.customHeight = 0;
    if (gDocKind == dkGiro) {
        int g = -1;
        passOver([&] { g = giroPaper(); });
        if (g == 1) {
            // 낱장3단: a square page from the width, not 3h.
            setup.customWidth = setup.customHeight = static_cast<int>(roundEven(56.7 * page->w));
            return;
        }
        // The size stays 0 here: this paper is described by its orientation alone.
        if (g == 3) {
            setup.orientation = Orientation::Landscape;
            return;
        }
    }
    // A height read as 0 leaves both fields at 0 instead of setting the width alone. Each
    // millimetre counts 56.7, so a width of 380 becomes 21546.
    if (page->w > 0 && page->h > 0) {
        setup.customWidth = static_cast<int>(roundEven(56.7 * page->w));
        setup.customHeight = static_cast<int>(roundEven(56.7 * page->h));
    }
}

void PageModel::pdfPageSetup(printing::PageSetup& setup) const {
    psPageSetup(setup);
    // The letter card itself, where the printer is given the width of its
    // feed: its renderer leaves the feed out of a PDF.
    if (gDocKind != dkEnvelopeLetter) return;
    // Replaces what psPageSetup chose. Unlike there, the size is set whatever OsFamily says, and
    // it comes from the preview page, so SizeChange must have run for this kind.
    setup.a4 = false;
    setup.orientation = Orientation::Portrait;
    setup.customWidth = static_cast<int>(roundEven(56.7 * PicWorkerWidth));
    setup.customHeight = static_cast<int>(roundEven(56.7 * PicWorkerHeight));
}

// The steps build on each other: the line unit, then the items a page that may depend on it, then
// the count of items, then the pages.
void PageModel::psPaginate() {
    const int kind = gDocKind;
    // A size text of 10 gives a unit of 4 mm; the kind dkAddrColumns replaces it below with 3.7.
    passOver([&] { LineUnit = 0.4f * static_cast<float>(Val(cboFontSize[kind == dkPocketPhone ? 0 : 1])); });
    passOver([&] {
        if (kind == dkAddrColumns) LineUnit = 0.37f * static_cast<float>(Val(cboFontSize[1]));
        if (const auto n = itemsTable(kind, xCboPrinter)) gItemsPerPage = *n;
    });
    passOver([&] {
        const float u = LineUnit;
        const float H = static_cast<float>(PicWorkerHeight);
        std::optional<Fitting> fit;
        switch (kind) {
        // With a unit of 4 on a 297 mm page, y starts at 23 and the limit is 265. Row 27 ends at
        // 259 and row 28 at 267, so 27 rows fit.
        case 0: fit = Fitting{2 * u + 13 + u / 2, 2 * u, u, 5, H - 3 * u - 20}; break;
        case 1: fit = Fitting{4 * u + 13, 7 * u, 0, 0, H - 7 * u}; break;
        case 3: fit = Fitting{13 + u + u / 2, u, u / 2, 10, H - 2 * u - 18}; break;
        case 4: {
            // Lines a row takes: one, two as soon as any chkPrint2 is ticked, and one more for
            // chkLine. With a unit of 4 and a height of 297, one line a row fits 58 rows and three
            // lines fit 19.
            int k = 1;
            const PrnOptWindow& opt = loaded(gPrintWindows.frmPrnOpt, "frmPrnOpt");
            for (int i = 0; i < 20; ++i)
                if (opt.chkPrint2(i)) {
                    k = 2;
                    break;
                }
            if (opt.chkLine()) ++k;
            fit = Fitting{7 * u + 14, k * u, 0, 0, H - 20};
            break;
        }
        }
        if (!fit) return;
        float y = fit->start;
        // The bound ends the loop when y cannot reach the limit, as with a zero step;
        // gItemsPerPage then keeps its earlier value.
        for (int r = 1; r <= 301; ++r) {
            y += fit->step;
            if (fit->every && r % fit->every == 0) y += fit->extra;
            if (y >= fit->limit) {
                gItemsPerPage = static_cast<short>(r - 1);
                return;
            }
        }
    });
    // At least 1 after the paging: a negative count of rows a sheet would
    // otherwise leave the renderers no items.
    if (gItemsPerPage < 1) gItemsPerPage = 1;

    double count = 0;
    passOver([&] { count = host ? host->selectedCount() : 0; });
    passOver([&] {
        // Carried-over slips replace the selection as the source of the count; without the
        // callback the selection stands.
        if (kind == dkGiro && loaded(gPrintWindows.frmViri, "frmViri").xChkOld() && carryOverRows)
            count = carryOverRows();
    });
    passOver([&] {
        switch (kind) {
        // These kinds print as many pieces as were typed, whatever the selection holds.
        case 7: case 8: case 19: count = Val(loaded(gPrintWindows.frmPutSend, "frmPutSend").txtMan()); break;
        case 9: count = Val(loaded(gPrintWindows.frmCard, "frmCard").txtMan()); break;
        case 10: count = Val(loaded(gPrintWindows.frmBig, "frmBig").txtMan()); break;
        case 18: count = Val(loaded(gPrintWindows.frmJung, "frmJung").txtMan()); break;
        }
    });
    passOver([&] {
        const long n = gItemsPerPage;
        if (kind < 0 || kind >= kDocKinds) {
            TotalPages = 1;
        } else if (kind == dkAddrDiary) {
            // Unless OptTwo(0) is chosen, a page takes twice the items: 50 at 18 an item page make
            // 3 pages singly and 2 doubled.
            const bool single = loaded(gPrintWindows.frmPDiary, "frmPDiary").OptTwo(0);
            TotalPages = pagesFor(count, single ? n : 2 * n);
        } else {
            if (kind == dkLabelA4) {
                const LabelA4Window& w = loaded(gPrintWindows.frmPLabelA4, "frmPLabelA4");
                // One-person mode counts filled places only. Otherwise the number in xTxtFirst is
                // added: 12 members plus 3 come to 15 places, which need two sheets of 14.
                count = w.ChkOne() ? onePersonPlaces(Val(w.txtJang()), n) : count + Val(w.xTxtFirst());
            } else if (kind == dkLabelCont) {
                const ContLabelWindow& w = loaded(gPrintWindows.frmPLabel80, "frmPLabel80");
                // txtName counts from 1 in steps of two places, so 1 adds nothing and 3 adds 4.
                count = w.ChkOne() ? onePersonPlaces(Val(w.txtJang()), n) : count + 2 * (Val(w.txtName()) - 1);
            }
            TotalPages = pagesFor(count, n);
        }
    });
}

void PageModel::DrawScreen(DrawPrimitives& draw) {
    // The font is settled in its own try block, so that a missing font costs a message and not the
    // page.
    try {
        if (!printing::installed(cboFontName))
            throw AppError(380, QStringLiteral("Invalid property value"));
        if (draw.PicWorker) draw.PicWorker->setFontName(cboFontName);
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("DrawScreen"), e);
        ui::message(cboFontName + QStringLiteral(" 폰트가 없습니다. 바탕체로 재조정 합니다"), ui::Buttons::Ok,
                    ui::Icon::None, gAppTitle);
        // The fallback replaces the chosen name in the model too, so later pages start from it.
        cboFontName = kFallbackFont;
        if (draw.PicWorker) draw.PicWorker->setFontName(kFallbackFont);
    }
    try {
        const DocKindInfo* info = docKindInfo(gDocKind);
        // An unknown kind, like a renderer name that is not registered, draws nothing and reports
        // nothing.
        if (!info) return;
        QString name = QString::fromUtf8(info->renderer);
        if (gDocKind == dkNewsWrapper && !newsTwo()) name = QStringLiteral("Print12Three");
        if (const Renderer* render = Renderers::find(name)) {
            RenderContext context{draw, *this, preview};
            (*render)(context);
        }
    } catch (const std::exception& e) {
        const ErrInfo info = errInfoOf(e);
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("DrawScreen"), info);
        ui::message(info.description, ui::Buttons::Ok, ui::Icon::Information, gAppTitle);
    }
}
