/*
 * Draws giro slips from a carry-over table instead of working out the dues. A record is one slip,
 * and its column j holds the text for layout row j; shape decides whether that text is printed
 * whole, in boxes, by code pitch or not at all. For a few items shape gives nothing and the item
 * drawers take over with the member and the window's settings. The last two numbered fields hold
 * the code and the amount of the OCR line. Slot positions and the drawing of that line come from
 * the normal giro renderer.
 */
#include "print/giro/Print15Old.h"

#include "platform/dao/Dao.h"
#include "platform/printing/PageSurface.h"
#include "platform/text/Format.h"
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/engine/Renderers.h"
#include "print/giro/GiroAmountDrawing.h"
#include "print/giro/GiroColumnItems.h"
#include "print/giro/GiroMemberItems.h"
#include "print/giro/GiroNumberItems.h"
#include "print/giro/GiroOcrLine.h"
#include "print/giro/GiroPeriodItems.h"
#include "print/giro/frmViri.h"
#include "shared/Account.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"

#include <QComboBox>
#include <cmath>

namespace GiroCarryDraw {

namespace {

// Works on a copy, so the column's text stays as it was for the caller.
double digitsOf(const QString& column) {
    QString t = column;
    return text::Val(Gm::Su(t));
}

// Stays text throughout, so no digits are lost on the way through a number.
QString digitText(const QString& column) {
    QString t = column;
    return Gm::Su(t);
}

// Right-aligned to the number of boxes, so the last digit falls into the last box even when the
// text is printed whole.
Shaped boxed(const QString& t, bool underscore) {
    return {text::alignRight(t, GiroAmountDrawing::kBoxes), underscore ? Form::Whole : Form::Boxes};
}

}  // namespace

// Takes no drawing object and returns nullopt for an item the table's text does not serve. The
// order of tests matters: column references come first, then the named items, and what is left
// prints its column as stored.
std::optional<Shaped> shape(const QString& item, const QString& column, bool comma, int itemCount,
                            const std::function<bool(int)>& numberField, const std::function<QString(int)>& caption) {
    if (const auto n = GiroColumnItems::reference(item, itemCount)) {
        // Both callbacks may be empty, as they are without a print host. A number field is padded
        // to ten places: 1234567 becomes " 1,234,567".
        if (numberField && numberField(*n))
            return Shaped{text::alignRight(text::Format(digitsOf(column), QStringLiteral("##,###,##0")), 10)};
        const bool period = caption && caption(*n).contains(QStringLiteral("대금구분"));
        // A trailing underscore asks for boxes here, unlike the named items, where a leading one
        // asks for whole text. A 대금구분 column is kept out because its text is not an amount to
        // format.
        if (*n >= 13 && !period && item.endsWith(u'_'))
            return boxed(text::Format(digitsOf(column), comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0")),
                         false);
        return Shaped{column};
    }
    const bool underscore = item.startsWith(u'_');
    const QString c = underscore ? item.mid(1) : item;
    // These two differ at zero: grouped has no forced digit and leaves it blank, while zeroShown
    // prints "0".
    const QString grouped = comma ? QStringLiteral("##,###,###") : QStringLiteral("########");
    const QString zeroShown = comma ? QStringLiteral("##,###,##0") : QStringLiteral("#######0");
    // The underscore form is grouped even when the comma setting is off: 35000 gives "35,000"
    // whole, but "35000" in boxes.
    if (c == QStringLiteral("금액"))
        return boxed(text::Format(digitsOf(column), underscore || comma ? QStringLiteral("###,###,###")
                                                                        : QStringLiteral("#########")),
                     underscore);
    // Taken over without a format, so the comma setting has no effect on these.
    if (c == QStringLiteral("금액(공급가액)") || c == QStringLiteral("금액(세액)") || c == QStringLiteral("금액당월(공급가액)") ||
        c == QStringLiteral("금액당월(세액)") || c == QStringLiteral("미수금액") || c == QStringLiteral("미수금액원금"))
        return boxed(digitText(column), underscore);
    if (c == QStringLiteral("미수포함금액") || c == QStringLiteral("미수포함금액년"))
        return boxed(text::Format(digitsOf(column), grouped), underscore);
    const bool afterDue = c == QStringLiteral("납기후 금액");
    if (afterDue || c == QStringLiteral("가산금")) {
        // Fractions are cut before the zero test, so 0.4 counts as 0 and nothing is printed.
        const double v = std::trunc(digitsOf(column));
        if (v == 0) return Shaped{QString(), Form::Nothing};
        const QString t = text::Format(v, afterDue ? grouped : zeroShown);
        return underscore ? Shaped{t} : boxed(t, false);
    }
    // Unlike the late-payment amounts above, a zero is printed here as "0".
    if (c == QStringLiteral("전월까지미납액") || c == QStringLiteral("전월까지연체료")) {
        const QString t = text::Format(std::trunc(digitsOf(column)), zeroShown);
        return underscore ? Shaped{t} : boxed(t, false);
    }
    // Compared with the full item name, so a form with a leading underscore does not match and
    // prints its column.
    if (item == QStringLiteral("지로번호") || item == QStringLiteral("전체알림마당") || item == QStringLiteral("메모") ||
        item == QStringLiteral("납부항목") || item == QStringLiteral("납입내역") || item == QStringLiteral("작성일자") ||
        item == QStringLiteral("그림"))
        return std::nullopt;
    // Eight places for four Hangul characters: RightH counts each as two. The code is padded to
    // ten so that short ones end in the same box.
    if (Gm::RightH(item, 8) == QStringLiteral("고객코드")) return Shaped{text::alignRight(column, 10), Form::Code};
    return Shaped{column};
}

// The amount is cut to a whole number. Errors from assemble go on to the caller, which then draws
// no line.
QString ocrLine(const QString& giroNumber, const QString& codeField, const QString& amountField) {
    const QString amount = QString::number(qint64(digitsOf(amountField)));
    return GiroOcrLine::assemble(giroNumber, digitText(codeField), amount);
}

}  // namespace GiroCarryDraw

namespace {

// Draws one page and owns neither the table nor the page settings, so both have to outlast draw.
// x_ and y_ keep their last good value when a row gives no number.
class CarryPage {
public:
    CarryPage(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& c, dao::Recordset& table)
        : ctx_(ctx), page_(page), c_(c), table_(table), H_(float(text::Val(page.settings.txtHeight))) {}

