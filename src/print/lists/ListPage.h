#pragma once
// One page of a list kind as its renderer draws it: every step stands alone,
// so that one that fails draws nothing and the next runs.
#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PageModel.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/lists/ListText.h"
#include "shared/PassOver.h"

#include <QLineEdit>
#include <cmath>

struct ListPage {
    RenderContext& c;
    DrawPrimitives& draw = c.draw;
    PageModel& page = c.page;
    MemberWalk walk{page.host};
    float p = page.LineUnit;
    float right = 0;  // right end of the rules

    explicit ListPage(RenderContext& context, float margin) : c(context) {
        right = static_cast<float>(page.PicWorkerWidth) - 2 * margin;
    }

    void begin() {
        passOver([&] {
            if (draw.PreviewMode && draw.PicWorker) draw.PicWorker->clear();
        });
    }
    void size(int list) {
        passOver([&] {
            short s = static_cast<short>(std::trunc(text::Val(page.cboFontSize[list])));
            draw.psFontSize(s);
        });
    }
    void title(float y, float x) {
        passOver([&] {
            if (c.preview && c.preview->txtTitle) draw.psPrintAt(y, x, c.preview->txtTitle->text());
        });
    }
    void at(float y, float x, const QString& text) {
        if (!text.isEmpty()) passOver([&] { draw.psPrintAt(y, x, text); });
    }
    void rule(float y, float left, float width) {
        passOver([&] { draw.psLine(left, y, right, y, width); });
    }
    QString cap(int k) const { return headerCaption(page.host, k); }
    // The page's members of the selection: each made current and drawn by
    // member(i) (i its number in the selection), then next(k) with k the
    // members on the page so far; the number drawn.
    template <class Member, class Next>
    long forMembers(Member&& member, Next&& next) {
        const long n = gItemsPerPage;
        long k = 0;
        for (long i = n * (page.CurPage - 1) + 1; i <= n * page.CurPage && i <= walk.count(); ++i) {
            ++k;
            passOver([&] {
                walk.moveTo(i - 1);
                member(i);
            });
            next(k);
        }
        return k;
    }
};

