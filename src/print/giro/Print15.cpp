/*
 * Draws one page of giro slips for the selected members. Print15 reads the giro window, hands over
 * to the "Print15Old" renderer when the window asks for it, and otherwise builds a GiroPage for
 * Print15Main. PageDrawer then moves to a member, works out the slip's amount, sends the layout
 * rows through the item chain in order, and for the kind OCR adds the machine-read line. giroSlotY
 * and drawOcrLine hold no state of their own and also serve the carry-over renderer.
 */
#include "print/giro/Print15.h"

#include "platform/AppError.h"
#include "platform/printing/PageSurface.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/giro/GiroDuesMemo.h"
#include "print/giro/GiroItemChain.h"
#include "print/giro/GiroSlipAmount.h"
#include "print/giro/GiroTotalItems.h"
#include "print/giro/frmViri.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"
#include "shared/UserInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// 가로 and the OCR line's x must be numbers: anything else fails the step.
float strictNumber(const QString& text) {
    // Stricter than numberOf: an empty text or "12 mm" throws here, while Val reads the leading
    // number.
    bool ok = false;
    const double v = Gm::Trim(text).toDouble(&ok);
    if (!ok) throw AppError(13, QStringLiteral("Type mismatch"));
    return float(v);
}

float numberOf(const QString& text) { return float(text::Val(text)); }

// Seven significant digits are about what a float holds, so 95.3f shows as "95.3" without stray
// decimals.
QString asSingle(float v) { return QString::number(double(v), 'g', 7); }

// Lives for one page and holds references, so the context, page and controls have to outlast draw.
// x_ and y_ carry over from row to row.
class PageDrawer {
public:
    PageDrawer(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& c)
        : ctx_(ctx),
          page_(page),
          c_(c),
          H_(numberOf(page.settings.txtHeight)),
          totals_(GiroTotalItems::runTotals(ctx.page, page.ocr.workYear.toInt(), page.settings.cboMonth)) {}

    void draw() {
        DrawPrimitives& d = ctx_.draw;
        // The preview is cleared before the host is asked for its members, so an early return
        // leaves it empty.
        if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
        setRowFont();
        if (c_.hideLogo) passOver(c_.hideLogo);
        const long n = gItemsPerPage;
        const long p = ctx_.page.CurPage;
        long count = 0;
        try {
            if (!ctx_.page.host) return;
            count = ctx_.page.host->selectedCount();
        } catch (const std::exception&) {
            return;
        }
        // The slips of a page read the dues many times: lock the file once.
        dao::ReadTransaction reading(gDbMember);
        MemberWalk walk(ctx_.page.host);
        int k = 0;
        // With three slips a page, page 2 covers members 4 to 6 while k runs from 1 to 3. The last
        // page stops at the count.
        for (long i = n * p - (n - 1); i <= n * p; ++i) {
            if (i > count) return;
            ++k;
            // moveTo counts from 0. It has to come before slip, which reads the current member's
            // codeman and 참고14.
            passOver([&] { walk.moveTo(i - 1); });
            slip(i, k);
        }
    }

private:
    // One user account prints in 굴림체 whatever font the preview has chosen.
    void setRowFont() {
        ctx_.draw.setFontName(gUserId == QLatin1String("pqr1842") ? QStringLiteral("굴림체") : c_.fontName);
    }

    float yFor(const QString& base, int k, bool ocrLine) { return giroSlotY(base, k, ocrLine, H_, c_); }