    void draw() {
        DrawPrimitives& d = ctx_.draw;
        if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
        setBaseFont();
        if (c_.hideLogo) passOver(c_.hideLogo);
        const long n = gItemsPerPage;
        const long p = ctx_.page.CurPage;
        long count = 0;
        try {
            count = table_.RecordCount();
        } catch (const std::exception&) {
            return;
        }
        // With three slips a page, page 2 takes records 4 to 6 into slots 1 to 3.
        for (long k = (p - 1) * n + 1; k <= p * n; ++k) {
            if (k > count) return;
            slip(k, int(k - (p - 1) * n));
        }
    }

private:
    QString baseFont() const { return gUserId == QLatin1String("pqr1842") ? QStringLiteral("굴림체") : c_.fontName; }
    void setBaseFont() { ctx_.draw.setFontName(baseFont()); }

    // Brings together what the item drawers need besides the row: the member, the giro number, the
    // notice and online texts of the window, and the font.
    GiroSlipEnv envFor(const GiroItemRow&, const GiroMember& member) {
        const GiroSettings& s = page_.settings;
        GiroSlipEnv env{ctx_.draw, gDbMember};
        env.member = member;
        env.codeman = member.codeman();
        env.giroNumber = s.txtOcr0;
        env.notices = QStringList(s.xTxtJun.begin(), s.xTxtJun.end());
        env.online = QStringList(s.xTxtOn.begin(), s.xTxtOn.end());
        env.fontName = c_.fontName;
        return env;
    }

    void slip(long k, int slot) {
        const GiroSettings& s = page_.settings;
        QVariantList values;
        QStringList names;
        passOver([&] {
            // Records count from 0 here and from 1 in k. If the read fails, values stays empty and
            // the fields below come out as empty texts.
            values = table_.ValuesAt(int(k - 1));
            for (const dao::FieldDef& f : table_.FieldDefs()) names << f.name;
        });
        // Counts 필드0, 필드1 and so on up to the first gap. Values are then fetched by position, so
        // the numbered fields have to stand first in the table and in order.
        int fields = 0;
        while (names.contains(QStringLiteral("필드%1").arg(fields))) ++fields;
        // Out-of-range positions, negative ones included, give an empty text; a layout longer than
        // the table relies on this.
        const auto field = [&](int j) { return j >= 0 && j < values.size() ? values[j].toString() : QString(); };
        // Each slip's own member, for its photo.
        GiroMember member({values.value(names.indexOf(QStringLiteral("codeman")))}, {QStringLiteral("codeman")});
        const int itemCount = viriItemCount();
        for (int j = 0; j < s.layout.size(); ++j) {
            const GiroLayoutRow& row = s.layout[j];
            passOver([&] { setBaseFont(); });
            passOver([&] {
                bool ok = false;
                const float left = Gm::Trim(row.left).toFloat(&ok);
                if (ok) x_ = left + float(text::Val(c_.leftMargin));
            });
            // The last argument turns off the "장수내려인쇄" shift for this renderer.
            passOver([&] { y_ = giroSlotY(row.top, slot, false, H_, c_, false); });
            short size = 10;
            passOver([&] {
                // A blank size keeps 10 instead of being read as 0.
                if (!row.size.trimmed().isEmpty()) size = text::whole<short>(text::Val(row.size));
                ctx_.draw.psFontSize(size);
            });
            ctx_.draw.item = {row.content, row.left, row.top};
            passOver([&] { item(row, field(j), member, itemCount); });
            ctx_.draw.item = {};
        }
        // With 필드0 to 필드11 the count is 12, so the code comes from 필드10 and the amount from 필드11.
        if (s.kind == GiroKind::Ocr) ocr(slot, field(fields - 2), field(fields - 1));
    }

