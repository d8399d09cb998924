/*
 * Draws one page each of three member tables, with captions looked up by column number and values
 * by column name. Each renderer builds a ListPage, calls begin() before it draws, writes the
 * header, and hands forMembers two callbacks: the first draws a member at the current position,
 * the second moves that position on. The position is a local captured by reference, so the
 * callbacks and any closing rule share it. The last function enters the seven list renderers in
 * the shared table.
 */
#include "print/lists/AddressBooks.h"

#include "platform/text/Val.h"
#include "print/engine/DrawPrimitives.h"
#include "print/engine/MemberWalk.h"
#include "print/engine/PageModel.h"
#include "print/engine/PrintHost.h"
#include "print/engine/Renderers.h"
#include "print/engine/frmBomPrn.h"
#include "print/lists/ColumnBook.h"
#include "print/lists/DiaryPages.h"
#include "print/lists/PersonalList.h"
#include "print/lists/TableBook.h"
#include "print/lists/ListPage.h"
#include "print/lists/ListText.h"
#include "shared/PassOver.h"

#include <QLineEdit>
#include <cmath>

namespace {

QString f(const char* column) { return MemberWalk::text(QString::fromUtf8(column)); }

}  // namespace

void Print0(RenderContext& context) {
    ListPage pg(context, 3);
    const float p = pg.p;
    bool company = true;
    // True without a host, and still true when asking the host fails. It switches the address
    // heading (caption 3 or 6) together with the address columns (주소11/12 or 주소21/22), so heading
    // and values must keep using the same flag.
    passOver([&] { company = !pg.page.host || pg.page.host->companyGroupShown(); });
    pg.begin();
    pg.size(0);
    pg.title(17, 69);
    pg.size(1);
    pg.rule(30 - p / 2, 3, 2);
    pg.at(30, 3, QStringLiteral("  No"));
    pg.at(30, 13, pg.cap(1));
    pg.at(30, 42, pg.cap(10));
    pg.at(30, 71, pg.cap(company ? 3 : 6));
    pg.at(30, 155, pg.cap(9) + QStringLiteral("or") + pg.cap(19));
    pg.at(30 + p, 13, pg.cap(2));
    pg.at(30 + p, 42, pg.cap(11));
    pg.rule(30 + 2 * p, 3, 2);
    float y = 30 + 2.5f * p;
    // The step gives each member 2p for its two lines and 3p after every fifth, which leaves a
    // blank line between groups of five.
    const long k = pg.forMembers(
        [&](long i) {
            pg.at(y, 3, runningNumber(i));
            pg.at(y, 13, f("성명"));
            pg.at(y, 42, f("전화1"));
            pg.at(y, 71, f(company ? "주소11" : "주소21"));
            pg.at(y, 155, companyOrGroup(f("회사명"), f("그룹")));
            pg.at(y + p, 13, f("직책"));
            pg.at(y + p, 42, f("전화2"));
            pg.at(y + p, 71, f(company ? "주소12" : "주소22"));
        },
        [&](long k) { y += k % 5 == 0 ? 3 * p : 2 * p; });
    if (k % 5 != 0) pg.rule(y, 3, 2);
}