    void slip(long i, int k) {
        const GiroSettings& s = page_.settings;
        GiroDuesMemo::Scope memo;
        QString slipAmount;
        qint32 running = 0;
        // A slip whose amount could not be worked out (one past the whole-number
        // range among them) gets no OCR line: a line of 0 would be paid as read.
        bool amountKnown = true;
        try {
            QStringList contents;
            // The amount is worked out from the whole layout before the first row is drawn, since
            // compute takes all item names at once.
            for (const GiroLayoutRow& r : s.layout) contents << r.content;
            GiroSlipAmount::Context a;
            a.workYear = page_.ocr.workYear.toInt();
            a.month = s.cboMonth;
            a.rate = text::Val(s.txtPersent);
            a.variant = GiroSlipAmount::isVariantAccount(gUserId);
            const qint64 codeman = gRsWork ? gRsWork->Value(QStringLiteral("codeman")).toLongLong() : 0;
            const GiroSlipAmount::Result res = GiroSlipAmount::compute(contents, gDbMember, codeman, a);
            slipAmount = res.slipAmount;
            running = res.running;
        } catch (const std::exception& e) {
            ErrLog(QStringLiteral("Bomprn"), QStringLiteral("Print15"), e);
            amountKnown = false;
        }
        // Starts empty for each slip and is passed to its rows by pointer, so nothing in it passes
        // from one member to the next.
        std::optional<GiroSlipEnv> env;
        for (const GiroLayoutRow& row : s.layout) {
            passOver([&] { setRowFont(); });
            // Each step stands alone: when strictNumber throws, the assignment is not reached and
            // x_ keeps the previous row's value, while y_ and the size are still set below.
            passOver([&] { x_ = strictNumber(row.left) + numberOf(c_.leftMargin); });
            passOver([&] { y_ = yFor(row.top, k, false); });
            short size = 10;
            passOver([&] {
                size = text::whole<short>(text::Val(row.size));
                ctx_.draw.psFontSize(size);
            });
            GiroRow r{ctx_, ctx_.draw, s, page_.ocr, row, x_, y_, size, QString(), slipAmount, running, i, k, &totals_, &env};
            ctx_.draw.item = {row.content, row.left, row.top};
            passOver([&] { GiroItemChain::run(r); });
            ctx_.draw.item = {};
            // The running amount goes into a row and comes back from it, so the order of the
            // layout rows matters.
            running = r.running;
        }
        if (s.kind == GiroKind::Ocr && amountKnown) ocrLine(k, slipAmount);
    }

    void ocrLine(int k, const QString& slipAmount) {
        DrawPrimitives& d = ctx_.draw;
        const GiroSettings& s = page_.settings;
        passOver([&] { setRowFont(); });
        passOver([&] { x_ = strictNumber(s.txtLeftOcr) + numberOf(c_.leftMargin); });
        passOver([&] { y_ = yFor(s.txtTopOcr, k, true); });
        QString line;
        try {
            // The line is built from the member's code in 참고14 and the amount compute gave; when
            // pfOCR throws, the slip stays without a line.
            line = GiroOcrLine::pfOCR(MemberWalk::text(QStringLiteral("참고14")), slipAmount, page_.ocr,
                                      QStringLiteral("Bomprn"));
        } catch (const std::exception&) {
            return;
        }
        drawOcrLine(d, y_, x_, line, c_.fontName, s);
    }

    RenderContext& ctx_;
    const GiroPage& page_;
    const GiroPreviewControls& c_;
    const float H_;
    float x_ = 0;
    float y_ = 0;
    GiroPageTotals& totals_;
};

}  // namespace

