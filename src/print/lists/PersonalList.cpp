/*
 * Prints the selected members of the current page as caption and value lines, then their memos if
 * the option is ticked. dy is the running height and lines the count on the sheet; both start
 * before the member loop and return to their start values only when a memo fills a sheet. Field
 * lines add to the count but do not test it.
 */
#include "print/lists/PersonalList.h"

#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "print/lists/ListPage.h"
#include "shared/Gm.h"

namespace {

constexpr int kSheetLines = 60;

}  // namespace

void Print6(RenderContext& context) {
    ListPage pg(context, 3);
    const float p = pg.p;
    pg.begin();
    pg.size(0);
    pg.title(17, 72);
    pg.size(1);
    float dy = 13;
    int lines = 0, sheet = 1;
    const long n = gItemsPerPage;
    for (long r = n * (pg.page.CurPage - 1) + 1; r <= n * pg.page.CurPage; ++r) {
        if (r > pg.walk.count()) break;
        passOver([&] { pg.walk.moveTo(r - 1); });
        for (int k = 0; k < 34; ++k) {
            passOver([&] {
                const QString value = MemberWalk::text(k);
                // Columns 0 to 19 keep their line even when empty; from 20 on an empty value
                // returns before dy and lines move, so it leaves no gap.
                if (k >= 20 && value.isEmpty()) return;
                const QString caption = pg.page.host ? pg.page.host->fieldCaption(k) : QString();
                pg.at(17 + dy, 6, Gm::xTrim(caption));
                pg.at(17 + dy, 39, (Gm::Trim(caption).isEmpty() ? QStringLiteral("  ") : QStringLiteral(": ")) + value);
                dy += p;
                ++lines;
            });
        }
        bool memos = false;
        passOver([&] { memos = loaded(gPrintWindows.frmCustPrint, "frmCustPrint").chkCustTicked(1); });
        if (!memos) continue;
        bool pageEnded = false;
        for (const char* name : {"메모1", "메모2"}) {
            if (pageEnded) break;
            QString memo;
            passOver([&] { memo = MemberWalk::text(QString::fromUtf8(name)); });
            if (memo.isEmpty()) continue;
            if (QByteArrayView(name) == "메모2" && pg.draw.PreviewMode && sheet > 1) continue;
            pg.at(17 + dy, 6, QString::fromUtf8(name));
            pg.at(17 + dy, 39, QStringLiteral(": "));
            for (int m = 1;; ++m) {
                const QString line = pfMemoLine(static_cast<float>(m), memo);
                if (line == u"<--->") break;
                pg.at(17 + dy, 42, line);
                dy += p;
                ++lines;
                // After the 34 field lines of a first member, the 26th memo line makes 60 and ends
                // the sheet.
                if (lines >= kSheetLines) {
                    dy = 13;
                    lines = 0;
                    ++sheet;
                    // The preview shows the first sheet only.
                    if (pg.draw.PreviewMode) {
                        pageEnded = true;
                        break;
                    }
                    passOver([&] {
                        if (pg.draw.Printer) pg.draw.Printer->newPage();
                    });
                }
            }
        }
    }
}