void Print1(RenderContext& context) {
    ListPage pg(context, 3);
    const float p = pg.p;
    pg.begin();
    pg.size(0);
    pg.title(17, 69);
    pg.size(1);
    pg.rule(30 - p / 2, 3, 2);
    // One set of x positions serves the header and the member block, so column x of both tables
    // must mean the same place. Index 0 belongs to the running number, which is drawn apart from
    // the tables.
    static constexpr float xs[] = {3, 13, 42, 71, 98, 125, 155};
    // Header rows: column k of the member table per x, -1 none.
    static constexpr int header[5][7] = {
        {-1, 1, 19, 10, 11, 12, 9}, {-1, -1, 2, 13, 14, -1, 15}, {-1, -1, 5, 3, -1, -1, 17},
        {-1, -1, 0, -1, -1, -1, 18}, {-1, -1, 8, 6, -1, -1, -1}};
    pg.at(30, 3, QStringLiteral("  No"));
    for (int r = 0; r < 5; ++r)
        for (int x = 0; x < 7; ++x)
            if (header[r][x] >= 0) pg.at(30 + r * p, xs[x], pg.cap(header[r][x]));
    pg.rule(30 + 6 * p, 3, 2);
    // Six lines per member against five header lines: a nullptr leaves the place blank. A field
    // moved here must be moved in the header table too, since nothing else ties a value to its
    // caption.
    static const char* const block[6][7] = {
        {nullptr, "성명", "그룹", "전화1", "전화2", "전화3", "회사명"},
        {nullptr, nullptr, "직책", "전화4", "전화5", nullptr, "홈페이지"},
        {nullptr, nullptr, "우편번호1", "주소11", nullptr, nullptr, "비고1"},
        {nullptr, nullptr, "일자", "주소12", nullptr, nullptr, "비고2"},
        {nullptr, nullptr, "우편번호2", "주소21", nullptr, nullptr, "이메일"},
        {nullptr, nullptr, nullptr, "주소22", nullptr, nullptr, nullptr}};
    float y = 32 + 6 * p;
    const long n = gItemsPerPage;
    pg.forMembers(
        [&](long i) {
            pg.at(y, 3, runningNumber(i));
            for (int r = 0; r < 6; ++r)
                for (int x = 1; x < 7; ++x)
                    if (block[r][x]) pg.at(y + r * p, xs[x], f(block[r][x]));
        },
        [&](long k) {
            // k counts within the page, so the number within the selection is rebuilt: with 10 a
            // page, the third member of page 2 is 13. The last member of a page or of the
            // selection gets rule style 2, as under the header, the others style 1.
            const long i = n * (pg.page.CurPage - 1) + k;
            pg.rule(y + 6 * p, 3, k % n == 0 || i == pg.walk.count() ? 2 : 1);
            y += 6 * p + 2;
        });
}

void Print3(RenderContext& context) {
    ListPage pg(context, 1);
    const float p = pg.p;
    pg.begin();
    pg.size(0);
    pg.rule(14 - p / 2, 1, 2);
    // Eight columns 23.7 apart, from 9 for column 0 to 174.9 for column 7.
    const auto x = [](int j) { return 9 + 23.7f * static_cast<float>(j); };
    pg.at(14, 1, QStringLiteral("  No"));
    static constexpr int caps[8] = {1, 10, 11, 12, 13, 14, 2, -1};
    for (int j = 0; j < 7; ++j) pg.at(14, x(j), pg.cap(caps[j]));
    pg.at(14, x(7), pg.cap(9) + QStringLiteral("or") + pg.cap(19));
    pg.rule(14 + 1.5f * p, 1, 2);
    static const char* const columns[7] = {"성명", "전화1", "전화2", "전화3", "전화4", "전화5", "직책"};
    // Rows are drawn at 4 + d, so the first lies 3 below the header's lower rule at 14 + 1.5p.
    // After every tenth row the step is half a line larger.
    float d = 13 + 1.5f * p;
    pg.forMembers(
        [&](long i) {
            pg.at(4 + d, 1, runningNumber(i));
            for (int j = 0; j < 7; ++j) pg.at(4 + d, x(j), f(columns[j]));
            pg.at(4 + d, x(7), companyOrGroup(f("회사명"), f("그룹")));
        },
        [&](long k) { d += k % 10 == 0 ? 1.5f * p : p; });
    pg.rule(4 + d + p, 1, 2);
}

// The key text is what a renderer is found by, so it must stay as spelled even if the function is
// renamed. Print4 and Print5 come from the column book and the diary pages.
void registerListRenderers() {
    Renderers::add(QStringLiteral("Print0"), Print0);
    Renderers::add(QStringLiteral("Print1"), Print1);
    Renderers::add(QStringLiteral("Print2"), Print2);
    Renderers::add(QStringLiteral("Print3"), Print3);
    Renderers::add(QStringLiteral("Print4"), Print4);
    Renderers::add(QStringLiteral("Print5"), Print5);
    Renderers::add(QStringLiteral("Print6"), Print6);
}
