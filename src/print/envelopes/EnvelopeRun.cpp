/*
 * Draws one page of envelopes or cards by the rules of their kind. A Print function takes the
 * layout from its open settings window, builds the label services and hands both to drawEnvelopes.
 * That function works out which envelopes fall on CurPage, gives each an offset down the page in
 * mm and has Page draw its parts there. Most positions come from the layout, but the mark, the
 * start number and the postal code gaps come from shared print settings, which must hold their
 * values before a page is drawn. Registration makes the functions reachable by name.
 */
#include "print/envelopes/EnvelopeRun.h"

#include "platform/printing/PageSurface.h"
#include "platform/text/Val.h"
#include "print/engine/DocKinds.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/CardLayout.h"
#include "print/envelopes/EnvelopeSettings.h"
#include "print/envelopes/FittedLine.h"
#include "print/envelopes/frmCard.h"
#include "print/envelopes/MarkOutline.h"
#include "print/envelopes/SpacedZip.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"

#include <cmath>

namespace {

constexpr float kTw = 56.7f;

// Halves go to the even number under the default rounding mode, so 10.5 gives 10 and 11.5 gives
// 12. A value that does not fit 16 bits gives 0 instead of wrapping.
short whole(double v) {
    const double r = std::nearbyint(v);
    return r > 32767 || r < -32768 ? 0 : static_cast<short>(r);
}

EnvelopeRules twoUp() {
    EnvelopeRules r;
    r.senderNeedsFrame = true;
    r.offsets = EnvelopeRules::ByLength;
    r.cut = EnvelopeRules::LengthCut;
    return r;
}

// Built on twoUp, so a change there reaches this kind too; only the serial number's place is
// added.
EnvelopeRules smallCont() {
    EnvelopeRules r = twoUp();
    r.numberLeft = 44;
    return r;
}

EnvelopeRules window() {
    EnvelopeRules r;
    r.sender = false;
    r.offsets = EnvelopeRules::Thirds;
    r.sizeDelta = -1;
    r.caption = false;
    r.emptyEndsPage = true;
    r.cut = EnvelopeRules::ThirdsCut;
    return r;
}

EnvelopeRules large() {
    EnvelopeRules r;
    r.senderPitch = 0.5;
    r.topMargin = true;
    r.numberLeft = 48;
    r.emptyEndsPage = true;
    r.markSizes = {9, 10};
    r.largeZip = true;
    r.jbGap = 8;
    r.vScroll = 13;
    r.hScroll = 12;
    return r;
}

EnvelopeRules medium() {
    EnvelopeRules r;
    r.senderPitch = 0.5;
    r.topMargin = true;
    r.numberLeft = 50;
    r.emptyEndsPage = true;
    r.markGap = 11;
    r.vScroll = 2;
    r.hScroll = 1;
    return r;
}

// Kind 9: one card a page, moved on paper by its feed position.
EnvelopeRules card() {
    EnvelopeRules r;
    r.senderPitch = 0.5;
    r.offsets = EnvelopeRules::Insert;
    r.topMargin = true;
    r.emptyEndsPage = true;
    r.markSizes = {8, 9};
    return r;
}

// Draws the parts of one envelope. It holds references only, so the layout, rules and services
// must outlive it. The argument o of its methods is the envelope's offset in mm.
struct Page {
    RenderContext& ctx;
    const EnvelopeRules& R;
    const EnvelopeLayout& L;
    const LabelServices& S;
    DrawPrimitives& d;

    void size(double points) {
        short s = whole(points);
        d.psFontSize(s);
    }
    // The rules shift the chosen size: with a delta of -1 a list entry of 12 prints at 11 points.
    void listSize(int list) { size(text::Val(ctx.page.cboFontSize[list]) + R.sizeDelta); }
    // The box's distance from the sample point is turned from twips into mm: with originX 90, a
    // box 567 twips right of sampleX prints at 100 mm.
    float x(int k) const { return static_cast<float>(L.originX + (L.boxLeft[k] - L.sampleX) / kTw); }
    float y(int k, float o) const {
        return static_cast<float>(o + (R.topMargin ? L.senderTop : 0) + L.originY + (L.boxTop[k] - L.sampleY) / kTw);
    }

