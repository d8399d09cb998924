/*
 * Draws one page of newspaper wrappers by gathering the selected recipients into rows of two or
 * three and printing each row part by part. run takes the layout from the frmNews window and hands
 * it to drawWrappers, which picks the page's recipients, passes a filled row to a short-lived Row
 * and then moves the offset down for the next one. Positions are reckoned in millimetres, while
 * the window's box positions arrive in twips and are converted in Row. The font size is state of
 * the shared DrawPrimitives, so a part sets it before it prints.
 */
#include "print/envelopes/Print12.h"

#include "platform/printing/PageSurface.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/EnvelopeSample.h"
#include "print/envelopes/EnvelopeSettings.h"
#include "print/envelopes/FittedLine.h"
#include "print/envelopes/MarkOutline.h"
#include "print/envelopes/SpacedZip.h"
#include "shared/Gm.h"
#include "shared/PassOver.h"
#include "shared/PrintEnv.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kTw = 56.7f;
// Twips position of the boxes' origin: a box standing exactly here is not shifted from its
// column's left edge.
constexpr double kFormX = 1020, kFormY = 3420;

struct Row {
    RenderContext& ctx;
    const WrapperLayout& L;
    const LabelServices& S;
    DrawPrimitives& d;
    float offset;
    const std::vector<RecipientBlock>& cols;

    // Halves round to the even number in the default rounding mode, so 10.5 gives 10 and 11.5
    // gives 12. A size outside the range of short becomes 0 instead of being cast.
    void size(double points) {
        const double r = std::nearbyint(points);
        short s = r > 32767 || r < -32768 ? 0 : static_cast<short>(r);
        d.psFontSize(s);
    }
    float left(int c) const { return static_cast<float>(wrapperColumn(L, c)); }
    // A box at 1587 twips gives (1587 - 1020) / 56.7 = 10, so its text starts 10 mm right of the
    // column.
    float x(int c, int box) const { return static_cast<float>(left(c) + (L.boxLeft[box] - kFormX) / kTw); }
    float y(int box) const { return static_cast<float>(offset + L.t7 + (L.boxTop[box] - kFormY) / kTw); }
    int m() const { return static_cast<int>(cols.size()); }
    float pitch(int c) const { return static_cast<float>(wrapperColumn(L, c + 1) - wrapperColumn(L, c)); }
    // How far left of its column a wrapper's lines begin (boxes may stand
    // left of the sample's origin): the next wrapper's lines begin as far
    // left of its column, and a line of this one ends before them.
    float lead() const {
        // Starting at 0 keeps the result from turning positive: a leftmost box at 453 twips gives
        // -10, while boxes all right of the origin give 0. The phrase boxes 6 and 7 do not count.
        double most = 0;
        for (int box = 0; box <= 5; ++box) most = std::min(most, (L.boxLeft[box] - kFormX) / kTw);
        return static_cast<float>(most);
    }

    void sender() {
        if (!L.sender) return;
        double above = 0;
        for (int j = 0; j < 7; ++j) {
            const double s = L.senderSizes[j];
            if (s != 0) {
                passOver([&] { size(s); });
                const float yj = static_cast<float>(offset + L.t9 + L.senderSizes[0] * 0.5 + above);
                for (int c = 0; c < m(); ++c) passOver([&] { d.psPrintAt(yj, left(c), L.senderLines[j]); });
            }
            above += s * 0.5;
        }
    }

    void address() {
        size(text::Val(ctx.page.cboFontSize[0]));
        if (L.caption) {
            const float up = 0.5f * static_cast<float>(text::Val(ctx.page.cboFontSize[0]));
            for (int c = 0; c < m(); ++c) d.psPrintAt(y(0) - up, x(c, 0), QStringLiteral("받는 사람"));
        }
        const float lead = this->lead();
        for (int line = 0; line <= 4; ++line) {
            if (line == 2) size(text::Val(ctx.page.cboFontSize[1]));
            if (line == 4) size(text::Val(ctx.page.cboFontSize[2]));
            // A line reaches to where the next wrapper's lines begin at the
            // most, and the last wrapper's to the sheet's edge.
            for (int c = 0; c < m(); ++c) {
                // With a column at 10 mm, a pitch of 90 and a lead of -5 the text may run to 95
                // mm, or to the sheet's edge if that comes first.
                const double right = std::min<double>(left(c) + pitch(c) + lead, sheetRight(ctx.page));
                psPrintFitted(d, S, y(line), x(c, line), cols[c][line], right - x(c, line));
            }
        }
    }