// With base "20", H = 95 and no margin, slots 1 to 3 give 20, 115 and 210. A slot above 3 would
// land on the third. The organisation variants touch slot 2 alone.
float giroSlotY(const QString& base, int k, bool ocrLine, float H, const GiroPreviewControls& c, bool shifted) {
    const auto showText1 = [&] {
        if (c.showText1) passOver(c.showText1);
    };
    const auto tip = [&](float y) {
        if (c.setLastPageTip) passOver([&] { c.setLastPageTip(asSingle(y)); });
    };
    float y = numberOf(base);
    const QString& org = gUserInfo[0];
    if (k == 2) {
        const bool barun = org.contains(QStringLiteral("바른시선"));
        if (!ocrLine && org.contains(QStringLiteral("한마루일보")) && org.contains(QStringLiteral("두메지사")) &&
            org != QStringLiteral("한마루일보 너울지사") && gUserInfo[1] != QStringLiteral("너울지사")) {
            showText1();
            y = y + H;
            // An empty offset box means 1.5 up, a filled one its own number: from 115 that is
            // 113.5, or 117 for "2".
            y = c.text1.isEmpty() ? y - 1.5f : y + numberOf(c.text1);
            // The tip gets y before the top margin and the shift are added.
            tip(y);
        } else if (!ocrLine && barun) {
            showText1();
            y = y + numberOf(c.text1) + H;
        } else if (ocrLine && barun) {
            showText1();
            y = y + H;
            y = c.text1.isEmpty() ? y - 1.5f : y + numberOf(c.text1);
            tip(y);
        } else {
            y = y + H;
        }
    } else if (k >= 3) {
        y = y + 2 * H;
    }
    y = y + numberOf(c.topMargin);
    if (shifted && c.twoDanShown) {
        QString digits = c.twoDan;
        // The shift goes by whole slip heights: "1" with H = 95 moves the slip down by 95.
        y = y + H * numberOf(Gm::Su(digits));
    }
    return y;
}

void drawOcrLine(DrawPrimitives& d, float y, float x, const QString& line, const QString& fontName,
                 const GiroSettings& place) {
    d.item = {QStringLiteral("OCR"), place.txtLeftOcr, place.txtTopOcr};
    d.setFontName(QStringLiteral("OCR-B-1"));
    d.psFontBold(false);
    short twelve = 12;
    d.psFontSize(twelve);
    // Characters are placed one by one so that the pitch does not depend on the font's own widths:
    // the tenth stands at x + 9 * 2.55 = x + 22.95.
    for (int j = 0; j < line.size(); ++j) d.psPrintAt(y, x + float(j) * kOcrPitch, line.mid(j, 1));
    // Just the font name is put back. Size 12 and the bold setting stay as they are, so a caller
    // drawing on sets its own size.
    d.setFontName(fontName);
    d.item = {};
}

// The texts are copied as they stand now, but the callbacks hold the preview's pointer and may run
// only while it lives. Without a preview the defaults and empty callbacks remain, which is why
// callers test them first.
GiroPreviewControls previewControls(frmBomPrn* p) {
    GiroPreviewControls c;
    if (!p) return c;
    c.fontName = p->page.cboFontName;
    c.leftMargin = p->GiroLeftMargin;
    c.topMargin = p->GiroTopMargin;
    c.text1 = p->Text1->text();
    // isHidden looks at the box's own state, so this holds even while the preview window itself is
    // not on screen.
    c.twoDanShown = !p->xTxt2Dan->isHidden();
    c.twoDan = p->xTxt2Dan->text();
    c.showText1 = [p] { p->Text1->show(); };
    c.setLastPageTip = [p](const QString& tip) { p->cmdPage[3]->setToolTip(tip); };
    c.hideLogo = [p] { p->xPicLogo->hide(); };
    return c;
}

void Print15Main(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& controls) {
    PageDrawer(ctx, page, controls).draw();
}

void Print15(RenderContext& ctx) {
    try {
        auto& window = loaded(gPrintWindows.frmViri, "frmViri");
        if (window.xChkOld()) {
            // Looked up by name at print time, so the two renderers can be registered in either
            // order.
            if (const Renderer* old = Renderers::find(QStringLiteral("Print15Old"))) (*old)(ctx);
            return;
        }
        auto* viri = dynamic_cast<frmViri*>(&window);
        if (!viri) throw AppError(364, QStringLiteral("frmViri is not loaded"));
        // The settings are read anew for each page drawn.
        Print15Main(ctx, GiroPage{viri->settings(), viri->ocrContext()}, previewControls(ctx.preview));
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("Print15"), e);
        throw;
    }
}

void registerGiroRenderer() { Renderers::add(QStringLiteral("Print15"), Print15); }
