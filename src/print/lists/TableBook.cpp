/*
 * Draws the address table as a stack of fixed-width text rows: frame and captions first, then a
 * box of three rows for each member, then empty boxes up to gItemsPerPage. A row is 7 bars of 2
 * bytes plus cells of 4, 12, 14, 14, 14 and 52 bytes, 124 in all. The bars of one row meet those
 * of the next only while the frame strings, captionRow and memberRows agree on these widths.
 */
#include "print/lists/TableBook.h"

#include "print/lists/ListPage.h"
#include "shared/Gm.h"

namespace TableBook {

const QString kTop = QStringLiteral(
    "┏━━┳━━━━━━┳━━━━━━━┳━━━━━━━┳━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━┓");
const QString kTitleRow = QStringLiteral(
    "┃순위┃  성    명  ┣━━━━━━━╋━━━━━━━╋━━━━━━━┫            주                       소             ┃");
const QString kSeparator = QStringLiteral(
    "┣━━╋━━━━━━╋━━━━━━━╋━━━━━━━╋━━━━━━━╋━━━━━━━━━━━━━━━━━━━━━━━━━━┫");
const QString kBottom = QStringLiteral(
    "┗━━┻━━━━━━┻━━━━━━━┻━━━━━━━┻━━━━━━━┻━━━━━━━━━━━━━━━━━━━━━━━━━━┛");
const QString kEmptyOuter = QStringLiteral(
    "┃    ┃            ┃              ┃              ┃              ┃                                                    ┃");
const QString kEmptyMiddle = QStringLiteral(
    "┃    ┃            ┣━━━━━━━╋━━━━━━━╋━━━━━━━┫                                                    ┃");

namespace {

const QString kBar = QStringLiteral("┃");
const QString kRuleCells = QStringLiteral("┣━━━━━━━╋━━━━━━━╋━━━━━━━┫");

// Pads only: text wider than w comes back whole and would push the later bars to the right, so the
// callers cut it first.
QString padded(const QString& text, int w) {
    const int blanks = w - Gm::LenH(text);
    return blanks > 0 ? text + QString(blanks, u' ') : text;
}

QString blanks(int n) { return QString(n, u' '); }

// At most 50 bytes, no blanks at either end.
QString line50(const QString& text) { return Gm::Trim(Gm::LeftH(text, 50)); }

}  // namespace

QString cell(const QString& value, int w) { return padded(Gm::LeftH(value, w), w); }

QString captionRow(const QString& a, const QString& b, const QString& c) {
    return kBar + blanks(4) + kBar + blanks(12) + kBar + cell(a, 14) + kBar + cell(b, 14) + kBar + cell(c, 14) +
           kBar + blanks(52) + kBar;
}

void addressLines(Member& m, const QString& place, const QString& addr11, const QString& addr12,
                  const QString& addr21, const QString& addr22, const QString& printCompany,
                  const QString& company) {
    // Any value other than "1", empty included, takes the first address.
    if (place == u"1") {
        m.line1 = line50(addr21);
        m.line2 = line50(addr22);
        return;
    }
    m.line1 = line50(addr11);
    m.line2 = line50(addr12);
    // The company follows without a blank and the sum is cut again: a 44-byte line leaves 6 bytes
    // for it, a 50-byte line none.
    if (printCompany == u"1") m.line2 = line50(m.line2 + company);
}

// The name is cut to 11 of its 12 bytes and addressLines leaves at most 50 of 52, so a blank stays
// before the next bar. The middle row holds number and name beside the rule between the two rows
// of phone cells.
QStringList memberRows(const Member& m) {
    const QString gap = kBar + blanks(4) + kBar + blanks(12) + kBar;
    return {gap + cell(m.tel[0], 14) + kBar + cell(m.tel[1], 14) + kBar + cell(m.tel[2], 14) + kBar +
                padded(m.line1, 52) + kBar,
            kBar + runningNumber(m.number) + kBar + padded(Gm::LeftH(m.name, 11), 12) + kRuleCells + blanks(52) +
                kBar,
            gap + cell(m.tel[3], 14) + kBar + cell(m.tel[4], 14) + kBar + cell(m.group, 14) + kBar +
                padded(m.line2, 52) + kBar};
}

}  // namespace TableBook

void Print2(RenderContext& context) {
    using namespace TableBook;
    ListPage pg(context, 3);
    pg.begin();
    pg.size(0);
    pg.title(20, 69);
    pg.size(1);
    pg.at(40, 3, kTop);
    pg.at(43, 3, captionRow(pg.cap(10), pg.cap(11), pg.cap(12)));
    pg.at(46, 3, kTitleRow);
    pg.at(49, 3, captionRow(pg.cap(13), pg.cap(14), pg.cap(19)));
    pg.at(52, 3, kSeparator);
    const long n = gItemsPerPage;
    // Closes box s with the bottom edge if it is the last of the page, else with a separator. Box
    // 1 has its rows at 55, 58 and 61 and closes at 52 + 12 = 64.
    const auto closing = [&](long s) { pg.at(52 + 12.0f * s, 3, s == n ? kBottom : kSeparator); };
    long s = 0;
    pg.forMembers(
        [&](long i) {
            const auto f = [](const char* column) { return MemberWalk::text(QString::fromUtf8(column)); };
            Member m;
            m.number = i;
            m.name = f("성명");
            const char* const tels[5] = {"전화1", "전화2", "전화3", "전화4", "전화5"};
            for (int t = 0; t < 5; ++t) m.tel[t] = f(tels[t]);
            m.group = f("그룹");
            addressLines(m, f("배달장소"), f("주소11"), f("주소12"), f("주소21"), f("주소22"), f("인쇄추가"),
                         f("회사명"));
            const QStringList rows = memberRows(m);
            const float y = 43 + 12.0f * static_cast<float>(s + 1);
            for (int r = 0; r < 3; ++r) pg.at(y + 3.0f * r, 3, rows[r]);
        },
        [&](long k) {
            // This runs even when drawing the member failed, so the following boxes keep their
            // places.
            s = k;
            closing(s);
        });
    for (long t = s + 1; t <= n; ++t) {
        const float y = 43 + 12.0f * static_cast<float>(t);
        pg.at(y, 3, kEmptyOuter);
        pg.at(y + 3, 3, kEmptyMiddle);
        pg.at(y + 6, 3, kEmptyOuter);
        closing(t);
    }
}