    void postal() {
        for (int c = 0; c < m(); ++c) {
            size(text::Val(ctx.page.cboFontSize[3]));
            const QString& z = cols[c][5];
            const QString t = Gm::Trim(z);
            const float x5 = x(c, 5), y5 = y(5);
            // The dash is looked for in the untrimmed text, so "123-456" is spread but the same
            // code with a leading blank goes out in one piece. The length test has to come first,
            // as at(3) needs a fourth character.
            const bool spread = (z.size() == 7 && z.at(3) == u'-') || t.size() == 5;
            const auto pieces = spread ? spacedZip(z, x5, static_cast<float>(gZipGap[0]), static_cast<float>(gZipGap[1]),
                                                   gZipGap[2] == 1)
                                       : QVector<ZipPiece>{{x5, z}};
            for (const ZipPiece& p : pieces) d.psPrintAt(y5, p.x, p.text);
            if (S.jbCode) S.jbCode(x(c, 4), y5, 5, t);
        }
    }

    void mark() {
        if (!L.mark) return;
        // The sender top is taken off here, as stored layouts expect.
        const double top = offset - L.t9 + text::Val(gMarkTop);
        const double leftMm = text::Val(gMarkLeft);
        // A non-zero gMarkTextOnly drops the outline alone; the two texts below are still printed.
        if (gMarkTextOnly == 0)
            for (int c = 0; c < m(); ++c)
                passOver([&] {
                    d.paintPicture(markOutline(), static_cast<float>((left(c) + leftMm) * kTw), static_cast<float>(top * kTw),
                                   static_cast<float>(text::Val(gMarkWidth) * kTw),
                                   static_cast<float>(text::Val(gMarkHeight) * kTw));
                });
        const float ty = static_cast<float>(top + text::Val(gMarkGap1));
        auto tx = [&](int c) { return static_cast<float>(left(c) + leftMm + text::Val(gMarkGap2)); };
        size(7);
        for (int c = 0; c < m(); ++c) d.psPrintAt(ty, tx(c), L.postOffice);
        size(8);
        for (int c = 0; c < m(); ++c) d.psPrintAt(ty + 7, tx(c), L.markText);
    }

    void phrases() {
        for (int p = 0; p < 2; ++p) {
            if (!L.phrase[p]) continue;
            size(text::Val(L.phraseSize[p]));
            for (int c = 0; c < m(); ++c) d.psPrintAt(y(6 + p), x(c, 6 + p), L.phraseText[p]);
        }
    }

    void draw() {
        passOver([&] { sender(); });
        passOver([&] { address(); });
        passOver([&] { postal(); });
        passOver([&] { mark(); });
        passOver([&] { phrases(); });
    }
};

}  // namespace

double wrapperColumn(const WrapperLayout& layout, int c) { return EnvelopeSample::newsColumnLeft(c, layout.t5, layout.t6); }

void drawWrappers(RenderContext& ctx, int columns, const WrapperLayout& layout, const LabelServices& services,
                  long selected) {
    DrawPrimitives& d = ctx.draw;
    if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
    const long n = gItemsPerPage;
    const long p = ctx.page.CurPage;
    float offset = 0;
    std::vector<RecipientBlock> row;
    // offset and row are captured by reference and read at the call, so a row must be drawn before
    // the offset moves on and before row is cleared.
    auto drawRow = [&] { Row{ctx, layout, services, d, offset, row}.draw(); };
    // With 6 items a page, page 2 covers recipients 7 to 12.
    for (long i = n * p - (n - 1); i <= n * p; ++i) {
        if (i > selected) break;
        RecipientBlock lines;
        passOver([&] { lines = services.recipient ? services.recipient(i) : RecipientBlock{}; });
        row.push_back(lines);
        if (static_cast<int>(row.size()) == columns) {
            drawRow();
            // Cast once so that the exact comparison below holds. With t8 at 90 the rows start at
            // 0, 90 and 180, and the offset then stays at 180, so a page has room for three rows.
            const float t8 = static_cast<float>(layout.t8);
            if (offset == 0) offset = t8;
            else if (offset == t8) offset = 2 * t8;
            row.clear();
        }
    }
    // The selection can end inside a row: 7 recipients three across leave a last row of one, and
    // Row draws just the columns it was given.
    if (!row.empty()) drawRow();
}

namespace {

void run(RenderContext& ctx, int columns) {
    // The cast also yields null when no window is loaded, and then nothing is drawn.
    auto* window = dynamic_cast<EnvelopeSettings*>(gPrintWindows.frmNews);
    if (!window) return;
    const WrapperLayout layout = window->wrapperLayout();
    LabelWalk walk(ctx.page.host, ctx.preview, false);
    const LabelServices services = previewServices(ctx, walk);
    drawWrappers(ctx, columns, layout, services, walk.selected());
}

}  // namespace

void Print12Two(RenderContext& ctx) { run(ctx, 2); }
void Print12Three(RenderContext& ctx) { run(ctx, 3); }

void registerPrint12() {
    Renderers::add(QStringLiteral("Print12Two"), Print12Two);
    Renderers::add(QStringLiteral("Print12Three"), Print12Three);
}