    // Each line stands below the sizes of those before it. With a pitch of 0.5 and sizes 12, 10
    // and 9, the lines fall 6, 12 and 17 mm below senderTop + o. A line of size 0 is left out and
    // takes no room.
    void senderBlock(float o) {
        if (!R.sender || !L.sender || (R.senderNeedsFrame && !L.senderShown)) return;
        double above = 0;
        for (int k = 0; k < 7; ++k) {
            const double s = L.senderSizes[k];
            if (s == 0) continue;
            passOver([&] {
                size(s);
                const double yk = L.senderTop + o + R.senderPitch * L.senderSizes[0] + R.senderPitch * above;
                d.psPrintAt(static_cast<float>(yk), static_cast<float>(L.senderLeft), L.senderLines[k]);
            });
            above += s;
        }
    }

    void number(long i, float o) {
        if (R.numberLeft < 0) return;
        // A start number that reads as 0 turns numbering off. Otherwise i counts on across pages,
        // so a start of 100 gives the third envelope 102.
        const double start = text::Val(gStartNo);
        if (start == 0) return;
        size(9);
        const double x = text::Val(gMarkLeft) + text::Val(gMarkGap2) + R.numberLeft;
        d.psPrintAt(static_cast<float>(L.senderTop + o), static_cast<float>(x), QString::number(start + i - 1, 'f', 0));
    }

    void phrase(float o) {
        if (!L.phrase) return;
        size(L.phraseSize);
        d.psPrintAt(static_cast<float>(o + L.phraseTop), static_cast<float>(L.phraseLeft), L.phraseText);
    }

    void mark(float o) {
        if (!L.mark) return;
        const double top = text::Val(gMarkTop), left = text::Val(gMarkLeft);
        // Frame and texts only at 0; any other value prints the texts alone.
        if (gMarkTextOnly == 0)
            d.paintPicture(markOutline(), static_cast<float>(left * kTw), static_cast<float>((top + o) * kTw),
                           static_cast<float>(text::Val(gMarkWidth) * kTw), static_cast<float>(text::Val(gMarkHeight) * kTw));
        const float tx = static_cast<float>(left + text::Val(gMarkGap2));
        const float ty = static_cast<float>(o + top + text::Val(gMarkGap1));
        size(R.markSizes[0]);
        d.psPrintAt(ty, tx, L.postOffice);
        size(R.markSizes[1]);
        d.psPrintAt(ty + static_cast<float>(R.markGap), tx, L.markText);
    }

    void logo(float o) {
        // The logo is drawn on output other than the preview. Its rectangle is already in twips,
        // so only the offset o is converted.
        if (d.PreviewMode || !S.logo) return;
        QImage picture;
        QRectF at;
        if (!S.logo(picture, at)) return;
        d.paintPicture(picture, static_cast<float>(at.left()), static_cast<float>(at.top() + o * kTw),
                       static_cast<float>(at.width()), static_cast<float>(at.height()));
    }

    void caption(float o) {
        if (!R.caption) return;
        d.psFontBold(false);
        listSize(0);
        if (L.caption)
            d.psPrintAt(y(0, o) - 0.5f * static_cast<float>(text::Val(ctx.page.cboFontSize[0])), x(0),
                        QStringLiteral("받는 사람"));
    }

    // From line box k to the envelope's right edge, less the margin a
    // printer cannot print on.
    double room(int k) const { return sheetRight(ctx.page) - x(k); }
    void line(float at, int k, const QString& text) { psPrintFitted(d, S, at, x(k), text, room(k)); }