    // Gives 0 when the giro window is not loaded, because the cast of a null pointer is null.
    int viriItemCount() const {
        const frmViri* v = dynamic_cast<frmViri*>(gPrintWindows.frmViri);
        return v && v->cboItem ? v->cboItem->count() : 0;
    }

    void item(const GiroLayoutRow& row, const QString& column, const GiroMember& member, int itemCount) {
        DrawPrimitives& d = ctx_.draw;
        const GiroSettings& s = page_.settings;
        const GiroItemRow r{row.content, row.size.isNull() ? QVariant() : QVariant(row.size), x_, y_};
        std::function<bool(int)> numberField;
        std::function<QString(int)> caption;
        // Without a host both callbacks stay empty and shape treats no column as a number field.
        if (PrintHost* host = ctx_.page.host) {
            numberField = [host](int n) { return host->isNumberField(n); };
            caption = [host](int n) { return host->fieldCaption(n); };
        }
        const auto shaped = GiroCarryDraw::shape(row.content, column, s.chkComma, itemCount, numberField, caption);
        // These items ignore the stored column and are drawn from the member and the settings.
        if (!shaped) {
            GiroSlipEnv env = envFor(r, member);
            if (row.content == QStringLiteral("지로번호")) GiroNumberItems::draw(r, env);
            else if (row.content == QStringLiteral("그림")) GiroMemberItems::draw(r, env);
            else GiroPeriodItems::draw(r, env);
            return;
        }
        switch (shaped->form) {
        case GiroCarryDraw::Form::Whole: d.psPrintAt(y_, x_, shaped->text); break;
        case GiroCarryDraw::Form::Boxes:
            GiroAmountDrawing::psPrintSpaced(d, y_, x_, shaped->text, r.size, text::Val(s.txtAmtGap));
            break;
        case GiroCarryDraw::Form::Code: {
            const float gap = float(text::Val(s.txtCodeGap));
            const int places = Gm::LenH(shaped->text);
            // LenH can exceed the number of characters when the text holds Hangul; mid past the
            // end gives an empty text, so the extra places show nothing.
            for (int i = 1; i <= places; ++i) d.psPrintAt(y_, x_ + float(i - 1) * gap, shaped->text.mid(i - 1, 1));
            break;
        }
        case GiroCarryDraw::Form::Nothing: break;
        }
    }

    void ocr(int slot, const QString& code, const QString& amount) {
        DrawPrimitives& d = ctx_.draw;
        const GiroSettings& s = page_.settings;
        QString line;
        try {
            // Assembled before the position is worked out, so a failure leaves the drawing state
            // untouched.
            line = GiroCarryDraw::ocrLine(s.txtOcr0, code, amount);
        } catch (const std::exception& e) {
            // A line with a part left out would be misread at the clearing house: none is drawn.
            ErrLog(QStringLiteral("Bomprn"), QStringLiteral("Print15Old"), e);
            return;
        }
        passOver([&] {
            bool ok = false;
            const float left = Gm::Trim(s.txtLeftOcr).toFloat(&ok);
            if (ok) x_ = left + float(text::Val(c_.leftMargin));
        });
        passOver([&] { y_ = giroSlotY(s.txtTopOcr, slot, true, H_, c_, false); });
        drawOcrLine(d, y_, x_, line, c_.fontName, s);
    }

    RenderContext& ctx_;
    const GiroPage& page_;
    const GiroPreviewControls& c_;
    dao::Recordset& table_;
    const float H_;
    float x_ = 0;
    float y_ = 0;
};

}  // namespace

void Print15Old(RenderContext& ctx, const GiroPage& page, const GiroPreviewControls& controls, dao::Recordset& table) {
    CarryPage(ctx, page, controls, table).draw();
}

// The window and the table are looked up at each drawing, not at registration. When either is
// absent the preview is cleared and no error is raised, so the page stays blank.
void registerGiroCarryOverRenderer() {
    Renderers::add(QStringLiteral("Print15Old"), [](RenderContext& ctx) {
        auto* viri = dynamic_cast<frmViri*>(gPrintWindows.frmViri);
        dao::Recordset* table = ctx.page.carryOverTable ? ctx.page.carryOverTable() : nullptr;
        if (!viri || !table) {
            if (ctx.draw.PreviewMode && ctx.draw.PicWorker) ctx.draw.PicWorker->clear();
            return;
        }
        Print15Old(ctx, GiroPage{viri->settings(), viri->ocrContext()}, previewControls(ctx.preview), *table);
    });
}
