/*
 * Draws one page of free-form sheets, printing the layout's rows once for each member placed on
 * the page. Print16 takes the layout from the loaded window and hands drawFreeForm a fetcher that
 * moves a MemberWalk and copies the record's columns. freeFormText then turns each row's content
 * into that member's text. The fetcher tells a member that cannot be reached from one with blank
 * columns, since only the first leaves the form empty.
 */
#include "print/envelopes/FreeFormSheet.h"

#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/LayoutContent.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PageModel.h"
#include "print/engine/PageWalk.h"
#include "print/engine/PrintHost.h"
#include "print/engine/Renderers.h"
#include "print/envelopes/LabelServices.h"
#include "shared/Gm.h"
#include "shared/MemberState.h"
#include "shared/PassOver.h"

namespace {

// A position as VB converted it: blanks around a number allowed, anything
// else no number at all.
std::optional<float> strictNumber(const QString& text) {
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

QString freeFormText(const QString& content, int items, const FreeFormMember& m) {
    // A reference past the item list falls through and prints as the literal text typed; one
    // within the list but past the 34 columns held prints nothing.
    if (isColumnReference(content)) {
        const int n = columnNumber(content);
        if (n <= items - 1) return n < int(m.columns.size()) ? m.columns[n] : QString();
    }
    if (content == QStringLiteral("주소1 & 주소2")) {
        const bool company = m.where == QStringLiteral("0");
        return Gm::Trim(m.columns[company ? 3 : 6]) + u' ' + m.columns[company ? 4 : 7];
    }
    return Gm::Trim(content);
}

void drawFreeForm(RenderContext& ctx, const FreeFormLayout& layout, const FreeFormMembers& members, long count) {
    DrawPrimitives& d = ctx.draw;
    if (d.PreviewMode && d.PicWorker) d.PicWorker->clear();
    const long n = gItemsPerPage;
    const PageWalk::Places places = PageWalk::placesOf(ctx.page.CurPage, n, 0, count);
    const float height = static_cast<float>(text::Val(layout.height));
    bool first = false;
    float x = 0, y = 0;
    for (long i = places.first; i <= places.last; ++i) {
        // Flipped before the fetch, so a member that fails still uses up its place and the next
        // one lands on the other form.
        first = !first;
        const std::optional<FreeFormMember> member = members ? members(i) : std::nullopt;
        // A member that cannot be fetched leaves its form empty.
        if (!member) continue;
        for (const auto& row : layout.rows) {
            // A position that is no number keeps the x of the row before, even across members, as
            // x and y live outside both loops.
            if (const auto v = strictNumber(row[1])) x = *v;
            if (first) {
                if (const auto v = strictNumber(row[0])) y = *v;
            } else {
                // The second form stands one form length lower: a row at 20 with a length of 140
                // prints at 160. Unlike on the first form, Val reads the position here, so text
                // without a number counts as 0.
                y = static_cast<float>(text::Val(row[0])) + height;
            }
            short size = listFontSize(row[3]);
            d.psFontSize(size);
            d.psPrintAt(y, x, freeFormText(row[2], layout.items, *member));
        }
    }
}

void Print16(RenderContext& ctx) {
    if (!gFreeFormLayout) return;
    const FreeFormLayout layout = gFreeFormLayout();
    PrintHost* host = ctx.page.host;
    MemberWalk walk(host);
    const bool wasBusy = gBusy;
    gBusy = true;
    const FreeFormMembers members = [&](long item) -> std::optional<FreeFormMember> {
        try {
            // Items count from 1, the walk from 0.
            walk.moveTo(item - 1);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        FreeFormMember m;
        // Without a record set the member is blank but present, so the layout's fixed texts still
        // print.
        if (!gRsWork) return m;
        for (int c = 0; c < int(m.columns.size()); ++c)
            passOver([&] { m.columns[c] = gRsWork->Value(c).toString(); });
        m.where = MemberWalk::text(QStringLiteral("배달장소"));
        return m;
    };
    drawFreeForm(ctx, layout, members, host ? host->selectedCount() : 0);
    gBusy = wasBusy;
}

void registerPrint16() { Renderers::add(QStringLiteral("Print16"), Print16); }