    void recipient(const RecipientBlock& lines, float o) {
        d.psFontBold(false);
        listSize(0);
        line(y(0, o), 0, lines[0]);
        line(y(1, o), 1, lines[1]);
        listSize(1);
        // Without a second line the third moves up to a third of the gap below the second's place:
        // places at 40 and 49 mm give 43.
        const float y2 = lines[1].isEmpty() ? y(1, o) + (y(2, o) - y(1, o)) / 3 : y(2, o);
        line(y2, 2, lines[2]);
        line(y(3, o), 3, lines[3]);
        listSize(2);
        line(y(4, o), 4, lines[4]);
        listSize(3);
        const QString& z = lines[5];
        const QString t = Gm::Trim(z);
        // gZipGap holds two sets of three: entries 0 to 2 serve the normal code and 3 to 5 the
        // large one. The third of a set is a switch, on at 1.
        const int g = R.largeZip ? 3 : 0;
        // A code such as "123-456" or one of five characters is split into spaced pieces; other
        // texts print whole from box 5. The hyphen test looks at the untrimmed text, so outer
        // blanks make it fail.
        const bool spread = (z.size() == 7 && z.at(3) == u'-') || t.size() == 5;
        const auto pieces = spread ? spacedZip(z, x(5), static_cast<float>(gZipGap[g]), static_cast<float>(gZipGap[g + 1]),
                                               gZipGap[g + 2] == 1)
                                   : QVector<ZipPiece>{{x(5), z}};
        for (const ZipPiece& p : pieces) d.psPrintAt(y(5, o), p.x, p.text);
        if (S.jbCode) S.jbCode(x(4), y(5, o), R.jbGap, t);
        // The bar code needs the seven-character form with a hyphen; a five-digit code gets none
        // here.
        if (S.barcode && t.size() == 7 && t.at(3) == u'-') {
            QString digits = z;
            d.psZipBarcode(x(6), y(6, o), Gm::Su(digits));
        }
    }

    void cut(float y) {
        if (!d.PreviewMode) return;
        d.psPrintAt(y, 3, QString(81, QChar(0x2501)));
    }
};

}  // namespace

// The records are built on the first call and live until the program ends, so callers may keep the
// pointer. A kind without rules gives null, and drawEnvelopes then draws nothing.
const EnvelopeRules* envelopeRules(short kind) {
    static const EnvelopeRules r7 = twoUp(), r8 = smallCont(), r19 = window(), r10 = large(), r18 = medium(),
                               r9 = card();
    switch (kind) {
    case dkEnvelopeLetter: return &r9;
    case dkEnvelopeTwoUp: return &r7;
    case dkEnvelopeSmallCont: return &r8;
    case dkWindowEnvelope: return &r19;
    case dkEnvelopeLargeCont: return &r10;
    case dkEnvelopeMediumCont: return &r18;
    default: return nullptr;
    }
}

