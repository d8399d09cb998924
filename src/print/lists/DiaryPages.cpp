/*
 * Prints a diary page of three columns, each a strip of member entries. diaryColumns works out
 * which running numbers each column holds for a single or two-sided sheet; Print5 visits the
 * columns in rising number order and draws an entry for each number, first members, then blanks.
 * The entry callback keeps the current column, position and count between calls, so entries of one
 * column must come one after another. The common group is worked out once and kept with the
 * preview.
 */
#include "print/lists/DiaryPages.h"

#include "print/lists/ListPage.h"
#include "print/engine/PrintHost.h"
#include "print/engine/PrintWindows.h"
#include "shared/ErrLog.h"
#include "shared/Gm.h"

#include <algorithm>

// With 18 a page, t is 6. Single page 2 holds 19-24, 25-30 and 31-36. Two-sided page 1 holds 1-6,
// 13-18 and 25-30 on the odd side, and 31-36, 19-24 and 7-12 on the even side, so 7-12 in the last
// column lies behind 1-6 in the first. The division by three drops a remainder, so perPage should
// be a multiple of three.
DiaryColumns diaryColumns(long page, bool single, bool odd, long perPage) {
    const long t = perPage / 3;
    // Runs of t in the sheet's order: the even side of a sheet runs right to
    // left, so that the back of each strip continues its front.
    std::array<long, 3> runs = single ? std::array<long, 3>{0, 1, 2}
                                      : odd ? std::array<long, 3>{0, 2, 4} : std::array<long, 3>{5, 3, 1};
    const long base = (single ? perPage : 2 * perPage) * (page - 1);
    DiaryColumns c;
    for (int i = 0; i < 3; ++i) {
        c.from[i] = base + runs[i] * t + 1;
        c.to[i] = base + (runs[i] + 1) * t;
    }
    return c;
}

namespace {

const QString kRule = QString(47, u'-');

QString field(const char* column) { return MemberWalk::text(QString::fromUtf8(column)); }

// The group every selected member shares, "" when they differ.
QString commonGroup(MemberWalk& walk) {
    // Moves the walk and leaves it where it stopped, so callers must position it again before
    // reading a member. An empty selection gives an empty group.
    QString first;
    for (long i = 0; i < walk.count(); ++i) {
        walk.moveTo(i);
        const QString g = field("그룹");
        if (i == 0) first = g;
        else if (g != first) return {};
    }
    return first;
}

}  // namespace

void Print5(RenderContext& context) {
    try {
        DrawPrimitives& draw = context.draw;
        PageModel& page = context.page;
        MemberWalk walk(page.host);
        if (draw.PreviewMode && draw.PicWorker) draw.PicWorker->clear();
        short size = static_cast<short>(std::trunc(text::Val(page.cboFontSize[0])));
        draw.psFontSize(size);
        const DiaryWindow& w = loaded(gPrintWindows.frmPDiary, "frmPDiary");
        const float top = static_cast<float>(text::Val(w.txtPos(0)));
        const float pitch = static_cast<float>(text::Val(w.txtPos(1)));
        const float left = static_cast<float>(text::Val(w.txtPos(2)));
        const float across = static_cast<float>(text::Val(w.txtPos(3)));
        const long n = gItemsPerPage;
        const long t = n / 3;
        const DiaryColumns cols = diaryColumns(page.CurPage, w.OptTwo(0), w.OptOdd(0), n);
        const bool company = !page.host || page.host->companyGroupShown();
        // Once for the preview: a walk of the whole selection on every page
        // would grow with the square of the selection.
        const QString groupKey = QStringLiteral("diaryGroup");
        if (!page.perPreview.contains(groupKey)) page.perPreview.insert(groupKey, commonGroup(walk));
        const QString group = page.perPreview.value(groupKey);

        const long count = walk.count();
        // With 40 members, 40 % 36 is 4, so 32 blanks bring the total to 72.
        const long filled = count + (36 - count % 36);  // blank entries up to the next whole sheet
        int column = 0;
        float y = 0, x = 0;
        long k = 0;
        const auto entry = [&](int c, long r, bool member) {
            // column starts at 0 while c runs from 1 to 3, so the first call opens a column too.
            // Opening one resets y to the top and the count to 1.
            if (c != column) {
                column = c;
                y = top;
                x = left + static_cast<float>(c - 1) * across;
                k = 1;
            } else {
                y += pitch;
                ++k;
            }
            const auto at = [&](float ty, float tx, const QString& text) {
                if (!text.isEmpty()) draw.psPrintAt(ty, tx, text);
            };
            // A blank entry still prints the name and telephone labels, with nothing behind them;
            // the address lines have no label and are left out.
            const auto value = [&](const char* column) { return member ? field(column) : QString(); };
            // The exact comparison holds because y was assigned from top when the column opened.
            // Only that first entry draws a rule above itself.
            if (y == top) at(y - 4, x, kRule);
            at(y, x, QStringLiteral("Name ") + value("성명"));
            at(y, x + 36, QStringLiteral("Tel1.") + value("전화1"));
            at(y + 4, x, QStringLiteral("Tel2.") + value("전화2"));
            at(y + 4, x + 36, QStringLiteral("Tel3.") + value("전화3"));
            at(y + 8, x, QStringLiteral("Tel4.") + value("전화4"));
            at(y + 8, x + 36, QStringLiteral("Tel5.") + value("전화5"));
            if (member) {
                at(y + 12, x, field(company ? "우편번호1" : "우편번호2"));
                at(y + 12, x + 16, field(company ? "주소11" : "주소21"));
                at(y + 16, x + 16, field(company ? "주소12" : "주소22"));
            }
            at(y + 20, x, kRule);
            if (k == t) {
                // Numbers strips, not printed pages: with t = 6 the strip ending at 12 is PAGE 2,
                // wherever it lies on the sheet.
                at(y + 24, x, QStringLiteral("PAGE ") + QString::number(r / t));
                // Padding on the left to 20 bytes lines groups up at their right end: a 6-byte
                // group gets 14 spaces. A longer one gets none and runs on to the right.
                if (member && !group.isEmpty())
                    at(y + 24, x + 40, QString(std::max(0, 20 - Gm::LenH(group)), u' ') + group);
            }
        };
        // The columns in the order of their running numbers, as the walk
        // over the selection meets them: members first, then the blank fill.
        std::array<int, 3> order{0, 1, 2};
        // Only the visiting order changes. On an even side the third column comes first, but entry
        // still receives i + 1, its real place on the sheet.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return cols.from[a] < cols.from[b]; });
        for (const int i : order)
            for (long r = cols.from[i]; r <= cols.to[i] && r <= filled; ++r) {
                const bool member = r <= count;
                if (member) walk.moveTo(r - 1);
                entry(i + 1, r, member);
            }
    } catch (const std::exception& e) {
        ErrLog(QStringLiteral("Bomprn"), QStringLiteral("Print5"), e);
        // Passed on after logging, so the caller learns that the page is incomplete.
        throw;
    }
}