void drawEnvelopes(RenderContext& ctx, short kind, const EnvelopeLayout& layout, const LabelServices& services,
                   long selected) {
    const EnvelopeRules* rules = envelopeRules(kind);
    if (!rules) return;
    DrawPrimitives& d = ctx.draw;
    Page page{ctx, *rules, layout, services, d};
    if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
    if (rules->vScroll >= 0 && services.setVScroll) services.setVScroll(rules->vScroll);
    if (rules->hScroll >= 0 && services.setHScroll) services.setHScroll(rules->hScroll);
    const long n = gItemsPerPage;
    const long p = ctx.page.CurPage;
    const long N = layout.count;
    // The steps are 99 mm, a third of an A4 page's 297 mm.
    static constexpr float kThirds[3] = {-15, 84, 183};
    long empty = 0;
    float cutBase = 0;
    // i numbers the envelopes over the whole run and j the places on this page. With three a page,
    // page 2 covers i = 4 to 6 while j runs from 0 to 2.
    for (long i = (p - 1) * n + 1, j = 0; i <= p * n; ++i, ++j) {
        if (i > N) return;
        float o = 0;
        if (rules->offsets == EnvelopeRules::Thirds) o = kThirds[std::min<long>(j, 2)];
        else if (rules->offsets == EnvelopeRules::ByLength) o = j == 0 ? 0.f : static_cast<float>(layout.length);
        // A PDF's page is the envelope itself: there is no feed to place it in.
        else if (rules->offsets == EnvelopeRules::Insert && !d.PreviewMode && !(d.Printer && d.Printer->pdf()))
            o = static_cast<float>(cardInsertOffset(layout.feed, layout.length));
        RecipientBlock lines;
        // The count may exceed the selection. With 5 selected and a count of 8, envelopes 6 to 8
        // have no recipient, though their sender, mark and other fixed parts can still be drawn.
        const bool member = i <= selected;
        if (member) passOver([&] { lines = services.recipient ? services.recipient(i) : RecipientBlock{}; });
        else ++empty;
        passOver([&] { page.senderBlock(o); });
        passOver([&] { page.number(i, o); });
        passOver([&] { page.phrase(o); });
        passOver([&] { page.mark(o); });
        passOver([&] { page.logo(o); });
        passOver([&] { page.caption(o); });
        // Kinds with emptyEndsPage stop after the fixed parts of the first envelope without a
        // recipient. The others go on to the next place, and return at the page's last one before
        // its cut line is drawn.
        if (rules->emptyEndsPage ? empty != 0 : !member) {
            if (rules->emptyEndsPage || i == p * n) return;
        } else {
            passOver([&] { page.recipient(lines, o); });
        }
        if (rules->cut == EnvelopeRules::LengthCut) {
            // The line falls at the envelope's lower edge: for a length of 110 that is 110 mm for
            // the first and 220 mm for the second.
            passOver([&] { page.cut(static_cast<float>(o == 0 ? layout.length : 2 * layout.length)); });
        } else if (rules->cut == EnvelopeRules::ThirdsCut) {
            // The line goes 15 mm below the next envelope's offset: at 99 mm after the first and
            // 198 mm after the second. The third leaves cutBase alone, so its line falls on 198
            // again.
            if (o == -15) cutBase = 84;
            else if (o == 84) cutBase = 183;
            passOver([&] { page.cut(cutBase + 15); });
        }
    }
}

namespace {

EnvelopeSettings* windowOf(EnvelopeWindow* w) { return dynamic_cast<EnvelopeSettings*>(w); }

void run(RenderContext& ctx, short kind, EnvelopeWindow* w) {
    // A window that is closed, or is not an EnvelopeSettings, gives null and the page stays
    // undrawn.
    EnvelopeSettings* window = windowOf(w);
    if (!window) return;
    const EnvelopeLayout layout = window->envelopeLayout();
    LabelWalk walk(ctx.page.host, ctx.preview, false);
    const LabelServices services = previewServices(ctx, walk);
    drawEnvelopes(ctx, kind, layout, services, walk.selected());
}

}  // namespace

// The card window is reached through its own class instead of EnvelopeSettings, so this function
// repeats the steps of run.
void Print9(RenderContext& ctx) {
    auto* window = dynamic_cast<frmCard*>(gPrintWindows.frmCard);
    if (!window) return;
    const EnvelopeLayout layout = window->envelopeLayout();
    LabelWalk walk(ctx.page.host, ctx.preview, false);
    const LabelServices services = previewServices(ctx, walk);
    drawEnvelopes(ctx, dkEnvelopeLetter, layout, services, walk.selected());
}

// One renderer serves two kinds, and gDocKind decides whether the small envelope's rules apply;
// any other value gives the two-up rules.
void Print7(RenderContext& ctx) { run(ctx, gDocKind == dkEnvelopeSmallCont ? dkEnvelopeSmallCont : dkEnvelopeTwoUp, gPrintWindows.frmPutSend); }
void Print19(RenderContext& ctx) { run(ctx, dkWindowEnvelope, gPrintWindows.frmPutSend); }
void Print10(RenderContext& ctx) { run(ctx, dkEnvelopeLargeCont, gPrintWindows.frmBig); }
void Print18(RenderContext& ctx) { run(ctx, dkEnvelopeMediumCont, gPrintWindows.frmJung); }

void registerEnvelopeRenderers() {
    Renderers::add(QStringLiteral("Print7"), Print7);
    Renderers::add(QStringLiteral("Print9"), Print9);
    Renderers::add(QStringLiteral("Print19"), Print19);
    Renderers::add(QStringLiteral("Print10"), Print10);
    Renderers::add(QStringLiteral("Print18"), Print18);
}
